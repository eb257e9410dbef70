/*
 * Covers the short messages, the no-internet dialog and the ready-made buttons, seen as a user
 * would see them on a cream page. The network checker and the audio manager are reached through
 * getInstance, so tests set up the state they rely on before they create what reads it. Messages
 * are followed through time, dialogs across page changes. The language tests at the end put
 * everything on one screen and measure whether it fits.
 */
#include "core/sound/AudioManager.h"
#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"
#include "support/app/AppTest.h"
#include "ui/AssetStore.h"
#include "ui/buttons/CommandButtons.h"
#include "ui/buttons/CustomUserData.h"
#include "ui/dialogs/Messages.h"
#include "ui/dialogs/NetworkChecker.h"
#include "ui/dom/DomUtils.h"

namespace ZanuApp::Common {
namespace {

using Engine::Label;
using Engine::Node;
using testing::ElementsAre;

// A light ground, on which white text without a dark backing would be hard to read.
constexpr Engine::Color4 kCream{255, 246, 224, 255};

class Notices : public AppTest {
protected:
    Notices() : AppTest({1280, 800}) {}

    void openPage(const std::string& name = "blank") {
        // The page must be open before the cream layer can be shown in it.
        openBlankPage(name);
        show(Engine::ColorLayer::create(kCream));
    }

    Node* place(Node* node, Engine::Vec2 position) {
        show(node)->setPosition(position);
        return node;
    }

    // Searches the current scene alone, so a dialog left behind on an earlier page is not counted.
    std::vector<Node*> dialogs() { return DomUtils::querySelectorAll(scene(), "vx_ensure_network_selector_tag"); }

