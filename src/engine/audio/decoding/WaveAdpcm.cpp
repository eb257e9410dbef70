/*
 * Decodes WAVE data packed four bits to a sample into 16-bit samples, a few blocks per call.
 * `openAdpcm` picks a code by the layout's tag and checks that a block has room for its headers.
 * `sourceOf` then settles the frames per block and wraps the code in an `AdpcmSource`, which cuts
 * the data into blocks and has the code decode each. A block carries its own starting state, so
 * the codes keep nothing from one block to the next.
 */
#include "engine/audio/decoding/WaveAdpcm.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace Engine {
namespace {

/// Blocks are decoded whole, as many as fit in a piece of this many samples, and at least one.
constexpr std::size_t kPieceSamples = 8192;

constexpr int kLowest = std::numeric_limits<std::int16_t>::min();
constexpr int kHighest = std::numeric_limits<std::int16_t>::max();
constexpr unsigned int kNibbleBits = 4;
constexpr unsigned int kNibble = 0x0F;

// Little-endian, without a bounds check: the caller must know that both bytes exist. FF FF gives
// -1.
int signed16(FileBytes bytes, std::size_t at) {
    return static_cast<std::int16_t>(bytes[at] | static_cast<unsigned int>(bytes[at + 1]) << 8U);
}

// A field past the end reads as 0, which the callers take to mean that it was not given.
std::uint32_t unsigned16(FileBytes bytes, std::size_t at) {
    return at + 2 <= bytes.size() ? bytes[at] | static_cast<std::uint32_t>(bytes[at + 1]) << 8U : 0;
}

/// Hands out the blocks of a data chunk, decoded by `Code`, which gives the frames that one block makes, or nothing
/// for a block that shows the file damaged.
template <class Code>
class AdpcmSource : public PcmSource {
public:
    AdpcmSource(Code code, const AdpcmLayout& layout, FileBytes samples, std::size_t frames)
        : code_(std::move(code)),
          format_{AUDIO_S16SYS, layout.channels, layout.rate},
          blockBytes_(layout.blockBytes),
          samples_(samples),
          left_(frames) {}

    std::optional<Piece> next() override {
        piece_.clear();
        const auto channels = static_cast<std::size_t>(format_.channels);
        // The last block may be cut short, but one without its whole header is dropped, since the
        // codes subtract the header's size from the block's unchecked. The first block is taken
        // whatever its size, so a large one still makes progress. With stereo IMA blocks of 1024
        // bytes, each makes 1017 frames or 2034 samples, and four fit in a piece.
        while (left_ > 0 && samples_.size() >= code_.headerBytes() &&
               (piece_.empty() || piece_.size() + code_.framesPerBlock() * channels <= kPieceSamples)) {
            const FileBytes block = samples_.first(std::min(blockBytes_, samples_.size()));
            samples_ = samples_.subspan(block.size());
            const std::size_t start = piece_.size();
            // Room for a full block comes first, as the code writes straight into it; the resize
            // below trims it to the frames that were made and are still wanted.
            piece_.resize(start + code_.framesPerBlock() * channels);
            const std::optional<std::size_t> frames = code_.decode(block, std::span(piece_).subspan(start));
            if (!frames) {
                return std::nullopt;
            }
            const std::size_t kept = std::min(*frames, left_);
            left_ -= kept;
            piece_.resize(start + kept * channels);
        }
        return Piece{format_,
                     {reinterpret_cast<const std::uint8_t*>(piece_.data()), piece_.size() * sizeof(std::int16_t)}};
    }

private:
    Code code_;
    Format format_;
    std::size_t blockBytes_;
    FileBytes samples_;
    std::size_t left_;
    std::vector<std::int16_t> piece_;
};

/// Samples per block: the one that the format chunk gives after its size, unless it is none or more than a block
/// holds.
std::size_t framesPerBlock(const AdpcmLayout& layout, std::size_t most) {
    // Offset 2 skips the size that opens the extra bytes. A count below the block's capacity
    // leaves the rest of each block undecoded.
    const std::size_t given = unsigned16(layout.extra, 2);
    return given > 0 && given <= most ? given : most;
}

// The IMA's code: each channel's block starts with a sample and a step, then holds runs of eight samples in four bytes,
// the channels taking turns run by run.

constexpr std::array kImaSteps{
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767,
};
// Indexed by a nibble without its sign bit: small differences move one step down the table, large
// ones up to eight steps up.
constexpr std::array kImaStepChanges{-1, -1, -1, -1, 2, 4, 6, 8};
constexpr int kLastImaStep = static_cast<int>(kImaSteps.size()) - 1;

class ImaCode {
public:
    static constexpr std::size_t kChannelHeader = 4;
    static constexpr std::size_t kRunBytes = 4;
    static constexpr std::size_t kRunFrames = 8;

