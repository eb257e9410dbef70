#pragma once

#include "framework/blocks/ViewBlock.h"

namespace ZanuApp::Controls {

/// Shows a `ClusterDataSchema`, with a block of the right kind for each of its view blocks. It is as large as those
/// together. The two kinds of tile list come from the page factory, and are left out unless that makes them.
class ClusterViewBlock : public ViewBlock {
public:
    Node* render(const Storage::AnyObject& data) override;
};

}  // namespace ZanuApp::Controls
