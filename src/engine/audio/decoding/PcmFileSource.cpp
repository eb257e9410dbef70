#include "engine/audio/decoding/PcmFileSource.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "engine/audio/decoding/WaveAdpcm.h"

namespace Engine {
namespace {

constexpr std::size_t kPieceBytes = 16384;

/// A stretch of samples in one format: bytes of the file, or silence that a block only counts.
struct Region {
    PcmSource::Format format;
    FileBytes bytes;
    std::size_t silentFrames = 0;
};

/// Hands out the regions a piece at a time. Silence is made a piece at a time too, since a few bytes of a file can
/// ask for hours of it.
class RegionSource : public PcmSource {
public:
    explicit RegionSource(std::vector<Region> regions) : regions_(std::move(regions)) {}

    std::optional<Piece> next() override {
        while (current_ < regions_.size()) {
            Region& region = regions_[current_];
            const auto frameBytes = static_cast<std::size_t>(region.format.frameBytes());
            if (region.silentFrames > 0) {
                const std::size_t frames = std::min(region.silentFrames, silence_.size() / frameBytes);
                region.silentFrames -= frames;
                constexpr std::uint8_t kUnsignedSilence = 0x80;
                silence_.fill(SDL_AUDIO_ISSIGNED(region.format.encoding) ? 0 : kUnsignedSilence);
                return Piece{region.format, std::span(silence_).first(frames * frameBytes)};
            }
            const std::size_t size = std::min(region.bytes.size() / frameBytes, kPieceBytes / frameBytes) * frameBytes;
            if (size > 0) {
                const FileBytes piece = region.bytes.first(size);
                region.bytes = region.bytes.subspan(size);
                return Piece{region.format, piece};
            }
            ++current_;
        }
        return Piece{};
    }

private:
    std::vector<Region> regions_;
    std::size_t current_ = 0;
    std::array<std::uint8_t, kPieceBytes> silence_{};
};

std::unique_ptr<PcmSource> fromRegions(std::vector<Region> regions) {
    std::erase_if(regions, [](const Region& region) { return region.format.channels < 1; });
    if (regions.empty()) {
        return nullptr;
    }
    return std::make_unique<RegionSource>(std::move(regions));
}

/// Reads numbers of either byte order from the file, and gives zero past its end, which every format below refuses.
class Reader {
public:
    explicit Reader(FileBytes bytes) : bytes_(bytes) {}

    std::uint32_t big(std::size_t at, std::size_t size) const { return number(at, size, true); }
    std::uint32_t little(std::size_t at, std::size_t size) const { return number(at, size, false); }
    std::string_view text(std::size_t at, std::size_t size) const {
        return at + size <= bytes_.size() ? std::string_view(reinterpret_cast<const char*>(&bytes_[at]), size)
                                          : std::string_view();
    }
    /// Up to `size` bytes from `at`, as many as there are.
    FileBytes bytes(std::size_t at, std::size_t size) const {
        return at >= bytes_.size() ? FileBytes() : bytes_.subspan(at, std::min(size, bytes_.size() - at));
    }
    std::size_t size() const { return bytes_.size(); }

private:
    std::uint32_t number(std::size_t at, std::size_t size, bool bigEndian) const {
        if (at + size > bytes_.size()) {
            return 0;
        }
        std::uint32_t value = 0;
        for (std::size_t index = 0; index < size; ++index) {
            const std::size_t shift = 8 * (bigEndian ? size - 1 - index : index);
            value |= std::uint32_t{bytes_[at + index]} << shift;
        }
        return value;
    }

    FileBytes bytes_;
};

// WAVE

/// Writes one sample of the file in the converter's format.
using Widen = void (*)(const std::uint8_t* from, std::uint8_t* into);

/// Samples that the converter cannot read as the file has them, widened a piece at a time.
class WidenedSource : public PcmSource {
public:
    WidenedSource(Format format, FileBytes samples, std::size_t sampleBytes, Widen widen)
        : format_(format), samples_(samples), sampleBytes_(sampleBytes), widen_(widen) {}

