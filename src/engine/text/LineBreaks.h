#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// The characters from `begin` up to, but without, `end`.
struct TextRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// Cuts a paragraph into lines no wider than `width`: between words, between Chinese and Japanese characters, and
/// inside a word that is too long for a line. Spaces at a cut are dropped. `advances` has the width of each cluster of
/// characters at its first one, and nothing at the others, before which no line ends.
std::vector<TextRange> breakLines(std::u32string_view text, std::span<const std::optional<float>> advances,
                                  float width);

}  // namespace Engine
