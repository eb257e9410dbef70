/*
 * Records what nodes draw into display lists and hands finished lists to the device. Drawing calls
 * go to whichever list `recording` points at: the coming frame's by default, or a canvas's while
 * `drawInto` visits a node. `drawFrame` renders the waiting canvas passes first, since the scene
 * may show their textures, then records the scene afresh and compares it with the list shown last.
 */
#include "engine/render/Renderer.h"

#include <list>

#include "engine/base/Immortal.h"
#include "engine/render/pipeline/Device.h"
#include "engine/scene/Node.h"
#include "engine/scene/View.h"

namespace Engine {

struct Renderer::State {
    struct CanvasPass {
        Ptr<Texture> target;
        DisplayList list;
    };

    /// Passes stay in the order of asking, since one canvas may be drawn into another.
    DisplayList& listFor(Texture& target) {
        // Only the last pass can be continued. Asking for canvases A, B and A again makes three
        // passes, so B still sees A as the first pass left it.
        if (canvasPasses.empty() || canvasPasses.back().target.get() != &target) {
            const PixelBox whole{0, 0, target.pixelWidth(), target.pixelHeight()};
            canvasPasses.emplace_back(CanvasPass{&target}).list.reset(whole, whole);
            Device::expectDrawingOn(target);
        }
        return canvasPasses.back().list;
    }

    // A linked list keeps each pass at its address. `recording` may point into one while a visited
    // node asks for another canvas and so appends a pass.
    std::list<CanvasPass> canvasPasses;
    DisplayList shown;
    DisplayList next;
    DisplayList* recording = &next;
};

Renderer& Renderer::get() {
    static Immortal<Renderer> renderer;
    return *renderer;
}

Renderer::Renderer() : state_(std::make_unique<State>()) {}
Renderer::~Renderer() = default;

bool Renderer::drawFrame(Node* scene, bool force) {
    // The passes are taken out before they are drawn, so each is rendered once, even when the
    // scene then turns out unchanged.
    for (const State::CanvasPass& pass : std::exchange(state_->canvasPasses, {})) {
        Device::drawOnTexture(pass.list, *pass.target);
    }

    const View& view = View::get();
    const Rect viewport = view.viewport();
    const PixelBox screen = PixelBox::nearest({{}, view.frameSize()});
    const PixelBox window = PixelBox::nearest(viewport).within(screen);
    DisplayList& list = state_->next;
    list.reset(screen, window);
    list.clear(withAlpha(kBlack));
    if (scene) {
        const float scale = view.screenScale();
        // Leads from points to pixels: at scale 2 with the viewport at (0, 40), the point (10, 10)
        // lands on (20, 60).
        scene->visit(*this, {.a = scale, .d = scale, .tx = viewport.minX(), .ty = viewport.minY()});
    }

    const bool draws = force || list != state_->shown;
    if (draws) {
        Device::drawOnScreen(list);
        // `list` still refers to `next`, which now holds the frame before, so the reset below
        // empties that one and not the list on screen.
        std::swap(list, state_->shown);
    }
    list.reset(screen, window);  // lets go of its textures
    return draws;
}

Image Renderer::readScreen() {
    // Showing a frame leaves the buffer undefined, so it is drawn once more.
    const DisplayList& list = state_->shown;
    Device::drawOnScreen(list);
    return Device::readScreen(list.size().width(), list.size().height());
}

int Renderer::drawCallCount() const {
    return static_cast<int>(state_->shown.batches().size());
}

void Renderer::drawQuad(const Paint& paint, const Affine& transform, const Rect& box, Color4 color,
                        const Rect& texturePart) {
    state_->recording->addQuad(paint, transform, box, color, texturePart);
}

void Renderer::drawTriangles(const Affine& transform, std::span<const ColoredPoint> corners, Color4 color) {
    state_->recording->addTriangles(transform, corners, color);
}

void Renderer::pushClip(const Affine& transform, const Rect& box) {
    state_->recording->pushClip(transform.apply(box));
}

void Renderer::popClip() {
    state_->recording->popClip();
}

bool Renderer::isSeen(const Affine& transform, const Rect& box) const {
    return state_->recording->shows(transform.apply(box));
}

void Renderer::drawInto(Texture& target, Node& node, const Affine& toPixels) {
    // The former list is put back afterwards, so that drawing into a canvas in the middle of a
    // visit returns to the list it interrupted.
    DisplayList* before = std::exchange(state_->recording, &state_->listFor(target));
    node.visit(*this, toPixels);
    state_->recording = before;
}

void Renderer::clear(Texture& target, Color4 color) {
    state_->listFor(target).clear(color);
}

}  // namespace Engine
