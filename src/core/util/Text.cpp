/*
 * Fills patterns, replaces, trims, splits, joins and converts text. The trimming and case
 * functions change the caller's string, while the others return a new one. Text is handled as
 * bytes: case changes and the test for letters know ASCII only, so the bytes of other UTF-8
 * characters are never taken for letters. Most list and address functions rest on the small
 * helpers at the top.
 */
#include "core/util/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <locale>
#include <utility>

namespace ZanuApp::Common::Utilities {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::size_t kNowhere = std::string_view::npos;

/// The Java VM puts the process into the user's locale, so the C library's own functions won't do.
const std::ctype<char>& ascii() {
    // The classic locale lives as long as the program, so the reference stays valid.
    return std::use_facet<std::ctype<char>>(std::locale::classic());
}

template <class Texts>
std::string join(const Texts& texts, std::string_view separator) {
    std::string joined;
    std::string_view before;
    for (const std::string& text : texts) {
        // The exchange yields nothing before the first text and the separator before each later
        // one, so none trails at the end.
        joined.append(std::exchange(before, separator)).append(text);
    }
    return joined;
}

template <class T>
std::int64_t indexOf(const std::vector<T>& items, const T& item) {
    const auto found = std::ranges::find(items, item);
    return found == items.end() ? -1 : found - items.begin();
}

/// What follows the mark at `position`; all of the text where there is no mark.
std::string_view after(std::string_view text, std::size_t position) {
    return position == kNowhere ? text : text.substr(position + 1);
}

// Pads but never cuts: 7 gives "07" and 123 stays "123".
std::string twoDigits(std::int64_t number) {
    const std::string digits = i64tos(number);
    return digits.size() == 1 ? "0" + digits : digits;
}

}  // namespace

std::string format(std::string pattern, std::string_view a0, std::string_view a1, std::string_view a2,
                   std::string_view a3, std::string_view a4, std::string_view a5, std::string_view a6) {
    // All seven arguments are passed on, so an empty one removes its placeholder from the pattern.
    return fillPlaceholders(std::move(pattern), {a0, a1, a2, a3, a4, a5, a6});
}

std::string fillPlaceholders(std::string pattern, const std::vector<std::string_view>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Fills only the first place with this number: "{0}-{0}" with "a" becomes "a-{0}".
        pattern = replaceFirst(std::move(pattern), "{" + std::to_string(i) + "}", arguments[i]);
    }
    return pattern;
}

