#include "engine/audio/decoding/EffectDecoder.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string_view>

#include <SDL.h>
#include <sys/mman.h>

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
/// A real effect changes its rate or channels a few times at most, between a few blocks of silence or the links of a
/// chain. Each change costs a converter of its own, so a file that changes at every block would take seconds.
constexpr int kMostFormatChanges = 64;
/// Samples of the source, over all its channels, at most: a minute of stereo at 192 kHz, or of eight channels at
/// 48 kHz, which is more than any effect holds and few enough that converting them takes a fraction of a second. A
/// few bytes of a file can stand for many more, as silence or a constant.
constexpr auto kMostSourceSamples = static_cast<std::size_t>(EffectDecoder::kLongestSeconds * 192000 * 2);
/// The converter holds back this many source frames for its filter, or that many times the ratio when it lowers the
/// rate, and lets go of them only for more input: its flush alone loses them.
constexpr int kResamplerHeldFrames = 512;

/// Converted samples, in blocks, so that growing never copies what is held nor holds it twice. The blocks are mapped
/// from the system, which takes each back the moment it goes, where the heap would keep it.
class Samples {
public:
    static constexpr std::size_t kBlockSamples = std::size_t{1} << 16U;
    static constexpr std::size_t kBlockBytes = kBlockSamples * sizeof(std::int16_t);

    std::size_t size() const { return size_; }

    /// Room for up to `most` more samples, at the end.
    std::span<std::int16_t> room(std::size_t most) {
        if (size_ == blocks_.size() * kBlockSamples) {
            blocks_.push_back(mapped());
        }
        const std::size_t used = size_ % kBlockSamples;
        return {blocks_.back().get() + used, std::min(most, kBlockSamples - used)};
    }

    /// Counts in the samples just written into `room`, and notes whether the two channels of stereo still agree.
    void grow(std::size_t count, int channels) {
        const std::int16_t* added = blocks_.back().get() + size_ % kBlockSamples;
        for (std::size_t at = 0; channels == 2 && mono_ && at + 1 < count; at += 2) {
            mono_ = added[at] == added[at + 1];
        }
        size_ += count;
    }

    /// Most effects are mono, and take half the memory once they are so again. The sound is written only as the
    /// blocks are copied into it and go, so that what is held at once is hardly more than the blocks were.
    Sound release(int channels) {
        const bool mono = channels == 2 && mono_;
        const std::size_t step = mono ? 2 : 1;
        std::vector<std::int16_t> whole;
        whole.reserve(size_ / step);
        std::size_t left = size_;
        for (Block& block : blocks_) {
            const std::span<const std::int16_t> held(block.get(), std::min(left, kBlockSamples));
            for (std::size_t at = 0; at < held.size(); at += step) {
                whole.push_back(held[at]);
            }
            left -= held.size();
            block.reset();
        }
        blocks_.clear();
        size_ = 0;
        return {std::move(whole), mono ? 1 : channels};
    }

private:
    struct Unmap {
        void operator()(std::int16_t* block) const { ::munmap(block, kBlockBytes); }
    };
    using Block = std::unique_ptr<std::int16_t[], Unmap>;

    static Block mapped() {
        void* block = ::mmap(nullptr, kBlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED) {
            throw std::bad_alloc();
        }
        return Block(static_cast<std::int16_t*>(block));
    }

