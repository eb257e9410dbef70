#pragma once

#include "engine/scene/Layer.h"

namespace Engine {

/// One choice of a `Menu`: a node with a resting and a pressed image, and the size of the first.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;

    /// One image may serve for both looks. Either may be null.
    static MenuItem* create(Node* normalImage, Node* selectedImage, Callback callback);
    MenuItem(Node* normalImage, Node* selectedImage, Callback callback);

    Node* normalImage() const { return normalImage_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    void setSelected(bool selected);
    void activate();

private:
    Ptr<Node> normalImage_;
    Ptr<Node> selectedImage_;
    Callback callback_;
    bool enabled_ = true;
};

/// Lets one finger at a time choose among its `MenuItem` children, wherever they lie. The finger may slide from item
/// to item, and the one under it at its release is activated. A new menu stands at the window's centre.
class Menu : public Layer {
public:
    static Menu* create(const std::vector<MenuItem*>& items = {}) { return makePooled<Menu>(items); }
    explicit Menu(const std::vector<MenuItem*>& items = {});

    void onEnter() override;
    void onExit() override;

private:
    MenuItem* itemAt(Vec2 location) const;
    void select(MenuItem* item);
    void letGo();

    ListenerId listener_ = kNoListener;
    bool tracking_ = false;
    Ptr<MenuItem> selected_;
};

}  // namespace Engine