    std::optional<Piece> next() override {
        const auto frameBytes = static_cast<std::size_t>(format_.frameBytes());
        const auto channels = static_cast<std::size_t>(format_.channels);
        const std::size_t frames = std::min(samples_.size() / (sampleBytes_ * channels), piece_.size() / frameBytes);
        const std::size_t wide = frameBytes / channels;
        for (std::size_t sample = 0; sample < frames * channels; ++sample) {
            widen_(&samples_[sample * sampleBytes_], &piece_[sample * wide]);
        }
        samples_ = samples_.subspan(frames * channels * sampleBytes_);
        return Piece{format_, std::span(piece_).first(frames * frameBytes)};
    }

private:
    Format format_;
    FileBytes samples_;
    std::size_t sampleBytes_;
    Widen widen_;
    std::array<std::uint8_t, kPieceBytes> piece_{};
};

template <class Sample>
void store(Sample value, std::uint8_t* into) {
    std::memcpy(into, &value, sizeof value);
}

/// 24 bits become the top of 32, as the converter has no format of three bytes.
void widen24(const std::uint8_t* from, std::uint8_t* into) {
    constexpr unsigned int kByte = 8;
    const std::uint32_t value =
        (std::uint32_t{from[0]} << kByte | std::uint32_t{from[1]} << 2 * kByte | std::uint32_t{from[2]} << 3 * kByte);
    store(static_cast<Sint32>(value), into);
}

// The two logarithmic codes of telephony, to 16 bits, as their standard gives them: a sign bit, three bits of segment
// and four of step.

constexpr unsigned int kLawSign = 0x80;
constexpr unsigned int kLawSegment = 0x70;
constexpr unsigned int kLawStep = 0x0F;
constexpr unsigned int kLawSegmentShift = 4;

void widenALaw(const std::uint8_t* from, std::uint8_t* into) {
    constexpr unsigned int kToggled = 0x55;  // every other bit is stored inverted
    constexpr unsigned int kHalfStep = 8;
    constexpr unsigned int kSegmentBase = 0x108;
    const unsigned int code = from[0] ^ kToggled;
    const unsigned int segment = (code & kLawSegment) >> kLawSegmentShift;
    unsigned int magnitude = (code & kLawStep) << kLawSegmentShift;
    magnitude += segment == 0 ? kHalfStep : kSegmentBase;
    if (segment > 1) {
        magnitude <<= segment - 1;
    }
    const auto value = static_cast<int>(magnitude);
    store(static_cast<Sint16>((code & kLawSign) != 0 ? value : -value), into);
}

void widenMuLaw(const std::uint8_t* from, std::uint8_t* into) {
    constexpr int kBias = 0x84;
    constexpr unsigned int kStepShift = 3;
    const unsigned int code = ~from[0] & 0xFFU;  // stored inverted
    const unsigned int segment = (code & kLawSegment) >> kLawSegmentShift;
    const auto magnitude = static_cast<int>((((code & kLawStep) << kStepShift) + kBias) << segment);
    store(static_cast<Sint16>((code & kLawSign) != 0 ? kBias - magnitude : magnitude - kBias), into);
}

struct WaveEncoding {
    std::uint32_t tag;
    int bits;
    SDL_AudioFormat encoding;  ///< as the converter gets it
    Widen widen;               ///< null for samples that it reads as they are
};

constexpr std::uint32_t kWavePcm = 1;
constexpr std::uint32_t kWaveFloat = 3;
constexpr std::uint32_t kWaveALaw = 6;
constexpr std::uint32_t kWaveMuLaw = 7;
constexpr std::uint32_t kWaveExtensible = 0xFFFE;
constexpr std::size_t kWaveFormatBytes = 16;
constexpr std::size_t kWaveSubformat = 24;
constexpr std::uint32_t kHighestWaveRate = 0x7FFFFFFF;

constexpr std::array kWaveEncodings{
    WaveEncoding{kWavePcm, 8, AUDIO_U8, nullptr},          WaveEncoding{kWavePcm, 16, AUDIO_S16LSB, nullptr},
    WaveEncoding{kWavePcm, 24, AUDIO_S32SYS, widen24},     WaveEncoding{kWavePcm, 32, AUDIO_S32LSB, nullptr},
    WaveEncoding{kWaveFloat, 32, AUDIO_F32LSB, nullptr},   WaveEncoding{kWaveALaw, 8, AUDIO_S16SYS, widenALaw},
    WaveEncoding{kWaveMuLaw, 8, AUDIO_S16SYS, widenMuLaw},
};

// AIFF

struct AiffEncoding {
    std::string_view compression;
    int bits;
    SDL_AudioFormat encoding;
};

constexpr std::array kAiffEncodings{
    AiffEncoding{"NONE", 8, AUDIO_S8},      AiffEncoding{"NONE", 16, AUDIO_S16MSB},
    AiffEncoding{"NONE", 32, AUDIO_S32MSB}, AiffEncoding{"twos", 16, AUDIO_S16MSB},
    AiffEncoding{"sowt", 16, AUDIO_S16LSB}, AiffEncoding{"fl32", 32, AUDIO_F32MSB},
};

constexpr int kExtendedBias = 16383;
constexpr int kMantissaTopBit = 63;

/// The rate, from the 80-bit float that AIFF keeps it in. Zero for none that is a whole number of frames a second.
int aiffRate(const Reader& file, std::size_t at) {
    const int exponent = static_cast<int>(file.big(at, 2) & 0x7FFFU) - kExtendedBias;
    const std::uint64_t mantissa = std::uint64_t{file.big(at + 2, 4)} << 32U | file.big(at + 6, 4);
    constexpr int kLargestExponent = 30;
    return exponent < 0 || exponent > kLargestExponent ? 0 : static_cast<int>(mantissa >> (kMantissaTopBit - exponent));
}

}  // namespace

std::unique_ptr<PcmSource> openWave(FileBytes bytes) {
    const Reader file(bytes);
    if (file.text(8, 4) != "WAVE") {
        return nullptr;
    }
    constexpr std::size_t kChunkHeader = 8;
    constexpr std::size_t kFirstChunk = 12;
    std::optional<std::size_t> format;
    FileBytes formatExtra;
    std::optional<FileBytes> samples;
    std::optional<std::uint32_t> frames;
    for (std::size_t at = kFirstChunk; at + kChunkHeader <= file.size();) {
        const std::string_view id = file.text(at, 4);
        const std::uint32_t size = file.little(at + 4, 4);
        const std::size_t body = at + kChunkHeader;
        if (id == "fmt " && !format && size >= kWaveFormatBytes) {
            format = body;
            formatExtra = file.bytes(body + kWaveFormatBytes, size - kWaveFormatBytes);
        } else if (id == "data" && !samples) {
            samples = file.bytes(body, size);  // a length past the end is taken as far as the file goes
        } else if (id == "fact" && !frames && size >= 4) {
            frames = file.little(body, 4);
        }
        at = body + size + (size & 1U);  // chunks are padded to an even length
    }
    if (!format || !samples) {
        return nullptr;
    }
    const std::size_t at = *format;
    std::uint32_t tag = file.little(at, 2);
    const auto channels = static_cast<int>(file.little(at + 2, 2));
    const std::uint32_t rate = file.little(at + 4, 4);
    const std::uint32_t blockBytes = file.little(at + 12, 2);
    const auto bits = static_cast<int>(file.little(at + 14, 2));
    if (tag == kWaveExtensible) {
        constexpr std::size_t kExtensibleBytes = 40;
        if (formatExtra.size() + kWaveFormatBytes < kExtensibleBytes) {
            return nullptr;
        }
        tag = file.little(at + kWaveSubformat, 2);  // the first two bytes of the subformat's id are the old tag
        // Its size and samples per block stand where the old kind has them; a channel mask and the id follow, and
        // Microsoft's ADPCM then has the standard coefficients
        constexpr std::size_t kSizeAndSamplesPerBlock = 4;
        formatExtra = formatExtra.first(kSizeAndSamplesPerBlock);
    }
    constexpr int kAdpcmBits = 4;
    if ((tag == kWaveImaAdpcm || tag == kWaveMsAdpcm) && bits == kAdpcmBits && channels >= 1 &&
        rate <= kHighestWaveRate) {
        // Its blocks hold many frames, behind a header of their own
        return openAdpcm({tag, channels, static_cast<int>(rate), blockBytes, formatExtra}, *samples, frames);
    }
    const auto* encoding = std::ranges::find_if(
        kWaveEncodings, [&](const WaveEncoding& known) { return known.tag == tag && known.bits == bits; });
    if (encoding == kWaveEncodings.end() || channels < 1 || rate > kHighestWaveRate ||
        blockBytes != static_cast<std::uint32_t>(channels * bits / 8)) {
        return nullptr;
    }
    const PcmSource::Format layout{encoding->encoding, channels, static_cast<int>(rate)};
    if (encoding->widen == nullptr) {
        return fromRegions({Region{layout, *samples}});
    }
    if (static_cast<std::size_t>(layout.frameBytes()) > kPieceBytes) {
        return nullptr;
    }
    return std::make_unique<WidenedSource>(layout, *samples, static_cast<std::size_t>(bits / 8), encoding->widen);
}

std::unique_ptr<PcmSource> openAiff(FileBytes bytes) {
    const Reader file(bytes);
    const std::string_view kind = file.text(8, 4);
    if (kind != "AIFF" && kind != "AIFC") {
        return nullptr;
    }
    constexpr std::size_t kChunkHeader = 8;
    std::uint32_t frames = 0;
    int channels = 0;
    int bits = 0;
    int rate = 0;
    std::string_view compression = "NONE";
    FileBytes samples;
    for (std::size_t at = 12; at + kChunkHeader <= file.size();) {
        const std::string_view id = file.text(at, 4);
        const std::uint32_t size = file.big(at + 4, 4);
        const std::size_t body = at + kChunkHeader;
        if (id == "COMM") {
            channels = static_cast<int>(file.big(body, 2));
            frames = file.big(body + 2, 4);
            bits = static_cast<int>(file.big(body + 6, 2));
            rate = aiffRate(file, body + 8);
            if (kind == "AIFC") {
                compression = file.text(body + 18, 4);
            }
        } else if (id == "SSND") {
            const std::uint32_t offset = file.big(body, 4);
            constexpr std::uint32_t kSoundHeader = 8;
            const std::size_t skipped = std::size_t{kSoundHeader} + offset;
            samples = file.bytes(body + skipped, size > skipped ? size - skipped : 0);
        }
        at = body + size + (size & 1U);  // chunks are padded to an even length
    }
    const auto* encoding = std::ranges::find_if(kAiffEncodings, [&](const AiffEncoding& known) {
        return known.compression == compression && known.bits == bits;
    });
    if (encoding == kAiffEncodings.end() || channels < 1 || samples.empty()) {
        return nullptr;
    }
    const std::size_t claimed = std::size_t{frames} * static_cast<std::size_t>(channels * bits / 8);
    return fromRegions(
        {Region{{encoding->encoding, channels, rate}, samples.first(std::min(claimed, samples.size()))}});
}

std::unique_ptr<PcmSource> openVoc(FileBytes bytes) {
    const Reader file(bytes);
    enum Block : std::uint8_t {
        kEnd,
        kSound,
        kMoreSound,
        kSilence,
        kMarker,
        kText,
        kRepeat,
        kEndRepeat,
        kExtra,
        kNewSound
    };
    constexpr int kUnsigned8 = 0;
    constexpr int kSigned16 = 4;
    constexpr std::size_t kBlockHeader = 4;
    // The old blocks give their rate as a time constant, on a clock of a million ticks a second
    const auto oldRate = [](std::uint32_t constant) { return 1000000 / (256 - static_cast<int>(constant & 0xFFU)); };

    std::vector<Region> regions;
    PcmSource::Format format{AUDIO_U8, 1, 0};
    std::optional<PcmSource::Format> extra;  // the format that an extra block gives the next sound block
    for (std::size_t at = file.little(20, 2); at < file.size() && bytes[at] != kEnd;) {
        const std::uint8_t type = bytes[at];
        const std::uint32_t size = file.little(at + 1, 3);
        const std::size_t body = at + kBlockHeader;
        at = body + size;
        switch (type) {
            case kSound:
                if (file.little(body + 1, 1) != kUnsigned8) {
                    return nullptr;
                }
                format = extra.value_or(PcmSource::Format{AUDIO_U8, 1, oldRate(file.little(body, 1))});
                extra.reset();
                regions.push_back({format, file.bytes(body + 2, size - std::min(size, 2U))});
                break;
            case kMoreSound:
                regions.push_back({format, file.bytes(body, size)});
                break;
            case kSilence: {
                // In the format of the sound before it, so that the gaps of a recording cost no change of format
                const int silenceRate = oldRate(file.little(body + 2, 1));
                const std::size_t frames = file.little(body, 2) + 1U;
                if (format.rate > 0) {
                    regions.push_back(
                        {format,
                         {},
                         frames * static_cast<std::size_t>(format.rate) / static_cast<std::size_t>(silenceRate)});
                } else {
                    regions.push_back({{AUDIO_S16SYS, 1, silenceRate}, {}, frames});
                }
                break;
            }
            case kExtra: {
                const int channels = static_cast<int>(file.little(body + 3, 1)) + 1;
                constexpr int kExtraClock = 256000000;
                const auto ticks = static_cast<int>(65536 - file.little(body, 2));
                extra = PcmSource::Format{AUDIO_U8, channels, kExtraClock / ticks / channels};
                break;
            }
            case kNewSound: {
                const std::uint32_t codec = file.little(body + 6, 2);
                if (codec != kUnsigned8 && codec != kSigned16) {
                    return nullptr;
                }
                constexpr std::uint32_t kNewHeader = 12;
                format = {static_cast<SDL_AudioFormat>(codec == kSigned16 ? AUDIO_S16LSB : AUDIO_U8),
                          static_cast<int>(file.little(body + 5, 1)), static_cast<int>(file.little(body, 4))};
                regions.push_back({format, file.bytes(body + kNewHeader, size - std::min(size, kNewHeader))});
                break;
            }
            default:  // markers, text and repeats, which only a player of the whole file needs
                break;
        }
    }
    return fromRegions(std::move(regions));
}

}  // namespace Engine
