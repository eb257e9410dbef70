/*
 * Reads JSON through shared pointers into a parsed document, so a dictionary made from a member or
 * an array element keeps the whole document alive. Reads by name go through memberOf, and whatever
 * is absent or out of range lands on one shared null value, from which the getters fall back to a
 * default or to something empty. Until initWithDescription has succeeded, reads by name find
 * nothing.
 */
#include "core/data/CSJsonDictionary.h"

#include <algorithm>
#include <limits>
#include <span>
#include <utility>

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace ZanuApp::Services {
namespace {

using rapidjson::Value;

/// What every read of something absent lands on.
const Value& nullValue() {
    // There must be just one such object, since hasMember and getItemBoolvalue compare its address
    // to tell an absent member from one whose JSON value is null.
    static const Value null;
    return null;
}

const Value& valueAt(const std::shared_ptr<const Value>& value) {
    return value ? *value : nullValue();
}

std::string_view textOf(const Value& value) {
    return value.IsString() ? std::string_view(value.GetString(), value.GetStringLength()) : std::string_view();
}

const Value& memberOf(const std::shared_ptr<const Value>& object, std::string_view name) {
    if (const Value& value = valueAt(object); value.IsObject()) {
        for (const auto& member : value.GetObject()) {
            // The first of several members with the same name wins.
            if (textOf(member.name) == name) {
                return member.value;
            }
        }
    }
    return nullValue();
}

std::span<const Value> elementsOf(const Value& value) {
    return value.IsArray() ? std::span(value.Begin(), value.Size()) : std::span<const Value>();
}

const Value& elementOf(const Value& array, int index) {
    const std::span<const Value> elements = elementsOf(array);
    return index >= 0 && index < std::ssize(elements) ? elements[index] : nullValue();
}

// Measures the nesting without recursion, before the parser, which recurses, could run out of
// stack. With a limit of 2, "[[1],[2]]" passes, while "[[[" reaches depth 3, ends the loop and
// gives true. Brackets inside strings don't count.
bool nestsDeeperThan(std::string_view json, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < json.size() && depth <= limit; ++i) {
        const char character = json[i];
        if (character == '"') {
            inString = !inString;
        } else if (inString) {
            // Steps over the escaped character, so that an escaped quote doesn't end the string.
            i += character == '\\' ? 1 : 0;
        } else if (character == '[' || character == '{') {
            ++depth;
        } else if (character == ']' || character == '}') {
            --depth;
        }
    }
    return depth > limit;
}

}  // namespace

CSJsonDictionary CSJsonDictionary::viewOf(const Value& value) const {
    CSJsonDictionary view;
    // This shares ownership of the document but points at the inner value. The view therefore
    // stays usable after the dictionary it came from is gone.
    view.value_ = {value_, &value};
    view.view_ = true;
    return view;
}

