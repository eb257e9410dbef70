#pragma once

#include "engine/render/Image.h"
#include "tracing/TraceGeometry.h"

/// Points that are read from an image: where its pixels lie, or what their colours stand for.
namespace ZanuApp::Controls::Tracing {

/// Where each pixel with any red in it lies, top row first, divided by the content scale and by `scale`.
Points getPointsFromImageTrain(const Engine::Image& image, float scale);

/// The points that the pixels' colours stand for, column by column, up to the first black pixel.
Points getPointsFromImageTest(const Engine::Image& image, float /*scale*/ = 1);

/// Packs two whole coordinates from 0 to 4095 into a colour, twelve bits each.
Engine::Color3 getColorFromxy(Engine::Vec2 point);
Engine::Vec2 getxyFromColor(Engine::Color3 color);

/// Paints the whole image a pale blue.
void writePointsInImage(Engine::Image& image);

}  // namespace ZanuApp::Controls::Tracing
