/*
 * Plays tile animations made of large frames and checks what is kept in memory while they run and
 * after they end. The fixture writes the frame files, a catalogue and a page of two identical
 * tiles, then opens that page; each test runs once for every frame source. Starting an animation
 * returns while frames are still loading in the background, so a test either finishes the loads
 * before looking or leaves the page first. Colours read back from the textures show which frame is
 * up and how it was cut, while weak references, the cache and live object counts show what was let
 * go.
 */
#include <array>
#include <cstring>
#include <set>

#include "PanoramaTest.h"
#include "coloring/panorama/clusters/ClusterMetaInfo.h"
#include "coloring/panorama/clusters/TileParts.h"
#include "core/catalogue/RealWorldObjectMetaInfoStore.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"
#include "support/engine/PngFiles.h"
#include "ui/dom/DomUtils.h"

namespace {

using namespace ZanuApp::Common;
using Engine::Color4;
using Engine::Image;
using Engine::Node;
using Engine::Sprite;
using Engine::TextureCache;

constexpr Color4 kWhite = Engine::withAlpha(Engine::kWhite);
// Each frame has its own colour, so a pixel read back identifies the frame. White must stay out of
// the list, as it marks the right half of a frame.
constexpr std::array kColours{Color4{255, 0, 0, 255}, Color4{0, 160, 0, 255}, Color4{0, 0, 255, 255},
                              Color4{255, 200, 0, 255}, Color4{160, 0, 160, 255}};
constexpr int kFrames = kColours.size();
// Larger than any tile shows, and too large together for a tap to decode at once
constexpr int kFrameSide = 1200;

/// The frame's own colour on its left half and white on its right, so that a part cut from its left shows no white
/// and the whole of it shrunk does.
Image frameOfColour(Color4 colour) {
    Image frame(kFrameSide, kFrameSide, kWhite);
    // A single row, copied into each row of the frame. Both images are built in the same pixel
    // format, which the byte copy relies on.
    const Image left(kFrameSide / 2, 1, colour);
    for (int y = 0; y < kFrameSide; ++y) {
        std::memcpy(frame.row(y), left.data(), left.pixelCount() * left.bytesPerPixel());
    }
    return frame;
}

/// Where the frames of an animation come from, and what each keeps of its file.
struct FrameSource {
    const char* name;
    const char* selector;  ///< of the sprite that animates
    std::string tile;      ///< the tile's record, with "{frames}" for the frames' files
    float frameSeconds;
    bool interlaced;  ///< the files, which are then decoded whole whatever part is kept
    int keptWidth;    ///< in pixels
    int keptHeight;
    bool keepsWhole;  ///< shrunk, rather than cut from the file's top left
    int measured;     ///< catalogue objects measured from their headers
};

/// A panorama of two tiles alike whose animations list large frames, made in the test.
class AnimationFrames : public PanoramaTest<AppTest>, public testing::WithParamInterface<FrameSource> {
protected:
    // The order matters: the assets must be in place and the app launched before files are
    // written, and the panorama is opened last, because it reads them.
    void SetUp() override {
        useFixtureAssets("panorama");
        launchOnBlankPage();
        std::string list;
        for (int index = 0; index < kFrames; ++index) {
            const std::string file = "frames/" + std::to_string(index) + ".png";
            const Image frame = frameOfColour(kColours[index]);
            if (GetParam().interlaced) {
                writeAsset(file, interlacedPngOf(frame));
            } else {
                ASSERT_TRUE(frame.save(assetPathToWrite(file)));
            }
            files_.push_back(file);
            // Builds the inside of a JSON array, quoted and separated by commas, to take the place
            // of the placeholder in the tile's record.
            list += (index == 0 ? "\"" : ", \"") + file + "\"";
        }
        // More objects than a tile animates, each without a size: only those shown are measured
        std::string objects;
        // The objects go round the five files, so object 5 uses the file of object 0 again. The
        // two beyond the limit would show up in the measured count if the tile did not stop at it.
        for (std::size_t index = 0; index < ClusterTileData::kMostFrames + 2; ++index) {
            objects += std::string(index == 0 ? "" : ", ") + R"({"objectId": "big_)" + std::to_string(index) +
                       R"(", "imageUri": ")" + files_[index % kFrames] + "\"}";
        }
        writeAsset("json/objectMeta/big.json", R"({"name": "big", "objectList": [)" + objects + "]}");
        std::string tile = GetParam().tile;
        // The catalogue source has no placeholder; its tile reaches the frames through the object
        // list named "big".
        if (const auto at = tile.find("{frames}"); at != std::string::npos) {
            tile.replace(at, std::string_view("{frames}").size(), list);
        }
        // The same record twice, so that both tiles ask for the same frames.
        writeAsset("json/MeloDrift/clusters/Frames.json", R"({"tileList": [)" + tile + ", " + tile + "]}");
        writeAsset("json/MeloDrift/pages/Frames.json",
                   R"({"clusterList": [{"jsonUri": "json/MeloDrift/clusters/Frames.json", "rowCount": 1,
                       "colCount": 2}]})");
        openPanorama("Frames");
    }

    // Looks in the scene running now, so the nodes must be fetched again whenever the page is
    // opened anew.
    std::vector<Node*> animated() {
        return DomUtils::querySelectorAll(Engine::Stage::get().runningScene(), GetParam().selector);
    }

    /// Taps, and stops at the frame that the tap is answered in, before any frame has come from the background.
    void start(Node* picture) {
        ASSERT_NE(picture, nullptr);
        tap(picture);
        // A running action is the sign that the tap was answered. Waiting longer than that would
        // let frames arrive, and the tests need to see the state before.
        ASSERT_TRUE(stepUntil([picture] { return picture->runningActionCount() > 0; }, 1));
    }

    // Needs the panorama page to be open, since the count belongs to that page.
    std::size_t pagePixels() { return page()->tilePictures().pixels(); }

    std::vector<std::string> files_;
};

