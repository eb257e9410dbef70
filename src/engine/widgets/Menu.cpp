/*
 * Follows one touch at a time over a menu's items. The listener, which lives from onEnter to
 * onExit, claims a touch that begins on an item, moves the highlight to whichever item lies under
 * it, and activates the one where it ends. select() keeps at most one item highlighted, and
 * letGo() clears both the highlight and the tracking.
 */
#include "engine/widgets/Menu.h"

#include "engine/input/EventDispatcher.h"

namespace Engine {

MenuItem* MenuItem::create(Node* normalImage, Node* selectedImage, Callback callback) {
    return makePooled<MenuItem>(normalImage, selectedImage, std::move(callback));
}

MenuItem::MenuItem(Node* normalImage, Node* selectedImage, Callback callback)
    : normalImage_(normalImage),
      selectedImage_(selectedImage ? selectedImage : normalImage),
      callback_(std::move(callback)) {
    setAnchorPoint(kAnchorCentre);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // Goes through the arguments, not the fields: without a selected image both fields hold the
    // same node, which would be added twice.
    for (Node* image : {normalImage, selectedImage}) {
        if (image) {
            image->setAnchorPoint(kAnchorBottomLeft);
            addChild(image);
        }
    }
    Node::setContentSize(normalImage ? normalImage->contentSize() : Size{});
    setSelected(false);
}

void MenuItem::setSelected(bool selected) {
    const Node* shown = selected ? selectedImage_ : normalImage_;
    for (Node* image : {normalImage_.get(), selectedImage_.get()}) {
        if (image) {
            image->setVisible(image == shown);
        }
    }
}

void MenuItem::activate() {
    // Keeps the item alive until the callback returns, even if the callback removes it from its
    // menu.
    const Ptr<MenuItem> self = this;
    if (enabled_ && callback_) {
        callback_(this);
    }
}

Menu::Menu(const std::vector<MenuItem*>& items) {
    Node::setPosition(contentSize().centre());
    for (MenuItem* item : items) {
        addChild(item);
    }
}

void Menu::onEnter() {
    Layer::onEnter();
    const auto claim = [this](const Touch& touch) {
        // A second touch is turned down while the first is being followed.
        if (tracking_ || !isVisibleInTree()) {
            return false;
        }
        select(itemAt(touch.location));
        tracking_ = selected_ != nullptr;
        return tracking_;
    };
    const auto release = [this](const Touch& touch) {
        // Looked up before letGo() clears tracking_. Activation comes last, because the callback
        // may take down the menu and nothing here touches it afterwards.
        MenuItem* const chosen = tracking_ ? itemAt(touch.location) : nullptr;
        letGo();
        if (chosen) {
            chosen->activate();
        }
    };
    listener_ = EventDispatcher::get().add(
        TouchListener{.swallows = true,
                      .onBegan = claim,
                      .onMoved = [this](const Touch& touch) { select(itemAt(touch.location)); },
                      .onEnded = release,
                      .onCancelled = [this](const Touch&) { letGo(); }},
        this);
}

void Menu::onExit() {
    // The listener's functions hold a bare pointer to this menu, so they must not outlast its time
    // on stage.
    EventDispatcher::get().remove(listener_);
    letGo();
    Layer::onExit();
}

MenuItem* Menu::itemAt(Vec2 location) const {
    MenuItem* topmost = nullptr;
    for (Node* child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(location)) {
            // No early return: where items overlap, the last match wins.
            topmost = item;
        }
    }
    return topmost;
}

void Menu::select(MenuItem* item) {
    if (selected_) {
        selected_->setSelected(false);
    }
    selected_ = item;
    if (item) {
        item->setSelected(true);
    }
}

void Menu::letGo() {
    select(nullptr);
    tracking_ = false;
}

}  // namespace Engine