std::string strReplace(std::string text, std::string_view from, std::string_view to) {
    // An empty text is found at every position, so the loop below would not end properly without
    // this check.
    if (from.empty()) {
        return text;
    }
    // The search goes on behind the inserted text. Otherwise replacing "a" by "aa" would find its
    // own result again and again.
    for (std::size_t at = text.find(from); at != kNowhere; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string replaceFirst(std::string text, std::string_view from, std::string_view to) {
    if (const std::size_t at = text.find(from); at != kNowhere) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string getCanonicalNameFromId(const std::string& prefix, const std::string& id) {
    // The prefix "quiz" turns "quiz_12" into "12"; an id without the prefix comes back unchanged.
    return strReplace(id, prefix + "_", "");
}

std::string getCanonicalName(const std::string& prefix, const std::string& id) {
    return getCanonicalNameFromId(prefix, id);
}

std::string getFileNameWithoutExtension(const std::string& name, const std::string& extension) {
    return strReplace(name, "." + extension, "");
}

std::string getAbsFileName(std::string_view path) {
    // The folders go first, so that a dot in a folder's name isn't taken for the extension:
    // "v1.2/readme" gives "readme". Only the last extension is cut, and "a.b.png" gives "a.b".
    const std::string_view name = after(path, path.find_last_of("/\\"));
    return std::string(name.substr(0, name.rfind('.')));
}

void toupper(std::string& text) {
    ascii().toupper(text.data(), text.data() + text.size());
}

void tolower(std::string& text) {
    ascii().tolower(text.data(), text.data() + text.size());
}

std::string& ltrim(std::string& text) {
    // In a text of white space alone nothing is found, and the erase then removes everything.
    return text.erase(0, text.find_first_not_of(kWhiteSpace));
}

std::string& rtrim(std::string& text) {
    const std::size_t last = text.find_last_not_of(kWhiteSpace);
    return text.erase(last == kNowhere ? 0 : last + 1);
}

std::string& trim(std::string& text) {
    // The end is trimmed first, which leaves fewer characters to move when the front is erased.
    return ltrim(rtrim(text));
}

std::string itos(int value) {
    return std::to_string(value);
}

std::string i64tos(std::int64_t value) {
    return std::to_string(value);
}

std::string ui64tos(std::uint64_t value) {
    return std::to_string(value);
}

std::string ftos(float value) {
    constexpr int kSignificantDigits = 6;
    // Room for the longest result with six significant digits. 0.5 gives "0.5" and 1234567 gives
    // "1.23457e+06".
    std::array<char, sizeof "-1.23456e+38"> text{};
    // Unlike printf, to_chars ignores the locale, so the decimal mark is always a point. It writes
    // no closing zero, which is why the end pointer is used below.
    const auto written = std::to_chars(text.begin(), text.end(), value, std::chars_format::general, kSignificantDigits);
    return {text.data(), written.ptr};
}

int leadingInt(const std::string& text) {
    using Limits = std::numeric_limits<int>;
    // Reading stops at the first character that isn't part of a number: "12abc" gives 12 and "abc"
    // gives 0. The clamp comes before the cast, so "99999999999" gives the largest int instead of
    // a wrapped value.
    return static_cast<int>(
        std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), Limits::min(), Limits::max()));
}

std::string charTostring(char character) {
    // White space gives an empty text, not a text of one blank.
    return kWhiteSpace.find(character) == kNowhere ? std::string(1, character) : "";
}

std::int32_t hash(std::string_view text) {
    constexpr std::uint32_t kFactor = 31;
    std::uint32_t sum = 0;
    for (const char byte : text) {
        // Whether char is signed depends on the processor, so the cast fixes it: the byte 0xC3
        // counts as -61 everywhere. The sum is unsigned because it may wrap. "ab" gives 97 * 31 +
        // 98 = 3105.
        sum = sum * kFactor + static_cast<std::uint32_t>(static_cast<signed char>(byte));
    }
    return static_cast<std::int32_t>(sum);
}

std::string convertStringListToString(const std::vector<std::string>& texts, std::string_view separator) {
    return join(texts, separator);
}

std::string convertStringListToString(const std::list<std::string>& texts, std::string_view separator) {
    return join(texts, separator);
}

std::vector<std::string> convertStringToListString(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> pieces;
    // Skips whole runs of delimiters, so there are no empty pieces: ",a,,b" at commas gives "a"
    // and "b".
    for (std::size_t start = text.find_first_not_of(delimiters); start != kNowhere;) {
        const std::size_t end = text.find_first_of(delimiters, start);
        // For the last piece end is the largest size, and substr cuts the length at the end of the
        // text. The next search then finds nothing and the loop ends.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
    return pieces;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Keeps empty pieces between separators, but adds none after a final one: "a,,b," gives "a",
    // "" and "b". An empty text gives no pieces. The step reads the piece just added, so each
    // round has to add one.
    for (std::size_t start = 0; start < text.size(); start += pieces.back().size() + 1) {
        pieces.emplace_back(text.substr(start, text.find(separator, start) - start));
    }
    return pieces;
}

std::vector<std::string> commaSeparatedStringToVector(std::string_view text) {
    return split(text, ',');
}

std::int64_t getVectorIndexOfStringItem(const std::vector<std::string>& items, const std::string& item) {
    return indexOf(items, item);
}

std::int64_t getVectorIndexOfItem(const std::vector<int>& items, int item) {
    return indexOf(items, item);
}

std::map<std::string, std::string> getArgMap(std::string_view address) {
    std::map<std::string, std::string> arguments;
    // Without a question mark the whole text is read as arguments.
    for (const std::string& pair : split(after(address, address.find('?')), '&')) {
        const std::size_t equals = pair.find('=');
        // The first of two equal names wins, as emplace doesn't overwrite. A pair is cut at its
        // first equals sign, so "a=b=c" gives "b=c", and a name without one gets itself as its
        // value. Values are not decoded.
        arguments.emplace(pair.substr(0, equals), after(pair, equals));
    }
    return arguments;
}

std::string urlencode(std::string_view text) {
    constexpr std::string_view kSafeMarks = "-._~";
    std::string encoded;
    for (const char byte : text) {
        // Everything else is written byte by byte, so a blank becomes "%20" and a two-byte UTF-8
        // character becomes two escapes.
        if (ascii().is(std::ctype_base::alnum, byte) || kSafeMarks.find(byte) != kNowhere) {
            encoded += byte;
        } else {
            encoded += "%" + char2hex(static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::string char2hex(unsigned char byte) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    // The byte 175 gives 175 / 16 = 10 and 175 % 16 = 15, hence "AF".
    return {kDigits[byte / kDigits.size()], kDigits[byte % kDigits.size()]};
}

std::string FormatTimeDHMS(std::int64_t seconds) {
    // A negative time is shown as zero.
    const std::chrono::seconds duration(std::max<std::int64_t>(seconds, 0));
    const auto days = std::chrono::floor<std::chrono::days>(duration);
    // Whole days are taken off first, which leaves less than 24 hours: 90061 seconds are one day
    // and 1:01:01, shown as "01:01:01:01".
    const std::chrono::hh_mm_ss time(duration - days);

    std::string text;
    if (days.count() > 0) {
        text += twoDigits(days.count()) + ":";
    }
    // Zero hours still appear after days, so that the places keep their meaning: 86400 gives
    // "01:00:00:00", while 75 gives "01:15".
    if (days.count() > 0 || time.hours().count() > 0) {
        text += twoDigits(time.hours().count()) + ":";
    }
    return text + twoDigits(time.minutes().count()) + ":" + twoDigits(time.seconds().count());
}

}  // namespace ZanuApp::Common::Utilities