    // The sample in the header is a frame of its own, hence the added 1. A mono block of 256 bytes
    // gives 1 + 252 / 4 * 8 = 505 frames. The block must be at least as long as its headers, or
    // the unsigned subtraction wraps.
    ImaCode(int channels, std::size_t blockBytes)
        : channels_(static_cast<std::size_t>(channels)),
          framesPerBlock_(1 + (blockBytes - kChannelHeader * channels_) / (kRunBytes * channels_) * kRunFrames) {}

    void limitFrames(std::size_t frames) { framesPerBlock_ = frames; }
    std::size_t headerBytes() const { return kChannelHeader * channels_; }
    std::size_t framesPerBlock() const { return framesPerBlock_; }

    std::optional<std::size_t> decode(FileBytes block, std::span<std::int16_t> into) const {
        // In a short block, only runs that are complete for all channels count.
        const std::size_t runs = (block.size() - headerBytes()) / (kRunBytes * channels_);
        const std::size_t frames = std::min(framesPerBlock_, 1 + runs * kRunFrames);
        for (std::size_t channel = 0; channel < channels_; ++channel) {
            int sample = signed16(block, channel * kChannelHeader);
            // This is an index into the step table, not a step size, so a byte above 88 is held to
            // the last entry.
            int step = std::min<int>(block[channel * kChannelHeader + 2], kLastImaStep);
            into[channel] = static_cast<std::int16_t>(sample);
            for (std::size_t frame = 1; frame < frames; ++frame) {
                const std::size_t inRun = (frame - 1) % kRunFrames;
                // Finds the channel's run, then the byte within it. In stereo, frame 10 of channel
                // 1 is the second sample of its second run: 8 + (1 * 2 + 1) * 4 + 0 = byte 20,
                // upper nibble. The lower nibble comes first in time.
                const std::size_t byte =
                    headerBytes() + ((frame - 1) / kRunFrames * channels_ + channel) * kRunBytes + inRun / 2;
                const unsigned int nibble = block[byte] >> (inRun % 2 * kNibbleBits) & kNibble;
                const int size = kImaSteps[static_cast<std::size_t>(step)];
                // Each term drops its fraction separately, so a single multiplication would not
                // give the same samples. With size 16, nibble 5 gives 2 + 4 + 16 = 22, and nibble
                // 13 the same downwards. The index then rises by 4, which affects only the next
                // sample.
                int difference = size >> 3U;
                difference += (nibble & 1U) != 0 ? size >> 2U : 0;
                difference += (nibble & 2U) != 0 ? size >> 1U : 0;
                difference += (nibble & 4U) != 0 ? size : 0;
                sample = std::clamp((nibble & 8U) != 0 ? sample - difference : sample + difference, kLowest, kHighest);
                step = std::clamp(step + kImaStepChanges[nibble & 7U], 0, kLastImaStep);
                into[frame * channels_ + channel] = static_cast<std::int16_t>(sample);
            }
        }
        return frames;
    }

private:
    std::size_t channels_;
    std::size_t framesPerBlock_;
};

// Microsoft's code: each block names a pair of coefficients that predict a sample from the two before it, and starts
// with a step and those two samples; each nibble after is the error of a prediction, the channels taking turns.

constexpr std::array<std::array<int, 2>, 7> kMsCoefficients{
    {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}}};
