/*
 * Parses whole files with RapidJSON and converts single values strictly, giving nothing for a
 * value of another kind. The converters check the kind first, because RapidJSON's getters assert
 * on a wrong one. Members passes them to its own lookup, which turns nothing into the fallback, so
 * one bad member does not stop a reader.
 */
#include "engine/io/JsonFile.h"

#include <array>
#include <charconv>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace Engine::JsonFile {

std::optional<rapidjson::Document> load(const std::string& file) {
    bool tooLarge = false;
    const auto text = Files::read(file, Files::kLargestTextFile, &tooLarge);
    if (!text) {
        if (tooLarge) {
            log("%s is too large to read", file.c_str());
        } else {
            log("Cannot read %s", file.c_str());
        }
        return std::nullopt;
    }
    rapidjson::Document document;
    // Iteratively, so that no depth of nesting can exhaust the stack.
    if (document.Parse<rapidjson::kParseIterativeFlag>(text->c_str()).HasParseError() || !document.IsObject()) {
        log("%s holds no JSON object", file.c_str());
        return std::nullopt;
    }
    return document;
}

std::optional<bool> asFlag(const rapidjson::Value& value) {
    return value.IsBool() ? std::optional(value.GetBool()) : std::nullopt;
}

std::optional<int> asInteger(const rapidjson::Value& value) {
    // Strict about notation: 5 passes, while 5.0 is a double to RapidJSON and gives nothing.
    return value.IsInt() ? std::optional(value.GetInt()) : std::nullopt;
}

std::optional<float> asNumber(const rapidjson::Value& value) {
    // RapidJSON keeps 5 as an integer and 5.5 as a double, so both are asked for. 1e300 is beyond
    // the range of a float and gives nothing.
    return value.IsInt() || value.IsFloat() ? std::optional(value.GetFloat()) : std::nullopt;
}

std::optional<std::string> asText(const rapidjson::Value& value) {
    return value.IsString() ? std::optional<std::string>(value.GetString()) : std::nullopt;
}

std::optional<Vec2> asPair(const rapidjson::Value& value) {
    if (!value.IsArray() || value.Size() != 2) {
        return std::nullopt;
    }
    const auto x = asNumber(value[0]);
    const auto y = asNumber(value[1]);
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

// "FF8000" gives 255, 128 and 0 and leaves the alpha at kOpaque; "FF800080" sets the alpha to 128
// as well.
std::optional<Color4> asColor(const rapidjson::Value& value) {
    constexpr int kHexadecimal = 16;
    const std::string digits = asText(value).value_or("");
    if (digits.size() != sizeof(Color3) * 2 && digits.size() != sizeof(Color4) * 2) {
        return std::nullopt;
    }
    std::array<std::uint8_t, 4> channels{0, 0, 0, kOpaque};
    for (std::size_t channel = 0; channel < digits.size() / 2; ++channel) {
        const char* const first = digits.data() + channel * 2;
        // Both digits must be used up: in "1G" the parsing stops after the first, so the whole
        // colour is refused.
        if (std::from_chars(first, first + 2, channels[channel], kHexadecimal).ptr != first + 2) {
            return std::nullopt;
        }
    }
    return Color4{channels[0], channels[1], channels[2], channels[3]};
}

// The pointers lead into the document, so they hold only while it lives unchanged. The items may
// be of any kind, which the caller has to check.
std::vector<const rapidjson::Value*> Members::list(const char* key) const {
    std::vector<const rapidjson::Value*> items;
    if (const auto member = object_.FindMember(key); member != object_.MemberEnd() && member->value.IsArray()) {
        for (const auto& item : member->value.GetArray()) {
            items.push_back(&item);
        }
    }
    return items;
}

}  // namespace Engine::JsonFile
