#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/fwd.h>

namespace ZanuApp::Services {

/// A JSON document, or a view of one value in it. It is cheap to copy, and a view keeps its document alive. Reading
/// never fails: a member that is missing or of another type, or an index out of range, gives the default.
class CSJsonDictionary {
public:
    /// Deeper documents do not parse, so that neither this class nor a reader that recurses can run out of stack.
    static constexpr int kMaxDepth = 256;

    CSJsonDictionary() = default;
    /// A view of a value in the caller's own document, which must outlive it and every view taken from it.
    explicit CSJsonDictionary(const rapidjson::Value& value) : value_(std::shared_ptr<void>(), &value), view_(true) {}

    /// Parses standard JSON, up to a zero byte. On failure a document keeps its root, and a view becomes an empty
    /// document: either way the dictionary is a document of its own afterwards.
    bool initWithDescription(const std::string& text);

    bool hasMember(std::string_view name) const;
    std::string getItemStringValue(std::string_view name) const;
    int getItemIntValue(std::string_view name, int defaultValue) const;
    /// A negative integer comes back in two's complement.
    std::uint64_t getItemInt64Value(std::string_view name, std::uint64_t defaultValue) const;
    /// The default only for a missing member: any present value but JSON true reads as false.
    bool getItemBoolvalue(std::string_view name, bool defaultValue) const;
    double getItemDoubleValue(std::string_view name, double defaultValue) const;
    float getItemFloatValue(std::string_view name, float defaultValue) const;
    CSJsonDictionary getSubDictionary(std::string_view name) const;

    int getArrayItemCount(std::string_view name) const;
    std::string getSubStringFromArray(std::string_view name, int index) const;
    CSJsonDictionary getSubItemFromArray(std::string_view name, int index) const;
    /// Every element of an array member, for a range-for.
    std::vector<CSJsonDictionary> getArrayItems(std::string_view name) const;

    /// The value itself, when it is a string.
    std::string getString() const;

    static std::string serilizeMapToJsonString(const std::map<std::string, std::string>& map);
    /// The root's string members; of two with one name, the last.
    static std::map<std::string, std::string> deserilizeJsonStringPropertiesToMap(const std::string& json);
    /// The first element of the root's array `key` as indented JSON; empty when there is none.
    static std::string getFirstResultJsonFromArrayJson(const std::string& json, const std::string& key);

private:
    CSJsonDictionary viewOf(const rapidjson::Value& value) const;

    std::shared_ptr<const rapidjson::Value> value_;  // shares the ownership of a document that was parsed here
    bool view_ = false;
};

}  // namespace ZanuApp::Services
