#pragma once

#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

/// What the readers of the engine's own JSON formats share.
namespace Engine::JsonFile {

/// Nothing, and one log line, unless the file holds a JSON object.
std::optional<rapidjson::Document> load(const std::string& file);

// Each is empty when the value is of another kind.

std::optional<bool> asFlag(const rapidjson::Value& value);
std::optional<int> asInteger(const rapidjson::Value& value);
std::optional<float> asNumber(const rapidjson::Value& value);
std::optional<std::string> asText(const rapidjson::Value& value);
/// From `[x, y]`.
std::optional<Vec2> asPair(const rapidjson::Value& value);
/// From "RRGGBB" or "RRGGBBAA".
std::optional<Color4> asColor(const rapidjson::Value& value);

/// The members of one JSON object. One that is missing, or of the wrong kind, reads as the fallback.
class Members {
public:
    /// `object` must be one, and outlive this.
    explicit Members(const rapidjson::Value& object) : object_(object) {}

    bool flag(const char* key, bool fallback) const { return read(key, asFlag, fallback); }
    int integer(const char* key, int fallback) const { return read(key, asInteger, fallback); }
    float number(const char* key, float fallback) const { return read(key, asNumber, fallback); }
    std::string text(const char* key) const { return read(key, asText, {}); }
    Vec2 pair(const char* key, Vec2 fallback) const { return read(key, asPair, fallback); }
    Color4 color(const char* key, Color4 fallback) const { return read(key, asColor, fallback); }
    std::vector<const rapidjson::Value*> list(const char* key) const;

private:
    template <class T>
    T read(const char* key, std::optional<T> (*convert)(const rapidjson::Value&), T fallback) const {
        const auto member = object_.FindMember(key);
        return member == object_.MemberEnd() ? fallback : convert(member->value).value_or(fallback);
    }

    const rapidjson::Value& object_;
};

}  // namespace Engine::JsonFile
