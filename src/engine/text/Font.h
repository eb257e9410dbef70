#pragma once

#include <string>

namespace Engine {

class Face;

/// A face, with the system's faces behind it for the characters that it lacks. The system's list is not read until
/// it is needed. Fonts are kept for good.
class Font {
public:
    /// Null, and one log line, when the file is missing or damaged.
    static Font* fromFile(const std::string& file);
    /// The asset "fonts/system/<family>.ttf" comes before the system's own. Null only on a system without fonts.
    static Font* fromSystem(const std::string& family);

    explicit Font(const Face& main) : main_(main) {}

    const Face& mainFace() const { return main_; }
    /// The main face when no face has the character.
    const Face& faceFor(char32_t character) const;

private:
    const Face& main_;
};

}  // namespace Engine
