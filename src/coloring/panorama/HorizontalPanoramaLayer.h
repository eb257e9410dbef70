#pragma once

#include <memory>
#include <string>
#include <vector>

#include "coloring/panorama/PanoramaBaseLayer.h"
#include "coloring/panorama/PanoramaMetaInfo.h"
#include "coloring/panorama/clusters/GridControl.h"
#include "ui/sprites/TilePictures.h"

namespace ZanuApp::Common {

/// One row of clusters, between bands that are kept free for a page's header and footer. It is built on entry, and
/// opens where a finger last touched it. A panorama file that cannot be read gives an empty row.
class HorizontalPanoramaLayer : public PanoramaBaseLayer {
public:
    /// The position is remembered under `panoramaId`.
    HorizontalPanoramaLayer(std::string panoramaId, std::string panoramaJsonPath);

    void onEnter() override;
    void onTouchesBegan(const Engine::Touches& touches, Engine::Event& event) override;
    void onPanoramaMoved(const Engine::Touches& touches, Engine::Event& event) override;

    void getPanoramaMetaData() override;
    void addChromeElements() override {}
    void createClusterNodesFromMetaData() override;
    void addClusterNodesToParallexNode() override;
    /// The row alone, without the bands and the gap after the last cluster.
    Engine::Size getPanoramaSize() override;
    /// The pictures that the tiles took, heroes, frames and parts among them.
    const Controls::TilePictures& tilePictures() const { return tilePictures_; }

protected:
    Limits limits() const override;

    const std::string& panoramaId() const { return panoramaId_; }
    /// The `imgUri` of every tile.
    const std::vector<std::string>& tileImagePaths() const { return tileImagePaths_; }

private:
    void savePosition() const;
    void restorePosition();

    std::string panoramaId_;
    std::string panoramaJsonPath_;
    std::shared_ptr<PanoramaMetaInfo> panoramaMetaInfo_;
    TileList clusterNodes_;
    std::vector<std::string> tileImagePaths_;
    Controls::TilePictures tilePictures_;
    Engine::Size laidOutSize_;
};

}  // namespace ZanuApp::Common
