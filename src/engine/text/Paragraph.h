#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/LineBreaks.h"
#include "engine/text/TextLayout.h"

namespace Engine {

/// Text without line ends, with the face, script and direction of each character worked out.
class Paragraph {
public:
    Paragraph(std::u32string text, const Font& font, float fontSize);

    /// A width of 0 gives one line.
    std::vector<TextLine> lines(float width) const;

private:
    /// What the characters of a run, which is shaped in one go, have in common.
    struct Traits {
        const Face* face = nullptr;
        std::uint32_t script = 0;
        int level = 0;  ///< odd from right to left

        bool operator==(const Traits&) const = default;
    };

    void findLevels();
    void findFacesAndScripts(const Font& font);
    /// From left to right.
    std::vector<TextRange> runsOf(TextRange line) const;
    TextLine shape(TextRange line) const;

    std::u32string text_;
    float fontSize_;
    std::vector<Traits> traits_;
    bool rightToLeft_ = false;
};

}  // namespace Engine
