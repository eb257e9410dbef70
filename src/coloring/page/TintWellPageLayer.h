#pragma once

#include <map>
#include <optional>
#include <string>

#include "coloring/page/FillMask.h"
#include "coloring/page/SnapshotStack.h"
#include "engine/input/Listeners.h"
#include "engine/render/ColorLayer.h"

namespace ZanuApp::Common {
class ColoringToolBox;
}

namespace ZanuApp::Controls {
class div;
}

namespace ZanuApp::Page {

/// The coloring page: a canvas under a picture's outline, with the tool box beside it. The address's "imgUri" names the
/// outline, and the bucket finds its regions in the mask of the same name with "_back" added.
///
/// A fill is drawn at once, unless the one before is still to be drawn: then it waits for that frame, and a later tap
/// takes its place, so that taps faster than a large picture can be filled never pile up. Whatever else draws into the
/// canvas draws a waiting fill first.
class TintWellPageLayer : public Engine::ColorLayer {
public:
    static TintWellPageLayer* create(const std::string& pageUri);
    explicit TintWellPageLayer(const std::string& pageUri);
    ~TintWellPageLayer() override;

    // Building

    void onEnter() override;
    static Engine::Sprite* createPageBackground();
    static Controls::div* createPageHeader();
    /// Makes the canvas too, with the saved picture on it.
    Controls::div* createColoringArea();
    virtual void registerTouchHandlers();
    void registerEvents();

    // Painting. Points are in the coloring area's space.

    /// Centred on the area, and wider only for a wider saved picture. Null before entry, and in too small a window.
    Engine::Canvas* canvas() const { return canvas_; }
    void putDot(Engine::Vec2 point);
    void onBrushTouchBegan(const Engine::Touch& touch);
    void onBrushTouchMove(const Engine::Touch& touch) { drawStroke(touch, colorInUse_); }
    void onBrushTouchEnd(const Engine::Touch& /*touch*/) {}
    void onEraserTouchBegan(const Engine::Touch& touch) { onBrushTouchBegan(touch); }
    void onEraserTouchMove(const Engine::Touch& touch) { drawStroke(touch, Engine::kWhite); }
    /// Plays its sound whether or not anything is filled.
    void onBucketTouchBegan(const Engine::Touch& touch);
    /// Draws the sprite centred on the canvas.
    void visitSpriteOntoCanvas(Engine::Sprite* sprite);
    /// The unpainted mask, read afresh.
    std::optional<Engine::Image> getImageData() const;

    // These copy the tool box's choice.

    void UpdateColorInUse();
    void UpdateToolInUse();
    void UpdateBrushSizeInUse();

    // History and saving. Clearing is in neither stack, and a new touch keeps the redo stack.

    SnapshotStack& undoStack() { return undoStack_; }
    SnapshotStack& redoStack() { return redoStack_; }
    void saveImageInBuffer(SnapshotStack& stack);
    void undo() { restore(undoStack_, redoStack_, "No undo available"); }
    void redo() { restore(redoStack_, undoStack_, "No redo available"); }
    void clearCanvas();
    /// Refused, with a word to the child, while a saved picture that could not be read is there, so that it is kept.
    void saveCanvas();
    std::string getLocalImageUri() const;

    static void navigateCallback();
    static void navigateToHome();

private:
    void buildPage();
    bool beginTouch(const Engine::Touch& touch);
    void moveTouch(const Engine::Touch& touch);
    void drawDot(Engine::Vec2 point, Engine::Color3 tint);
    void drawStroke(const Engine::Touch& touch, Engine::Color3 tint);
    /// Returns the texture, which may be null.
    Engine::Texture* drawImage(std::optional<Engine::Image> image);
    void drawWaitingFill();
    void restore(SnapshotStack& from, SnapshotStack& other, const char* emptyMessage);

    std::string imgUri_;
    std::string outlineImagePath_;
    std::string maskImagePath_;
    std::string soundFileName_;

    Common::ColoringToolBox* toolBox_ = nullptr;
    Controls::div* coloringArea_ = nullptr;
    Engine::Size coloringAreaSize_;
    Engine::Ptr<Engine::Canvas> canvas_;
    /// Hidden. It lies where the mask does, and so maps taps to the mask's pixels.
    Engine::Sprite* canvasGeometrySprite_ = nullptr;

    Engine::ListenerId touchListener_ = Engine::kNoListener;
    std::string toolInUse_;
    Engine::Color3 colorInUse_;
    Engine::Ptr<Engine::Sprite> brushSprite_;
    /// For each finger, the way that it has come since it last drew.
    std::map<int, Engine::Vec2> undrawn_;

    SnapshotStack undoStack_;
    SnapshotStack redoStack_;

    /// A tap of the bucket, in the space of `canvasGeometrySprite_`.
    struct Fill {
        Engine::Vec2 point;
        Engine::Color4 color;
    };
    FillMask fillMask_;
    std::optional<Fill> waitingFill_;
    /// Alive until the frame that draws it has gone.
    Engine::Weak<Engine::Texture> lastFill_;
    /// The file of a saved picture that is there but could not be read: too large, or damaged.
    std::string unreadableSave_;
};

}  // namespace ZanuApp::Page
