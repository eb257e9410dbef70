#pragma once

#include "framework/blocks/ViewBlock.h"
#include "framework/schema/PageSchemas.h"

namespace ZanuApp::Controls {

/// A white sheet of the screen's size, with each tile where it placed itself.
class AbsolutePositionViewBlock : public ViewBlock {
public:
    Node* render(const Storage::AnyObject& data) override;
    Node* render(const Schema::AbsolutePositionViewBlockSchema& block);
};

}  // namespace ZanuApp::Controls
