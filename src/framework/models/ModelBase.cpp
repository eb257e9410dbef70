/*
 * Flattens the view blocks of a cluster file into a single list, and sends queries to the
 * `DataController` with the reader that is to parse the file. Both cluster formats end in
 * `makeCluster`, which wraps the items in one block and gives the list the style class that
 * `CssClassFactory::frameOf` looks up.
 */
#include "framework/models/ModelBase.h"

#include "core/data/DataController.h"
#include "core/util/Lists.h"
#include "framework/models/ItemReader.h"
#include "framework/schema/ViewBlockKinds.h"
#include "framework/style/StyleClasses.h"

namespace ZanuApp::Controls {

using Schema::ClusterDataSchema;
using Schema::ListViewData;
using Services::CSJsonDictionary;

std::shared_ptr<ClusterDataSchema> ModelBase::processClusterDataSchema(const CSJsonDictionary& json) {
    std::string lastType;
    Schema::Items items;
    std::size_t leftOut = 0;
    for (const CSJsonDictionary& block : json.getArrayItems("viewBlocks")) {
        // Taken even from a block without items. With no blocks it stays empty, which `kindOf`
        // turns into the grid.
        lastType = block.getItemStringValue("type");
        for (const CSJsonDictionary& element : block.getArrayItems("data")) {
            // Past the limit, elements are counted unread, so ones that `readItem` would refuse
            // count as well; before it, those are dropped without a count.
            if (items.size() == ClusterDataSchema::kMostItems) {
                ++leftOut;
            } else if (Schema::Item item = readItem(element)) {
                items.push_back(std::move(item));
            }
        }
    }
    return makeCluster(json.getItemStringValue("title"), Schema::ViewBlockKinds::kindOf(lastType), std::move(items),
                       leftOut);
}

Storage::AnyObject ModelBase::request(Services::Query query, Services::Reader reader) {
    query.parser = std::move(reader);
    const auto response = Services::DataController::getInstance()->RequestV2(query);
    return response ? response->data : Storage::AnyObject();
}

std::shared_ptr<ClusterDataSchema> ModelBase::makeCluster(std::string title, std::string_view kind, Schema::Items items,
                                                          std::size_t leftOut) {
    // The total must be worked out here, before `items` is moved into the list.
    if (leftOut > 0) {
        Utilities::logLeftOut("A cluster", items.size() + leftOut, "items", items.size());
    }
    const auto list = std::make_shared<ListViewData>();
    list->items = std::move(items);
    list->attributes[ListViewData::kLayout] = StyleClasses::kList;

    auto cluster = std::make_shared<ClusterDataSchema>();
    cluster->title = std::move(title);
    cluster->viewBlocks.push_back({.type = std::string(kind), .data = list});
    return cluster;
}

}  // namespace ZanuApp::Controls