    std::vector<Block> blocks_;
    std::size_t size_ = 0;
    bool mono_ = true;
};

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
            if (stream_ && ++changes_ > kMostFormatChanges) {
                fault = "damaged";
                return false;
            }
            if (!finish(fault) || !start(piece.format, fault)) {
                return false;
            }
        }
        const std::size_t frameBytes = static_cast<std::size_t>(format_.frameBytes());
        const FileBytes whole = piece.bytes.first(piece.bytes.size() / frameBytes * frameBytes);
        sourceFrames_ += whole.size() / frameBytes;
        sourceSamples_ += whole.size() / frameBytes * static_cast<std::size_t>(format_.channels);
        if (sourceSamples_ > kMostSourceSamples) {
            fault = "too large to convert";
            return false;
        }
        return put(whole, fault);
    }

    /// Takes what the converter still holds: every frame of the source, and no more. False, with `fault` set, when
    /// that makes the sound too long.
    bool finish(const char*& fault) {
        if (!stream_) {
            return true;
        }
        if (format_.rate != rate_) {
            // Silence pushes the held frames through; what it makes itself is cut off below.
            const int held = kResamplerHeldFrames * std::max(1, (format_.rate + rate_ - 1) / rate_);
            const std::vector<std::uint8_t> silence(static_cast<std::size_t>(2 * held * format_.frameBytes()),
                                                    silenceByte());
            if (!put(silence, fault)) {
                return false;
            }
        }
        SDL_AudioStreamFlush(stream_.get());
        const bool taken = take(fault);
        stream_.reset();
        return taken;
    }

    Sound release() { return samples_.release(channels_); }

private:
    bool start(const PcmSource::Format& format, const char*& fault) {
        fault = "damaged";
        format_ = format;
        stream_.reset();
        sourceFrames_ = 0;
        segmentStart_ = samples_.size();
        if (format.rate < kLowestRate || format.rate > kHighestRate || format.channels < 1 ||
            format.channels > kMostChannels) {
            return false;
        }
        stream_.reset(SDL_NewAudioStream(format.encoding, static_cast<Uint8>(format.channels), format.rate,
                                         AUDIO_S16SYS, static_cast<Uint8>(channels_), rate_));
        return stream_ != nullptr;
    }

    std::uint8_t silenceByte() const { return SDL_AUDIO_ISSIGNED(format_.encoding) ? 0 : 0x80U; }

    bool put(FileBytes bytes, const char*& fault) {
        const std::size_t bytesAtOnce =
            std::max<std::size_t>(1, kConvertedFramesAtOnce * static_cast<std::size_t>(format_.rate) / rate_) *
            static_cast<std::size_t>(format_.frameBytes());
        for (FileBytes left = bytes; !left.empty();) {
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

    /// Moves what the converter has made into the samples, up to the frames that the source makes at this rate.
    bool take(const char*& fault) {
        // Rounded up, so that a single frame at a higher rate still sounds
        const auto rate = static_cast<std::size_t>(rate_);
        const auto sourceRate = static_cast<std::size_t>(format_.rate);
        const std::size_t wanted =
            (sourceFrames_ * rate + sourceRate - 1) / sourceRate * static_cast<std::size_t>(channels_);
        const std::size_t made = samples_.size() - segmentStart_;
        auto available =
            static_cast<std::size_t>(std::max(0, SDL_AudioStreamAvailable(stream_.get()))) / sizeof(std::int16_t);
        available = std::min(available, wanted - std::min(wanted, made));
        if (samples_.size() + available > mostSamples_) {
            fault = "too long";
            return false;
        }
        while (available > 0) {
            const std::span<std::int16_t> room = samples_.room(available);
            const int got = SDL_AudioStreamGet(stream_.get(), room.data(), static_cast<int>(room.size_bytes()));
            if (got <= 0) {
                break;
            }
            const std::size_t count = static_cast<std::size_t>(got) / sizeof(std::int16_t);
            samples_.grow(count, channels_);
            available -= std::min(available, count);
        }
        return true;
    }

    int rate_;
    int channels_;
    std::size_t mostSamples_;
    PcmSource::Format format_;
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream_{nullptr, SDL_FreeAudioStream};
    Samples samples_;
    std::size_t sourceFrames_ = 0;   ///< of the present format
    std::size_t sourceSamples_ = 0;  ///< of every format
    std::size_t segmentStart_ = 0;   ///< where the samples of the present format start
    int changes_ = 0;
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
    return conversion.release();
}

}  // namespace Engine
