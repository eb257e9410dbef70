/*
 * Runs the coloring page: it lays out the header, tool box and paper on first entry, then turns
 * touches into stamps on one canvas. Tool box events make it copy the chosen colour, tool and
 * brush, and touches go by those copies. Brush strokes are rows of dots, while a bucket tap leaves
 * a waiting fill that is drawn at once or by a timer. A snapshot taken as a touch begins feeds the
 * undo stack, and restoring moves whole canvas states between two stacks.
 */
#include "coloring/page/TintWellPageLayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "coloring/SavedPictures.h"
#include "coloring/toolbox/ColoringToolBox.h"
#include "coloring/toolbox/TintWellEvents.h"
#include "core/sound/AudioManager.h"
#include "core/util/Colors.h"
#include "core/util/Screen.h"
#include "core/util/Text.h"
#include "core/util/Url.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Files.h"
#include "engine/render/DrawNode.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/View.h"
#include "shell/Navigator.h"
#include "ui/buttons/TouchableSprite.h"
#include "ui/dialogs/Messages.h"
#include "ui/sprites/Pictures.h"

namespace ZanuApp::Page {
namespace {

using Common::AudioManager;
using Common::ColoringToolBox;
using Controls::div;
using Engine::Size;
using Engine::Sprite;
using Engine::Touch;
using Engine::Vec2;
namespace Events = Common::TintWellEvents;
namespace SavedPictures = Common::SavedPictures;
namespace Utilities = Common::Utilities;

constexpr const char* kCanvasImage = "app/ui/canvas.png";
constexpr const char* kHeaderImage = "app/ui/strip_top.png";
constexpr const char* kButtonBoxImage = "app/ui/button_container_top.png";
constexpr const char* kBackButtonImage = "app/ui/button_back.png";

constexpr Engine::Color4 kPageColor{238, 238, 238, 255};
// These three order the children of the page. The tool box must stay above the coloring area,
// which reaches under it.
constexpr int kAreaZOrder = 7;
constexpr int kHeaderZOrder = 9;
constexpr int kToolBoxZOrder = 10;
// Counts inside the coloring area, where it keeps the frame above the canvas and the outline.
constexpr int kFrameZOrder = 32767;
/// How far the coloring area reaches under the tool box, and past the window's left edge.
constexpr float kAreaOverhang = 10;
constexpr float kFrameWidth = 0.5F;
constexpr float kDotSpacing = 1;
/// An upright sprite is moved onto whole pixels, which would fray a stroke's edges. A turned one lies where it is put.
constexpr float kDotRotation = 45;
constexpr const char* kFillTimer = "waitingFill";
constexpr const char* kUnsavableMessage = "This picture cannot be saved";

struct Handler {
    const char* event;
    void (TintWellPageLayer::*handle)();
};

// The handlers take no arguments. Those for colour, tool and brush size ask the tool box for the
// new value, so it must have changed before the event is raised.
constexpr std::array kHandlers{
    Handler{Events::TintWellEvent_RaiseColorChangeEvent, &TintWellPageLayer::UpdateColorInUse},
    Handler{Events::TintWellEvent_RaiseToolChangeEvent, &TintWellPageLayer::UpdateToolInUse},
    Handler{Events::TintWellEvent_RaiseBrushSizeChangeEvent, &TintWellPageLayer::UpdateBrushSizeInUse},
    Handler{Events::TintWellEvent_RaiseSaveImageEvent, &TintWellPageLayer::saveCanvas},
    Handler{Events::TintWellEvent_RaiseClearImageEvent, &TintWellPageLayer::clearCanvas},
    Handler{Events::TintWellEvent_RaiseUndoEvent, &TintWellPageLayer::undo},
    Handler{Events::TintWellEvent_RaiseRedoEvent, &TintWellPageLayer::redo},
};

/// What a touch does with each tool that stays chosen. Null where it does nothing.
struct ToolUse {
    const char* tool;
    void (TintWellPageLayer::*began)(const Touch&);
    void (TintWellPageLayer::*moved)(const Touch&);
};

constexpr std::array kToolUses{
    ToolUse{ColoringToolBox::brushToolSelector, &TintWellPageLayer::onBrushTouchBegan,
            &TintWellPageLayer::onBrushTouchMove},
    ToolUse{ColoringToolBox::eraserToolSelector, &TintWellPageLayer::onEraserTouchBegan,
            &TintWellPageLayer::onEraserTouchMove},
    ToolUse{ColoringToolBox::bucketToolSelector, &TintWellPageLayer::onBucketTouchBegan, nullptr},
};

// Null for a tool that has no row, which callers must check. The result points into the constant
// table and stays valid.
const ToolUse* useOf(const std::string& tool) {
    const auto* const found = std::ranges::find(kToolUses, tool, &ToolUse::tool);
    return found == kToolUses.end() ? nullptr : found;
}

/// White paper on a slightly larger black one.
Sprite* createBacking(Size outer, Size inner) {
    Sprite* const backing = Sprite::create(outer, Engine::kBlack);
    Sprite* const paper = Sprite::create(inner);
    paper->setPosition(outer.centre());
    backing->addChild(paper);
    return backing;
}

Engine::DrawNode* createFrame(Size size) {
    auto* const frame = Engine::DrawNode::create();
    frame->drawPolygon({{0, size.height}, {size.width, size.height}, {size.width, 0}, {0, 0}}, {}, kFrameWidth,
                       Engine::withAlpha(Engine::kBlack));
    return frame;
}

/// The picture's voice is named after its file: "pics/cat.png" speaks "cat.mp3".
std::string soundFileNameOf(std::string_view imgUri) {
    const std::size_t folderEnd = imgUri.rfind('/');
    const std::string_view name = folderEnd == std::string_view::npos ? imgUri : imgUri.substr(folderEnd + 1);
    // Only the last dot counts: "my.cat.png" gives "my.cat.mp3", and a name without a dot is kept
    // whole.
    return std::string(name.substr(0, name.rfind('.'))) + ".mp3";
}

}  // namespace

TintWellPageLayer* TintWellPageLayer::create(const std::string& pageUri) {
    return Engine::makePooled<TintWellPageLayer>(pageUri);
}

// Members are initialised in the order of their declaration, so imgUri_ must be declared before
// the names derived from it, and maskImagePath_ before fillMask_. The first brush is set here,
// which is why onEnter fetches only the colour and the tool.
TintWellPageLayer::TintWellPageLayer(const std::string& pageUri)
    : ColorLayer(kPageColor),
      imgUri_(Common::Url::getParam(pageUri, "imgUri")),
      outlineImagePath_(Utilities::getFileNameWithoutExtension(imgUri_, "png") + ".png"),
      maskImagePath_(Utilities::getFileNameWithoutExtension(imgUri_, "png") + "_back.png"),
      soundFileName_(soundFileNameOf(imgUri_)),
      brushSprite_(Sprite::create(ColoringToolBox::brushImageOf(ColoringToolBox::kFirstBrushSize))),
      fillMask_(maskImagePath_) {}

TintWellPageLayer::~TintWellPageLayer() {
    for (const std::string& image : {outlineImagePath_, maskImagePath_, std::string(kCanvasImage)}) {
        Engine::TextureCache::get().remove(image);
    }
}

void TintWellPageLayer::onEnter() {
    ColorLayer::onEnter();
    // The tool box doubles as the sign that the page is built. Without this check a second entry
    // would build it again and register every listener twice.
    if (toolBox_) {
        return;
    }
    buildPage();
    // The page must be built first, since both calls read the tool box. No event has announced the
    // initial choices, so they are fetched by hand.
    UpdateColorInUse();
    UpdateToolInUse();
    registerTouchHandlers();
    registerEvents();
    AudioManager::getInstance()->playAudioFromFile("app/animals/" + soundFileName_);
}

void TintWellPageLayer::buildPage() {
    const Size visible = Utilities::getVisibleSize();
    addChild(createPageBackground());
    div* const page = div::create(visible);
    page->setPosition(Utilities::getWinCenter());
    addChild(page);

    div* const header = createPageHeader();
    header->setLocalZOrder(kHeaderZOrder);
    page->addChildToTop(header);
    page->reset();

    toolBox_ = ColoringToolBox::create();
    toolBox_->setLocalZOrder(kToolBoxZOrder);
    page->addChildToRight(toolBox_);

    canvasGeometrySprite_ = Sprite::create(kCanvasImage);
    // The tool box comes first because its width decides what is left. In a window 1024 wide with
    // a tool box of 200, the area is 1024 - 200 + 20 = 844 wide.
    coloringAreaSize_ = {visible.width - toolBox_->contentSize().width + 2 * kAreaOverhang, visible.height};
    // This hidden sprite sets the height of the area and later serves as the sheet on which bucket
    // taps are measured. If it cannot be made, the area takes the full visible height and bucket
    // taps fill nothing.
    if (canvasGeometrySprite_) {
        canvasGeometrySprite_->setVisible(false);
        coloringAreaSize_.height = canvasGeometrySprite_->contentSize().height;
    }
    coloringArea_ = createColoringArea();
    coloringArea_->setLocalZOrder(kAreaZOrder);
    coloringArea_->addChildInCenter(canvasGeometrySprite_);
    page->addChildToRight(coloringArea_);
    // Shares out the extra 20 points, so that 10 lie under the tool box and 10 past the left edge.
    coloringArea_->setPositionX(coloringArea_->position().x + kAreaOverhang);
}

Sprite* TintWellPageLayer::createPageBackground() {
    Sprite* const background = Sprite::create(Utilities::getWinSize());
    background->setPosition(Utilities::getWinCenter());
    return background;
}

div* TintWellPageLayer::createPageHeader() {
    auto* const back = Controls::TouchableSprite::create([](Object*, Engine::TouchEventType) { navigateCallback(); },
                                                         true, Controls::SpriteTouchEffect::Button);
    back->setHasTouchAudioEffect(true);
    back->setTexture(kBackButtonImage);
    div* const box = div::create(Utilities::getSpriteDimensions(kButtonBoxImage));
    box->addChildInCenter(back);
    div* const header = div::create(Utilities::getSpriteDimensions(kHeaderImage));
    header->addChildToLeft(box);
    return header;
}

div* TintWellPageLayer::createColoringArea() {
    const float pixelsPerPoint = Engine::View::get().contentScale();
    // At a scale of 2 the inset is 1, so an area of 844 by 600 gets paper of 843 by 599 and half a
    // point of black shows on each side. At a scale of 1 the inset is 0.
    const float inset = std::floor(pixelsPerPoint / 2);
    const Size inner{std::trunc(coloringAreaSize_.width - inset), std::trunc(coloringAreaSize_.height - inset)};
    div* const area = div::create(inner);
    area->addChildInCenter(createBacking(coloringAreaSize_, inner));
    area->addChild(createFrame(inner), kFrameZOrder);

    // A picture saved in a wider window keeps its sides, out of sight, or the next save would cut them off.
    const bool isSaved = SavedPictures::isSaved(imgUri_);
    std::optional<Engine::Image> saved = isSaved ? Engine::Image::load(getLocalImageUri()) : std::nullopt;
    // A save that exists but does not load is remembered, and saveCanvas then refuses to write
    // over it.
    if (isSaved && !saved && Engine::Files::exists(getLocalImageUri())) {
        unreadableSave_ = getLocalImageUri();
    }
    const float savedWidth = saved ? static_cast<float>(saved->width()) / pixelsPerPoint : 0;
    // A save 2000 pixels wide at a scale of 2 needs 1000 points. On paper 843 wide the canvas is
    // then 1000 wide, with 78.5 points out of sight on each side.
    canvas_ = Engine::Canvas::create({std::max(inner.width, savedWidth), inner.height});
    if (canvas_) {
        // From here the content size is that of the paper, while size() may be wider. Code that
        // stamps must go by size().
        canvas_->setContentSize(inner);
        canvas_->setPosition(inner.centre());
        area->addChild(canvas_);
    }
    // Added after the canvas, so the outline stays visible over the paint.
    area->addChildInCenter(Sprite::create(outlineImagePath_));
    drawImage(std::move(saved));
    return area;
}

void TintWellPageLayer::registerTouchHandlers() {
    // Drops the rest of a move too short to draw. Otherwise a later touch with the same id would
    // start its stroke from a wrong point.
    const auto forget = [this](const Touch& touch) { undrawn_.erase(touch.id); };
    touchListener_ = Engine::EventDispatcher::get().add(
        Engine::TouchListener{.onBegan = std::bind_front(&TintWellPageLayer::beginTouch, this),
                              .onMoved = std::bind_front(&TintWellPageLayer::moveTouch, this),
                              .onEnded = forget,
                              .onCancelled = forget},
        this);
}

void TintWellPageLayer::registerEvents() {
    for (const auto& [event, handle] : kHandlers) {
        Engine::EventDispatcher::get().add(Engine::CustomListener{event, std::bind_front(handle, this)}, this);
    }
}

// Handles a touch in a fixed order: draw a waiting fill if the tool is not the bucket, take the
// snapshot, then let the tool act. Suppose bucket tap A is drawn at once, B has to wait and C
// replaces B. Snapshots are taken for A and B but not for C, so one undo takes back C and the next
// takes back A.
bool TintWellPageLayer::beginTouch(const Touch& touch) {
    if (!coloringArea_->containsWorldPoint(touch.location)) {
        return false;
    }
    if (toolBox_->containsWorldPoint(touch.location)) {
        // The pens' scroll view reaches over the paper's edge, and would take an upright stroke for a drag.
        Engine::EventDispatcher::get().takeOverTouch(touch.id, touchListener_);
    }
    if (toolInUse_ != ColoringToolBox::bucketToolSelector) {
        drawWaitingFill();  // before the snapshot, which is to show it
    }
    // A tap that takes the place of a fill still waiting changes the canvas no more than that one would have, and
    // shares its snapshot, so that each undo takes back something to be seen.
    if (toolInUse_ != ColoringToolBox::bucketToolSelector || !waitingFill_) {
        saveImageInBuffer(undoStack_);
    }
    if (const ToolUse* const use = useOf(toolInUse_)) {
        (this->*use->began)(touch);
    }
    return true;
}

void TintWellPageLayer::moveTouch(const Touch& touch) {
    if (const ToolUse* const use = useOf(toolInUse_); use && use->moved) {
        (this->*use->moved)(touch);
    }
}

void TintWellPageLayer::onBrushTouchBegan(const Touch& touch) {
    putDot(coloringArea_->convertToNodeSpace(touch.location));
}

void TintWellPageLayer::putDot(Vec2 point) {
    // With any tool but the brush the tint is white, so erasing lays white paint over the picture
    // and leaves no transparent hole.
    drawDot(point, toolInUse_ == ColoringToolBox::brushToolSelector ? colorInUse_ : Engine::kWhite);
}

void TintWellPageLayer::drawDot(Vec2 point, Engine::Color3 tint) {
    if (canvas_ && brushSprite_) {
        brushSprite_->setRotation(kDotRotation);
        brushSprite_->setColor(tint);
        // Converts from the paper to the canvas by way of their centres, as the canvas may be
        // wider. With paper 800 wide and a canvas of 1000, x = 10 becomes 10 - 400 + 500 = 110.
        brushSprite_->setPosition(point - canvas_->position() + canvas_->size().centre());
        canvas_->stamp(*brushSprite_);
    }
}

void TintWellPageLayer::drawStroke(const Touch& touch, Engine::Color3 tint) {
    // Moves too short for a dot add up, or a slow finger would never draw.
    Vec2& undrawn = undrawn_[touch.id];
    // Starting back by the undrawn rest joins short moves together. Two moves of 0.6 to the right
    // draw nothing at first, then make a way of 1.2, which gives one dot at its start.
    const Vec2 from = coloringArea_->convertToNodeSpace(touch.previousLocation) - undrawn;
    const Vec2 way = coloringArea_->convertToNodeSpace(touch.location) - from;
    const float dots = way.length() / kDotSpacing;
    // This also catches a way of length zero, which would otherwise divide by zero in the loop.
    if (dots <= 1) {
        undrawn = way;
        return;
    }
    undrawn = {};
    // A way of 3.5 gets dots at 0, 1 and 2. Its end is left to the next move, which starts there.
    for (int dot = 0; dot < static_cast<int>(dots); ++dot) {
        drawDot(from + way * (static_cast<float>(dot) / dots), tint);
    }
}

void TintWellPageLayer::onBucketTouchBegan(const Touch& touch) {
    if (canvas_ && canvasGeometrySprite_) {
        // A fill that still waits gives way. The snapshot of this tap, taken already, shows the canvas without it.
        waitingFill_ = Fill{canvasGeometrySprite_->convertToNodeSpace(touch.location), Engine::withAlpha(colorInUse_)};
        // A fill is drawn at once only when lastFill_ is empty. Until then further taps just
        // replace the waiting one, so a burst of taps comes down to one more fill, at the last
        // point tapped.
        if (!lastFill_) {
            drawWaitingFill();
        } else {
            schedule(kFillTimer, 0, [this](float /*seconds*/) {
                if (!lastFill_) {
                    drawWaitingFill();
                }
            });
        }
    }
    AudioManager::getInstance()->playAudioFromId("ploop");
}

void TintWellPageLayer::drawWaitingFill() {
    // The fill may be drawn before the timer gets to it, by another tool, an undo or a clear, so
    // the timer is stopped here, whoever calls.
    unschedule(kFillTimer);
    if (const std::optional<Fill> fill = std::exchange(waitingFill_, std::nullopt)) {
        // The point was converted into this sprite's space when the tap came, so the sheet size
        // must come from the same sprite. The colour also dates from the tap, and a later choice
        // does not change it.
        lastFill_ = drawImage(fillMask_.filledAt(fill->point, canvasGeometrySprite_->contentSize(), fill->color));
    }
}

// Reads the file afresh on each call and does not use the mask kept in fillMask_.
std::optional<Engine::Image> TintWellPageLayer::getImageData() const {
    return FillMask::read(maskImagePath_);
}

// Returns the stamped image's texture, which drawWaitingFill keeps as lastFill_. It is null
// without an image or when no texture can be made, and then nothing is drawn.
Engine::Texture* TintWellPageLayer::drawImage(std::optional<Engine::Image> image) {
    Engine::Texture* const texture = image ? Engine::Texture::create(std::move(*image)) : nullptr;
    if (texture) {
        visitSpriteOntoCanvas(Sprite::create(texture));
    }
    return texture;
}

void TintWellPageLayer::visitSpriteOntoCanvas(Sprite* sprite) {
    if (canvas_ && sprite) {
        // The centre of the full canvas is also that of the paper, so a wide saved picture and a
        // fill both line up with the outline.
        sprite->setPosition(canvas_->size().centre());
        canvas_->stamp(*sprite);
    }
}

void TintWellPageLayer::UpdateColorInUse() {
    colorInUse_ = Utilities::parseHexColor(toolBox_->getActiveColor());
}

void TintWellPageLayer::UpdateToolInUse() {
    toolInUse_ = toolBox_->getActiveTool();
}

void TintWellPageLayer::UpdateBrushSizeInUse() {
    // The new sprite needs no setup, because drawDot sets rotation, tint and position for each
    // dot.
    brushSprite_ = Sprite::create(ColoringToolBox::brushImageOf(toolBox_->getActiveBrushSize()));
}

void TintWellPageLayer::saveImageInBuffer(SnapshotStack& stack) {
    // Without a canvas the stacks stay empty, so restore returns before it would use the null
    // canvas.
    if (canvas_) {
        stack.push(*canvas_);
    }
}

// Moves one step between the stacks. With A and B in `from` and C on the canvas, `other` gains C,
// the canvas shows B and `from` keeps A.
void TintWellPageLayer::restore(SnapshotStack& from, SnapshotStack& other, const char* emptyMessage) {
    // Drawn first, so that the state kept in `other` includes the fill and no timer paints over
    // the restored canvas.
    drawWaitingFill();
    if (from.empty()) {
        Utilities::showMessage(emptyMessage);
        return;
    }
    // Must come before popOnto, which overwrites the canvas.
    saveImageInBuffer(other);
    from.popOnto(*canvas_);
}

void TintWellPageLayer::clearCanvas() {
    // A fill still waiting would otherwise land on the cleared canvas a moment later.
    drawWaitingFill();
    if (canvas_) {
        canvas_->clear();
    }
}

void TintWellPageLayer::saveCanvas() {
    // Set when the page was built from a save that would not load. Saving now would replace that
    // file with a picture that lacks its content.
    if (!unreadableSave_.empty()) {
        Engine::log("Kept the saved picture %s, which could not be read, in place of saving over it",
                    unreadableSave_.c_str());
        Utilities::showMessage(kUnsavableMessage);
        return;
    }
    // Reads the whole canvas, including sides hidden beyond the paper. The message appears only
    // when the save reports success.
    if (canvas_ && SavedPictures::save(imgUri_, canvas_->read())) {
        Utilities::showMessage("Image saved successfully");
    }
}

std::string TintWellPageLayer::getLocalImageUri() const {
    return SavedPictures::pathOf(imgUri_);
}

void TintWellPageLayer::navigateCallback() {
    Services::Navigator::navigateBack();
}

void TintWellPageLayer::navigateToHome() {
    Services::Navigator::navigateToHome();
}

}  // namespace ZanuApp::Page
