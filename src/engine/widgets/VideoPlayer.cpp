/*
 * Plays a video by pulling frames from a separately loaded decoder into one texture. `play` opens
 * the stream and starts a timer; `advance` adds up the time, fetches the frame that is due and
 * drops the stream at its end, while the texture stays for `draw`.
 */
#include "engine/widgets/VideoPlayer.h"

#include <algorithm>
#include <filesystem>

#include <dlfcn.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/widgets/video/VideoStream.h"

namespace Engine {
namespace {

constexpr const char* kModuleName = "libmelodrift_video.so";
constexpr const char* kTimerKey = "VideoPlayer";

/// Beside the library or program that holds this code.
std::filesystem::path modulePath() {
    // The constant's text lies in this binary, so its address leads to the binary's path. If that
    // is unknown, the bare module name remains, and `dlopen` searches its usual places.
    Dl_info holder{};
    const bool known = dladdr(kModuleName, &holder) != 0;
    return std::filesystem::path(known ? holder.dli_fname : "").replace_filename(kModuleName);
}

std::unique_ptr<VideoStream> openStream(const std::string& file) {
    const std::string path = Files::resolve(file);
    if (path.empty()) {
        log("Cannot play the video %s: there is no such file", file.c_str());
        return nullptr;
    }
    // The module stays loaded, so that a second call finds it at once.
    void* const module = dlopen(modulePath().c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* const entry = module ? dlsym(module, "openVideoStream") : nullptr;
    if (!entry) {
        log("Cannot play the video %s: %s", file.c_str(), dlerror());
        return nullptr;
    }
    VideoRefusal refusal = VideoRefusal::Damaged;
    // `decltype` takes only the function's type from the header, so nothing here has to link
    // against the module.
    std::unique_ptr<VideoStream> stream(
        reinterpret_cast<decltype(&openVideoStream)>(entry)(path.c_str(), Image::kLargestArea, &refusal));
    if (!stream) {
        log("Cannot play the video %s: %s", file.c_str(),
            refusal == VideoRefusal::TooLarge ? "its frames are too large" : "it is damaged");
    }
    return stream;
}

}  // namespace

VideoPlayer::VideoPlayer() {
    setAnchorPoint(kAnchorCentre);
}

// Defined here because deleting the stream needs the complete `VideoStream`, which the header only
// declares.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::play() {
    unschedule(kTimerKey);
    // Cleared before opening, so that a file that fails does not leave the previous video's last
    // frame on show.
    picture_ = nullptr;
    elapsed_ = 0;
    stream_ = openStream(file_);
    if (stream_) {
        // The timer must come before the first `advance`: a video of one frame ends within that
        // call, which then removes the timer. The other way round, it would go on to run without a
        // stream.
        schedule(kTimerKey, 0, [this](float seconds) { advance(seconds); });
        advance(0);
    }
}

void VideoPlayer::advance(float seconds) {
    elapsed_ += seconds;
    if (stream_->advanceTo(elapsed_)) {
        Image frame(stream_->width(), stream_->height());
        stream_->copyFrame(frame.data());
        if (picture_) {
            picture_->update(std::move(frame));
        } else {
            picture_ = Texture::create(std::move(frame));
        }
    }
    // Tested after the copy, so the last frame is in the texture before the stream goes.
    if (stream_->hasEnded()) {
        stream_.reset();
        unschedule(kTimerKey);
    }
}

void VideoPlayer::draw(Renderer& renderer, const Affine& transform) {
    const Size box = contentSize();
    if (!picture_ || box.width <= 0 || box.height <= 0) {
        return;
    }
    // The larger of the two scales fills the box. A box of 200 by 100 and a picture of 100 by 100
    // give 2 and 1, so `shown` is 1 by 0.5: the full width and the middle half of the height.
    const Size fit{box.width / picture_->size().width, box.height / picture_->size().height};
    const Size shown = fit / std::max(fit.width, fit.height);
    renderer.drawQuad({picture_}, transform, localBox(), displayedColor(), {kAnchorCentre - shown.centre(), shown});
}

}  // namespace Engine
