/*
 * Decodes an in-memory Ogg Vorbis file to 16-bit samples in the machine's byte order, at most one
 * buffer per call. libvorbisfile pulls the compressed bytes through callbacks that act on a cursor
 * over the file. `open` has to succeed before `next` may run, which `openedSource` ensures by
 * dropping a source that fails to open.
 */
#include "engine/audio/decoding/VorbisSource.h"

#include <array>

#include <vorbis/vorbisfile.h>

#include "engine/audio/decoding/FileCursor.h"

namespace Engine {
namespace {

constexpr std::size_t kPieceBytes = 16384;
constexpr int kSampleBytes = 2;
constexpr int kSigned = 1;

class VorbisSource : public PcmSource {
public:
    explicit VorbisSource(FileBytes file) : cursor_(file) {}
    ~VorbisSource() override {
        // Only a handle that opened is cleared, and this runs before the cursor it reads from
        // goes.
        if (opened_) {
            ov_clear(&file_);
        }
    }

    bool open() {
        // There is no close callback, as the cursor is a member and the file's bytes belong to the
        // caller.
        const ov_callbacks callbacks{&VorbisSource::read, &VorbisSource::seek, nullptr, &VorbisSource::tell};
        opened_ = ov_open_callbacks(&cursor_, &file_, nullptr, 0, callbacks) == 0;
        return opened_;
    }

    std::optional<Piece> next() override {
        for (;;) {
            int link = 0;
            const long done = ov_read(&file_, reinterpret_cast<char*>(buffer_.data()), static_cast<int>(buffer_.size()),
                                      SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, kSampleBytes, kSigned, &link);
            if (done == 0) {
                return Piece{};
            }
            if (done == OV_HOLE) {
                continue;  // a gap in the pages, after which the stream goes on
            }
            const vorbis_info* info = ov_info(&file_, link);
            if (done < 0 || info == nullptr) {
                return std::nullopt;
            }
            // A chained file may change its rate and channels from one link to the next.
            const Format format{AUDIO_S16SYS, info->channels, static_cast<int>(info->rate)};
            return Piece{format, std::span(buffer_).first(static_cast<std::size_t>(done))};
        }
    }

private:
    static std::size_t read(void* into, std::size_t size, std::size_t count, void* cursor) {
        // Like fread, this answers in whole items rather than bytes; the test for 0 guards the
        // division.
        return size == 0 ? 0 : static_cast<FileCursor*>(cursor)->read(into, size * count) / size;
    }
    static int seek(void* cursor, ogg_int64_t offset, int whence) {
        // The library expects fseek's 0 or -1, not the new position.
        return static_cast<FileCursor*>(cursor)->seek(offset, whence) < 0 ? -1 : 0;
    }
    static long tell(void* cursor) { return static_cast<long>(static_cast<FileCursor*>(cursor)->tell()); }

    FileCursor cursor_;
    OggVorbis_File file_{};
    bool opened_ = false;
    std::array<std::uint8_t, kPieceBytes> buffer_{};
};

}  // namespace

std::unique_ptr<PcmSource> openVorbis(FileBytes file) {
    return openedSource<VorbisSource>(file);
}

}  // namespace Engine
