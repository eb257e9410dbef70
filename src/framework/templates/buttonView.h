#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace ZanuApp::Schema {

struct buttonSchema {
    std::string title;
    std::string clicktarget;
};

}  // namespace ZanuApp::Schema

namespace ZanuApp::Controls {

/// The plain white face of a button, whatever its record says.
class buttonView {
public:
    bool render(const Schema::buttonSchema& /*schema*/) {
        node_ = Engine::Sprite::create(kSize);
        return true;
    }

    /// Null before `render`.
    Engine::Node* node() const { return node_; }

private:
    static constexpr Engine::Size kSize{43, 30};

    Engine::Ptr<Engine::Node> node_;
};

}  // namespace ZanuApp::Controls
