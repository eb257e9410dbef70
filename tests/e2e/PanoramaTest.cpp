/*
 * Opens the panorama by its address, scrolls to the far end, colours and saves the owl, and goes
 * back. Places are recognised by the colour of single pixels, and each step waits for its effect
 * on the screen or disk before the next.
 */
#include "e2e/LauncherTest.h"

namespace {

using Engine::Color4;
using Engine::Vec2;

using Panorama = LauncherTest;

TEST_F(Panorama, ComesBackFromColoringWhereItWasLeftWithABadge) {
    constexpr Vec2 kBookCover{60, 130};
    // At the far end, on the owl's thumbnail
    constexpr Vec2 kNightSky{305, 215};
    constexpr Vec2 kBadge{388, 247};
    // On the coloring page
    constexpr Vec2 kRedPen{500, 299};
    constexpr Vec2 kSheet{135, 200};
    constexpr Vec2 kSaveButton{547, 160};
    constexpr Color4 kRed{255, 0, 1, 255};
    const auto isPurple = [&](Vec2 point) {
        const Color4 pixel = pixelAt(point);
        return pixel.b > 200 && pixel.g < 120;
    };
    const auto isGreen = [&](Vec2 point) {
        const Color4 pixel = pixelAt(point);
        return pixel.g > pixel.r + 50 && pixel.g > pixel.b + 50;
    };

    start({"--open", "appprotocol://page?id=TintWell.PanoramaPageLayer&panoId=SnuggleBeastCatagoryPano"});
    ASSERT_TRUE(eventually([&] { return isPurple(kBookCover); }));
    drag({500, 210}, {100, 210});
    ASSERT_TRUE(eventually([&] { return isPurple(kNightSky); }));
    // Without this look beforehand, the green found at the end would not prove that saving brought
    // the badge.
    EXPECT_FALSE(isGreen(kBadge));

    click(kNightSky);
    ASSERT_TRUE(eventually([&] { return pixelAt(kRedPen) == kRed; }));
    // No pen is clicked before this, so the page must open with the red one already chosen.
    click(kSheet);
    ASSERT_TRUE(eventually([&] { return pixelAt(kSheet) == kRed; }));
    click(kSaveButton);
    // The file shows that the save got through before Escape leaves the page.
    ASSERT_TRUE(eventually([&] { return exists(dataFolder() / "colored_images/app-pictures-owl.png"); }));

    pressKey("Escape");
    EXPECT_TRUE(eventually([&] { return isPurple(kNightSky) && isGreen(kBadge); }));
    saveScreenshot("panorama_after_coloring");
}

}  // namespace
