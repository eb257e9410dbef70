#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

namespace Engine {

/// A node of window size, placed by its bottom left corner, that can hear all touches and keys by overriding.
class Layer : public Node {
public:
    static Layer* create() { return makePooled<Layer>(); }
    Layer();

    void setTouchEnabled(bool enabled);
    virtual void onTouchesBegan(const Touches& /*touches*/, Event& /*event*/) {}
    virtual void onTouchesMoved(const Touches& /*touches*/, Event& /*event*/) {}
    virtual void onTouchesEnded(const Touches& /*touches*/, Event& /*event*/) {}
    virtual void onTouchesCancelled(const Touches& /*touches*/, Event& /*event*/) {}

    void setKeyboardEnabled(bool enabled);
    virtual void onKeyReleased(Key /*key*/, Event& /*event*/) {}

private:
    ListenerId touchListener_ = kNoListener;
    ListenerId keyListener_ = kNoListener;
};

}  // namespace Engine
