/*
 * Decodes MPEG audio from memory through mpg123, which reads the file by way of a `FileCursor`.
 * `open` sets up the handle, the permitted output formats and the reader, in that order, and then
 * learns the first format. After that, `next` reads one buffer at a time and labels it with the
 * format last taken.
 */
#include "engine/audio/decoding/Mp3Source.h"

#include <array>

#include <mpg123.h>

#include "engine/audio/decoding/FileCursor.h"

namespace Engine {
namespace {

constexpr std::size_t kPieceBytes = 16384;

/// Asks for 16-bit samples at the file's own rate and channels, as the mixer's own loader was given them, so that the
/// shipped effects sound exactly as they always have.
class Mp3Source : public PcmSource {
public:
    explicit Mp3Source(FileBytes file) : cursor_(file) {}
    ~Mp3Source() override {
        if (handle_ != nullptr) {
            mpg123_delete(handle_);
        }
    }

    bool open() {
        handle_ = mpg123_new(nullptr, nullptr);
        if (handle_ == nullptr || mpg123_param(handle_, MPG123_ADD_FLAGS, MPG123_QUIET, 0) != MPG123_OK ||
            mpg123_format_none(handle_) != MPG123_OK) {
            return false;
        }
        // The list was emptied above, and only 16-bit output is put back, for each rate the
        // library knows, in mono and stereo. With both allowed, neither channels nor rate need
        // converting.
        const long* rates = nullptr;
        std::size_t rateCount = 0;
        mpg123_rates(&rates, &rateCount);
        for (const long rate : std::span(rates, rateCount)) {
            mpg123_format(handle_, rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
        }
        // The reader has to be in place before the handle is opened on it. mpg123 keeps the
        // address of `cursor_`, so the object must not move afterwards.
        return mpg123_replace_reader_handle(handle_, &Mp3Source::read, &Mp3Source::seek, nullptr) == MPG123_OK &&
               mpg123_open_handle(handle_, &cursor_) == MPG123_OK && takeFormat();
    }

    std::optional<Piece> next() override {
        for (;;) {
            std::size_t done = 0;
            const int result = mpg123_read(handle_, buffer_.data(), buffer_.size(), &done);
            // The last read can bring bytes together with MPG123_DONE, so they go out first and
            // the next call finds the end.
            if (done > 0) {
                return Piece{format_, std::span(buffer_).first(done)};
            }
            if (result == MPG123_DONE) {
                return Piece{};
            }
            // Here no samples came, only news of another format, so it is taken and the loop reads
            // again.
            if (result == MPG123_NEW_FORMAT) {
                if (!takeFormat()) {
                    return std::nullopt;
                }
            } else if (result != MPG123_OK) {
                return std::nullopt;
            }
        }
    }

private:
    bool takeFormat() {
        long rate = 0;
        int channels = 0;
        int encoding = 0;
        if (mpg123_getformat(handle_, &rate, &channels, &encoding) != MPG123_OK) {
            return false;
        }
        format_ = {AUDIO_S16SYS, channels, static_cast<int>(rate)};
        return true;
    }

    static mpg123_ssize_t read(void* cursor, void* into, std::size_t most) {
        return static_cast<mpg123_ssize_t>(static_cast<FileCursor*>(cursor)->read(into, most));
    }
    static off_t seek(void* cursor, off_t offset, int whence) {
        return static_cast<off_t>(static_cast<FileCursor*>(cursor)->seek(offset, whence));
    }

    FileCursor cursor_;
    mpg123_handle* handle_ = nullptr;
    Format format_;
    std::array<std::uint8_t, kPieceBytes> buffer_{};
};

}  // namespace

std::unique_ptr<PcmSource> openMp3(FileBytes file) {
    return openedSource<Mp3Source>(file);
}

}  // namespace Engine
