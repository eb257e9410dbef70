/*
 * Presses, drags and cancels touches on boxes, sprites, toggles and command buttons, and checks
 * their clicks, look and sounds. The fixture writes the pictures it needs, opens a blank page and
 * puts controls at one spot, kOn, so that a later one lies over the earlier ones; kOff is clear of
 * them. Several kinds click after a delay, so newClicks() lets time pass, returns the count and
 * sets it back to zero. What the pressable kinds share is run from one table of parameters, and
 * the other tests deal with what is special to a control.
 */
#include "core/sound/AudioManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Image.h"
#include "shell/ProtocolHandler.h"
#include "support/app/AppTest.h"
#include "ui/buttons/CUIButton.h"
#include "ui/buttons/CustomUserData.h"
#include "ui/buttons/ToggleButton.h"
#include "ui/buttons/TouchableSprite.h"
#include "ui/div.h"
#include "ui/dom/DomUtils.h"
#include "ui/sprites/BaseSprite.h"

namespace ZanuApp::Controls {
namespace {

using Common::BaseSprite;
using Common::ProtocolHandler;
using Engine::Node;
using Engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Vec2 kOn{280, 160};
constexpr Vec2 kOff{20, 20};
constexpr Engine::Size kSize{200, 100};
// Not 1, so that a control which goes back to a scale of 1 instead of its own is caught.
constexpr float kRestingScale = 1.25F;
constexpr float kUntilAtRest = 1.2F;

class Control : public AppTest {
protected:
    Control() {
        // 480 by 240 pixels come out as 200 by 100 points, or 2.4 pixels to a point, so a sprite
        // with this picture is as large as a box of kSize.
        Engine::Image picture(480, 240, Engine::withAlpha(Engine::kWhite));
        picture.save(assetPathToWrite("up.png"));
        picture.save(assetPathToWrite("down.png"));
        launchOnBlankPage();
    }

    template <class T>
    T* place(T* node) {
        node->setPosition(kOn);
        return show(node);
    }

    div* box(DivTouchEffect effect) {
        div* const made = place(div::create(kSize));
        made->setImageSrc("up.png", "down.png");
        made->setDivTouchEffect(effect);
        made->onClick([this] { ++clicks; });
        return made;
    }

    TouchableSprite* sprite(SpriteTouchEffect effect) {
        TouchableSprite* const made =
            TouchableSprite::create([this](auto...) { ++clicks; }, [this](auto...) { ++dragsOut; }, true, effect);
        made->setTexture("up.png");
        return place(made);
    }

    /// The clicks since the last call, once everything has come to rest.
    int newClicks() {
        // Outlasts the slowest click in the table, 0.4 seconds, so a second click that comes late
        // is counted too.
        stepSeconds(kUntilAtRest);
        return std::exchange(clicks, 0);
    }

    int clicks = 0;
    int dragsOut = 0;
};

struct Kind {
    const char* name;
    // Decides which control is built: a box when set, otherwise a sprite. For a box, spriteEffect
    // is left at its default and not used.
    std::optional<DivTouchEffect> boxEffect;
    SpriteTouchEffect spriteEffect;
    float clickDelay;
    std::vector<const char*> sounds;
};

/// Every control whose look changes under the finger.
class Pressable : public Control, public testing::WithParamInterface<Kind> {
protected:
    Pressable() { control->setScale(kRestingScale); }

    bool looksPressed() {
        return std::abs(control->scale() - kRestingScale) > 0.001F || control->color() != Engine::kWhite ||
               findByImage("down.png") != nullptr;
    }

    void hold(int finger = 0) {
        press(kOn, finger);
        stepSeconds(0.15F);
    }

