#pragma once

#include <functional>

#include "ui/div.h"

/// The header and the footer that the app's pages share. `page` is the box of the visible size that holds the page.
namespace ZanuApp::Controls {

inline constexpr const char* kPageBackground = "app/backgrounds/background.png";

/// A strip is as wide as its image, or as the screen.
enum class StripWidth { Image, Screen };

/// The header's one button lies on a mount of two images, one under the strip and one over it.
struct HeaderStyle {
    const char* button = "app/ui/button_back.png";
    const char* mountBottom = "app/ui/button_container_bottom.png";
    const char* mountTop = "app/ui/button_container_top.png";
    StripWidth width = StripWidth::Image;
    /// Raises the button and the logo.
    float lift = 0;
};

struct FooterStyle {
    StripWidth width = StripWidth::Image;
    /// Moves the picture of the tools from the footer's right edge.
    Engine::Vec2 toolsOffset{-10, 5};
    /// A floating footer only takes its room in the page. It belongs to the page's parent, above everything else there.
    bool floats = true;
};

/// Stacks the strip, with the button at its left edge and the logo after it, on the top of `page`.
div* addPageHeader(div* page, const HeaderStyle& style, std::function<void()> onClick);

/// Stacks the strip, with the tools at its right edge, on the bottom of `page`.
div* addPageFooter(div* page, const FooterStyle& style = {});

}  // namespace ZanuApp::Controls
