/*
 * Fills lines greedily. breakLines asks nextLineStart for the start of each following line, and
 * that function adds up advances while it remembers the last place where mayBreakBetween allows a
 * cut. The range up to that start loses its trailing spaces, yet the next line begins at the
 * untrimmed start, so the dropped spaces appear in neither line.
 */
#include "engine/text/LineBreaks.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

constexpr float kWidthSlack = 1e-3F;  // a text must fit a width that was measured from it
constexpr std::u32string_view kSpaces = U" \u3000\u200B";
constexpr std::u32string_view kDashes = U"-\u2010\u2013\u2014/";
constexpr std::u32string_view kNeverFirst =
    U"!),.:;?]}、。，．：；！？）］｝」』】〉》・ー々…ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"([{（［｛「『【〈《";

/// The blocks of the scripts that are written without spaces and may break anywhere.
constexpr std::array<std::pair<char32_t, char32_t>, 5> kUnspacedBlocks{
    {{0x2E80, 0x312F}, {0x3190, 0x9FFF}, {0xF900, 0xFAFF}, {0xFF00, 0xFF9F}, {0x20000, 0x3FFFF}}};

bool isIn(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}

bool isUnspaced(char32_t character) {
    return std::ranges::any_of(
        kUnspacedBlocks, [&](const auto& block) { return character >= block.first && character <= block.second; });
}

// The bans come first and win over every permission: no cut comes before a closing bracket, even
// after a space.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (isIn(kNeverFirst, after) || isIn(kNeverLast, before)) {
        return false;
    }
    return isIn(kSpaces, before) || isIn(kDashes, before) || isUnspaced(before) || isUnspaced(after);
}

/// Where the line after the one that starts at `begin` starts.
std::size_t nextLineStart(std::u32string_view text, std::span<const std::optional<float>> advances, std::size_t begin,
                          float width) {
    std::optional<std::size_t> lastChance;
    float used = 0;
    for (std::size_t at = begin; at < text.size(); ++at) {
        const std::optional<float> advance = advances[at];
        used += advance.value_or(0);
        // Skipping the first character makes every line take at least one, so breakLines always
        // moves on. Spaces count towards the width but never trigger the cut, so they may
        // overhang. With advances of 5 and a width of 12, "ab cd" overflows at c and is cut there,
        // at 3.
        if (at == begin || !advance || isIn(kSpaces, text[at])) {
            continue;
        }
        if (mayBreakBetween(text[at - 1], text[at])) {
            lastChance = at;
        }
        if (used > width + kWidthSlack) {
            return lastChance.value_or(at);
        }
    }
    return text.size();
}

}  // namespace

std::vector<TextRange> breakLines(std::u32string_view text, std::span<const std::optional<float>> advances,
                                  float width) {
    std::vector<TextRange> lines;
    std::size_t begin = 0;
    // Runs once even for an empty text, which gives one empty line.
    do {
        const std::size_t next = nextLineStart(text, advances, begin, width);
        std::size_t end = next;
        while (end > begin && isIn(kSpaces, text[end - 1])) {
            --end;
        }
        lines.push_back({begin, end});
        begin = next;
    } while (begin < text.size());
    return lines;
}

}  // namespace Engine