// Factors in 256ths, indexed by the raw nibble. The upper half stands for -8 to -1, so entry 8 is
// the largest growth, threefold, and entry 15 shrinks the step as entry 1 does.
constexpr std::array kMsStepChanges{230, 230, 230, 230, 307, 409, 512, 614, 768, 614, 512, 409, 307, 230, 230, 230};
constexpr int kSmallestMsStep = 16;
/// Far above any step that a real encoder reaches, and low enough that its products stay in range.
constexpr int kLargestMsStep = 1 << 20;

class MsCode {
public:
    // One byte of predictor, then two each for the step and the two samples.
    static constexpr std::size_t kChannelHeader = 7;

    // The header supplies two frames, and each byte after it two samples. A stereo block of 1024
    // bytes gives 2 + 1010 * 2 / 2 = 1012 frames. As with the IMA's code, the block must cover its
    // headers.
    MsCode(int channels, std::size_t blockBytes, std::vector<std::array<int, 2>> coefficients)
        : channels_(static_cast<std::size_t>(channels)),
          framesPerBlock_(2 + (blockBytes - kChannelHeader * channels_) * 2 / channels_),
          coefficients_(std::move(coefficients)) {}

    void limitFrames(std::size_t frames) { framesPerBlock_ = frames; }
    std::size_t headerBytes() const { return kChannelHeader * channels_; }
    std::size_t framesPerBlock() const { return framesPerBlock_; }

    std::optional<std::size_t> decode(FileBytes block, std::span<std::int16_t> into) const {
        struct Channel {
            std::array<int, 2> coefficients;
            int step;
            int last;
            int before;
        };
        // Room for two channels is enough because `openAdpcm` turns away layouts with more.
        std::array<Channel, 2> channels{};
        const std::size_t frames = std::min(framesPerBlock_, 2 + (block.size() - headerBytes()) * 2 / channels_);
        for (std::size_t channel = 0; channel < channels_; ++channel) {
            const std::size_t predictor = block[channel];
            if (predictor >= coefficients_.size()) {
                return std::nullopt;
            }
            // The header is grouped by field, not by channel. In stereo the predictors are at 0
            // and 1, the steps at 2 and 4, the newer samples at 6 and 8, and the older ones at 10
            // and 12.
            channels[channel] = {coefficients_[predictor], signed16(block, channels_ + 2 * channel),
                                 signed16(block, 3 * channels_ + 2 * channel),
                                 signed16(block, 5 * channels_ + 2 * channel)};
            // The two samples that the block starts from come first, the older one leading
            for (std::size_t frame = 0; frame < std::min<std::size_t>(frames, 2); ++frame) {
                into[frame * channels_ + channel] =
                    static_cast<std::int16_t>(frame == 0 ? channels[channel].before : channels[channel].last);
            }
        }
        for (std::size_t sample = 2 * channels_; sample < frames * channels_; ++sample) {
            Channel& channel = channels[sample % channels_];
            const std::size_t nibbleAt = sample - 2 * channels_;
            // The upper nibble comes first, the reverse of the IMA's order. In stereo it belongs
            // to channel 0 and the lower one to channel 1; in mono they follow each other in time.
            const unsigned int nibble =
                block[headerBytes() + nibbleAt / 2] >> ((nibbleAt % 2 == 0 ? 1 : 0) * kNibbleBits) & kNibble;
            // The nibble is a signed four-bit number: 7 stays 7, 8 becomes -8 and 15 becomes -1.
            const int error = static_cast<int>(nibble) - ((nibble & 8U) != 0 ? 16 : 0);
            // Rounded down, as a shift does
            constexpr unsigned int kCoefficientShift = 8;
            // Coefficients from the file can be any 16-bit values, and two such products may add
            // up to 2^31, hence the 64 bits. With the pair 512 and -256, a last sample of 100 and
            // 90 before it, the prediction is 28160 / 256 = 110.
            const std::int64_t predicted = (std::int64_t{channel.last} * channel.coefficients[0] +
                                            std::int64_t{channel.before} * channel.coefficients[1]) >>
                                           kCoefficientShift;
            const auto decoded = static_cast<int>(
                std::clamp<std::int64_t>(predicted + std::int64_t{channel.step} * error, kLowest, kHighest));
            // The sample above needs the old step, so the step changes only afterwards. From 16,
            // nibble 4 gives 307 * 16 / 256 = 19, while nibble 0 gives 14, which the floor lifts
            // back to 16.
            channel.step = std::clamp(kMsStepChanges[nibble] * channel.step / 256, kSmallestMsStep, kLargestMsStep);
            channel.before = channel.last;
            channel.last = decoded;
            into[sample] = static_cast<std::int16_t>(decoded);
        }
        return frames;
    }

private:
    std::size_t channels_;
    std::size_t framesPerBlock_;
    std::vector<std::array<int, 2>> coefficients_;
};

