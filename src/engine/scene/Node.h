#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace Engine {

class Renderer;
struct Task;

/// Whatever the app keeps in a node's data slot.
struct NodeData {
    virtual ~NodeData() = default;
};

/// A place in the scene graph: a box with a transform, a colour, children, and actions and timers of its own.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return makePooled<Node>(); }
    Node();
    ~Node() override;

    // Place

    Vec2 position() const { return position_; }
    virtual void setPosition(Vec2 position) { position_ = position; }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }

    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }

    /// The point that the position names and that scale and rotation keep still, as a share of the content size.
    Vec2 anchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(Vec2 anchor) { anchorPoint_ = anchor; }
    /// While this is set, the position names the bottom left corner.
    void setIgnoreAnchorForPosition(bool ignore) { ignoresAnchor_ = ignore; }

    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }

    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Affine nodeToParent() const;
    Affine nodeToWorld() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorld().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return nodeToWorld().applyInverse(world); }

    /// The content rectangle in the node's own space, in its parent's, and in the window's.
    Rect localBox() const { return {{}, contentSize_}; }
    Rect boundingBox() const { return nodeToParent().apply(localBox()); }
    Rect worldBox() const { return nodeToWorld().apply(localBox()); }
    bool containsWorldPoint(Vec2 world) const { return localBox().contains(convertToNodeSpace(world)); }

    // Look

    /// A hidden node hides its children too, but its listeners still hear touches.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisibleInTree() const { return visible_ && (!parent_ || parent_->isVisibleInTree()); }

    Color3 color() const { return color_; }
    virtual void setColor(Color3 color) { color_ = color; }
    std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    void setCascadeColorEnabled(bool enabled) { cascadesColor_ = enabled; }
    void setCascadeOpacityEnabled(bool enabled) { cascadesOpacity_ = enabled; }
    /// Colour and opacity as drawn, with what cascades from above.
    Color4 displayedColor() const;

    // Identity

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// The data slot's content, or null when it is empty or holds another type.
    template <class T>
    T* data() const {
        return dynamic_cast<T*>(data_.get());
    }
    void setData(std::unique_ptr<NodeData> data) { data_ = std::move(data); }

    // Tree

    Node* parent() const { return parent_; }
    /// In drawing order. Copy the list before a loop that adds, removes or reorders children.
    const std::vector<Ptr<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;
    Node* childByName(const std::string& name) const;

    /// A null child is ignored, so that an image that failed to load is simply left out.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    /// Without clean-up the child keeps its actions, timers and listeners for when it runs again.
    void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag) { removeChild(childByTag(tag)); }
    void removeAllChildren(bool cleanUp = true);
    /// This destroys the node unless something else holds it.
    void removeFromParent(bool cleanUp = true);

    int localZOrder() const { return zOrder_; }
    /// Counts as a new arrival: the node goes above its siblings of the same z.
    void setLocalZOrder(int zOrder);
    bool drawsBefore(const Node& other) const;

    // Life. An override calls its base.

    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    /// Drops the actions, timers and listeners of the node and of all below it.
    virtual void cleanup();

    // Actions and timers. They wait while the node is not running.

    void runAction(ActionPtr action, int tag = kNoTag);
    void stopAllActions();
    void stopActionsByTag(int tag);
    int runningActionCount() const;

    /// Calls `callback` with the seconds since its last call, every `interval` seconds or, for 0, every frame.
    /// It replaces the node's timer of the same key.
    void schedule(const std::string& key, float interval, std::function<void(float)> callback);
    void unschedule(const std::string& key);

    // Drawing

    /// Draws the node and all below it. `parentTransform` leads from the parent's space to the target's.
    virtual void visit(Renderer& renderer, const Affine& parentTransform);

    /// Whether the children show, and can be touched, only inside this node's box.
    virtual bool clipsChildren() const { return false; }
    bool isClippedAt(Vec2 world) const;

protected:
    /// Draws the node alone. `transform` leads from its own space to the target's.
    virtual void draw(Renderer& /*renderer*/, const Affine& /*transform*/) {}

private:
    using Rank = std::pair<int, std::uint64_t>;

    Rank rank() const { return {zOrder_, arrival_}; }
    std::vector<Rank> ranksFromRoot() const;
    void insertChild(Ptr<Node> child);
    void forEachChild(const std::function<void(Node&)>& step);
    void stopTasks(const std::function<bool(const Task&)>& which);
    void dropTasksAndListeners();

    Vec2 position_;
    Size contentSize_;
    Vec2 anchorPoint_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    bool ignoresAnchor_ = false;

    bool visible_ = true;
    Color3 color_ = kWhite;
    std::uint8_t opacity_ = kOpaque;
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = false;

    int tag_ = kNoTag;
    std::string name_;
    std::unique_ptr<NodeData> data_;

    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    int zOrder_ = 0;
    std::uint64_t arrival_ = 0;

    bool running_ = false;
    bool transitionFinished_ = false;
    std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace Engine
