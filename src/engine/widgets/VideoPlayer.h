#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace Engine {

class Texture;
class VideoStream;

/// Plays the picture of a video file once, without its sound, and then rests on the last frame. The picture covers the
/// node's box and keeps its shape, so its edges may be cut. Anchored at its centre; it takes no touches.
class VideoPlayer : public Node {
public:
    static VideoPlayer* create() { return makePooled<VideoPlayer>(); }
    VideoPlayer();
    ~VideoPlayer() override;

    void setFileName(std::string file) { file_ = std::move(file); }

    /// Shows the first frame at once; time passes while the node runs. A file that cannot be played shows nothing,
    /// and gives one log line.
    void play();
    bool isPlaying() const { return stream_ != nullptr; }

protected:
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    void advance(float seconds);

    std::string file_;
    std::unique_ptr<VideoStream> stream_;
    double elapsed_ = 0;
    Ptr<Texture> picture_;
};

}  // namespace Engine
