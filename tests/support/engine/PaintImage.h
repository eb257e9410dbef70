#pragma once

#include "engine/render/Image.h"

/// An image in which each pixel is `colorAt(x, y)`.
template <class ColorAt>
Engine::Image paintImage(int width, int height, ColorAt colorAt, bool hasAlpha = true) {
    Engine::Image image(width, height, hasAlpha);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, colorAt(x, y));
        }
    }
    return image;
}
