#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/input/Listeners.h"

namespace Engine {

class Node;

/// Delivers touches, keys and custom events. Listeners may be added, removed and sent events from inside a dispatch.
class EventDispatcher {
public:
    using Listener = std::variant<TouchListener, AllTouchesListener, KeyListener, CustomListener>;

    static EventDispatcher& get();

    /// Served at its node's place in the scene, topmost first, while the node runs. It goes with the node's clean-up.
    ListenerId add(Listener listener, Node* node);
    /// Served lowest number first, with all nodes standing at 0. It stays until it is removed.
    ListenerId addWithPriority(Listener listener, int priority);

    void remove(ListenerId id);
    void removeListenersOf(const Node* node);
    /// Paused listeners hear nothing but the rest of the touches that they have claimed. The node's children go on.
    void setListenersPaused(const Node* node, bool paused);

    /// `location` is in window points. A phase of a finger that is not down is ignored.
    void dispatchTouch(TouchPhase phase, int fingerId, Vec2 location);
    void cancelAllTouches();
    /// Leaves a touch to one of the listeners that claimed it. It is cancelled for everyone else.
    void takeOverTouch(int fingerId, ListenerId winner);
    void dispatchKey(Key key, bool pressed);
    void dispatchCustomEvent(const std::string& name);

    /// Switching input off cancels every touch, and drops touches and keys until it is back on.
    void setInputEnabled(bool enabled);

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        Node* node;
        int priority;
        bool removed = false;
        bool paused = false;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    struct Finger {
        Touch touch;
        Entries claimants;
        bool swallowed = false;
        bool lifted = false;
    };

    ListenerId insert(Listener listener, Node* node, int priority);
    void removeAll(const std::vector<ListenerId>& ids);
    template <class Kind>
    Entries inServingOrder() const;
    template <class Kind, class Call>
    void serve(Entries entries, Event& event, Call call);
    void offerToOneByOne(Finger& finger);
    void deliver(TouchPhase phase, Finger& finger);

    // By id, which is the order of arrival. Every node that goes asks for its listeners to go too, and a page may have
    // tens of thousands of nodes and listeners, so neither lookup may go through all of them.
    std::map<ListenerId, std::shared_ptr<Entry>> entries_;
    std::unordered_map<const Node*, std::vector<ListenerId>> idsOfNode_;
    std::map<int, std::shared_ptr<Finger>> fingers_;
    std::uint64_t lastId_ = 0;
    bool inputEnabled_ = true;
};

}  // namespace Engine
