#pragma once

#include <memory>

#include "shell/startup/AppDelegate.h"

namespace ZanuApp::Common {

/// Puts the app together, on first use: the services, the pages, and last the application delegate.
class AppInit {
public:
    static AppInit* getInstance();
    AppInit() { Initialize(); }
    /// Run again, it puts the app's own services and pages back, and keeps the delegate. False, with no delegate made,
    /// when the settings cannot be kept in the data folder.
    bool Initialize();

    AppDelegate* getDelegate() const { return delegate_.get(); }

private:
    std::unique_ptr<AppDelegate> delegate_;
};

}  // namespace ZanuApp::Common
