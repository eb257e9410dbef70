/*
 * Fills a joined area of one colour by painting whole horizontal runs, with an explicit stack in
 * place of recursion. fill() pops a pixel, paints its run to the west and east, and scans the rows
 * above and below for stretches to push. Painting doubles as the record of what is done, because a
 * painted pixel no longer equals seedWord_. seedWord_ and fillWord_ are set by fill() and used by
 * its steps and by takeBack(), so a later fill changes what those work with.
 */
#include "coloring/pixels/FloodFillUtilities.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

namespace ZanuApp::Common {
namespace {

using Word = std::uint32_t;
/// Four pixels, in one of the processor's vector registers.
using Quad [[gnu::vector_size(4 * sizeof(Word))]] = Word;

// Signed, so that westward and upward offsets stay negative when multiplied by it.
constexpr std::ptrdiff_t kPixelBytes = sizeof(Word);
/// Long runs go by blocks of so many pixels, with one branch for each.
constexpr int kBlock = 16;

// Copies bytes instead of casting the pointer, so the address needs no particular alignment. The
// index counts in units of Pixels: load<Quad>(first, 2) reads bytes 32 to 47.
template <class Pixels>
Pixels load(const std::uint8_t* first, int index = 0) {
    Pixels pixels{};
    std::memcpy(&pixels, first + index * sizeof pixels, sizeof pixels);
    return pixels;
}

void paint(std::uint8_t* first, int count, Word word) {
#pragma GCC unroll 16
    for (int index = 0; index < count; ++index) {
        std::memcpy(first + index * kPixelBytes, &word, sizeof word);
    }
}

// Equal pixels give zero under XOR, and OR keeps any bit that differs, so one comparison settles
// 16 pixels. All 64 bytes from `first` on are read and must belong to the buffer.
bool isBlockOf(const std::uint8_t* first, Word word) {
    const auto difference = [=](int quad) { return load<Quad>(first, quad) ^ word; };
    const auto halves =
        std::bit_cast<std::array<std::uint64_t, 2>>(difference(0) | difference(1) | difference(2) | difference(3));
    return (halves[0] | halves[1]) == 0;
}

/// Walks over at most `limit` pixels that hold `word`, from `start` on to the east or west, and answers how many there
/// were. `visit` gets the address and the count of each piece of the run.
template <class Visit>
int walkRun(std::uint8_t* start, int step, int limit, Word word, Visit visit) {
    // Blocks are read from their lowest address. Going west from pixel 20, the first block covers
    // 5 to 20 and so starts 15 pixels back.
    const std::ptrdiff_t blockStart = step > 0 ? 0 : 1 - kBlock;
    std::ptrdiff_t offset = 0;
    int left = limit;
    // Asking for a full block within `left` keeps the read inside the limit. The block is compared
    // before `visit` may repaint it.
    for (; left >= kBlock && isBlockOf(start + (offset + blockStart) * kPixelBytes, word); left -= kBlock) {
        visit(start + (offset + blockStart) * kPixelBytes, kBlock);
        offset += step * kBlock;
    }
    // At most 15 pixels are left to match here: either fewer than a block remain, or the failed
    // block holds one that differs. A run of 37 goes as two blocks and five single pixels.
    for (; left > 0 && load<Word>(start + offset * kPixelBytes) == word; --left) {
        visit(start + offset * kPixelBytes, 1);
        offset += step;
    }
    return limit - left;
}

}  // namespace

bool FloodFillUtilities::floodFill(Coordinate seed, Engine::Color4 color) {
    fill(seed, color, nullptr);
    return true;
}

void FloodFillUtilities::fill(Coordinate seed, Engine::Color4 color, Runs* painted) {
    if (!contains(seed)) {
        return;
    }
    seedWord_ = load<Word>(addressOf(seed));
    fillWord_ = std::bit_cast<Word>(color);
    // With equal colours a painted pixel would still match, and nothing would tell finished pixels
    // from waiting ones.
    if (fillWord_ == seedWord_) {
        return;
    }
    Stack stack{{seed.x, seed.y}};
    SegmentMap segments(height_);
    while (!stack.empty()) {
        const FillQueueElement current = stack.back();
        stack.pop_back();
        const Coordinate start{current.x, current.y};
        // The pixel matched when it was pushed, but another run may have painted it since.
        if (!matches(start)) {
            continue;
        }
        const Coordinate west = GreedyPaintHorizontalDirection(start, -1);
        // The westward pass has already painted `start`, so this one begins a pixel further on. If
        // nothing matches there, the answer is start.x itself, and the run still has a valid east
        // end.
        const Coordinate east = GreedyPaintHorizontalDirection(eastOf(start), 1);
        segments[start.y] = {east, west};
        if (painted) {
            painted->push_back({east, west});
        }
        for (const int direction : {-1, 1}) {
            processVerticalParallelLineOfCurrentPointToQueue(current, west, east, stack, segments, direction);
        }
    }
}

void FloodFillUtilities::takeBack(const Runs& painted) {
    for (const auto& [east, west] : painted) {
        // Both ends count, so a run from 3 to 7 has 5 pixels. Runs of one fill do not overlap, so
        // their order does not matter.
        paint(addressOf(west), east.x - west.x + 1, seedWord_);
    }
}

Coordinate FloodFillUtilities::GreedyPaintHorizontalDirection(Coordinate start, int step) {
    // Counts the pixels up to the image's edge, `start` included. In a width of 10, x = 3 leaves 7
    // to the east and 4 to the west.
    const int room = step > 0 ? width_ - start.x : start.x + 1;
    const auto repaint = [word = fillWord_](std::uint8_t* first, int count) { paint(first, count, word); };
    const int length = contains(start) ? walkRun(addressOf(start), step, room, seedWord_, repaint) : 0;
    return {start.x + (length - 1) * step, start.y};
}

void FloodFillUtilities::processVerticalParallelLineOfCurrentPointToQueue(const FillQueueElement& current,
                                                                          Coordinate west, Coordinate east,
                                                                          Stack& stack, const SegmentMap& segments,
                                                                          int direction) const {
    const int row = current.y + direction;
    // The check for row >= 0 matters for a seed in row 0: its parentY of -1 equals the row above,
    // which has no segment. The run found need not be the one that pushed `current`, since any
    // painted run of that row allows the same shortcut.
    const auto run = row == current.parentY && row >= 0 && row < std::ssize(segments) ? segments[row] : std::nullopt;
    if (!run) {
        pushRelativeHorizotalOfCurrentXInQueueNonGreedy(west, east, stack, direction);
        return;
    }
    // A run ends where pixels stop matching, so neither it nor one more pixel at either end holds anything new.
    if (west.x < run->west.x - 1) {
        // A run from 10 to 20 beside one from 12 to 15 leaves 10 to 11 to scan here and 16 to 20
        // below. The min and max keep the scan within the current run when the other lies wholly
        // to one side.
        pushRelativeHorizotalOfCurrentXInQueueNonGreedy(west, {std::min(east.x, run->west.x - 1), east.y}, stack,
                                                        direction);
    }
    if (east.x > run->east.x + 1) {
        pushRelativeHorizotalOfCurrentXInQueueNonGreedy({std::max(west.x, run->east.x + 1), west.y}, east, stack,
                                                        direction);
    }
}

void FloodFillUtilities::pushRelativeHorizotalOfCurrentXInQueueNonGreedy(Coordinate west, Coordinate east, Stack& stack,
                                                                         int direction) const {
    const int row = west.y + direction;
    if (!contains({west.x, row}) || !contains({east.x, row})) {
        return;
    }
    // The row beyond is likely to be scanned next, and lies too far off for the processor to foresee that.
    const std::ptrdiff_t beyond = contains({west.x, row + direction}) ? direction * kPixelBytes * width_ : 0;
    // When there is no row beyond, the offset is 0 and the hint falls on the piece being read.
    const auto fetchBeyond = [beyond](const std::uint8_t* first, int /*count*/) { __builtin_prefetch(first + beyond); };
    for (int x = west.x; x <= east.x;) {
        std::uint8_t* const start = addressOf({x, row});
        const Word word = load<Word>(start);
        if (word == seedWord_ && word != fillWord_) {
            stack.push_back({x, row, west.y});
        }
        // Steps over a whole stretch of one colour, matching or not, so each matching stretch is
        // pushed once. The first pixel equals `word` by definition, so x always advances.
        x += walkRun(start, 1, east.x - x + 1, word, fetchBeyond);
    }
}

Engine::Color4 FloodFillUtilities::getColor(Coordinate pixel) const {
    return std::bit_cast<Engine::Color4>(load<Word>(addressOf(pixel)));
}

// An object built by default has no width or height and contains nothing, so a fill on it returns
// before the null buffer is read.
bool FloodFillUtilities::contains(Coordinate pixel) const {
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x < width_ && pixel.y < height_;
}

// Rows follow one another without padding. In a width of 10, pixel (3, 2) lies at (2 * 10 + 3) * 4
// = 92 bytes. Widening before the multiplication keeps large images from overflowing int.
std::uint8_t* FloodFillUtilities::addressOf(Coordinate pixel) const {
    return pixels_ + (static_cast<std::ptrdiff_t>(pixel.y) * width_ + pixel.x) * kPixelBytes;
}

bool FloodFillUtilities::matches(Coordinate pixel) const {
    return load<Word>(addressOf(pixel)) == seedWord_;
}

}  // namespace ZanuApp::Common
