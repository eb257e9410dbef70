/*
 * Opens the cat picture, fills its forehead with red, saves it, and starts the app again to see
 * that the colour is still there.
 */
#include "e2e/LauncherTest.h"

namespace {

using Engine::Color4;
using Engine::Vec2;

using Coloring = LauncherTest;

TEST_F(Coloring, AFilledAndSavedPictureIsThereAfterARestart) {
    constexpr Vec2 kForehead{225, 210};
    constexpr Vec2 kSky{135, 290};
    constexpr Vec2 kSaveButton{547, 160};
    constexpr Vec2 kRedPen{500, 299};
    constexpr Color4 kRed{255, 0, 1, 255};
    constexpr Color4 kPaper{255, 255, 255, 255};
    const auto openTheCat = [&] {
        start({"--open", "gameUrl://scene/?id=TintWell.TintWellPageLayer&imgUri=app/pictures/cat.png"});
        // The red pen and the white sky together show that the page is drawn, so no click comes
        // too early.
        return eventually([&] { return pixelAt(kRedPen) == kRed && pixelAt(kSky) == kPaper; });
    };

    ASSERT_TRUE(openTheCat());
    EXPECT_EQ(pixelAt(kForehead), kPaper);
    click(kForehead);
    ASSERT_TRUE(eventually([&] { return pixelAt(kForehead) == kRed; }));
    click(kSaveButton);
    // The restart has to wait for the file, or the picture might not be saved yet.
    ASSERT_TRUE(eventually([&] { return exists(dataFolder() / "colored_images/app-pictures-cat.png"); }));

    ASSERT_TRUE(openTheCat());
    EXPECT_EQ(pixelAt(kForehead), kRed);
    saveScreenshot("coloring_restarted");
}

}  // namespace
