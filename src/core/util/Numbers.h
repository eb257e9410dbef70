#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/util/Utilities.h"

/// Random numbers, limits and the clock. Random ranges include `lo` and exclude `hi`, and draw from `rand`.
namespace ZanuApp::Common::Utilities {

/// An empty range has no upper limit.
int getRandomNumberWithinRange(std::uint64_t lo, std::uint64_t hi);
/// One of the elements, of which there must be some.
auto anyOf(const auto& choices) {
    return choices[getRandomNumberWithinRange(0, choices.size())];
}
/// A value that is not taken, or -1 when there is none or `hi` is below the count of taken values.
int getUniqueRandomNumberWithInRange(const std::vector<int>& taken, int lo, int hi);
/// Adds distinct values until the list holds `n`; adds none when the range holds fewer.
void getNRandomNumbers(std::vector<int>& list, std::uint64_t n, std::uint64_t lo, std::uint64_t hi);
/// `n` distinct values, or none when the range holds fewer.
std::vector<int> getNRandomNumbersV1(unsigned n, unsigned lo, unsigned hi);
/// From 0 to 1. Rounding gives exactly 1 about once in thirty million draws.
float jsrandom();
/// One of "A" to "Z".
std::string getRandomAlphabet();

/// `lo` to `hi`, both included.
std::vector<int> getNumbersInRange(int lo, int hi);

/// Limits a value. Where the limits cross, `lo` wins.
int saturate(int value, int lo, int hi);
float saturateF(float value, float lo, float hi);
/// A value that has left the range comes back at its other end.
float overflowF(float value, float lo, float hi);

/// Milliseconds of the engine's steady clock, which starts again with the device.
std::int64_t getTicks();

}  // namespace ZanuApp::Common::Utilities
