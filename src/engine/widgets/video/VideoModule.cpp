// Built into a module of its own: nothing here may call the rest of the engine.

#include <cstddef>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include "engine/widgets/video/VideoStream.h"

namespace Engine {
namespace {

constexpr int kBytesPerPixel = 4;

// The FFmpeg functions that take a pointer's address set it to null; here that touches only the
// parameter, as `unique_ptr` has already let go of its own.
struct Free {
    void operator()(AVFormatContext* file) const { avformat_close_input(&file); }
    void operator()(AVCodecContext* decoder) const { avcodec_free_context(&decoder); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(SwsContext* converter) const { sws_freeContext(converter); }
};
template <class T>
using Owned = std::unique_ptr<T, Free>;

/// Stays one frame ahead of the one that shows, which tells when that one's time is up.
class DecodedStream : public VideoStream {
public:
    explicit DecodedStream(std::size_t largestArea) : largestArea_(largestArea) {}

    bool open(const char* path) {
        // The order matters: `decodeNext` comes last, since it needs the decoder and the packet
        // and frames whose allocation is checked before it.
        if (!openDecoder(path) || !packet_ || !shown_ || !next_ || !rgba_ || !decodeNext()) {
            return false;
        }
        // A track need not start at 0, so times are counted from its first frame.
        firstTimestamp_ = next_->best_effort_timestamp;
        rgba_->format = AV_PIX_FMT_RGBA;
        // The first frame fixes the output size. `copyFrame` scales later frames of another size
        // to it, so `width()` and `height()` hold for the whole stream.
        rgba_->width = next_->width;
        rgba_->height = next_->height;
        return av_frame_get_buffer(rgba_.get(), 0) >= 0;
    }

    int width() const override { return rgba_->width; }
    int height() const override { return rgba_->height; }
    bool hasEnded() const override { return ended_; }
    /// Whether `open` refused the frames' size.
    bool isTooLarge() const { return tooLarge_; }

    bool advanceTo(double seconds) override {
        bool changed = false;
        // With frames at 0, 0.04 and 0.08 seconds, a first call with 0.05 swaps twice: the frame
        // of 0.04 shows and that of 0.08 waits in `next_`. Frames passed over are decoded, as
        // later ones may build on them, but not converted.
        while (!ended_ && startOf(*next_) <= seconds) {
            std::swap(shown_, next_);
            changed = true;
            // The old picture's frame is reused for decoding. When nothing follows, `next_` is no
            // longer read and `shown_` keeps the last picture.
            ended_ = !decodeNext();
        }
        return changed;
    }

