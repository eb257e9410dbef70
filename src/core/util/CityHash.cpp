/*
 * Hashes bytes to 64 bits with one of four routines, chosen by length: up to 16, up to 32, up to
 * 64, and longer. The shorter ones read words from both ends that may overlap, so every byte
 * counts without a separate step for a remainder. The long one carries seven words of state
 * through blocks of 64 bytes. Sums and products wrap at 64 bits by design, and each constant,
 * rotation and order of steps is part of the result.
 */
#include "core/util/CityHash.h"

#include <bit>
#include <cstring>

namespace ZanuApp::Common {
namespace {

using Word = std::uint64_t;

constexpr Word k0 = 0xc3a5c85c97cb3127;
constexpr Word k1 = 0xb492b66fbe98f273;
constexpr Word k2 = 0x9ae16a3b2f90404f;
constexpr Word k3 = 0xc949d7c7509e6557;
constexpr Word kPairFactor = 0x9ddfea08eb382d69;

struct Pair {
    Word first;
    Word second;
};

// Copies the unit instead of casting the pointer, because the offset may be unaligned. Nothing
// checks the bounds: the caller makes sure that the whole unit lies inside the bytes. A smaller
// unit is widened with zeros.
template <class Unit = Word>
Word load(std::string_view bytes, std::size_t offset) {
    static_assert(std::endian::native == std::endian::little);
    Unit unit = 0;
    std::memcpy(&unit, bytes.data() + offset, sizeof unit);
    return unit;
}

// A product carries changes only towards the high bits; this brings them back down to the low
// ones.
Word fold(Word x) {
    return x ^ (x >> 47U);
}

Word combine(Word u, Word v) {
    return kPairFactor * fold(kPairFactor * (v ^ fold(kPairFactor * (u ^ v))));
}

Pair mixBlock(std::string_view bytes, std::size_t offset, Word a, Word b) {
    const Word s = a + load(bytes, offset);
    const Word t = s + load(bytes, offset + 8) + load(bytes, offset + 16);
    const Word last = load(bytes, offset + 24);
    return {t + last, std::rotr(b + s + last, 21) + std::rotr(t, 44) + s};
}

Pair mixLane(Word a, Word p, Word q, Word z) {
    return {a + p + q + z, std::rotr(a + z, 52) + std::rotr(a + p + q, 31) + std::rotr(a, 37) + std::rotr(a + p, 7)};
}

Word hashUpTo16(std::string_view bytes) {
    const Word n = bytes.size();
    if (n > 8) {
        const Word last = load(bytes, n - 8);
        // Here n is 9 to 16, and the two words overlap when it is below 16: for 10 bytes they
        // cover 0 to 7 and 2 to 9.
        return combine(load(bytes, 0), std::rotr(last + n, static_cast<int>(n))) ^ last;
    }
    if (n >= 4) {
        // The length has to take part: four and five equal letters load the same two units, and
        // only n tells them apart.
        return combine(n + 8 * load<std::uint32_t>(bytes, 0), load<std::uint32_t>(bytes, n - 4));
    }
    if (n > 0) {
        // First, middle and last byte cover all lengths left: 0, 0, 0 for one byte, 0, 1, 1 for
        // two and 0, 1, 2 for three.
        const Word front = load<std::uint8_t>(bytes, 0) + 256 * load<std::uint8_t>(bytes, n / 2);
        const Word back = n + 4 * load<std::uint8_t>(bytes, n - 1);
        return k2 * fold((k2 * front) ^ (k3 * back));
    }
    return k2;
}

Word hashUpTo32(std::string_view bytes) {
    const Word n = bytes.size();
    const Word a = k1 * load(bytes, 0);
    const Word b = load(bytes, 8);
    const Word c = k2 * load(bytes, n - 8);
    return combine(std::rotr(a - b, 43) + std::rotr(c, 30) + k0 * load(bytes, n - 16),
                   a + std::rotr(b ^ k3, 20) - c + n);
}

Word hashUpTo64(std::string_view bytes) {
    const Word n = bytes.size();
    const auto at = [bytes](std::size_t offset) { return load(bytes, offset); };
    // One lane takes the first 32 bytes and the other the last 32. They overlap below 64 bytes,
    // and since n is at least 33, no offset falls below zero.
    const Pair v = mixLane(at(0) + k0 * (n + at(n - 16)), at(8), at(16), at(24));
    const Pair w = mixLane(at(16) + at(n - 32), at(n - 24), at(n - 16), at(n - 8));
    return k2 * fold(k0 * fold(k2 * (v.first + w.second) + k0 * (w.first + v.second)) + v.second);
}

Word hashLong(std::string_view bytes) {
    const Word n = bytes.size();
    const Word seed = load(bytes, n - 16) ^ k1;
    // The last 64 bytes go into the starting state, so the loop needs no step for a partial block.
    Pair v = mixBlock(bytes, n - 64, n, seed);
    Pair w = mixBlock(bytes, n - 32, n * k1, k0);
    Word z = (load(bytes, n - 56) ^ k0) + k1 * fold(v.second);
    Word x = k1 * std::rotr(z + load(bytes, 0), 39);
    Word y = k1 * std::rotr(seed, 33);

    // Stops before the block that reaches the end, as its bytes are mixed in already. For 128
    // bytes it runs once, for 130 twice.
    for (std::size_t offset = 0; offset + 64 < n; offset += 64) {
        // The new z waits in a variable because x is made from the old one. Likewise v is replaced
        // before w, since it reads w.first of the previous round.
        const Word nextZ = (k1 * std::rotr(x + y + v.first + load(bytes, offset + 16), 37)) ^ w.second;
        y = (k1 * std::rotr(y + v.second + load(bytes, offset + 48), 42)) ^ v.first;
        x = std::rotr(z ^ w.first, 33);
        z = nextZ;
        v = mixBlock(bytes, offset, k1 * v.second, z + w.first);
        w = mixBlock(bytes, offset + 32, x + w.second, y);
    }
    return combine(combine(v.first, w.first) + k1 * fold(y) + z, combine(v.second, w.second) + x);
}

}  // namespace

std::uint64_t cityHash64(std::string_view bytes) {
    if (bytes.size() <= 16) {
        return hashUpTo16(bytes);
    }
    if (bytes.size() <= 32) {
        return hashUpTo32(bytes);
    }
    return bytes.size() <= 64 ? hashUpTo64(bytes) : hashLong(bytes);
}

std::string hashText(std::string_view text) {
    return text.empty() ? std::string() : std::to_string(static_cast<std::int64_t>(cityHash64(text)));
}

}  // namespace ZanuApp::Common
