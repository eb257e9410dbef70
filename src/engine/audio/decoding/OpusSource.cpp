/*
 * Decodes an Ogg Opus file from memory through opusfile, giving 16-bit stereo at 48 kHz whatever
 * the file's channels. The file is opened before the source is built, so a source has a valid
 * handle from the start and frees it at its end.
 */
#include "engine/audio/decoding/OpusSource.h"

#include <array>

#include <opusfile.h>

namespace Engine {
namespace {

constexpr int kOpusRate = 48000;  // whatever rate the file was made from
constexpr int kStereo = 2;
constexpr std::size_t kPieceSamples = 8192;

class OpusSource : public PcmSource {
public:
    explicit OpusSource(OggOpusFile* file) : file_(file) {}
    ~OpusSource() override { op_free(file_); }

    std::optional<Piece> next() override {
        for (;;) {
            // The size passed counts values over both channels, so 8192 leaves room for 4096
            // frames, while the result counts frames: 960 of them make 960 * 2 * 2 = 3840 bytes.
            // Zero marks the end and yields an empty piece.
            const int frames = op_read_stereo(file_, samples_.data(), static_cast<int>(samples_.size()));
            if (frames == OP_HOLE) {
                continue;  // a gap in the pages, after which the stream goes on
            }
            if (frames < 0) {
                return std::nullopt;
            }
            const auto bytes = static_cast<std::size_t>(frames) * kStereo * sizeof(opus_int16);
            return Piece{{AUDIO_S16SYS, kStereo, kOpusRate},
                         {reinterpret_cast<const std::uint8_t*>(samples_.data()), bytes}};
        }
    }

private:
    OggOpusFile* file_;
    std::array<opus_int16, kPieceSamples> samples_{};
};

}  // namespace

std::unique_ptr<PcmSource> openOpus(FileBytes file) {
    // opusfile reads from these bytes without copying them, so they must outlive the source.
    OggOpusFile* opened = op_open_memory(file.data(), file.size(), nullptr);
    return opened == nullptr ? nullptr : std::make_unique<OpusSource>(opened);
}

}  // namespace Engine
