#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/render/Sprite.h"

namespace ZanuApp::Controls {

/// The pictures of one page's tiles, which hold a bounded amount of memory together: the tile builders of the
/// panoramas and of the page framework take their pictures from here. A picture keeps at most the pixels that a
/// background covers on this screen, since no tile shows more, and one that must shrink for that loads in the
/// background, so that a page never waits for a large file. The pictures of a page being built together keep at most
/// `kMostPixels`, counted from each file's header before anything is decoded; past that a tile's picture stays empty,
/// at its own size, and the log says so once. Outside a page's build, as for the cells that a list makes while it
/// scrolls, pictures are shrunk but not counted.
///
/// The frames of an animation that a tap starts on a tile are pictures of its page too (see `frames`).
class TilePictures {
public:
    /// 384 MB in RGBA: six hundred tiles of the size that ships, and little enough for a page of hostile files to stay
    /// well within a gigabyte with the rest of the app.
    static constexpr std::size_t kMostPixels = std::size_t{96} << 20U;

    /// A tap decodes at most this many pixels of its frames' files at once, about 4 MB: some 30 ms of painted art, or
    /// 50 ms interlaced. The rest come from the background. The frames that ship all come at once, so they time as they
    /// always have.
    static constexpr std::size_t kMostPixelsAtOnce = std::size_t{1} << 20U;

    explicit TilePictures(std::size_t mostPixels = kMostPixels);
    ~TilePictures();
    TilePictures(const TilePictures&) = delete;
    TilePictures& operator=(const TilePictures&) = delete;

    class Page;

    /// Makes a page's pictures the ones that tiles take while it lasts. Builds may nest: the inner one is counted
    /// apart, and the outer one is restored.
    class Building {
    public:
        explicit Building(TilePictures& pictures);
        /// The same for the page whose build made `picture`, as a tap on its tile does; for no such page, none.
        explicit Building(const Engine::Node* picture);
        ~Building();
        Building(const Building&) = delete;
        Building& operator=(const Building&) = delete;

    private:
        std::shared_ptr<Page> outer_;
    };

    /// A frame of an animation: the `rect` of the file, in points from its top left, at the file's own size.
    struct Frame {
        std::string file;
        Engine::Rect rect;
    };
    /// The frames as pictures of the current page, which holds each for as long as the list lasts: it counts them in
    /// its pixels and lets them go with the list or with itself, whichever is first, and never through the texture
    /// cache. Each keeps only the part of its file that it shows, and no more pixels than a background covers. The
    /// lists of a page share the pictures of the parts that they both show, which are decoded and counted once. Those
    /// past `kMostPixelsAtOnce` of decoding are decoded in the background and arrive while the list plays; one that
    /// would take the page past its pixels stays without a texture. Outside a page they come through the texture
    /// cache, as any picture does. A missing or damaged file gives no frame, except that one found damaged only in
    /// the background keeps its time and shows nothing new.
    static std::shared_ptr<const std::vector<Engine::SpriteFrame>> frames(const std::vector<Frame>& frames);

    /// Null when the file is missing or damaged.
    static Engine::Sprite* create(const std::string& file);
    /// Starts empty and takes its picture once that has loaded, as an `AsyncSprite` does. A missing file, or one past
    /// the page's pixels, leaves it empty.
    static Engine::Sprite* createInBackground(const std::string& file);
    /// False, with the sprite unchanged, when the file is missing or damaged. A picture that must shrink comes later,
    /// as for `createInBackground`, and the sprite has its size meanwhile.
    static bool setTexture(Engine::Sprite* sprite, const std::string& file);

    /// What the page's pictures hold now, its frames among them.
    std::size_t pixels() const;
    /// The files whose pictures the page took, for it to let go of them when it goes.
    const std::unordered_set<std::string>& files() const;

    /// In pixels, from the file's header, which is read once a page. Nothing, and one log line a page, for a missing or
    /// damaged file.
    std::optional<Engine::Size> measure(const std::string& file);

private:
    /// Shared with the sprites that the page's build made and with its frame lists, which may outlive it.
    std::shared_ptr<Page> page_;
};

}  // namespace ZanuApp::Controls
