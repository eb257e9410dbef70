#pragma once

namespace ZanuApp::Common {

/// Marks a node that has touches handed to it by its parent.
class IInteractiveNode {
public:
    virtual ~IInteractiveNode() = default;
};

}  // namespace ZanuApp::Common