bool CSJsonDictionary::initWithDescription(const std::string& text) {
    // The text ends at its first zero character, for the depth check and the parser alike, so both
    // judge the same input.
    const char* const json = text.c_str();
    // After a failed parse, a former view is left empty, while a dictionary with its own document
    // keeps the earlier one.
    if (std::exchange(view_, false)) {
        value_.reset();  // a view's own document has never been parsed
    }
    try {
        // Parsing into a new document leaves the old one untouched for the views that still share
        // it.
        const auto document = std::make_shared<rapidjson::Document>();
        if (nestsDeeperThan(json, kMaxDepth) || document->Parse(json).HasParseError()) {
            return false;
        }
        value_ = document;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool CSJsonDictionary::hasMember(std::string_view name) const {
    return &memberOf(value_, name) != &nullValue();
}

std::string CSJsonDictionary::getItemStringValue(std::string_view name) const {
    return std::string(textOf(memberOf(value_, name)));
}

int CSJsonDictionary::getItemIntValue(std::string_view name, int defaultValue) const {
    const Value& member = memberOf(value_, name);
    // A number with a fraction or beyond the range of int, such as 2147483648, gives the default.
    return member.IsInt() ? member.GetInt() : defaultValue;
}

std::uint64_t CSJsonDictionary::getItemInt64Value(std::string_view name, std::uint64_t defaultValue) const {
    const Value& member = memberOf(value_, name);
    if (member.IsUint64()) {
        return member.GetUint64();
    }
    // A negative number wraps: -1 comes back as 18446744073709551615, and a cast to a signed
    // 64-bit integer restores it.
    return member.IsInt64() ? static_cast<std::uint64_t>(member.GetInt64()) : defaultValue;
}

bool CSJsonDictionary::getItemBoolvalue(std::string_view name, bool defaultValue) const {
    const Value& member = memberOf(value_, name);
    // The default is for an absent member alone. One that is present but not true, such as null, 1
    // or "true", gives false even when the default is true.
    return &member == &nullValue() ? defaultValue : member.IsTrue();
}

double CSJsonDictionary::getItemDoubleValue(std::string_view name, double defaultValue) const {
    const Value& member = memberOf(value_, name);
    return member.IsNumber() ? member.GetDouble() : defaultValue;
}

float CSJsonDictionary::getItemFloatValue(std::string_view name, float defaultValue) const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Converting a double beyond the range of float is undefined, so 1e300 is first cut to the
    // largest float. The default passes through the same limits.
    return static_cast<float>(std::clamp(getItemDoubleValue(name, defaultValue), -kLargest, kLargest));
}

CSJsonDictionary CSJsonDictionary::getSubDictionary(std::string_view name) const {
    return viewOf(memberOf(value_, name));
}

// A member that is absent or not an array counts as 0.
int CSJsonDictionary::getArrayItemCount(std::string_view name) const {
    return static_cast<int>(elementsOf(memberOf(value_, name)).size());
}

std::string CSJsonDictionary::getSubStringFromArray(std::string_view name, int index) const {
    return getSubItemFromArray(name, index).getString();
}

CSJsonDictionary CSJsonDictionary::getSubItemFromArray(std::string_view name, int index) const {
    // A bad index gives a view of the null value, whose reads yield defaults or empty results, so
    // calls can be chained without a check.
    return viewOf(elementOf(memberOf(value_, name), index));
}

std::vector<CSJsonDictionary> CSJsonDictionary::getArrayItems(std::string_view name) const {
    std::vector<CSJsonDictionary> items;
    for (const Value& element : elementsOf(memberOf(value_, name))) {
        items.push_back(viewOf(element));
    }
    return items;
}

std::string CSJsonDictionary::getString() const {
    return std::string(textOf(valueAt(value_)));
}

std::string CSJsonDictionary::serilizeMapToJsonString(const std::map<std::string, std::string>& map) {
    rapidjson::StringBuffer text;
    rapidjson::Writer writer(text);
    writer.StartObject();
    for (const auto& [key, value] : map) {
        // Keys and values are written up to their first zero character, in the sorted order of the
        // map.
        writer.Key(key.c_str());
        writer.String(value.c_str());
    }
    writer.EndObject();
    return text.GetString();
}

std::map<std::string, std::string> CSJsonDictionary::deserilizeJsonStringPropertiesToMap(const std::string& json) {
    std::map<std::string, std::string> map;
    CSJsonDictionary dictionary;
    // The result can be ignored: after a failed parse the root is not an object, and the map stays
    // empty.
    dictionary.initWithDescription(json);
    if (const Value& root = valueAt(dictionary.value_); root.IsObject()) {
        for (const auto& member : root.GetObject()) {
            // Values of other types are skipped, so {"a":"1","b":2} gives just a. Of two members
            // with the same name the last one wins here, unlike in memberOf.
            if (member.value.IsString()) {
                map[std::string(textOf(member.name))] = textOf(member.value);
            }
        }
    }
    return map;
}

std::string CSJsonDictionary::getFirstResultJsonFromArrayJson(const std::string& json, const std::string& key) {
    CSJsonDictionary dictionary;
    dictionary.initWithDescription(json);
    const std::span<const Value> elements = elementsOf(memberOf(dictionary.value_, key));
    // A failed parse, an absent key, a value that is not an array and an empty array all end here
    // with empty text.
    if (elements.empty()) {
        return {};
    }
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(text);
    // Writes the element out again with indentation, so its spacing can differ from that of the
    // input.
    elements.front().Accept(writer);
    return text.GetString();
}

}  // namespace ZanuApp::Services