    void copyFrame(std::uint8_t* pixels) override {
        // The call returns the same converter if it still fits, or else frees it and makes
        // another. It must therefore be released first, or `reset` could free it a second time.
        converter_.reset(sws_getCachedContext(converter_.release(), shown_->width, shown_->height,
                                              static_cast<AVPixelFormat>(shown_->format), width(), height(),
                                              AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!converter_) {
            return;
        }
        constexpr int kUnchanged = 1 << 16;  // 1.0 in fixed point, for contrast and saturation
        const int* const colors = sws_getCoefficients(shown_->colorspace);
        // Tells the converter the frame's own colour matrix and whether its values span the full
        // range, and asks for full range output; its defaults would shift the colours of videos
        // that differ from them.
        sws_setColorspaceDetails(converter_.get(), colors, shown_->color_range == AVCOL_RANGE_JPEG ? 1 : 0, colors, 1,
                                 0, kUnchanged, kUnchanged);
        // The converter writes past the end of a row, so it gets a padded picture of its own.
        sws_scale(converter_.get(), shown_->data, shown_->linesize, 0, shown_->height, rgba_->data, rgba_->linesize);
        // The caller's rows have no padding: at a width of 100 each takes 400 bytes, however long
        // the rows of `rgba_` are.
        const int rowBytes = width() * kBytesPerPixel;
        av_image_copy_plane(pixels, rowBytes, rgba_->data[0], rgba_->linesize[0], rowBytes, height());
    }

private:
    bool openDecoder(const char* path) {
        AVFormatContext* file = nullptr;
        // A failed open leaves nothing to close, so `file_` takes ownership only afterwards.
        if (avformat_open_input(&file, path, nullptr, nullptr) < 0) {
            return false;
        }
        file_.reset(file);
        const AVCodec* codec = nullptr;
        // Because the codec is asked for as well, the search also fails when the track has no
        // decoder.
        const int index = av_find_best_stream(file, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (index < 0) {
            return false;
        }
        track_ = file->streams[index];
        // Uses the size that the file declares, before a decoder is set up. The flag lets
        // `openVideoStream` tell this refusal from damage.
        tooLarge_ = !fits(track_->codecpar->width, track_->codecpar->height);
        if (tooLarge_) {
            return false;
        }
        decoder_.reset(avcodec_alloc_context3(codec));
        if (!decoder_ || avcodec_parameters_to_context(decoder_.get(), track_->codecpar) < 0) {
            return false;
        }
        decoder_->max_pixels = static_cast<std::int64_t>(largestArea_);  // so a frame that grows later is damage
        return avcodec_open2(decoder_.get(), codec, nullptr) >= 0;
    }

    bool fits(int width, int height) const {
        // Widened before multiplying: 50000 by 50000 would overflow an `int`.
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) <= largestArea_;
    }

    /// False at the end of the file, and where it is damaged.
    bool decodeNext() {
        int result = 0;
        // `EAGAIN` means that the decoder needs more input before it can give a frame, which may
        // take several packets. Any other negative result, the end included, makes this false.
        while ((result = avcodec_receive_frame(decoder_.get(), next_.get())) == AVERROR(EAGAIN)) {
            if (!feedDecoder()) {
                return false;
            }
        }
        return result >= 0;
    }

    bool feedDecoder() {
        if (av_read_frame(file_.get(), packet_.get()) < 0) {
            // Any failure to read counts as the end of the file. From here on the decoder gives
            // its remaining frames and then reports the end, not `EAGAIN`, so the loop in
            // `decodeNext` finishes.
            return avcodec_send_packet(decoder_.get(), nullptr) >= 0;  // asks for the frames that it holds back
        }
        // Packets of other tracks, such as sound, are skipped and count as fed.
        const bool fed =
            packet_->stream_index != track_->index || avcodec_send_packet(decoder_.get(), packet_.get()) >= 0;
        // Each packet read holds a reference to its data, which has to be given back whether or
        // not the decoder took it.
        av_packet_unref(packet_.get());
        return fed;
    }

    double startOf(const AVFrame& frame) const {
        // With a time base of 1/90000, a first timestamp of 9000 and a frame at 12600, the result
        // is 0.04 seconds. Converting before subtracting rules out integer overflow.
        return (static_cast<double>(frame.best_effort_timestamp) - static_cast<double>(firstTimestamp_)) *
               av_q2d(track_->time_base);
    }

    std::size_t largestArea_;
    bool tooLarge_ = false;
    Owned<AVFormatContext> file_;
    // Belongs to `file_` and is valid only as long as that is open.
    const AVStream* track_ = nullptr;
    Owned<AVCodecContext> decoder_;
    Owned<SwsContext> converter_;
    Owned<AVPacket> packet_{av_packet_alloc()};
    Owned<AVFrame> shown_{av_frame_alloc()};
    Owned<AVFrame> next_{av_frame_alloc()};
    Owned<AVFrame> rgba_{av_frame_alloc()};
    std::int64_t firstTimestamp_ = 0;
    bool ended_ = false;
};

}  // namespace

// Writes `refusal` only when it returns null. A stream that opened is released to the caller, who
// deletes it through the virtual destructor.
VideoStream* openVideoStream(const char* path, std::size_t largestArea, VideoRefusal* refusal) {
    av_log_set_level(AV_LOG_QUIET);  // the player reports a failure itself
    auto stream = std::make_unique<DecodedStream>(largestArea);
    if (stream->open(path)) {
        return stream.release();
    }
    *refusal = stream->isTooLarge() ? VideoRefusal::TooLarge : VideoRefusal::Damaged;
    return nullptr;
}

}  // namespace Engine
