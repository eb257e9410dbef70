#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "framework/schema/TileSchemas.h"

/// The records that page and cluster files are read into.
namespace Engine {
class Node;
}

namespace ZanuApp::Schema {

using Attributes = std::map<std::string, std::string>;

/// One item of a list, which `TemplateFactory` turns into a tile. Its list and its tiles share it.
struct IUIComponentData {
    std::string templateName;
    std::shared_ptr<const TemplateSchema> schema;
    Attributes attributes;

    // Kept by `TableViewLayer`. The node shares this item in turn, so whoever sets it must also clear it.
    Engine::Ptr<Engine::Node> cachedNode;
    int cachedHeight = 0;
    int cachedWidth = 0;

    /// The template's record; a blank one when there is none of that kind.
    template <class Record>
    const Record& record() const {
        static const Record blank;
        const auto* const own = dynamic_cast<const Record*>(schema.get());
        return own ? *own : blank;
    }
};

using Item = std::shared_ptr<IUIComponentData>;
using Items = std::vector<Item>;

inline Item makeItem(std::string_view templateName, std::shared_ptr<const TemplateSchema> schema) {
    return std::make_shared<IUIComponentData>(
        IUIComponentData{.templateName = std::string(templateName), .schema = std::move(schema)});
}

struct ListViewData {
    /// The attribute that names the style class of the list's frame.
    static constexpr const char* kLayout = "layout";

    Items items;
    Attributes attributes;
};

struct AbsolutePositionViewBlockSchema {
    Items items;
};

struct ViewBlockDataSchema {
    std::string type;  // see `ViewBlockKinds`
    std::shared_ptr<ListViewData> data;
    Attributes attributes;
};

/// What a cluster file holds.
struct ClusterDataSchema {
    /// Items past this many are left out, so that no file can hold up its page.
    static constexpr std::size_t kMostItems = 64;

    std::string title;
    std::vector<ViewBlockDataSchema> viewBlocks;
};

struct PanelDataSchema {
    /// The clusters of the largest size that a page shows whole.
    static constexpr std::size_t kMostWholeClusters = 16;
    /// The tiles that the clusters of one page may hold between them, so that no file can hold up the page. A cluster
    /// counts one for itself and one for each of its items, and the clusters past the first that does not fit are
    /// left out. That leaves room for 16 clusters of the most, and so for every page of at most 16 clusters, or 65 of
    /// 15 items.
    static constexpr std::size_t kMostTiles = kMostWholeClusters * (1 + ClusterDataSchema::kMostItems);

    std::vector<ClusterEntrySchema> clusters;
};

struct PageDataSchema {
    std::string title;  // a string id
    std::shared_ptr<PanelDataSchema> panel;
};

struct RhymePageSchema {
    std::string music;
    std::string picture;
};

}  // namespace ZanuApp::Schema
