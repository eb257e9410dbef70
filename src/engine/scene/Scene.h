#pragma once

#include "engine/scene/Layer.h"

namespace Engine {

/// The root of what is on screen. The `Stage` runs one at a time.
class Scene : public Layer {
public:
    static Scene* create() { return makePooled<Scene>(); }
};

}  // namespace Engine
