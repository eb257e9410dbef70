#pragma once

#include <string>

#include "engine/render/ColorLayer.h"
#include "engine/widgets/ParallaxNode.h"
#include "ui/buttons/ClickCallback.h"
#include "ui/div.h"
#include "ui/layout/AcceleratedScrollBehavior.h"

namespace ZanuApp::Common {

enum class PanoramaDirection { Horizontal, Vertical };

/// Base of pages whose content is larger than the screen, and is dragged and flung. Positions are those of the parallax
/// container, whose content moves twice as far as it does.
class PanoramaBaseLayer : public Engine::ColorLayer {
public:
    explicit PanoramaBaseLayer(PanoramaDirection direction);

    void onTouchesBegan(const Engine::Touches& touches, Engine::Event& event) override;
    void onTouchesMoved(const Engine::Touches& touches, Engine::Event& event) override {
        onPanoramaMoved(touches, event);
    }
    void onTouchesEnded(const Engine::Touches& touches, Engine::Event& event) override;
    /// Moves the container sideways with the finger, so that a short drag goes a long way.
    virtual void onPanoramaMoved(const Engine::Touches& touches, Engine::Event& event);

    /// One step of a fling.
    virtual void shiftPano(float step) { movePanoramaBy(step); }
    /// These move the content by the distance given, and stop at its ends.
    virtual void movePanoramaBy(float step);
    virtual void movePanoramaBy(const Engine::Vec2& distance);
    /// Heeds no limit.
    virtual void movePanoramaTo(Engine::Vec2 position) { parallaxNode_->setPosition(position); }
    Engine::Vec2 panoramaPosition() const { return parallaxNode_->position(); }

    // The steps of building, in their order

    virtual void getPanoramaMetaData() = 0;
    virtual void addChromeElements() = 0;
    virtual void createClusterNodesFromMetaData() = 0;
    virtual void createParallexNode();
    virtual void addClusterNodesToParallexNode() = 0;

    virtual Engine::Size getPanoramaSize() = 0;

    // Callbacks for a page's own buttons

    static void navigateToUriCallback(Object* sender, Engine::TouchEventType type, const std::string& address);
    static void executeProtocolHandlerUri(Object* sender, Engine::TouchEventType type, const std::string& address);
    static void navigateCallback();

protected:
    static constexpr float kParallaxRatio = 2;

    /// Where the container may stand. Where the limits cross, as for content smaller than the screen, `least` wins.
    struct Limits {
        Engine::Vec2 least;
        Engine::Vec2 most;
    };

    virtual Limits limits() const;

    bool isBuilt() const { return parallaxNode_ != nullptr; }
    /// Adds what is scrolled, and shows its start.
    void setContent(Engine::Node* content);
    /// By how much the content is larger than the screen.
    Engine::Vec2 overhang() const;

private:
    PanoramaDirection direction_;
    Engine::Ptr<Controls::AcceleratedScrollBehavior> scrollBehavior_;
    Engine::Size panoramaSize_;
    Engine::ParallaxNode* parallaxNode_ = nullptr;
    Controls::div* contentHolder_ = nullptr;
};

}  // namespace ZanuApp::Common
