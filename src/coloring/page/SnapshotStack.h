#pragma once

#include <cstddef>
#include <deque>

#include "engine/render/Canvas.h"

namespace ZanuApp::Page {

/// The last few states of one canvas. They are copied from texture to texture, in turn with the drawing, so nothing is
/// read back and each holds exactly what was asked for before it, however much happens in one frame.
class SnapshotStack {
public:
    static constexpr std::size_t undoLimit = 5;

    std::size_t size() const { return snapshots_.size(); }
    bool empty() const { return snapshots_.empty(); }

    /// In a full stack the oldest gives way.
    void push(const Engine::Canvas& canvas);
    /// Gives the canvas the newest state. There must be one.
    void popOnto(Engine::Canvas& canvas);

private:
    std::deque<Engine::Ptr<Engine::Canvas>> snapshots_;
};

}  // namespace ZanuApp::Page
