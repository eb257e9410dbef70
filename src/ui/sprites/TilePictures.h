#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/Sprite.h"

namespace ZanuApp::Controls {

/// The pictures of one page's tiles, which hold a bounded amount of memory together: the tile builders of the
/// panoramas and of the page framework take their pictures from here. A picture keeps at most the pixels that a
/// background covers on this screen, since no tile shows more, and one that must shrink for that loads in the
/// background, so that a page never waits for a large file. The pictures of a page being built together keep at most
/// `kMostPixels`, counted from each file's header before anything is decoded; past that a tile's picture stays empty,
/// at its own size, and the log says so once. Outside a page's build, as for the cells that a list makes while it
/// scrolls, pictures are shrunk but not counted.
class TilePictures {
public:
    /// 384 MB in RGBA: six hundred tiles of the size that ships, and little enough for a page of hostile files to stay
    /// well within a gigabyte with the rest of the app.
    static constexpr std::size_t kMostPixels = std::size_t{96} << 20U;

    explicit TilePictures(std::size_t mostPixels = kMostPixels) : mostPixels_(mostPixels) {}

    /// Makes a page's pictures the ones that tiles take while it lasts. Builds may nest: the inner one is counted
    /// apart, and the outer one is restored.
    class Building {
    public:
        explicit Building(TilePictures& pictures);
        ~Building();
        Building(const Building&) = delete;
        Building& operator=(const Building&) = delete;

    private:
        TilePictures* outer_;
    };

    /// Null when the file is missing or damaged.
    static Engine::Sprite* create(const std::string& file);
    /// Starts empty and takes its picture once that has loaded, as an `AsyncSprite` does. A missing file, or one past
    /// the page's pixels, leaves it empty.
    static Engine::Sprite* createInBackground(const std::string& file);
    /// False, with the sprite unchanged, when the file is missing or damaged. A picture that must shrink comes later,
    /// as for `createInBackground`, and the sprite has its size meanwhile.
    static bool setTexture(Engine::Sprite* sprite, const std::string& file);

    /// What the page's pictures have taken so far.
    std::size_t pixels() const { return pixels_; }
    /// The files whose pictures the page took, for it to let go of them when it goes.
    const std::unordered_set<std::string>& files() const { return counted_; }

    /// In pixels, from the file's header, which is read once a page. Nothing, and one log line a page, for a missing or
    /// damaged file.
    std::optional<Engine::Size> measure(const std::string& file);

private:
    /// False when the picture would take the page past its pixels. A file counts once.
    bool admit(const std::string& file, Engine::Size kept);

    std::size_t mostPixels_;
    std::size_t pixels_ = 0;
    std::unordered_set<std::string> counted_;
    std::unordered_map<std::string, std::optional<Engine::Size>> measured_;
    bool hasLoggedRefusal_ = false;
};

}  // namespace ZanuApp::Controls
