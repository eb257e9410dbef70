/*
 * Feeds a FLAC file held in memory to libFLAC and passes the audio on as interleaved 32-bit
 * samples. The library pulls bytes through static callbacks that reach the object by their
 * `source` pointer, and pushes each decoded frame into `write`, which fills `piece_` and
 * `format_`. `next` turns that push into a pull by stepping the decoder until a frame has arrived,
 * and needs `open` to have succeeded first.
 */
#include "engine/audio/decoding/FlacSource.h"

#include <vector>

#include <FLAC/stream_decoder.h>

#include "engine/audio/decoding/FileCursor.h"

namespace Engine {
namespace {

constexpr unsigned int kSampleBits = 32;

/// Hands out one frame of the file at a time, at most 65535 samples a channel, widened to 32 bits.
class FlacSource : public PcmSource {
public:
    explicit FlacSource(FileBytes file) : cursor_(file), decoder_(FLAC__stream_decoder_new()) {}
    ~FlacSource() override {
        if (decoder_ != nullptr) {
            FLAC__stream_decoder_delete(decoder_);
        }
    }

    // Registers the callbacks with `this` as their context, so the object must stay at one address
    // from here on. The metadata is consumed here, which leaves the audio frames for `next`.
    bool open() {
        return decoder_ != nullptr &&
               FLAC__stream_decoder_init_stream(decoder_, &FlacSource::read, &FlacSource::seek, &FlacSource::tell,
                                                &FlacSource::length, &FlacSource::atEnd, &FlacSource::write, nullptr,
                                                &FlacSource::skip, this) == FLAC__STREAM_DECODER_INIT_STATUS_OK &&
               FLAC__stream_decoder_process_until_end_of_metadata(decoder_);
    }

    // An empty piece means the end, and no value means failure. The piece views `piece_`, so it
    // holds only until the following call.
    std::optional<Piece> next() override {
        piece_.clear();
        // A step can pass without a call to `write`, as when a damaged frame is skipped, so
        // stepping goes on until samples arrive.
        while (piece_.empty()) {
            if (FLAC__stream_decoder_get_state(decoder_) == FLAC__STREAM_DECODER_END_OF_STREAM) {
                return Piece{};
            }
            if (!FLAC__stream_decoder_process_single(decoder_) || failed_) {
                return std::nullopt;
            }
        }
        return Piece{format_, {reinterpret_cast<const std::uint8_t*>(piece_.data()), piece_.size() * sizeof(Sint32)}};
    }

private:
    static FlacSource& self(void* source) { return *static_cast<FlacSource*>(source); }

    static FLAC__StreamDecoderReadStatus read(const FLAC__StreamDecoder*, FLAC__byte into[], std::size_t* bytes,
                                              void* source) {
        *bytes = self(source).cursor_.read(into, *bytes);
        return *bytes > 0 ? FLAC__STREAM_DECODER_READ_STATUS_CONTINUE : FLAC__STREAM_DECODER_READ_STATUS_END_OF_STREAM;
    }
    static FLAC__StreamDecoderSeekStatus seek(const FLAC__StreamDecoder*, FLAC__uint64 offset, void* source) {
        return self(source).cursor_.seek(static_cast<long long>(offset), SEEK_SET) < 0
                   ? FLAC__STREAM_DECODER_SEEK_STATUS_ERROR
                   : FLAC__STREAM_DECODER_SEEK_STATUS_OK;
    }
    static FLAC__StreamDecoderTellStatus tell(const FLAC__StreamDecoder*, FLAC__uint64* offset, void* source) {
        *offset = static_cast<FLAC__uint64>(self(source).cursor_.tell());
        return FLAC__STREAM_DECODER_TELL_STATUS_OK;
    }
    static FLAC__StreamDecoderLengthStatus length(const FLAC__StreamDecoder*, FLAC__uint64* bytes, void* source) {
        *bytes = static_cast<FLAC__uint64>(self(source).cursor_.size());
        return FLAC__STREAM_DECODER_LENGTH_STATUS_OK;
    }
    static FLAC__bool atEnd(const FLAC__StreamDecoder*, void* source) { return self(source).cursor_.atEnd(); }

    static FLAC__StreamDecoderWriteStatus write(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                                const FLAC__int32* const channels[], void* source) {
        FlacSource& into = self(source);
        const FLAC__FrameHeader& header = frame->header;
        // A depth of 0 would make the shift below 32, which is undefined for a 32-bit value, and a
        // depth above 32 would wrap it round.
        if (header.bits_per_sample == 0 || header.bits_per_sample > kSampleBits) {
            into.failed_ = true;
            return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
        }
        // Taken from each frame's own header, so a change of rate or channels midway travels with
        // its piece.
        into.format_ = {AUDIO_S32SYS, static_cast<int>(header.channels), static_cast<int>(header.sample_rate)};
        const unsigned int shift = kSampleBits - header.bits_per_sample;
        into.piece_.resize(std::size_t{header.blocksize} * header.channels);
        for (std::size_t sample = 0; sample < header.blocksize; ++sample) {
            for (std::size_t channel = 0; channel < header.channels; ++channel) {
                // Shifted as unsigned, so that negative samples are well defined, and up to the
                // top bits, so that full scale is alike at every depth: a 16-bit -1 becomes
                // 0xFFFF0000, which is -65536.
                const auto wide = static_cast<std::uint32_t>(channels[channel][sample]) << shift;
                // In stereo, sample 3 of channel 1 lands at 3 * 2 + 1 = 7.
                into.piece_[sample * header.channels + channel] = static_cast<Sint32>(wide);
            }
        }
        return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
    }
    /// A frame that is damaged is skipped, as players do, and one that only lost its place is found again.
    static void skip(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void*) {}

    FileCursor cursor_;
    FLAC__StreamDecoder* decoder_;
    Format format_;
    std::vector<Sint32> piece_;
    bool failed_ = false;  ///< a depth that no format holds
};

}  // namespace

std::unique_ptr<PcmSource> openFlac(FileBytes file) {
    return openedSource<FlacSource>(file);
}

}  // namespace Engine
