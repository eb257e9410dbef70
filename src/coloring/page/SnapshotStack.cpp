/*
 * Keeps canvas states by stamping one canvas's texture onto another.
 */
#include "coloring/page/SnapshotStack.h"

namespace ZanuApp::Page {
namespace {

using Engine::Canvas;

void copy(const Canvas& from, Canvas& to) {
    Engine::Sprite* const picture = Engine::Sprite::create(from.texture());
    // Replacing, not blending, lets transparent parts of the source wipe what the target held.
    picture->setBlend(Engine::kBlendReplace);
    picture->setPosition(to.size().centre());
    to.stamp(*picture);
}

}  // namespace

void SnapshotStack::push(const Canvas& canvas) {
    if (size() < undoLimit) {
        snapshots_.emplace_back(Canvas::create(canvas.size()));
    } else {
        // The oldest canvas moves to the back and is overwritten, so no sixth is created.
        snapshots_.push_back(snapshots_.front());
        snapshots_.pop_front();
    }
    copy(canvas, *snapshots_.back());
}

void SnapshotStack::popOnto(Canvas& canvas) {
    copy(*snapshots_.back(), canvas);
    snapshots_.pop_back();
}

}  // namespace ZanuApp::Page
