#pragma once

#include "framework/blocks/ViewBlock.h"
#include "framework/schema/PageSchemas.h"

namespace ZanuApp::Controls {

/// Stacks tiles from the top down, column after column. The tile that fills a column stays in it, even if it hangs out
/// below.
class GridViewBlock : public ViewBlock {
public:
    Node* render(const Storage::AnyObject& data) override;
    Node* render(const Schema::ListViewData& list);
};

}  // namespace ZanuApp::Controls
