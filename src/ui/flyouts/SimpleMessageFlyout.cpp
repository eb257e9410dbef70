/*
 * Fills a flyout with one OK button and placeholder texts; OK plays a sound and closes it without
 * reporting to a callback.
 */
#include "ui/flyouts/SimpleMessageFlyout.h"

#include "core/resources/ResourceLoader.h"
#include "ui/TapSounds.h"

namespace ZanuApp::Controls {
namespace {

constexpr float kButtonFontSize = 14;

}  // namespace

bool SimpleMessageFlyout::init() {
    initPanel();
    createMenu();
    // These calls create the two labels that `updateTitle` and `updateMsg` change later, so they
    // are needed even though the texts are placeholders.
    setTitle("Simple message flyout dummy title.");
    setMsg("Simple message flyout dummy message.");
    return true;
}

void SimpleMessageFlyout::createMenu() {
    addMenu({createButton(Common::ResourceLoader::getInstance()->getLocString("message_ok"), {},
                          static_cast<int>(scaledToDesign(kButtonFontSize)), kPressedButtonColor,
                          std::bind_front(&SimpleMessageFlyout::okButtonClickHandler, this))});
}

void SimpleMessageFlyout::okButtonClickHandler(Object* /*item*/) {
    TapSounds::playPush();
    hide();
}

}  // namespace ZanuApp::Controls
