#pragma once

#include <map>
#include <vector>

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

namespace ZanuApp::Controls {

/// The strip of keys. It owns the only touch listener, so that a finger gliding across it plays each key once. Of each
/// event only the first touch counts.
class PianoControl : public Engine::Node {
public:
    static PianoControl* create(Engine::Size size) { return Engine::makePooled<PianoControl>(size); }
    explicit PianoControl(Engine::Size size) { Node::setContentSize(size); }

    /// Adds a key, edge to edge after those that are there.
    void addChildToLeft(Node* key);
    /// `location` is in window points. Null when no key lies there.
    Node* getKeyAtTouchLocation(Engine::Vec2 location) const;

    void onEnter() override;
    void registerTouchHandlers();
    virtual void onTouchesBeganCustom(const Engine::Touches& touches, Engine::Event& event);
    virtual void onTouchesMovedCustom(const Engine::Touches& touches, Engine::Event& event);
    virtual void onTouchesEndedCustom(const Engine::Touches& touches, Engine::Event& event);

private:
    void onTouchesCancelled(const Engine::Touches& touches, Engine::Event& event);
    void releaseKeys(const Engine::Touches& touches, Engine::Event& event);

    std::vector<Node*> keys_;
    float takenWidth_ = 0;
    /// The key under each finger, by its id. With one for all, two resting fingers would replay their keys in turn.
    std::map<int, Node*> currentKeys_;
    /// Those of the last press.
    Engine::Touches storedTouches_;
    Engine::ListenerId listener_ = Engine::kNoListener;
};

}  // namespace ZanuApp::Controls
