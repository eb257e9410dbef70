/*
 * Turns a paragraph into lines of placed glyphs. The constructor gives each character its traits:
 * a direction level from FriBidi, and a face and a script. lines() shapes the whole text once to
 * measure it and, if that is too wide, hands the advances to breakLines and shapes each range
 * afresh. shape() relies on runsOf to split a line where the traits change and to put the runs
 * into visual order, so that it can append glyphs from left to right.
 */
#include "engine/text/Paragraph.h"

#include <algorithm>
#include <memory>

#include <fribidi.h>

#include "engine/text/Face.h"
#include "engine/text/Font.h"

namespace Engine {
namespace {

/// Marks and invisible controls are shaped with the letter before them.
bool clingsToPrevious(char32_t character) {
    const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
    return category == HB_UNICODE_GENERAL_CATEGORY_FORMAT || category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK;
}

}  // namespace

// The traits take their size from text_, which works because text_ is declared, and so
// initialised, before them.
Paragraph::Paragraph(std::u32string text, const Font& font, float fontSize)
    : text_(std::move(text)), fontSize_(fontSize), traits_(text_.size()) {
    if (!text_.empty()) {
        findLevels();
        findFacesAndScripts(font);
    }
}

std::vector<TextLine> Paragraph::lines(float width) const {
    const TextLine whole = shape({0, text_.size()});
    if (width <= 0 || whole.width <= width) {
        return {whole};
    }
    // Several glyphs of one cluster add up at its first character. In a ligature of f and i only
    // the f gets an advance; the i stays empty, which keeps breakLines from cutting there.
    std::vector<std::optional<float>> advances(text_.size());
    for (const Glyph& glyph : whole.glyphs) {
        advances[glyph.character] = advances[glyph.character].value_or(0) + glyph.advance;
    }
    std::vector<TextLine> result;
    for (const TextRange& line : breakLines(text_, advances, width)) {
        // A line is shaped again rather than copied out of the whole, because a cut can change how
        // letters join and the order in which runs stand.
        result.push_back(shape(line));
    }
    return result;
}

void Paragraph::findLevels() {
    const std::vector<FriBidiChar> characters(text_.begin(), text_.end());
    const auto count = static_cast<FriBidiStrIndex>(characters.size());
    std::vector<FriBidiCharType> types(count);
    std::vector<FriBidiBracketType> brackets(count);
    std::vector<FriBidiLevel> levels(count);
    fribidi_get_bidi_types(characters.data(), count, types.data());
    fribidi_get_bracket_types(characters.data(), count, types.data(), brackets.data());
    // A neutral direction lets FriBidi take it from the first strong letter and write the result
    // back. When the call fails, all levels stay 0 and the text runs from left to right.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &direction, levels.data()) == 0) {
        return;
    }
    rightToLeft_ = direction == FRIBIDI_PAR_RTL;
    for (std::size_t at = 0; at < traits_.size(); ++at) {
        traits_[at].level = static_cast<unsigned char>(levels[at]);
    }
}

void Paragraph::findFacesAndScripts(const Font& font) {
    const Face* face = &font.mainFace();
    hb_script_t script = HB_SCRIPT_COMMON;
    for (std::size_t at = 0; at < text_.size(); ++at) {
        const char32_t character = text_[at];
        // A mark keeps the face of the letter before it, even if that face lacks the mark, since a
        // change of face would split them into two runs. At the very start the main face serves.
        if (!clingsToPrevious(character)) {
            face = &font.faceFor(character);
        }
        const hb_script_t own = hb_unicode_script(hb_unicode_funcs_get_default(), character);
        // Spaces, digits and most punctuation belong to no script of their own and take the one
        // before them, so they do not break up a run. Those ahead of the first letter stay common.
        if (own != HB_SCRIPT_COMMON && own != HB_SCRIPT_INHERITED) {
            script = own;
        }
        traits_[at].face = face;
        traits_[at].script = script;
    }
}

std::vector<TextRange> Paragraph::runsOf(TextRange line) const {
    std::vector<TextRange> runs;
    int deepest = 0;
    for (std::size_t at = line.begin; at < line.end; ++at) {
        // The test for an empty list must come first: at the start of the text there is no
        // character at - 1 to compare with.
        if (runs.empty() || traits_[at] != traits_[at - 1]) {
            runs.push_back({at, at});
        }
        ++runs.back().end;
        deepest = std::max(deepest, traits_[at].level);
    }
    // Unicode's reordering: from the deepest level up, turn round every stretch that is at least that deep.
    for (int level = deepest; level > 0; --level) {
        const auto isDeep = [&](const TextRange& run) { return traits_[run.begin].level >= level; };
        for (auto end = runs.begin(); end != runs.end();) {
            const auto begin = std::find_if(end, runs.end(), isDeep);
            end = std::find_if_not(begin, runs.end(), isDeep);
            std::reverse(begin, end);
        }
    }
    return runs;
}

TextLine Paragraph::shape(TextRange line) const {
    const std::vector<hb_codepoint_t> characters(text_.begin() + line.begin, text_.begin() + line.end);
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    TextLine result{.rightToLeft = rightToLeft_};
    for (const TextRange& run : runsOf(line)) {
        const Traits& traits = traits_[run.begin];
        hb_buffer_clear_contents(buffer.get());
        // The whole line goes in as context, so letters at the edge of a run still join with their
        // neighbours beyond it. Clusters therefore count from the start of the line, and adding
        // line.begin makes them positions in the paragraph.
        hb_buffer_add_codepoints(buffer.get(), characters.data(), static_cast<int>(characters.size()),
                                 run.begin - line.begin, static_cast<int>(run.end - run.begin));
        // HarfBuzz gives the glyphs of either direction from left to right, so they can be
        // appended as they come.
        hb_buffer_set_direction(buffer.get(), traits.level % 2 == 1 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer.get(), static_cast<hb_script_t>(traits.script));
        hb_shape(traits.face->shaper(), buffer.get(), nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        const auto points = [&](hb_position_t units) { return traits.face->toEms(units) * fontSize_; };
        for (unsigned index = 0; index < count; ++index) {
            const hb_glyph_position_t& place = places[index];
            // The width so far is the pen position. After an advance of 10 the next glyph stands
            // at 10 plus its own offset, and with an advance of 8 the width becomes 18.
            result.glyphs.push_back({.face = traits.face,
                                     .index = glyphs[index].codepoint,
                                     .character = line.begin + glyphs[index].cluster,
                                     .offset = {result.width + points(place.x_offset), points(place.y_offset)},
                                     .advance = points(place.x_advance)});
            result.width += result.glyphs.back().advance;
        }
    }
    return result;
}

}  // namespace Engine
