#pragma once

#include "framework/blocks/ListViewBlock.h"

namespace ZanuApp::Controls {

/// A list that scrolls up and down.
class VerticalListViewBlock : public ListViewBlock {
public:
    VerticalListViewBlock() : ListViewBlock(Engine::ScrollDirection::Vertical) {}
};

}  // namespace ZanuApp::Controls
