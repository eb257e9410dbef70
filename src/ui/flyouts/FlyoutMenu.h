#pragma once

#include "engine/widgets/Menu.h"

namespace ZanuApp::Controls {

/// The buttons of a flyout. Unlike other menus it has a size of its own, and is placed by its anchor.
class FlyoutMenu : public Engine::Menu {
public:
    static FlyoutMenu* create(const std::vector<Engine::MenuItem*>& items, Engine::Size size) {
        return Engine::makePooled<FlyoutMenu>(items, size);
    }

    FlyoutMenu(const std::vector<Engine::MenuItem*>& items, Engine::Size size) : Menu(items) {
        setIgnoreAnchorForPosition(false);
        setAnchorPoint(Engine::kAnchorBottomLeft);
        setContentSize(size);
    }
};

}  // namespace ZanuApp::Controls