    const Kind& kind = GetParam();
    // Reads kind, so it must be declared after it. Both are ready before the constructor's body
    // sets the scale.
    Node* control = kind.boxEffect ? static_cast<Node*>(box(*kind.boxEffect)) : sprite(kind.spriteEffect);
};

INSTANTIATE_TEST_SUITE_P(
    Controls, Pressable,
    testing::Values(
        Kind{"ButtonBox", DivTouchEffect::Button, {}, 0.2F, {"button_push"}},
        Kind{"JellyBox", DivTouchEffect::Jelly, {}, 0.2F, {"button_pressed"}},
        Kind{"KeyBox", DivTouchEffect::Key, {}, 0.2F, {}},
        Kind{"ButtonSprite", {}, SpriteTouchEffect::Button, 0.4F, {}},
        Kind{"JellySprite", {}, SpriteTouchEffect::Jelly, 0.2F, {"button_pressed", "button_push", "button_release"}}),
    [](const auto& kind) { return kind.param.name; });

TEST_P(Pressable, ATapShowsSoundsAndClicksAfterItsDelay) {
    tap(kOff);
    hold();
    EXPECT_TRUE(looksPressed());
    release();
    // Checks on both sides of the delay: with 0.2 the click must be missing at 0.15 seconds after
    // the lift and be there at 0.25.
    stepSeconds(kind.clickDelay - 0.05F);
    EXPECT_EQ(clicks, 0);
    stepSeconds(0.1F);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(newClicks(), 1);
    EXPECT_FALSE(looksPressed());

    ASSERT_EQ(effectsPlayed().size(), kind.sounds.size());
    for (std::size_t index = 0; index < kind.sounds.size(); ++index) {
        EXPECT_THAT(effectsPlayed()[index], HasSubstr(kind.sounds[index]));
    }
}

TEST_P(Pressable, APressThatComesToNothingRestoresTheLookAndDoesNotClick) {
    const std::map<std::string, std::function<void()>> endings{
        {"cancelled", [this] { cancel(); }},
        {"dragged out", [this] { moveTo(kOff), release(); }},
        {"lifted outside without a move",
         [] { Engine::EventDispatcher::get().dispatchTouch(Engine::TouchPhase::Ended, 0, kOff); }},
        {"sent to the background", [this] { enterBackground(), enterForeground(); }},
        {"taken off the page",
         [this] {
             // Keeps the control alive while it is off the page, since it is shown again for the
             // endings that follow.
             const Engine::Ptr<Node> held = control;
             control->removeFromParent(false);
             release();
             show(control);
         }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        hold();
        ASSERT_TRUE(looksPressed());
        end();
        EXPECT_EQ(newClicks(), 0);
        EXPECT_FALSE(looksPressed());
    }
    // Of the five endings, dragging out is the one that calls the sprite's second callback. The
    // boxes are given no such callback.
    EXPECT_EQ(dragsOut, kind.boxEffect ? 0 : 1);
}

TEST_P(Pressable, AFingerThatLeavesAndComesBackClicks) {
    hold();
    moveTo(kOff);
    moveTo(kOn);
    release();
    EXPECT_EQ(newClicks(), 1);
    EXPECT_FALSE(looksPressed());
}

TEST_P(Pressable, ASecondFingerOrAQuickSecondTapClicksOnceAndDoesNotShrinkItForGood) {
    hold(0);
    hold(1);
    release(1);
    release(0);
    EXPECT_EQ(newClicks(), 1);
    EXPECT_FALSE(looksPressed());

    // The tap comes while the control is on its way back to 1.25 and the first click is still
    // waiting. The two must end in one click, and the half-way scale must not be taken for the
    // resting one.
    hold();
    release();
    tap(kOn);
    EXPECT_EQ(newClicks(), 1);
    EXPECT_FALSE(looksPressed());
}

TEST_F(Control, AButtonBoxLetsTouchesThroughUnlessToldOtherwise) {
    box(DivTouchEffect::None);
    div* const button = box(DivTouchEffect::Button);
    button->setTapSfx("app/sfx/button_tap.mp3");
    tap(kOn);
    // The boxes lie one over the other and a single tap clicks both. Once the upper one swallows
    // touches, the same tap gives one click and no sound.
    EXPECT_EQ(newClicks(), 2);
    EXPECT_THAT(effectsPlayed(), ElementsAre(HasSubstr("button_tap"), HasSubstr("button_push")));

    forgetEffects();
    button->pauseClickProcessing();
    button->enableSwallowTouches();
    button->enableSwallowTouchSoundEffect();
    button->resumeClickProcessing();
    tap(kOn);
    EXPECT_EQ(newClicks(), 1);
    EXPECT_THAT(effectsPlayed(), IsEmpty());
}

TEST_F(Control, PausingABoxUnderTheFingerFreesItAndClearingItDropsAWaitingClick) {
    div* const button = box(DivTouchEffect::Button);
    press(kOn);
    stepSeconds(0.15F);
    button->pauseClickProcessing();
    release();
    tap(kOn);
    EXPECT_EQ(newClicks(), 0);
    EXPECT_EQ(button->scale(), 1);

    button->resumeClickProcessing();
    tap(kOn);
    EXPECT_EQ(newClicks(), 1);
    // The click is due 0.2 seconds after the lift, so clearing the callback right away comes
    // before it and the waiting click is lost.
    tap(kOn);
    button->onClick(nullptr);
    EXPECT_EQ(newClicks(), 0);
}

TEST_F(Control, ThePlainBehavioursClickAtOnceWhereverTheFingerLiftsButNotTheNoneEffect) {
    div* const plain = box(DivTouchEffect::None);
    drag(kOn, kOff);
    EXPECT_EQ(newClicks(), 0);

    plain->pauseClickProcessing();
    plain->enableTouchBehavior();
    drag(kOn, kOff);
    EXPECT_EQ(clicks, 1);

    TouchableSprite* const normal = sprite(SpriteTouchEffect::Normal);
    drag(kOn, kOff);
    // No time has passed since the lift, so this click came at once. It is one click and not two,
    // so the sprite kept the touch from the box beneath.
    EXPECT_EQ(clicks, 2);
    normal->removeClickEventListener();
    tap(kOn);
    // Still the two clicks from the drags: this tap added none, neither from the sprite without
    // its listener nor from the box below.
    EXPECT_EQ(newClicks(), 2);
}

TEST_F(Control, AButtonSpriteTellsATapFromASidewaysDrag) {
    TouchableSprite* const tile = sprite(SpriteTouchEffect::Button);
    tile->setHasTouchAudioEffect(true);
    // The limit is 15 in the space of the sprite, which by then has shrunk to 0.9.
    drag(kOn, kOn + Vec2{14 * 0.9F, 0});
    EXPECT_EQ(newClicks(), 1);
    drag(kOn, kOn + Vec2{16 * 0.9F, 0});
    EXPECT_EQ(newClicks(), 0);
    EXPECT_THAT(effectsPlayed(), ElementsAre(HasSubstr("button_push"), HasSubstr("button_push")));

    // On a page that scrolls with the finger
    press(kOn);
    // The tile moves as far as the finger, so in the tile's own space the finger stands still. The
    // drag has to be noticed from the movement on the page, or scrolling would click.
    tile->setPosition(kOn + Vec2{60, 0});
    moveTo(tile->position());
    release();
    EXPECT_EQ(newClicks(), 0);
    EXPECT_FLOAT_EQ(tile->scale(), 1);
}

TEST_F(Control, AToggleFlipsWhereverTheFingerLiftsButNotWhenCancelled) {
    ToggleButton* const toggle = place(ToggleButton::create(
        "up.png", "down.png", [this](auto...) { ++clicks; }, true));
    tap(kOff);
    press(kOn);
    EXPECT_FLOAT_EQ(toggle->scale(), 0.8F);
    cancel();
    EXPECT_EQ(toggle->scale(), 1);
    EXPECT_TRUE(showsImage(toggle, "up.png"));

    drag(kOn, kOff);
    EXPECT_TRUE(showsImage(toggle, "down.png"));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(toggle->scale(), 1);

    toggle->setTapSfx("app/sfx/button_tap.mp3");
    tap(kOn);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(clicks, 2);
    // Two sounds for two flips: the tap outside and the cancelled press made none, so the sound
    // belongs to the flip and not to the press.
    EXPECT_THAT(effectsPlayed(), ElementsAre(HasSubstr("button_push"), HasSubstr("button_tap")));
}

TEST_F(Control, ACommandButtonDipsTogglesAndRunsItsCommand) {
    const auto musicIsOn = [] { return Common::AudioManager::getInstance()->isMusicEnabled(); };
    place(CUIButton::createToggleButton("music", "up.png", "down.png", ProtocolHandler::MusicToggle, false));
    const Node* const button = find<CUIButton>();
    press(kOn);
    EXPECT_FLOAT_EQ(button->scale(), 0.98F);
    EXPECT_THAT(effectsPlayed(), ElementsAre(HasSubstr("button_pressed")));
    moveTo(kOff);
    release();
    EXPECT_FLOAT_EQ(button->scale(), 1);
    EXPECT_TRUE(musicIsOn());

    tap(kOn);
    EXPECT_FALSE(musicIsOn());
    EXPECT_NE(findByImage("down.png"), nullptr);
    tap(kOn);
    EXPECT_TRUE(musicIsOn());
    EXPECT_NE(findByImage("up.png"), nullptr);
}

TEST_F(Control, ACallbackGoesBeforeTheCommandAndMayRemoveItsButton) {
    CUIButton* const button = place(CUIButton::createButton("quit", "up.png", ProtocolHandler::QuitGame));
    button->onClick([&](Engine::Object* sender) {
        clicks += sender == button ? 1 : 0;
        // The button goes away in the middle of its own click, so the click code must cope with
        // that, and the quit command must not run afterwards.
        button->removeFromParent();
    });
    tap(kOn);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(hasQuit());
}

TEST_F(Control, AClickReachesATargetOnlyWhileItLivesAndLeavesTheButtonAtRest) {
    struct Shrinker : Node {
        void shrink(Engine::Object* sender) {
            ++*clicks;
            dynamic_cast<Node&>(*sender).setScale(0.5F);
        }
        int* clicks = nullptr;
    };
    auto* const target = place(Engine::makePooled<Shrinker>());
    target->clicks = &clicks;
    CUIButton* const button = place(CUIButton::createButton("quit", "up.png", ProtocolHandler::QuitGame));
    button->onClick(target, &Shrinker::shrink);
    tap(kOn);
    EXPECT_EQ(clicks, 1);
    // The callback set the scale to 0.5, so the button has to put its own scale back after the
    // callback has run.
    EXPECT_FLOAT_EQ(button->scale(), 1);

    target->removeFromParent();
    tap(kOn);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(hasQuit());
}

TEST_F(Control, ButtonsWithNothingToDoDoNothing) {
    const Node* const idle = place(CUIButton::createButton("idle", "up.png", ProtocolHandler::NoAction));
    press(kOn);
    EXPECT_EQ(idle->scale(), 1);
    release();

    Engine::Button* const bare = place(Engine::Button::create());
    bare->loadImages("up.png", "");
    ClickBehavior behavior(bare);
    behavior.onClick([this](auto) { ++clicks; });
    tap(kOn);
    EXPECT_EQ(clicks, 0);

    forgetEffects();
    const Node* const tile = place(CUIButton::createButton("homeTile", "up.png", ProtocolHandler::playEffect));
    tap(kOn);
    EXPECT_THAT(effectsPlayed(), IsEmpty());
    // Filled in after the button was made, and the next tap plays it, so the list is read at the
    // time of the tap.
    Common::DomUtils::getData<CustomUserData>(tile, CustomUserData::kKey)->strings = {"app/sfx/button_tap.mp3"};
    tap(kOn);
    EXPECT_THAT(effectsPlayed(), ElementsAre(HasSubstr("button_tap")));
}

TEST_F(Control, ALayerFactoryFitsOrTagsItsButton) {
    const SenderCallback count = [this](auto) { ++clicks; };
    const Node* const fitted = place(CUIButton::createButtonWithLayer("a", "up.png", count, {50, 50}));
    // The picture is 200 by 100 and must fit into 50 by 50, so the scale is the smaller of 50 /
    // 200 and 50 / 100, which is 0.25. A fitted button is not tagged, so getButtonCore() finds
    // none.
    EXPECT_EQ(CUIButton::getButtonCore(fitted), nullptr);
    EXPECT_FLOAT_EQ(find<CUIButton>(fitted)->scale(), 0.25F);
    tap(kOn);

    const Node* const plain = place(CUIButton::createButtonWithLayer("b", "up.png", count));
    EXPECT_EQ(CUIButton::getButtonCore(plain)->name(), "b");
    EXPECT_NEAR(plain->contentSize().width, kSize.width, 0.01F);
    tap(kOn);
    EXPECT_EQ(clicks, 2);
}

class NotingSprite : public BaseSprite {
public:
    void onTouchesMoved(const Engine::Touches& /*touches*/, Engine::Event& /*event*/) override { ++moves; }

    int moves = 0;
};

TEST_F(Control, ABaseSpriteHandsPhasesToTheChildUnderTheFingerAndMovesToATouchedOne) {
    BaseSprite* const parent = place(BaseSprite::create("up.png"));
    auto* const child = Engine::makePooled<NotingSprite>(std::string("up.png"));
    child->setPosition(kSize.centre());
    // A child that is no BaseSprite, which the parent has to pass over when it hands touches on.
    parent->addChild(Node::create());
    parent->addChild(child);
    parent->registerTouchHandlers();

    press(kOff);
    moveTo(kOff + Vec2{1, 1});
    EXPECT_EQ(child->moves, 0);
    // The finger began outside, so the child gets the move because it is under the finger, but
    // does not count as touched. After a press on it, it gets moves even from kOff.
    moveTo(kOn);
    EXPECT_EQ(child->moves, 1);
    EXPECT_FALSE(child->isTouched());
    release();

    press(kOn);
    moveTo(kOff);
    EXPECT_EQ(child->moves, 2);
    EXPECT_TRUE(child->isTouched());
    moveTo(kOn);
    release();
    EXPECT_FALSE(child->isTouched());
    EXPECT_EQ(BaseSprite::create("missing.png"), nullptr);
}

TEST_F(Control, ABaseSpriteIsTransparentWhereItsOwnPixelIs) {
    Engine::Image picture(24, 24);
    picture.setPixel(1, 1, {9, 9, 9, 255});
    picture.save(assetPathToWrite("dot.png"));
    BaseSprite* const dot = place(BaseSprite::create("dot.png"));
    dot->setScale(24);  // ten points to a pixel
    // The sprite is 240 points wide, so its upper left corner is 120 from the centre. Pixel (1, 1)
    // has its middle 15 points in from there, at (-105, 105). The next check looks at its mirror
    // image, row 22, which is empty, and so catches rows counted from the wrong end.
    EXPECT_FALSE(dot->isPixelTransparentAtLocation(kOn + Vec2{-105, 105}));
    EXPECT_TRUE(dot->isPixelTransparentAtLocation(kOn + Vec2{-105, -105}));
}

}  // namespace
}  // namespace ZanuApp::Controls
