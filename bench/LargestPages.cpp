// The largest page that a budget of tiles admits, opened until its first frame and left until the piano's.

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "coloring/panorama/PanoramaMetaInfo.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "framework/controllers/PageController.h"
#include "framework/schema/PageSchemas.h"
#include "shell/Navigator.h"
#include "support/Comparison.h"
#include "support/SteppedApp.h"
#include "ui/dom/DomUtils.h"

namespace {

namespace fs = std::filesystem;
namespace Navigator = ZanuApp::Services::Navigator;
namespace DomUtils = ZanuApp::Common::DomUtils;
using ZanuApp::Common::ClusterMetaInfo;
using ZanuApp::Common::PanoramaMetaInfo;
using ZanuApp::Schema::ClusterDataSchema;
using ZanuApp::Schema::PanelDataSchema;

constexpr const char* kShipped = "gameUrl://scene/?id=TintWell.PanoramaPageLayer&panoId=SnuggleBeastCatagoryPano";
constexpr const char* kLargest = "gameUrl://scene/?id=TintWell.PanoramaPageLayer&panoId=Largest";
constexpr const char* kBareImage = "app/ui/thumb_frame.png";

/// Of all tiles, a card with its three texts takes the longest to build for what it counts of the budget: itself and
/// each text. The clusters have a hero and a "more" tile, and as many of them as the budget holds.
constexpr std::size_t kCostOfCardCluster = 3 + ClusterMetaInfo::kMostTiles * 4;
constexpr std::size_t kCardClusters = PanoramaMetaInfo::kMostTiles / kCostOfCardCluster;

void writeLargestPanorama(const fs::path& folder) {
    const char* const kAnimals[] = {"cat", "dog", "horse", "rooster", "owl", "duck", "bird", "sealion"};
    std::string tiles;
    for (std::size_t tile = 0; tile < ClusterMetaInfo::kMostTiles; ++tile) {
        const std::string animal = kAnimals[tile % std::size(kAnimals)];
        const std::string number = std::to_string(tile);
        tiles += std::string(tile ? ", " : "") +
                 R"({"tileType": "header_footer_tile", "tileFrame": "lindenvale/common/images/tile_frame.png",
                     "imgUri": "app/pictures/)" +
                 animal + R"(_thumb.png", "title": ")" + animal + R"(", "topLeftTitle": ")" + number +
                 R"(", "bottomRightTitle": "No. )" + number + R"("})";
    }
    fs::create_directories(folder / "json/MeloDrift/pages");
    std::ofstream(folder / "json/MeloDrift/cluster.json")
        << R"({"heroImgUri": "app/panorama/wild.png", "tileList": [)" << tiles << "]}";
    std::string clusters;
    for (std::size_t cluster = 0; cluster < kCardClusters; ++cluster) {
        clusters += std::string(cluster ? ", " : "") +
                    R"({"jsonUri": "json/MeloDrift/cluster.json", "hasHeroTile": true, "hasExtendedTile": true,
                        "rowCount": 2, "colCount": 33, "rowMargin": 6, "colMargin": 8})";
    }
    std::ofstream(folder / "json/MeloDrift/pages/Largest.json") << R"({"clusterList": [)" << clusters << "]}";
}

/// A framework page of as many clusters of the most items as its budget holds, each item a picture with a title.
void writeLargestFrameworkPage(const fs::path& folder) {
    std::string items;
    for (std::size_t item = 0; item < ClusterDataSchema::kMostItems; ++item) {
        items += std::string(item ? ", " : "") +
                 R"({"type": "largeImgTileTemplate", "data": {"image": "app/pictures/cat_thumb.png", "title": "Cat )" +
                 std::to_string(item) + R"("}})";
    }
    fs::create_directories(folder / "json/pages");
    std::ofstream(folder / "json/largest.json")
        << R"({"viewBlocks": [{"type": "GridViewBlock", "data": [)" << items << "]}]}";
    std::string clusters;
    for (std::size_t cluster = 0; cluster < PanelDataSchema::kMostTiles / (1 + ClusterDataSchema::kMostItems);
         ++cluster) {
        clusters += std::string(cluster ? ", " : "") + R"("json/largest.json")";
    }
    std::ofstream(folder / "json/pages/Largest.json") << R"({"clusters": [)" << clusters << "]}";
}

