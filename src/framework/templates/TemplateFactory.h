#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/schema/PageSchemas.h"

/// Turns the items of a list into the nodes that show them. Every node is placed by its bottom left corner, and a
/// picture that cannot be loaded is left out of it.
namespace ZanuApp::Controls::TemplateFactory {

/// Null for a template that has no builder.
Engine::Node* Load(const Schema::Item& item);
/// A name alone gives no node.
Engine::Node* Load(const std::string& name);
/// The nodes of those items that give one, in order.
std::vector<Engine::Node*> loadAll(const Schema::Items& items);

// Picture tiles

Engine::Node* Load_LargeImgTileTemplate(const Schema::Item& item);
Engine::Node* Load_SmallTileTemplateV2(const Schema::Item& item);
Engine::Node* Load_HomePageModuletileV2(const Schema::Item& item);
Engine::Node* Load_MoreButtonTileTemplateV5(const Schema::Item& item);
/// The only tile that places itself.
Engine::Node* Load_AbsolutePositionTemplate(const Schema::Item& item);

/// A bar of the size's width, as high as its text needs.
Engine::Node* getTitle(const std::string& text, Engine::Size size);
/// Adds a strip that reads from the bottom up to the left edge of the sprite's parent.
void Add_Vertical_Title(Engine::Node* sprite, const std::string& titleId, float ignored);

// Charts

Engine::Node* Load_WideHeaderTemplate(const Schema::Item& item);
Engine::Node* Load_GenericChartTemplate(const Schema::Item& item);
Engine::Node* Load_AlphabetChartTemplate(const Schema::Item& item);
Engine::Node* Load_NumberChartTemplate(const Schema::Item& item);

// Cards, on which only the parts answer a tap

Engine::Node* Load_NumbersBigObjectTemplate(const Schema::Item& item);
Engine::Node* Load_AlphabetBigObjectTemplate(const Schema::Item& item);

// The rest

/// An empty layer of window size.
Engine::Node* Load_AdTile300x250Template(const Schema::Item& item);
/// A box around the whole cluster that the item's `ClusterEntrySchema` names.
Engine::Node* Load_ClusterWrapperTemplate(const Schema::Item& item);
/// The same for a file in the short form.
Engine::Node* Load_ClusterWrapperTemplateV2(const Schema::Item& item);

}  // namespace ZanuApp::Controls::TemplateFactory
