#pragma once

#include "core/storage/AnyObject.h"

namespace Engine {
class Node;
}

namespace ZanuApp::Controls {

/// Turns a record into nodes.
class IViewBlock {
public:
    virtual ~IViewBlock() = default;

    /// Answers the node to show. A record of another kind than the block's own counts as none.
    virtual Engine::Node* render(const Storage::AnyObject& /*data*/) { return nullptr; }
};

}  // namespace ZanuApp::Controls