/// Writes the files of a page into a folder of the app's data, and puts that folder before the others that are
/// searched while it lives, so that later figures search as the app does.
class SearchingFirst {
public:
    SearchingFirst(const std::string& name, void (*write)(const fs::path& folder))
        : before_(Engine::Files::searchPaths()) {
        const fs::path folder = SteppedApp::get().dataFolder() / name;
        write(folder);
        std::vector<std::string> paths = before_;
        paths.insert(paths.begin(), folder.string());
        Engine::Files::setSearchPaths(paths);
    }
    ~SearchingFirst() { Engine::Files::setSearchPaths(before_); }
    SearchingFirst(const SearchingFirst&) = delete;
    SearchingFirst& operator=(const SearchingFirst&) = delete;

private:
    std::vector<std::string> before_;
};

std::size_t clustersUnder(const Engine::Node& node) {
    std::size_t count = DomUtils::getData<std::shared_ptr<ClusterMetaInfo>>(&node, ClusterMetaInfo::kKey) ? 1 : 0;
    for (const auto& child : node.children()) {
        count += clustersUnder(*child);
    }
    return count;
}

std::size_t nodesUnder(const Engine::Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.children()) {
        count += nodesUnder(*child);
    }
    return count;
}

/// From asking for the page to its first frame, and from asking to go back to the piano's first frame.
double openAndBack(SteppedApp& app, const std::string& address) {
    return millisecondsFor([&] {
        Navigator::navigateToUri(address);
        app.runFrame();
        Navigator::navigateBack();
        app.runFrame();
    });
}

/// Sprites of one picture, as many as `count`, made in a row that runs off the screen like a panorama's, drawn once,
/// and let go on the next frame.
double bareSprites(SteppedApp& app, std::size_t count) {
    return millisecondsFor([&] {
        Engine::Texture* const picture = Engine::TextureCache::get().load(kBareImage);
        Engine::Node* const holder = Engine::Node::create();
        for (std::size_t place = 0; place < count; ++place) {
            Engine::Sprite* const sprite = Engine::Sprite::create(picture);
            sprite->setPosition({static_cast<float>(place) * sprite->contentSize().width, 0});
            holder->addChild(sprite);
        }
        Engine::Stage::get().runningScene()->addChild(holder);
        app.runFrame();
        holder->removeFromParent();
        app.runFrame();
    });
}

void largestPanorama(benchmark::State& state) {
    Comparison row(state, "largest panorama, open to first frame and back", "ms", 7);
    SteppedApp& app = SteppedApp::get();
    const SearchingFirst searching("largest", writeLargestPanorama);

    Navigator::navigateToUri(kLargest);
    app.runFrame();
    const std::size_t nodes = nodesUnder(*Engine::Stage::get().runningScene());
    if (clustersUnder(*Engine::Stage::get().runningScene()) != kCardClusters) {
        throw std::runtime_error("the largest panorama does not show whole in its first frame");
    }
    app.goHome();
    state.counters["nodes"] = static_cast<double>(nodes);
    for (auto _ : state) {
        row.addFigure(openAndBack(app, kLargest));
        app.goHome();
        row.addFloor(openAndBack(app, kShipped) + bareSprites(app, nodes));
        app.goHome();
    }
}
BENCHMARK(largestPanorama)->Iterations(9);

/// No address leads to a framework page, so the page is put on the piano's scene, as a caller would, and taken off.
void largestFrameworkPage(benchmark::State& state) {
    Comparison row(state, "largest framework page, built to first frame and gone", "ms", 15);
    SteppedApp& app = SteppedApp::get();
    const SearchingFirst searching("largest-page", writeLargestFrameworkPage);
    app.goHome();
    std::size_t nodes = 0;
    const auto showPage = [&](bool counting) {
        ZanuApp::Controls::PageController controller;
        controller.setPageId("Largest");
        if (!controller.initialize()) {
            throw std::runtime_error("the largest framework page does not open");
        }
        Engine::Stage::get().runningScene()->addChild(controller.node());
        app.runFrame();
        nodes = counting ? nodesUnder(*controller.node()) : nodes;
        controller.node()->removeFromParent();
        app.runFrame();
    };
    showPage(true);
    state.counters["nodes"] = static_cast<double>(nodes);
    for (auto _ : state) {
        row.addFigure(millisecondsFor([&] { showPage(false); }));
        row.addFloor(bareSprites(app, nodes));
    }
}
BENCHMARK(largestFrameworkPage)->Iterations(9);

}  // namespace
