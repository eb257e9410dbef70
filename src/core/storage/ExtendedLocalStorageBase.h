#pragma once

namespace ZanuApp::Storage {

/// What a platform's local storage may offer beyond single items.
class ExtendedLocalStorageBase {
public:
    virtual ~ExtendedLocalStorageBase() = default;

    virtual void clear(const char* /*path*/) {}
};

}  // namespace ZanuApp::Storage