// The first two sources differ just in how their files are stored and must give the same picture.
// Their 156 by 216 part lies within the coloured left 600 pixels, so its right edge is not white.
// The catalogue source keeps the whole frame at half size, 600 by 600, and so does show white
// there. Its record gives no rate, and its frames last 0.2 seconds.
INSTANTIATE_TEST_SUITE_P(
    Sources, AnimationFrames,
    testing::Values(FrameSource{"TileFrames", TileParts::kPictureSelector,
                                R"({"tileType": "simple_animation_tile", "imgUri": "catalogue/animals/cat.png",
                                    "animationFrames": [{frames}], "animationFrameRate": 0.5,
                                    "animationSound": "ploop"})",
                                0.5F, false, 156, 216, false, 0},
                    FrameSource{"InterlacedTileFrames", TileParts::kPictureSelector,
                                R"({"tileType": "simple_animation_tile", "imgUri": "catalogue/animals/cat.png",
                                    "animationFrames": [{frames}], "animationFrameRate": 0.5,
                                    "animationSound": "ploop"})",
                                0.5F, true, 156, 216, false, 0},
                    FrameSource{"CatalogueFrames", TileParts::kCircleSelector,
                                R"({"tileType": "numchart_tile", "frameType": "red", "animationFramesRWOId": "big",
                                    "animationSound": "ploop"})",
                                0.2F, false, 600, 600, true, static_cast<int>(ClusterTileData::kMostFrames)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(AnimationFrames, ShowInTurnKeepingOnlyThePartShownOutsideTheCacheAndGoWithTheirPage) {
    auto* const sprite = dynamic_cast<Sprite*>(animated().front());
    // The picture shown before the tap, held weakly so that the test does not keep it alive
    // itself.
    const Engine::Weak<Engine::Texture> own = sprite->texture();
    start(sprite);
    EXPECT_TRUE(TextureCache::get().isLoadingInBackground()) << "some frames come from the background";
    finishLoads();
    std::vector<Engine::Weak<Engine::Texture>> shown;
    // Moves to the middle of the first frame. The whole-frame steps below then stay in the middle,
    // at 0.25, 0.75, 1.25 seconds and so on for half-second frames, away from the moments of
    // change.
    stepSeconds(GetParam().frameSeconds / 2);
    for (int index = 0; index < kFrames; ++index) {
        ASSERT_NE(sprite->texture(), nullptr);
        ASSERT_NE(sprite->texture(), own.get());
        // Weak as well: strong references would keep the frames alive and defeat the check after
        // the page is left.
        shown.emplace_back(sprite->texture());
        const Image picture = sprite->texture()->read();
        EXPECT_EQ(picture.width(), GetParam().keptWidth);
        EXPECT_EQ(picture.height(), GetParam().keptHeight);
        const int middle = picture.height() / 2;
        EXPECT_EQ(picture.pixel(0, middle), kColours[index]) << index;
        // The right edge tells the two ways of keeping a frame apart: white when the whole was
        // shrunk, the frame's colour when the left part was cut out.
        EXPECT_EQ(picture.pixel(picture.width() - 1, middle), GetParam().keepsWhole ? kWhite : kColours[index])
            << index;
        stepSeconds(GetParam().frameSeconds);
    }
    for (const std::string& file : files_) {
        // The frames are on screen at some point in this run, yet a lookup by file name must not
        // find them in the shared cache.
        EXPECT_EQ(TextureCache::get().find(file), nullptr) << file;
    }
    // Tiles that name their files directly measure no catalogue objects. The catalogue tile
    // measures as many as it may animate, although two more are listed.
    EXPECT_EQ(ZanuApp::RealWorld::RealWorldObjectMetaInfoStore::getInstance()->getNumberOfSpritesWithoutSize(),
              GetParam().measured);

    pressBack();
    // Leaving takes effect over the following frames, so the textures are checked after two of
    // them.
    stepFrames(2);
    for (const auto& frame : shown) {
        EXPECT_FALSE(frame);
    }
    for (const std::string& file : files_) {
        EXPECT_EQ(TextureCache::get().find(file), nullptr) << file;
    }
}

