#pragma once

#include "framework/blocks/ViewBlock.h"

namespace ZanuApp::Controls {

/// The clusters of a `PanelDataSchema`, side by side in a table that scrolls.
class PanelView : public ViewBlock {
public:
    Node* render(const Storage::AnyObject& data) override;

protected:
    /// `layout` is the style class of the table's frame.
    void addClusters(const Storage::AnyObject& data, const char* layout, IViewBlock& listBlock);
};

}  // namespace ZanuApp::Controls