/// The coefficients that the format chunk lists after its samples per block, or the standard seven when it lists
/// none. Nothing when it claims more than it holds.
std::optional<std::vector<std::array<int, 2>>> msCoefficients(FileBytes extra) {
    constexpr std::size_t kCount = 4;
    constexpr std::size_t kFirst = 6;
    const std::size_t count = unsigned16(extra, kCount);
    if (count == 0) {
        return std::vector(kMsCoefficients.begin(), kMsCoefficients.end());
    }
    // Each pair takes four bytes, so seven pairs need 6 + 28 = 34. This check is what lets
    // `signed16` read them unchecked.
    if (extra.size() < kFirst + 4 * count) {
        return std::nullopt;
    }
    std::vector<std::array<int, 2>> coefficients;
    for (std::size_t pair = 0; pair < count; ++pair) {
        coefficients.push_back({signed16(extra, kFirst + 4 * pair), signed16(extra, kFirst + 4 * pair + 2)});
    }
    return coefficients;
}

template <class Code>
std::unique_ptr<PcmSource> sourceOf(Code code, const AdpcmLayout& layout, FileBytes samples,
                                    std::optional<std::uint32_t> frames) {
    // The limit has to be set before the code is moved into the source, which sizes its pieces by
    // it.
    code.limitFrames(framesPerBlock(layout, code.framesPerBlock()));
    // A count of 0 is treated like a missing one: decoding then runs until the data ends.
    const std::size_t claimed = frames.value_or(0) > 0 ? *frames : std::numeric_limits<std::size_t>::max();
    return std::make_unique<AdpcmSource<Code>>(std::move(code), layout, samples, claimed);
}

}  // namespace

std::unique_ptr<PcmSource> openAdpcm(const AdpcmLayout& layout, FileBytes samples,
                                     std::optional<std::uint32_t> frames) {
    const auto channels = static_cast<std::size_t>(layout.channels);
    // The size checks here and below keep the constructors' subtractions from wrapping.
    if (layout.tag == kWaveImaAdpcm && layout.blockBytes >= ImaCode::kChannelHeader * channels) {
        return sourceOf(ImaCode(layout.channels, layout.blockBytes), layout, samples, frames);
    }
    if (layout.tag == kWaveMsAdpcm && channels <= 2 && layout.blockBytes >= MsCode::kChannelHeader * channels) {
        std::optional<std::vector<std::array<int, 2>>> coefficients = msCoefficients(layout.extra);
        if (coefficients) {
            return sourceOf(MsCode(layout.channels, layout.blockBytes, std::move(*coefficients)), layout, samples,
                            frames);
        }
    }
    // Reached for an unknown tag, a block too short for its headers, more than two channels in
    // Microsoft's code, or a coefficient list longer than the chunk.
    return nullptr;
}

}  // namespace Engine
