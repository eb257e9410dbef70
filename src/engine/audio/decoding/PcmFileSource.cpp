#include "engine/audio/decoding/PcmFileSource.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include <SDL.h>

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
    RegionSource(std::vector<Region> regions, std::unique_ptr<Uint8, decltype(&SDL_free)> owned)
        : regions_(std::move(regions)), owned_(std::move(owned)) {}

    std::optional<Piece> next() override {
        while (current_ < regions_.size()) {
            Region& region = regions_[current_];
            const auto frameBytes = static_cast<std::size_t>(region.format.frameBytes());
            if (region.silentFrames > 0) {
                const std::size_t frames = std::min(region.silentFrames, silence_.size() / frameBytes);
                region.silentFrames -= frames;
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
    std::unique_ptr<Uint8, decltype(&SDL_free)> owned_;
    std::array<std::uint8_t, kPieceBytes> silence_{};  // silence is zero in the signed format that it is given in
};

std::unique_ptr<PcmSource> fromRegions(std::vector<Region> regions,
                                       std::unique_ptr<Uint8, decltype(&SDL_free)> owned = {nullptr, SDL_free}) {
    std::erase_if(regions, [](const Region& region) { return region.format.channels < 1; });
    if (regions.empty()) {
        return nullptr;
    }
    return std::make_unique<RegionSource>(std::move(regions), std::move(owned));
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

std::unique_ptr<PcmSource> openWave(FileBytes file) {
    // SDL sets aside as many bytes as a chunk claims before it reads them, so no claim may pass the end of the file.
    std::vector<std::uint8_t> bytes(file.begin(), file.end());
    constexpr std::size_t kChunkHeader = 8;
    const auto claimAtMost = [&](std::size_t at, std::size_t most) {
        const std::size_t claimed = Reader(bytes).little(at, 4);
        for (std::size_t index = 0; index < 4 && claimed > most; ++index) {
            bytes[at + index] = static_cast<std::uint8_t>(most >> (8 * index) & 0xFFU);
        }
        return std::min(claimed, most);
    };
    if (bytes.size() >= kChunkHeader) {
        claimAtMost(4, bytes.size() - kChunkHeader);
    }
    constexpr std::size_t kFirstChunk = 12;
    for (std::size_t at = kFirstChunk; at + kChunkHeader <= bytes.size();) {
        const std::size_t size = claimAtMost(at + 4, bytes.size() - at - kChunkHeader);
        at += kChunkHeader + size + (size & 1U);  // chunks are padded to an even length
    }

    SDL_AudioSpec layout;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &layout, &samples,
                       &length) == nullptr) {
        return nullptr;
    }
    std::unique_ptr<Uint8, decltype(&SDL_free)> owned(samples, SDL_free);
    return fromRegions({Region{{layout.format, layout.channels, layout.freq}, {samples, length}}}, std::move(owned));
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
            case kSilence:
                regions.push_back(
                    {{AUDIO_S16SYS, 1, oldRate(file.little(body + 2, 1))}, {}, file.little(body, 2) + 1U});
                break;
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
