#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/Utilities.h"

/// Texts are bytes. Case, white space and numbers are ASCII's whatever the locale, so UTF-8 passes through unharmed.
namespace ZanuApp::Common::Utilities {

/// Fills the first "{0}", then the first "{1}", and so on to "{6}". A placeholder without an argument vanishes.
std::string format(std::string pattern, std::string_view a0, std::string_view a1 = "", std::string_view a2 = "",
                   std::string_view a3 = "", std::string_view a4 = "", std::string_view a5 = "",
                   std::string_view a6 = "");
/// Fills the first occurrence of each numbered placeholder that has an argument, and leaves the others.
std::string fillPlaceholders(std::string pattern, const std::vector<std::string_view>& arguments);

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Replaces every occurrence, from left to right. What was put in is not searched again.
std::string strReplace(std::string text, std::string_view from, std::string_view to);
std::string replaceFirst(std::string text, std::string_view from, std::string_view to);

/// The id without any "<prefix>_".
std::string getCanonicalNameFromId(const std::string& prefix, const std::string& id);
std::string getCanonicalName(const std::string& prefix, const std::string& id);
/// The name without any ".<extension>".
std::string getFileNameWithoutExtension(const std::string& name, const std::string& extension);
/// The file's name without its folders and its last extension.
std::string getAbsFileName(std::string_view path);

void toupper(std::string& text);
void tolower(std::string& text);
std::string& ltrim(std::string& text);
std::string& rtrim(std::string& text);
std::string& trim(std::string& text);

std::string itos(int value);
std::string i64tos(std::int64_t value);
std::string ui64tos(std::uint64_t value);
/// Six significant digits, as "%g" writes them.
std::string ftos(float value);
/// The number that a text starts with, after any blanks; 0 without one. It stops at the limits of an int.
int leadingInt(const std::string& text);
/// Empty for white space.
std::string charTostring(char character);
std::int32_t hash(std::string_view text);

std::string convertStringListToString(const std::vector<std::string>& texts, std::string_view separator);
std::string convertStringListToString(const std::list<std::string>& texts, std::string_view separator);
/// Cuts at any of the delimiters, and drops empty pieces.
std::vector<std::string> convertStringToListString(std::string_view text, std::string_view delimiters);
/// Cuts at the separator, and keeps empty pieces except after a final separator.
std::vector<std::string> split(std::string_view text, char separator);
std::vector<std::string> commaSeparatedStringToVector(std::string_view text);
/// The index of the first equal item, or -1.
std::int64_t getVectorIndexOfStringItem(const std::vector<std::string>& items, const std::string& item);
std::int64_t getVectorIndexOfItem(const std::vector<int>& items, int item);

/// The pairs of an address's query. Unlike in `Url` the first of a name wins, and a bare name is its own value.
std::map<std::string, std::string> getArgMap(std::string_view address);
std::string urlencode(std::string_view text);
/// Two upper-case hexadecimal digits.
std::string char2hex(unsigned char byte);

/// "[[days:]hours:]minutes:seconds", each of at least two digits. A negative duration reads as none.
std::string FormatTimeDHMS(std::int64_t seconds);

}  // namespace ZanuApp::Common::Utilities
