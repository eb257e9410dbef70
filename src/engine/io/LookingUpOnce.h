#pragma once

#include "engine/io/Files.h"

namespace Engine::Files {

/// Looks each file name up once while it lives, for a build that names the same few files many times.
class LookingUpOnce {
public:
    LookingUpOnce() { startLookingUpOnce(); }
    ~LookingUpOnce() { stopLookingUpOnce(); }
    LookingUpOnce(const LookingUpOnce&) = delete;
    LookingUpOnce& operator=(const LookingUpOnce&) = delete;
};

}  // namespace Engine::Files
