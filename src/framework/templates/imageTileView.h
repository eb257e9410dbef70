#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace ZanuApp::Schema {

struct imageTileSchema {
    std::string image;
    std::string title;
    std::string extra;
};

}  // namespace ZanuApp::Schema

namespace ZanuApp::Controls {

/// A picture with its title on a translucent band along the bottom.
class imageTileView {
public:
    bool render(const Schema::imageTileSchema& schema);

    /// Null before `render`.
    Engine::Sprite* sprite() const { return sprite_; }

private:
    Engine::Ptr<Engine::Sprite> sprite_;
};

}  // namespace ZanuApp::Controls
