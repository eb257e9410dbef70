#pragma once

#include <functional>
#include <string>

#include "ui/div.h"

/// The small steps that pages are put together with. An image that cannot be loaded gives an empty box.
namespace ZanuApp::Controls {

/// A box of `size` with `content` in its centre.
div* boxHolding(Engine::Size size, Engine::Node* content);
/// A box of the content's unscaled size plus `margin`, with the content in its centre.
div* boxAround(Engine::Node* content, Engine::Size margin = {});
/// A box of the image's scaled size that shows the image.
div* imageBox(const std::string& image, float scale = 1);
/// Gives the box the Button effect and a click, and answers the box.
div* asButton(div* box, std::function<void()> onClick);

/// Adds a box of the visible size to the middle of `layer`, with the image, if one is named, in its centre.
div* addPageBox(Engine::Node* layer, const std::string& background = "");

/// Adds a child by its centre. A null child is left out.
void addCentredAt(Engine::Node* parent, Engine::Node* child, Engine::Vec2 centre);
void addInCentre(Engine::Node* parent, Engine::Node* child);

/// Moves a node from where it was placed. A null node is left alone.
void nudge(Engine::Node* node, Engine::Vec2 offset);

/// Scales down a node that is wider than `width`, such as a long translation. A null node is left alone.
void shrinkToWidth(Engine::Node* node, float width);

/// Each side of `whole` times that of `share`.
constexpr Engine::Size shareOf(Engine::Size whole, Engine::Size share) {
    return {whole.width * share.width, whole.height * share.height};
}

}  // namespace ZanuApp::Controls
