/*
 * Keeps the scene tree: transforms, inherited colour, drawing order, running state and the tasks
 * of each node. A parent holds its children by counted pointers, while a child points back with a
 * plain one that is cleared when they part. Entering, exiting and clean-up pass from parent to
 * child and may run overrides that change the tree, so these walks go over a copy of the list and
 * check each child again. Actions and timers share one task list, where a timer is a task with a
 * key.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Actions.h"
#include "engine/actions/Scheduler.h"
#include "engine/input/EventDispatcher.h"

namespace Engine {
namespace {

// Shared by all nodes and only ever counts up, so no two insertions get the same number.
std::uint64_t lastArrival = 0;

}  // namespace

Node::Node() = default;

Node::~Node() {
    dropTasksAndListeners();
    for (const auto& child : children_) {
        // A child that others still hold lives on, and must not point to a destroyed parent.
        child->parent_ = nullptr;
    }
}

Affine Node::nodeToParent() const {
    Affine transform{scale_.x, 0, 0, scale_.y, 0, 0};
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        // Scales first, then turns. Positive angles go clockwise: at 90 degrees, (1, 0) goes to
        // (0, -1).
        transform = Affine{cosine, -sine, sine, cosine, 0, 0} * transform;
    }
    const Vec2 anchor{anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
    // Puts the anchor on the position. With size 100 by 50, a centred anchor, scale 2 and position
    // (200, 100), the corner is (200, 100) - (100, 50) = (100, 50). When the anchor is ignored it
    // is (150, 75), so that the corner would sit on the position at scale 1.
    const Vec2 corner = position_ + ((ignoresAnchor_ ? anchor : Vec2{}) - transform.apply(anchor));
    transform.tx = corner.x;
    transform.ty = corner.y;
    return transform;
}

Affine Node::nodeToWorld() const {
    return parent_ ? parent_->nodeToWorld() * nodeToParent() : nodeToParent();
}

Color4 Node::displayedColor() const {
    const Color4 own = withAlpha(color_, opacity_);
    if (!parent_ || !(parent_->cascadesColor_ || parent_->cascadesOpacity_)) {
        return own;
    }
    // The parent's colour already includes what it inherits itself. The climb ends at the first
    // parent that passes on neither colour nor opacity.
    const Color4 above = parent_->displayedColor();
    return tinted(
        own, withAlpha(parent_->cascadesColor_ ? above.rgb() : kWhite, parent_->cascadesOpacity_ ? above.a : kOpaque));
}

Node* Node::childByTag(int tag) const {
    // Looks at direct children only, and the first in drawing order wins.
    const auto found = std::ranges::find_if(children_, [&](const Node* child) { return child->tag_ == tag; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::childByName(const std::string& name) const {
    const auto found = std::ranges::find_if(children_, [&](const Node* child) { return child->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::addChild(Node* child) {
    if (child) {
        addChild(child, child->zOrder_);
    }
}

void Node::addChild(Node* child, int localZOrder) {
    if (child) {
        addChild(child, localZOrder, child->tag_);
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        return;
    }
    // Leaving the old parent may drop the last reference to the child.
    const Ptr<Node> held = child;
    // No clean-up, so actions, timers and listeners survive a move between parents.
    child->removeFromParent(false);
    child->zOrder_ = localZOrder;
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(held);
    if (running_) {
        child->onEnter();
    }
    // The child's own `onEnter` may have taken it out again, hence the check that it is running.
    if (transitionFinished_ && child->running_ && !child->transitionFinished_) {
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Ptr<Node> child) {
    child->arrival_ = ++lastArrival;
    // The fresh arrival number places the child behind its equals in the list, so it draws over
    // siblings of the same z.
    const auto place = std::ranges::upper_bound(children_, child->rank(), {}, [](const Node* n) { return n->rank(); });
    children_.insert(place, std::move(child));
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (!child || child->parent_ != this) {
        return;
    }
    // The child's exit or clean-up may let go of this node, which is still needed below.
    const Ptr<Node> self = this;
    const Ptr<Node> held = child;
    // Leaving the list first makes a second removal, from inside the child's exit or clean-up, do nothing.
    if (std::erase(children_, held) == 0) {
        return;
    }
    if (child->running_) {
        child->onExit();
    }
    if (cleanUp) {
        child->cleanup();
    }
    // The parent stays set during exit and clean-up, so overrides can still reach it. It is
    // cleared only if they have not added the child back here or elsewhere.
    if (child->parent_ == this && std::ranges::find(children_, held) == children_.end()) {
        child->parent_ = nullptr;
    }
}

void Node::removeAllChildren(bool cleanUp) {
    forEachChild([&](Node& child) { removeChild(&child, cleanUp); });
}

void Node::removeFromParent(bool cleanUp) {
    if (parent_) {
        parent_->removeChild(this, cleanUp);
    }
}

void Node::setLocalZOrder(int zOrder) {
    zOrder_ = zOrder;
    const Ptr<Node> self = this;
    // Goes in again with a new arrival number, so even an unchanged z brings the node in front of
    // its equals. Exit and enter do not run, and `self` keeps the node alive in between.
    if (parent_ && std::erase(parent_->children_, self) > 0) {
        parent_->insertChild(self);
    }
}

std::vector<Node::Rank> Node::ranksFromRoot() const {
    // A node itself draws at z 0, ahead of every child that arrived there.
    std::vector<Rank> ranks{{0, 0}};
    for (const Node* node = this; node->parent_; node = node->parent_) {
        ranks.push_back(node->rank());
    }
    std::ranges::reverse(ranks);
    return ranks;
}

bool Node::drawsBefore(const Node& other) const {
    // Compares the paths entry by entry. Beneath a parent with path [p, {0, 0}], a child at z -1
    // has [p, {-1, 5}, {0, 0}] and comes earlier, while one at z 0 has [p, {0, 7}, {0, 0}] and
    // comes later. The root's rank is left out, so both nodes must be in the same tree.
    return ranksFromRoot() < other.ranksFromRoot();
}

void Node::forEachChild(const std::function<void(Node&)>& step) {
    const Ptr<Node> self = this;
    // The copy keeps the children alive and the loop valid. Children removed meanwhile are
    // skipped, and ones added meanwhile are not visited.
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) {
            step(*child);
        }
    }
}

void Node::onEnter() {
    // Set before the walk, so `addChild` enters children that are added during it; the check below
    // keeps them from entering twice. The walk also stops entering children once this node itself
    // has exited.
    running_ = true;
    forEachChild([this](Node& child) {
        if (running_ && !child.running_) {
            child.onEnter();
        }
    });
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    forEachChild([](Node& child) {
        if (child.running_ && !child.transitionFinished_) {
            child.onEnterTransitionDidFinish();
        }
    });
}

void Node::onExit() {
    // Cleared first, so that a child added during the exit does not enter.
    running_ = false;
    transitionFinished_ = false;
    forEachChild([](Node& child) {
        if (child.running_) {
            child.onExit();
        }
    });
}

void Node::cleanup() {
    dropTasksAndListeners();
    forEachChild([](Node& child) { child.cleanup(); });
}

void Node::dropTasksAndListeners() {
    stopTasks([](const Task&) { return true; });
    EventDispatcher::get().removeListenersOf(this);
}

// Also sweeps out tasks that are stopped already, whatever `which` answers.
void Node::stopTasks(const std::function<bool(const Task&)>& which) {
    for (const auto& task : tasks_) {
        task->stopped = task->stopped || which(*task);
    }
    // Letting a task go can destroy this node, if its callback held the last reference; so that comes last.
    const auto held = tasks_;
    std::erase_if(tasks_, [](const auto& task) { return task->stopped; });
}

void Node::runAction(ActionPtr action, int tag) {
    if (action) {
        action->start(*this);
        tasks_.push_back(Scheduler::get().add(*this, std::move(action), [this] { stopTasks(&Task::stopped); }));
        tasks_.back()->tag = tag;
    }
}

void Node::stopAllActions() {
    // Timers carry a key and are passed over, so they keep running.
    stopTasks([](const Task& task) { return !task.timerKey; });
}

void Node::stopActionsByTag(int tag) {
    stopTasks([tag](const Task& task) { return !task.timerKey && task.tag == tag; });
}

int Node::runningActionCount() const {
    return static_cast<int>(std::ranges::count_if(tasks_, [](const auto& task) { return !task->timerKey; }));
}

void Node::schedule(const std::string& key, float interval, std::function<void(float)> callback) {
    // A key names one timer for each node, so scheduling it again replaces the old one.
    unschedule(key);
    runAction(Actions::every(interval, std::move(callback)));
    // `runAction` has just put the timer last. Until it has its key it counts as an action.
    tasks_.back()->timerKey = key;
}

void Node::unschedule(const std::string& key) {
    stopTasks([&](const Task& task) { return task.timerKey == key; });
}

bool Node::isClippedAt(Vec2 world) const {
    // Asks the ancestors only: a node that clips its children does not clip itself.
    return parent_ &&
           ((parent_->clipsChildren() && !parent_->containsWorldPoint(world)) || parent_->isClippedAt(world));
}

void Node::visit(Renderer& renderer, const Affine& parentTransform) {
    if (!visible_) {
        return;
    }
    const Affine transform = parentTransform * nodeToParent();
    std::size_t next = 0;
    // Children are sorted by z, so those below 0 come first and are drawn beneath the node, the
    // rest over it. `drawsBefore` relies on the same order.
    for (; next < children_.size() && children_[next]->zOrder_ < 0; ++next) {
        children_[next]->visit(renderer, transform);
    }
    draw(renderer, transform);
    for (; next < children_.size(); ++next) {
        children_[next]->visit(renderer, transform);
    }
}

}  // namespace Engine
