/*
 * Draws random numbers, limits values and reads the clock. Every random result comes from rand, so
 * all of them share one sequence and its seed.
 */
#include "core/util/Numbers.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <set>

#include "engine/base/Clock.h"

namespace ZanuApp::Common::Utilities {

int getRandomNumberWithinRange(std::uint64_t lo, std::uint64_t hi) {
    const auto draw = static_cast<std::uint64_t>(std::rand());
    // The check for equal limits also avoids a remainder by zero. With lo 5, hi 8 and a draw of 10
    // the result is 5 + 10 % 3 = 6.
    return static_cast<int>(lo + (hi == lo ? draw : draw % (hi - lo)));
}

int getUniqueRandomNumberWithInRange(const std::vector<int>& taken, int lo, int hi) {
    // Computed in 64 bits, since the distance between two ints can exceed an int. Reversed limits
    // count upwards from lo: 5 and 2 mean 5 to 7.
    const std::int64_t span = std::abs(std::int64_t{hi} - lo);
    // Duplicates must not count twice: with 3, 3 and 4 taken from the range 3 to 6, the value 5 is
    // still free.
    const std::set<int> distinct(taken.begin(), taken.end());
    const auto takenInRange =
        std::ranges::count_if(distinct, [&](int value) { return value >= lo && value < lo + span; });
    // A full range has to be caught here, because the loop below would never find a free value and
    // never end.
    if (static_cast<unsigned>(hi) < taken.size() || (span > 0 && takenInRange == span)) {
        return -1;
    }
    int value = 0;
    do {
        value = getRandomNumberWithinRange(lo, lo + span);
    } while (distinct.contains(value));
    return value;
}

void getNRandomNumbers(std::vector<int>& list, std::uint64_t n, std::uint64_t lo, std::uint64_t hi) {
    if (hi - lo < n) {
        return;
    }
    // Values already in the list count towards n and are not drawn again.
    while (list.size() < n) {
        const int value = getRandomNumberWithinRange(lo, hi);
        if (std::ranges::find(list, value) == list.end()) {
            list.push_back(value);
        }
    }
}

std::vector<int> getNRandomNumbersV1(unsigned n, unsigned lo, unsigned hi) {
    std::vector<int> list;
    getNRandomNumbers(list, n, lo, hi);
    return list;
}

float jsrandom() {
    constexpr float kPerDraw = 0x1p-31F;
    return static_cast<float>(std::rand()) * kPerDraw;
}

std::string getRandomAlphabet() {
    // The upper limit is excluded, hence one past Z.
    return {static_cast<char>(getRandomNumberWithinRange('A', 'Z' + 1))};
}

std::vector<int> getNumbersInRange(int lo, int hi) {
    std::vector<int> numbers;
    // The counter is wider than int so that it can step past the largest int and end the loop.
    for (std::int64_t number = lo; number <= hi; ++number) {
        numbers.push_back(static_cast<int>(number));
    }
    return numbers;
}

int saturate(int value, int lo, int hi) {
    return std::max(std::min(value, hi), lo);
}

float saturateF(float value, float lo, float hi) {
    return std::max(std::min(value, hi), lo);
}

float overflowF(float value, float lo, float hi) {
    // The overshoot is dropped: in a range of 0 to 10, the value 12 becomes 0 and not 2.
    if (value > hi) {
        return lo;
    }
    return value < lo ? hi : value;
}

std::int64_t getTicks() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Engine::Clock::now().time_since_epoch()).count();
}

}  // namespace ZanuApp::Common::Utilities
