#include "PanoramaTest.h"
#include "coloring/panorama/clusters/ClusterMetaInfo.h"
#include "coloring/panorama/clusters/TileParts.h"
#include "core/catalogue/RealWorldObjectMetaInfoStore.h"
#include "engine/render/Sprite.h"

namespace {

using namespace ZanuApp::Common;
using Engine::Color4;
using Engine::Image;
using Engine::Node;
using Engine::Sprite;
using Engine::TextureCache;

constexpr Color4 kBlue{0, 0, 255, 255};
constexpr int kFrameSide = 1200;  // larger than any tile shows
constexpr int kFrames = 3;

/// Where the frames of an animation come from, and what each keeps of its file.
struct FrameSource {
    const char* name;
    const char* selector;  ///< of the sprite that animates
    std::string tile;      ///< the tile's record, with "{frames}" for the frames' files
    int keptWidth;         ///< in pixels
    int keptHeight;
    int measured;  ///< catalogue objects measured from their headers
};

/// A panorama of one tile whose animation lists large frames, made in the test.
class AnimationFrames : public PanoramaTest<AppTest>, public testing::WithParamInterface<FrameSource> {
protected:
    void SetUp() override {
        useFixtureAssets("panorama");
        launchOnBlankPage();
        std::string list;
        for (int index = 0; index < kFrames; ++index) {
            const std::string file = "frames/" + std::to_string(index) + ".png";
            ASSERT_TRUE(Image(kFrameSide, kFrameSide, kBlue).save(assetPathToWrite(file)));
            files_.push_back(file);
            list += (index == 0 ? "\"" : ", \"") + file + "\"";
        }
        // More objects than a tile animates, each without a size: only those shown are measured
        std::string objects;
        for (std::size_t index = 0; index < ClusterTileData::kMostFrames + 2; ++index) {
            objects += std::string(index == 0 ? "" : ", ") + R"({"objectId": "big_)" + std::to_string(index) +
                       R"(", "imageUri": ")" + files_[index % kFrames] + "\"}";
        }
        writeAsset("json/objectMeta/big.json", R"({"name": "big", "objectList": [)" + objects + "]}");
        std::string tile = GetParam().tile;
        if (const auto at = tile.find("{frames}"); at != std::string::npos) {
            tile.replace(at, std::string_view("{frames}").size(), list);
        }
        writeAsset("json/MeloDrift/clusters/Frames.json", R"({"tileList": [)" + tile + "]}");
        writeAsset("json/MeloDrift/pages/Frames.json",
                   R"({"clusterList": [{"jsonUri": "json/MeloDrift/clusters/Frames.json", "rowCount": 1,
                       "colCount": 1}]})");
        openPanorama("Frames");
    }

    Sprite* animated() { return dynamic_cast<Sprite*>(findBySelector(GetParam().selector)); }

    /// Taps, and stops at the frame that the tap is answered in, with the animation's first sound.
    void start(Node* tile) {
        forgetEffects();
        tap(tile);
        ASSERT_TRUE(stepUntil([this] { return !effectsPlayed().empty(); }, 1));
    }

    std::vector<std::string> files_;
};

INSTANTIATE_TEST_SUITE_P(
    Sources, AnimationFrames,
    testing::Values(FrameSource{"TileFrames", TileParts::kPictureSelector,
                                R"({"tileType": "simple_animation_tile", "imgUri": "catalogue/animals/cat.png",
                                    "animationFrames": [{frames}], "animationFrameRate": 0.5,
                                    "animationSound": "ploop"})",
                                156, 216, 0},
                    FrameSource{"CatalogueFrames", TileParts::kCircleSelector,
                                R"({"tileType": "numchart_tile", "frameType": "red", "animationFramesRWOId": "big",
                                    "animationSound": "ploop"})",
                                600, 600, static_cast<int>(ClusterTileData::kMostFrames)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(AnimationFrames, KeepOnlyThePartShownOutsideTheCacheAndGoWithTheirPage) {
    Sprite* const sprite = animated();
    ASSERT_NE(sprite, nullptr);
    start(sprite);
    finishLoads();
    stepFrames();
    ASSERT_NE(sprite->texture(), nullptr);
    const Engine::Weak<Engine::Texture> frame = sprite->texture();
    EXPECT_EQ(frame->pixelWidth(), GetParam().keptWidth);
    EXPECT_EQ(frame->pixelHeight(), GetParam().keptHeight);
    EXPECT_FALSE(showsImage(sprite, "catalogue/animals/cat.png"));
    EXPECT_TRUE(showsFrameOf(sprite, files_[0]));
    for (const std::string& file : files_) {
        EXPECT_EQ(TextureCache::get().find(file), nullptr) << file;
    }
    EXPECT_EQ(ZanuApp::RealWorld::RealWorldObjectMetaInfoStore::getInstance()->getNumberOfSpritesWithoutSize(),
              GetParam().measured);

    pressBack();
    stepFrames(2);
    EXPECT_FALSE(frame);
    for (const std::string& file : files_) {
        EXPECT_EQ(TextureCache::get().find(file), nullptr) << file;
    }
}

TEST_P(AnimationFrames, ThatArriveAfterTheirPageHasGoneAreKeptNowhere) {
    const auto visit = [this] {
        openPanorama("Frames");
        start(animated());
        pressBack();
        finishLoads();
        stepFrames(2);
        for (const std::string& file : files_) {
            EXPECT_EQ(TextureCache::get().find(file), nullptr) << file;
        }
    };
    visit();
    const int objects = Engine::Object::liveCount();
    for (int round = 0; round < 3; ++round) {
        visit();
    }
    EXPECT_LE(Engine::Object::liveCount(), objects);
}

}  // namespace
