/*
 * Keeps listeners by id and calls the ones that match a touch, key or custom event. A dispatch of
 * a new event takes a sorted snapshot of shared entries from inServingOrder, and serve walks it,
 * passing over entries that were removed or whose node stopped running in the meantime. A finger
 * that goes down gets a shared record, which gathers its claimants during Began; later phases go
 * to those claimants, then to the all-touches listeners unless the touch was swallowed. The record
 * leaves fingers_ before its last phase is delivered, so handlers may dispatch or cancel touches
 * themselves.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

bool isLast(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

// Callers must deal with Began themselves, since here it would fall through to onCancelled.
template <class Kind>
const auto& laterHandler(const Kind& listener, TouchPhase phase) {
    return phase == TouchPhase::Moved ? listener.onMoved
                                      : (phase == TouchPhase::Ended ? listener.onEnded : listener.onCancelled);
}

template <class Handler, class... Args>
void callIfSet(const Handler& handler, Args&&... args) {
    if (handler) {
        handler(std::forward<Args>(args)...);
    }
}

}  // namespace

EventDispatcher& EventDispatcher::get() {
    static Immortal<EventDispatcher> dispatcher;
    return *dispatcher;
}

ListenerId EventDispatcher::add(Listener listener, Node* node) {
    return insert(std::move(listener), node, 0);
}

ListenerId EventDispatcher::addWithPriority(Listener listener, int priority) {
    return insert(std::move(listener), nullptr, priority);
}

ListenerId EventDispatcher::insert(Listener listener, Node* node, int priority) {
    // Counting up before use makes the first id 1, so 0 stays free for kNoListener.
    const ListenerId id{++lastId_};
    entries_.emplace(id, std::make_shared<Entry>(Entry{id, std::move(listener), node, priority}));
    if (node) {
        idsOfNode_[node].push_back(id);
    }
    return id;
}

void EventDispatcher::remove(ListenerId id) {
    const auto found = entries_.find(id);
    if (found == entries_.end()) {
        return;
    }
    if (const Node* const node = found->second->node) {
        if (const auto own = idsOfNode_.find(node);
            own != idsOfNode_.end() && std::erase(own->second, id) > 0 && own->second.empty()) {
            idsOfNode_.erase(own);
        }
    }
    removeAll({id});
}

void EventDispatcher::removeListenersOf(const Node* node) {
    const auto own = idsOfNode_.find(node);
    if (own == idsOfNode_.end()) {
        return;
    }
    // Taken out of the map first, because destroying a listener in removeAll may call back into
    // this class and change idsOfNode_.
    const std::vector<ListenerId> ids = std::move(own->second);
    idsOfNode_.erase(own);
    removeAll(ids);
}

void EventDispatcher::setListenersPaused(const Node* node, bool paused) {
    if (const auto own = idsOfNode_.find(node); own != idsOfNode_.end()) {
        for (const ListenerId id : own->second) {
            // The lookup cannot fail: an id leaves idsOfNode_ before its entry leaves entries_.
            entries_.at(id)->paused = paused;
        }
    }
}

void EventDispatcher::removeAll(const std::vector<ListenerId>& ids) {
    // What a listener has captured may remove listeners as it goes, so it is let go after the list is whole again.
    Entries leaving;
    for (const ListenerId id : ids) {
        if (auto found = entries_.find(id); found != entries_.end()) {
            // Snapshots of dispatches under way share this entry, and the flag is what makes serve
            // pass over it.
            found->second->removed = true;
            leaving.push_back(std::move(found->second));
            entries_.erase(found);
        }
    }
}

template <class Kind>
EventDispatcher::Entries EventDispatcher::inServingOrder() const {
    Entries entries;
    for (const auto& [id, entry] : entries_) {
        if (std::holds_alternative<Kind>(entry->listener) && !entry->paused &&
            (!entry->node || entry->node->isRunning())) {
            entries.push_back(entry);
        }
    }
    // Entries come in id order, and the stable sort keeps that order for ties. At one priority,
    // listeners with a node go ahead of those without, and a node drawn later goes first.
    // Priorities 5, 0 without a node, 0 with a node and -1 are served as -1, 0 with a node, 0
    // without, 5.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& first, const auto& second) {
        if (first->priority != second->priority) {
            return first->priority < second->priority;
        }
        return first->node && (!second->node || second->node->drawsBefore(*first->node));
    });
    return entries;
}

template <class Kind, class Call>
void EventDispatcher::serve(Entries entries, Event& event, Call call) {
    for (auto& place : entries) {
        // Keeps the entry alive while its own handler removes it, and lets go of it before the
        // next one is served.
        const auto entry = std::move(place);
        if (event.isStopped()) {
            return;
        }
        // The paused flag is not looked at here, so a claimant that is paused halfway still hears
        // its touch to the end.
        if (!entry->removed && (!entry->node || entry->node->isRunning())) {
            const Ptr<Node> held = entry->node;
            call(std::get<Kind>(entry->listener), entry);
        }
    }
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int fingerId, Vec2 location) {
    if (phase == TouchPhase::Began) {
        // A second Began without an end in between first cancels the old touch where it last was,
        // so its claimants get a last phase.
        if (const auto stale = fingers_.find(fingerId); stale != fingers_.end()) {
            dispatchTouch(TouchPhase::Cancelled, fingerId, stale->second->touch.location);
        }
        // With input off no record is made, so the lookup below finds nothing and the touch is
        // dropped, later phases included.
        if (inputEnabled_) {
            fingers_[fingerId] = std::make_shared<Finger>(Finger{{fingerId, location, location, location}});
        }
    }
    const auto found = fingers_.find(fingerId);
    if (found == fingers_.end()) {
        return;
    }
    const auto finger = found->second;
    // A finger at (10, 10) that moves to (14, 10) gets previousLocation (10, 10), and so a delta
    // of (4, 0).
    finger->touch.previousLocation = std::exchange(finger->touch.location, location);
    if (isLast(phase)) {
        finger->lifted = true;
        // Erased before delivery, so a handler that cancels all touches does not end this one
        // twice. The shared pointer above keeps the record alive.
        fingers_.erase(found);
    }
    deliver(phase, *finger);
}

void EventDispatcher::offerToOneByOne(Finger& finger) {
    Event offer;
    serve<TouchListener>(inServingOrder<TouchListener>(), offer, [&](const auto& listener, const auto& entry) {
        const bool clipped = entry->node && entry->node->isClippedAt(finger.touch.location);
        if (finger.lifted || clipped || !listener.onBegan || !listener.onBegan(finger.touch)) {
            return;
        }
        // Listed only once onBegan has agreed, so a cancel from inside that call misses this
        // claimant, and the check below tells it directly.
        finger.claimants.push_back(entry);
        if (listener.swallows) {
            finger.swallowed = true;
            offer.stop();
        }
        // A touch that ended before the claim was made would leave its claimant pressed for good.
        if (finger.lifted && !entry->removed) {
            callIfSet(listener.onCancelled, finger.touch);
        }
    });
}

void EventDispatcher::deliver(TouchPhase phase, Finger& finger) {
    // A copy, so that a nested dispatch that moves the finger does not change what the remaining
    // listeners of this phase are told.
    const Touches touches{finger.touch};
    Event event;
    // A listener may cancel the touch, as opening a dialog does, and nothing must follow a touch's last phase.
    const auto isOvertaken = [&] { return finger.lifted && !isLast(phase); };
    if (phase == TouchPhase::Began) {
        offerToOneByOne(finger);
    } else {
        // serve walks a copy of the claimants, while the search looks in the live list, which
        // takeOverTouch may have cut down.
        serve<TouchListener>(finger.claimants, event, [&](const auto& listener, const auto& entry) {
            // An earlier claimant may just have taken the touch over.
            if (!isOvertaken() && std::ranges::find(finger.claimants, entry) != finger.claimants.end()) {
                callIfSet(laterHandler(listener, phase), touches.front());
            }
        });
    }
    // Read after the one-by-one listeners, so a claim made in this very Began can already hide it.
    // A claim without swallowing hides nothing.
    if (!finger.swallowed) {
        serve<AllTouchesListener>(inServingOrder<AllTouchesListener>(), event, [&](const auto& listener, const auto&) {
            if (!isOvertaken()) {
                callIfSet(phase == TouchPhase::Began ? listener.onBegan : laterHandler(listener, phase), touches,
                          event);
            }
        });
    }
}

void EventDispatcher::cancelAllTouches() {
    // Starts again from the first finger each round, since handlers may change the map. Each
    // dispatch erases its finger, which moves the loop on.
    while (!fingers_.empty()) {
        const Touch touch = fingers_.begin()->second->touch;
        dispatchTouch(TouchPhase::Cancelled, touch.id, touch.location);
    }
}

void EventDispatcher::takeOverTouch(int fingerId, ListenerId winner) {
    const auto found = fingers_.find(fingerId);
    if (found == fingers_.end()) {
        return;
    }
    // With claimants 3, 5 and 8 and winner 5, the copy keeps 3 and 8 to be cancelled, and the
    // record keeps 5. The copy also keeps the old swallowed flag, so all-touches listeners hear
    // the cancel only if they were hearing the touch. The record is changed before delivery, so a
    // walk already under way skips the losers.
    Finger losers = *found->second;
    std::erase_if(losers.claimants, [winner](const auto& entry) { return entry->id == winner; });
    std::erase_if(found->second->claimants, [winner](const auto& entry) { return entry->id != winner; });
    found->second->swallowed = true;
    deliver(TouchPhase::Cancelled, losers);
}

void EventDispatcher::dispatchKey(Key key, bool pressed) {
    if (!inputEnabled_) {
        return;
    }
    Event event;
    serve<KeyListener>(inServingOrder<KeyListener>(), event, [&](const auto& listener, const auto&) {
        callIfSet(pressed ? listener.onPressed : listener.onReleased, key, event);
    });
}

// Not held back by inputEnabled_, unlike touches and keys. Handlers are not given the event, so
// none can stop it.
void EventDispatcher::dispatchCustomEvent(const std::string& name) {
    Event event;
    serve<CustomListener>(inServingOrder<CustomListener>(), event, [&](const auto& listener, const auto&) {
        if (listener.name == name) {
            callIfSet(listener.onEvent);
        }
    });
}

void EventDispatcher::setInputEnabled(bool enabled) {
    // Set before cancelling, so a Began sent from a cancel handler adds no finger and the loop can
    // end.
    inputEnabled_ = enabled;
    if (!enabled) {
        cancelAllTouches();
    }
}

}  // namespace Engine
