#pragma once

#include "framework/blocks/ViewBlock.h"

namespace ZanuApp::Controls {

/// The transparent root of a page, with the title of a `PageDataSchema` at its top left.
class PageView : public ViewBlock {
public:
    Node* render(const Storage::AnyObject& data) override;
};

}  // namespace ZanuApp::Controls
