/*
 * Turns the entries of a short cluster file into small tiles and hands them to `makeCluster` as
 * one block of home tiles with an empty title. The entry's name goes into `type`, as it does in
 * `readSmallTile`.
 */
#include "framework/models/ClusterModelBaseV2.h"

#include "core/data/CSJsonDictionary.h"
#include "framework/schema/TemplateNames.h"
#include "framework/schema/ViewBlockKinds.h"

namespace ZanuApp::Controls {

using Services::CSJsonDictionary;

std::shared_ptr<Schema::ClusterDataSchema> ClusterModelBaseV2::processClusterDataSchema(const CSJsonDictionary& json) {
    Schema::Items items;
    std::size_t leftOut = 0;
    for (const CSJsonDictionary& category : json.getArrayItems("catagories")) {
        // Entries past the limit are counted, not read: 70 entries give 64 tiles and a `leftOut`
        // of 6.
        if (items.size() == Schema::ClusterDataSchema::kMostItems) {
            ++leftOut;
            continue;
        }
        const auto tile = std::make_shared<Schema::SmallTileTemplateV2Schema>();
        tile->type = category.getItemStringValue("name");
        tile->tileImage = category.getItemStringValue("imagePath");
        items.push_back(Schema::makeItem(Schema::TemplateNames::kSmallTile, tile));
    }
    return makeCluster("", Schema::ViewBlockKinds::kHomeTiles, std::move(items), leftOut);
}

}  // namespace ZanuApp::Controls
