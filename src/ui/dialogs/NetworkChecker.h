#pragma once

#include <optional>

#include "engine/input/Listeners.h"
#include "ui/div.h"

namespace ZanuApp::Common {

/// Shows a notice over the running scene while the platform reports no connection. The notice belongs to its scene and
/// is found again by its selector, so a new scene starts without one. The page below still takes touches.
class NetworkChecker {
public:
    static constexpr const char* networkDialogSelectorTag = "vx_ensure_network_selector_tag";

    static NetworkChecker* getInstance();

    /// Asks the platform, and shows or removes the dialog to match.
    void handleAsPerNetworkState();

    /// Whether the running scene holds the dialog, and it is visible.
    static bool dialogShown();

    /// False only when no scene is running.
    static bool showNoInternetDialog() { return showNoInternetDialogImpl(); }
    /// Always true.
    bool disposeNoInternetDialog();

    static bool showNoInternetDialogImpl();
    /// False when the running scene holds no dialog.
    static bool hideNoInternetDialogImpl();
    /// False when none is shown.
    bool disposeNoInternetDialogImpl();
    static Controls::div* createNoInternetDialogImpl();

    /// Makes a listener that claims every touch, for a page that wants to add it to the dialog. It is dropped when the
    /// dialog is disposed of.
    void initTouchListener();
    const std::optional<Engine::TouchListener>& touchListener() const { return touchListener_; }

private:
    std::optional<Engine::TouchListener> touchListener_;
};

}  // namespace ZanuApp::Common