TEST_P(AnimationFrames, ThatTwoTilesShowAreHeldAndCountedOnce) {
    const std::vector<Node*> pictures = animated();
    ASSERT_EQ(pictures.size(), 2U);
    // The pictures before any tap, needed below to tell animation frames from the tiles' own.
    std::set<const Engine::Texture*> own;
    for (Node* picture : pictures) {
        own.insert(dynamic_cast<Sprite*>(picture)->texture());
    }
    const std::size_t before = pagePixels();
    start(pictures[0]);
    finishLoads();
    const std::size_t one = pagePixels();
    EXPECT_GT(one, before);
    start(pictures[1]);
    finishLoads();
    // The second tile must add nothing: its frames are the textures that the first already holds.
    EXPECT_EQ(pagePixels(), one);

    std::set<const Engine::Texture*> shown;
    // Runs until both animations have ended by themselves, gathering each frame texture seen on
    // either tile.
    while (pictures[0]->runningActionCount() > 0 || pictures[1]->runningActionCount() > 0) {
        for (Node* picture : pictures) {
            if (const Engine::Texture* texture = dynamic_cast<Sprite*>(picture)->texture(); !own.contains(texture)) {
                shown.insert(texture);
            }
        }
        stepFrames();
    }
    // Five distinct textures over both tiles. Separate copies for each tile would give up to ten.
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(kFrames));
    // With the animations over, the frames no longer count and just the pixels from before the
    // taps remain.
    EXPECT_EQ(pagePixels(), before);
}

TEST_P(AnimationFrames, ThatArriveAfterTheirPageHasGoneAreKeptNowhere) {
    // Leaves the page while frames are still loading and finishes the loads afterwards, so they
    // arrive with no page to take them.
    const auto visit = [this] {
        openPanorama("Frames");
        start(animated().front());
        pressBack();
        finishLoads();
        stepFrames(2);
        for (const std::string& file : files_) {
            EXPECT_EQ(TextureCache::get().find(file), nullptr) << file;
        }
    };
    // One visit before the baseline, so that objects which a first visit creates for good are not
    // mistaken for a leak.
    visit();
    const int objects = Engine::Object::liveCount();
    for (int round = 0; round < 3; ++round) {
        visit();
    }
    // An object left behind by each visit would add three here. Fewer objects than the baseline
    // are accepted.
    EXPECT_LE(Engine::Object::liveCount(), objects);
}

}  // namespace
