#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "ui/buttons/Press.h"

namespace ZanuApp::Controls {

enum class DivTouchEffect {
    Button,  ///< shrinks a little, with the tap sound
    Jelly,   ///< squashes and wobbles back
    None,    ///< only the tap sound
    Key,     ///< swaps all its children for the pressed image, then for the normal one
};

/// The layout box that pages are built from. It stacks children inwards from its four edges, each edge on its own, and
/// can be a button. The box and every child that it places are anchored at their centres; a null child is left out.
class div : public Engine::Node {
public:
    static div* create(Engine::Size size = {}) { return Engine::makePooled<div>(size); }
    static div* createDummyDiv(Engine::Size size) { return create(size); }
    explicit div(Engine::Size size = {});

    // Stacking. From the left a child takes the room of its bounding box, from the other edges that of its content.

    /// `offset` moves the child down.
    void addChildToLeft(Node* child, int offset = 0);
    void addChildToLeftBottom(Node* child);
    void addChildToRight(Node* child, int offset = 0);
    void addChildToRightBottom(Node* child);
    /// Stands on the bottom edge, whatever the paddings.
    void addChildToBottonRight(Node* child);
    void addChildToTopRight(Node* child) { addChildToRight(child); }
    void addChildToTop(Node* child);
    void addChildToTopLeft(Node* child);
    void addChildToBottom(Node* child);
    void addChildToBottomLeft(Node* child);

    // Placing without taking room

    void addChildInCenter(Node* child);
    /// Centred on the corner itself.
    void addChildToTopRightCorner(Node* child);
    /// Centred, whatever the paddings.
    void setBackground(Node* child);

    // Layout settings

    void setPadding(float top, float right, float bottom, float left) { padding_ = {top, right, bottom, left}; }
    void setPaddingTop(float padding) { padding_.top = padding; }
    void setPaddingRight(float padding) { padding_.right = padding; }
    void setPaddingBottom(float padding) { padding_.bottom = padding; }
    void setPaddingLeft(float padding) { padding_.left = padding; }
    float getPaddingTop() const { return padding_.top; }
    float getPaddingRight() const { return padding_.right; }
    float getPaddingBottom() const { return padding_.bottom; }
    float getPaddingLeft() const { return padding_.left; }
    /// The gap after each stacked child.
    void setItemMargin(float x, float y) { itemMargin_ = {x, y}; }
    /// Starts again from the edges, without paddings, margins or a known background layer. Children stay.
    void reset();

    /// Colours a layer behind the children, which the first call makes at the box's size of that moment.
    void setColor(Engine::Color3 color) override;
    /// Null before `setColor`.
    Node* backgroundLayer() const { return background_; }

    // Clicks

    /// Takes effect at the next `onClick` or `resumeClickProcessing`.
    void setDivTouchEffect(DivTouchEffect effect) { effect_ = effect; }
    /// The Button effect alone lets its touches through unless told otherwise, before `onClick`.
    void enableSwallowTouches() { swallows_ = true; }
    /// Silences the Button effect.
    void enableSwallowTouchSoundEffect() { muted_ = true; }
    /// The Button effect's own sound file.
    void setTapSfx(std::string file) { tapSound_ = std::move(file); }
    /// The images of the Key effect.
    void setImageSrc(std::string normalImage, std::string pressedImage);

    /// Makes the box a button; an empty callback ends that. The callback runs 0.2 s after the release, as an action of
    /// the box, so stopping its actions drops the click.
    void onClick(std::function<void()> callback);
    void pauseClickProcessing();
    void resumeClickProcessing();
    /// A click without any effect: at once, wherever the finger lifts.
    void enableTouchBehavior();
    void clickHandler();

    void touchEffectButton();
    void touchEffectJelly();
    void touchEffectNone();
    void touchEffectKey();

    void onExit() override;
    void cleanup() override;

private:
    struct Edges {
        float top = 0;
        float right = 0;
        float bottom = 0;
        float left = 0;
    };
    enum class Edge { Top, Right, Bottom, Left };
    /// Where a stacked child lies across the direction of stacking. The start is the left or the bottom.
    enum class Across { Centre, PaddedStart, Start };

    void stack(Node* child, Edge edge, Across across, int drop = 0);
    Engine::Vec2 paddingShift() const { return {padding_.left - padding_.right, padding_.bottom - padding_.top}; }

    void installEffect();
    void listen(Press::Effect effect);
    void listenPlainly(std::function<void()> onPressed, std::function<void(const Engine::Touch&)> onReleased);
    void scheduleClick();
    void showOnly(const std::string& image);

    Edges taken_;
    Edges padding_;
    Engine::Vec2 itemMargin_;
    Engine::Ptr<Node> background_;

    DivTouchEffect effect_ = DivTouchEffect::Jelly;
    bool swallows_ = false;
    bool muted_ = false;
    std::string tapSound_;
    std::string normalImage_;
    std::string pressedImage_;
    std::function<void()> onClick_;
    Engine::ListenerId listener_ = Engine::kNoListener;
    Press press_{*this};
};

}  // namespace ZanuApp::Controls
