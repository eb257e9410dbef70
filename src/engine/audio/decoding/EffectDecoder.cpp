#include "engine/audio/decoding/EffectDecoder.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include <SDL.h>

#include "engine/audio/decoding/FlacSource.h"
#include "engine/audio/decoding/Mp3Source.h"
#include "engine/audio/decoding/OpusSource.h"
#include "engine/audio/decoding/PcmFileSource.h"
#include "engine/audio/decoding/VorbisSource.h"
#include "engine/io/Files.h"

namespace Engine {
namespace {

/// A kind of file, known by its first bytes: the name it goes by says nothing.
struct Container {
    bool (*matches)(std::string_view start);
    std::unique_ptr<PcmSource> (*open)(FileBytes file);
};

constexpr std::size_t kOggIdentity = 28;  // where the first page's packet starts, and with it the codec's name

bool startsWith(std::string_view start, std::size_t at, std::string_view magic) {
    return start.size() >= at + magic.size() && start.substr(at, magic.size()) == magic;
}

constexpr std::array kContainers{
    Container{[](std::string_view start) { return startsWith(start, 0, "RIFF"); }, openWave},
    Container{[](std::string_view start) { return startsWith(start, 0, "FORM"); }, openAiff},
    Container{[](std::string_view start) { return startsWith(start, 0, "Creative Voice File\x1a"); }, openVoc},
    Container{[](std::string_view start) { return startsWith(start, 0, "fLaC"); }, openFlac},
    Container{[](std::string_view start) {
                  return startsWith(start, 0, "OggS") && startsWith(start, kOggIdentity, "\x01vorbis");
              },
              openVorbis},
    Container{[](std::string_view start) {
                  return startsWith(start, 0, "OggS") && startsWith(start, kOggIdentity, "OpusHead");
              },
              openOpus},
    Container{[](std::string_view start) {
                  // An ID3 tag, or the eleven set bits with which every MPEG audio frame starts
                  constexpr auto kSync = 0xE0U;
                  return startsWith(start, 0, "ID3") ||
                         (start.size() >= 2 && static_cast<unsigned char>(start[0]) == 0xFFU &&
                          (static_cast<unsigned char>(start[1]) & kSync) == kSync);
              },
              openMp3},
};

// Rates beyond what any recording is made at. Between them, the piece that goes into the converter at once grows at
// most some fifty times, and a minute of output costs a bounded amount of decoding.
constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 384000;
constexpr int kMostChannels = 8;
/// Frames of output, at most, that one piece fed to the converter makes.
constexpr std::size_t kConvertedFramesAtOnce = 4096;

/// Most effects are mono, and take half the memory once they are so again.
Sound compacted(std::span<const std::int16_t> stereo) {
    std::vector<std::int16_t> mono(stereo.size() / 2);
    for (std::size_t frame = 0; frame < mono.size(); ++frame) {
        mono[frame] = stereo[frame * 2];
        if (mono[frame] != stereo[frame * 2 + 1]) {
            return {{stereo.begin(), stereo.end()}, 2};
        }
    }
    return {std::move(mono), 1};
}

/// Converts the pieces of a source into the device's format, and refuses them as soon as they last too long.
class Conversion {
public:
    Conversion(int rate, int channels)
        : rate_(rate),
          channels_(channels),
          mostSamples_(static_cast<std::size_t>(EffectDecoder::kLongestSeconds * rate) * channels) {}

    /// False, with `fault` set, when the piece cannot be converted or makes the sound too long.
    bool add(const PcmSource::Piece& piece, const char*& fault) {
        if (!stream_ || piece.format != format_) {
            if (!finish(fault) || !start(piece.format, fault)) {
                return false;
            }
        }
        const std::size_t frameBytes = static_cast<std::size_t>(format_.frameBytes());
        const std::size_t bytesAtOnce =
            std::max<std::size_t>(1, kConvertedFramesAtOnce * static_cast<std::size_t>(format_.rate) / rate_) *
            frameBytes;
        for (FileBytes left = piece.bytes.first(piece.bytes.size() / frameBytes * frameBytes); !left.empty();) {
            const FileBytes part = left.first(std::min(bytesAtOnce, left.size()));
            left = left.subspan(part.size());
            if (SDL_AudioStreamPut(stream_.get(), part.data(), static_cast<int>(part.size())) != 0) {
                fault = "damaged";
                return false;
            }
            if (!take(fault)) {
                return false;
            }
        }
        return true;
    }

    /// Takes what the converter still holds. False, with `fault` set, when that makes the sound too long.
    bool finish(const char*& fault) {
        if (!stream_) {
            return true;
        }
        SDL_AudioStreamFlush(stream_.get());
        return take(fault);
    }

    std::span<const std::int16_t> samples() const { return samples_; }

private:
    bool start(const PcmSource::Format& format, const char*& fault) {
        fault = "damaged";
        format_ = format;
        stream_.reset();
        if (format.rate < kLowestRate || format.rate > kHighestRate || format.channels < 1 ||
            format.channels > kMostChannels) {
            return false;
        }
        stream_.reset(SDL_NewAudioStream(format.encoding, static_cast<Uint8>(format.channels), format.rate,
                                         AUDIO_S16SYS, static_cast<Uint8>(channels_), rate_));
        return stream_ != nullptr;
    }

    bool take(const char*& fault) {
        const auto available = static_cast<std::size_t>(std::max(0, SDL_AudioStreamAvailable(stream_.get())));
        const std::size_t held = samples_.size();
        const std::size_t needed = held + available / sizeof(std::int16_t);
        if (needed > mostSamples_) {
            fault = "too long";
            return false;
        }
        if (needed > samples_.capacity()) {
            // Doubling as a vector does, but never past the longest sound allowed
            samples_.reserve(std::min(mostSamples_, std::max(needed, 2 * samples_.capacity())));
        }
        samples_.resize(needed);
        const int got = SDL_AudioStreamGet(stream_.get(), samples_.data() + held, static_cast<int>(available));
        samples_.resize(held + static_cast<std::size_t>(std::max(0, got)) / sizeof(std::int16_t));
        return true;
    }

    int rate_;
    int channels_;
    std::size_t mostSamples_;
    PcmSource::Format format_;
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream_{nullptr, SDL_FreeAudioStream};
    std::vector<std::int16_t> samples_;
};

}  // namespace

EffectDecoder::EffectDecoder(int rate, int channels) : rate_(rate), channels_(channels) {}

Sound EffectDecoder::decode(const std::string& path, const char*& fault) const {
    fault = "damaged";
    bool tooLarge = false;
    const std::optional<std::string> file = Files::read(path, kLargestFile, &tooLarge);
    if (!file) {
        fault = tooLarge ? "too large" : "damaged";
        return {};
    }
    const auto* container =
        std::ranges::find_if(kContainers, [&](const Container& known) { return known.matches(*file); });
    if (container == kContainers.end() || rate_ <= 0 || channels_ <= 0) {
        return {};
    }
    const std::unique_ptr<PcmSource> source =
        container->open({reinterpret_cast<const std::uint8_t*>(file->data()), file->size()});
    if (!source) {
        return {};
    }
    Conversion conversion(rate_, channels_);
    for (;;) {
        const std::optional<PcmSource::Piece> piece = source->next();
        if (!piece) {
            fault = "damaged";
            return {};
        }
        if (piece->bytes.empty()) {
            break;
        }
        if (!conversion.add(*piece, fault)) {
            return {};
        }
    }
    if (!conversion.finish(fault)) {
        return {};
    }
    fault = "damaged";  // for a file that holds no sound at all
    return compacted(conversion.samples());
}

}  // namespace Engine
