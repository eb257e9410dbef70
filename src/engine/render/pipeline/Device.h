#pragma once

#include "engine/render/pipeline/DisplayList.h"

namespace Engine {

/// Turns display lists into OpenGL calls.
class Device {
public:
    static void drawOnScreen(const DisplayList& list);
    /// From here on, lists take nothing for granted about the texture's pixels.
    static void expectDrawingOn(Texture& target) { target.forgetContent(); }
    static void drawOnTexture(const DisplayList& list, Texture& target);
    /// Opaque, top row first.
    static Image readScreen(int width, int height);

private:
    static void draw(const DisplayList& list, bool topRowFirst);
};

}  // namespace Engine
