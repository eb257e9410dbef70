#pragma once

#include <vector>

#include "engine/render/Image.h"

/// A number on one of the parental gate's buttons.
struct GateNumber {
    int value = 0;
    Engine::Vec2 pixel;  ///< its centre, from the top left of the screenshot
};

/// Reads the buttons' numbers as a parent would, off the screen, where they are the only black. The screenshot has no
/// borders. What looks like no number, as in a picture taken halfway through a frame, is left out.
std::vector<GateNumber> readGateNumbers(const Engine::Image& screenshot);
