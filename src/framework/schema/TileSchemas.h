#pragma once

#include <string>
#include <vector>

namespace ZanuApp::Schema {

/// What a template is filled from. Each template has a record of its own kind.
struct TemplateSchema {
    virtual ~TemplateSchema() = default;
};

/// What every tile has.
struct TileTemplateSchema : TemplateSchema {
    std::string type;
    std::string image;
    std::string title;            // a string id, except on a chart
    std::string backgroundColor;  // "RRGGBB"
    std::string clicktarget;      // an address, or a sound key
};

struct LargeImgTileTemplateSchema : TileTemplateSchema {
    // Only a tile that places itself reads these.
    int x = 0;
    int y = 0;
};

struct HomePageModuletileSchema : TileTemplateSchema {
    std::string playimage;
    std::string playtarget;
    std::string rewardimage;
    std::string rewardtarget;
    std::string rateusimage;
    std::string rateustarget;
};

/// Its `type` holds the item's name, and its `image` stays empty.
struct SmallTileTemplateV2Schema : TileTemplateSchema {
    std::string tileImage;
    std::string tileType;
    std::string titleImg;
    bool locked = false;
    bool rateuslocked = false;
};

struct AdTile300x250TemplateSchema : TileTemplateSchema {
    std::string name;
};

struct NumberChartTemplateSchema : TileTemplateSchema {
    std::string number;
    std::string alpha;  // the number as a word
    std::string color;
};

struct NumbersBigObjectSubItemTemplateSchema : TileTemplateSchema {
    int posX = 0;
    int posY = 0;
};

struct NumbersBigObjectTemplateSchema : TileTemplateSchema {
    int number = 0;
    std::vector<NumbersBigObjectSubItemTemplateSchema> subItems;
};

struct AlphabetBigObjectTemplateSchema : TileTemplateSchema {
    std::string imageAudio;
    std::string letter;
    std::string letterAudio;
    std::string word;
    std::string wordAudio;
};

/// One cluster of a panel.
struct ClusterEntrySchema : TemplateSchema {
    std::string color;
    std::string path;  // of the cluster's file
};

}  // namespace ZanuApp::Schema