    NetworkChecker& checker_ = *NetworkChecker::getInstance();
};

TEST_F(Notices, AMessageFadesInStaysAndIsGoneAfterThreeSeconds) {
    // Without a scene there is nowhere to put a message; the call must simply pass.
    Utilities::showMessage("No scene yet");
    openPage();
    Utilities::showMessage("Image saved successfully");
    // The weak pointer turns empty when the label is destroyed, which is what the last check looks
    // for.
    const Engine::Weak<Node> label = findByText("Image saved successfully");
    // This window shows 512 x 320 points, so the place is half the width and a quarter of the
    // height.
    EXPECT_LT(centreOf(label.get()).distanceTo({256, 80}), 0.01);
    // Sampled every half second: one second of fading in, one at full strength and one of fading
    // out, with 128 halfway through each fade.
    for (const int opacity : {128, 255, 255, 255, 128}) {
        stepSeconds(0.5F);
        EXPECT_NEAR(label->displayedColor().a, opacity, 1);
    }
    stepSeconds(0.5F);
    EXPECT_FALSE(label);
}

TEST_F(Notices, AFlyingMessageRisesInCapitalsAndReplacesTheLast) {
    openPage();
    DomUtils::showFlyingMessageOnNode(scene(), "first");
    DomUtils::showFlyingMessageOnNode(scene(), "Well done");
    ASSERT_THAT(textsShown(), ElementsAre("WELL DONE"));
    const Node* label = findByText("WELL DONE");
    stepSeconds(2);
    EXPECT_LT(centreOf(label).distanceTo({256, 180}), 0.05);
    EXPECT_EQ(label->displayedColor().a, 255);
    stepSeconds(0.4F);
    EXPECT_EQ(label->displayedColor().a, 0);
}

TEST_F(Notices, TheDialogFollowsTheConnectionFromPageToPage) {
    WatchedPlatform& platform = watchPlatform();
    // False because no page is open yet to carry the dialog.
    EXPECT_FALSE(NetworkChecker::showNoInternetDialog());
    for (const char* page : {"first", "second"}) {
        openPage(page);
        EXPECT_FALSE(NetworkChecker::dialogShown());
        checker_.handleAsPerNetworkState();
        // The second call finds the dialog already up and must not add another.
        checker_.handleAsPerNetworkState();
        EXPECT_EQ(dialogs().size(), 1U) << page;
    }
    platform.online = true;
    checker_.handleAsPerNetworkState();
    EXPECT_TRUE(dialogs().empty());
    // With the dialog gone, disposing and hiding both report that there was nothing to do.
    EXPECT_FALSE(checker_.disposeNoInternetDialogImpl());
    EXPECT_FALSE(NetworkChecker::hideNoInternetDialogImpl());
}

TEST_F(Notices, AHiddenDialogIsKeptAndShownAgain) {
    openPage();
    NetworkChecker::showNoInternetDialog();
    const Node* dialog = dialogs().front();
    EXPECT_TRUE(NetworkChecker::hideNoInternetDialogImpl());
    EXPECT_THAT(textsShown(), testing::IsEmpty());
    // Disposing passes over a hidden dialog; the same node coming back below proves that it was
    // kept.
    EXPECT_FALSE(checker_.disposeNoInternetDialogImpl());
    NetworkChecker::showNoInternetDialog();
    EXPECT_THAT(dialogs(), ElementsAre(dialog));
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(Notices, TogglesStartFromTheirSwitchAndFlipIt) {
    openPage();
    AudioManager& audio = *AudioManager::getInstance();
    // Must come before the buttons are made, since they take their starting look from the switch
    // at that moment.
    audio.toggleMusic(false);
    // The full music button wraps the toggle as its first child, while the sound button is made
    // here as the bare toggle.
    const Node* music = place(Utilities::createMusicButton(), {100, 100})->children().front();
    const Node* sound = place(Utilities::createSoundButtonCore(), {200, 100});
    EXPECT_NE(findByImage(AssetStore::Image_Common_DisabledMusicButton, music), nullptr);
    // Pressed stands for switched off.
    EXPECT_TRUE(Utilities::createMusicButtonCore()->isPressed());
    click(music);
    click(sound);
    EXPECT_TRUE(audio.isMusicEnabled());
    EXPECT_FALSE(audio.isSoundEnabled());
    EXPECT_NE(findByImage(AssetStore::Image_Common_normalMusicButton, music), nullptr);
    EXPECT_NE(findByImage(AssetStore::Image_Common_DisabledMusicButton, sound), nullptr);
}

TEST_F(Notices, CommandButtonsCarryTheirCommands) {
    openPage();
    const std::pair<Node*, const char*> buttons[] = {{Utilities::createRateUsButton(), "gameUrl://rateus"},
                                                     {Utilities::createStickerButton(), "gameUrl://page?id=storypage"},
                                                     {Utilities::createQuitButton(), "gameUrl://quitgame"}};
    for (const auto& [layer, command] : buttons) {
        const Node* button = layer->children().front();
        // The wrapping layer takes the size of its button, so a page can lay it out as if it were
        // the button.
        EXPECT_EQ(layer->contentSize(), button->contentSize());
        // Reads the stored command without running it, so the quit button does not end the app
        // here.
        EXPECT_EQ(DomUtils::getData<Controls::CustomUserData>(button, "CustomUserData")->action, command);
    }
    place(Utilities::createParentsControlButton(), {200, 100});
    click(findByText("PARENTS"));
    EXPECT_TRUE(isGateOpen());
}

class NoticesInLanguage : public Notices, public testing::WithParamInterface<const char*> {};
// The language code also serves as the test's name and therefore has to be unique.
INSTANTIATE_TEST_SUITE_P(Languages, NoticesInLanguage, testing::Values("en", "de", "ru", "ja", "ar"),
                         [](const auto& language) { return language.param; });

TEST_P(NoticesInLanguage, FitTheNarrowestScreen) {
    setDeviceLanguage(GetParam());
    openPage();
    float x = 0;
    for (Node* button : std::initializer_list<Node*>{Utilities::createRateUsButton(), Utilities::createStickerButton(),
                                                     Utilities::createQuitButton(), Utilities::createMusicButton(),
                                                     Utilities::createMusicButtonCore()}) {
        // Moves x on before using it, which puts the buttons at 55, 110, 165, 220 and 275.
        place(button, {x += 55, 280});
    }
    place(Utilities::createParentsControlButton(), {400, 280});
    place(Utilities::createLogoButton(), {256, 30});
    Utilities::showMessage("Image saved successfully");
    // The message is the newest child only until something else is shown, so this has to follow
    // showMessage directly.
    scene()->children().back()->setPositionY(70);
    NetworkChecker::showNoInternetDialog();
    DomUtils::showFlyingMessageOnNode(place(Node::create(), {40, 20}), "Well done");
    // Falls in the second during which the message is at full strength.
    stepSeconds(1.5F);
    saveScreenshot(std::string("notices_") + GetParam());

    const Engine::Rect dialog = dialogs().front()->worldBox();
    const auto labels = findAll<Label>(dialogs().front());
    ASSERT_EQ(labels.size(), 3U);
    for (const Label* label : labels) {
        SCOPED_TRACE(label->text());
        EXPECT_FALSE(label->hasMissingGlyphs());
        EXPECT_LE(label->worldBox().maxX(), dialog.maxX() + 0.01F);
        // Text taller than its label would be cut off; one point is allowed for rounding.
        EXPECT_LE(label->textSize().height, label->contentSize().height + 1);
        // The middle of the label's upper edge, next to the letters and not on them. Bare cream
        // has a green value of 246 and would fail the limit of 128.
        const Engine::Vec2 above{label->worldBox().centre().x, label->worldBox().maxY()};
        EXPECT_LT(pixelAt(above).g, 128) << "white letters need a dark ground, whatever the page";
    }
}

}  // namespace
}  // namespace ZanuApp::Common
