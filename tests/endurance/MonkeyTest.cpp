// A seeded monkey. CI runs it briefly; for a long run, or to replay a failure:
//
//     MONKEY_SEED=7 MONKEY_EVENTS=250000 build/sanitize/tests/endurance_tests --gtest_filter='Monkey.*' 2>monkey.log

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>

#include "coloring/page/TintWellPageLayer.h"
#include "coloring/panorama/PanoramaPageLayer.h"
#include "coloring/toolbox/TintWellEvents.h"
#include "core/sound/AudioManager.h"
#include "endurance/EnduranceTest.h"
#include "engine/host/Host.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "engine/widgets/Menu.h"
#include "pages/parents/ParentPageLayer.h"
#include "pages/piano/PianoKeySprite.h"
#include "shell/Navigator.h"
#include "ui/buttons/ToggleButton.h"
#include "ui/buttons/TouchableSprite.h"
#include "ui/div.h"
#include "ui/flyouts/Flyout.h"

namespace {

using namespace std::chrono_literals;
using Engine::EventDispatcher;
using Engine::Node;
using Engine::Stage;
using Engine::TextureCache;
using Engine::TouchPhase;
using Engine::Vec2;
namespace Controls = ZanuApp::Controls;
namespace Navigator = ZanuApp::Services::Navigator;
namespace ToolEvents = ZanuApp::Common::TintWellEvents;

// Fingers are numbered 0 to 4, and each number is an index into `fingers_` as well as the id that
// the dispatcher gets.
constexpr int kFingers = 5;
constexpr long kBriefRun = 20'000;
// What a run may add to the events asked for while a page or deed is still missing. A brief run
// thus ends at 20,000 events if all was tried, or else with the first bout that goes past 80,000,
// and then fails.
constexpr long kOvertime = 60'000;
/// The monkey lets go, and is checked, after at most so many moves.
constexpr int kLongestBout = 100;
constexpr int kBoutsPerWalkHome = 30;
/// How many events it may mean to spend on a page. It often stumbles out earlier.
constexpr int kLongestStay = 2000;
/// No button is wider or higher, in points.
constexpr float kLargestButton = 110;

// The order must match `kPageNames`, and `PageCount` sizes the arrays. `Gate` is no scene but a
// flyout over one, so `page()` can return it while `page_` never holds it.
enum Page { Piano, Gate, Parents, Panorama, Coloring, PageCount };
constexpr std::array<const char*, PageCount> kPageNames{"piano", "gate", "parents", "panorama", "coloring"};

/// Something that the app does only when a control was really hit.
struct Sign {
    const char* deed;
    const char* evidence;
};
// The evidence is looked for anywhere in the path of a played effect, so a folder name covers all
// the notes in it.
constexpr std::array kSoundSigns{
    Sign{"piano notes", "app/piano/"},   Sign{"xylophone notes", "app/xylophone/"}, Sign{"guitar notes", "app/guitar/"},
    Sign{"violin notes", "app/violin/"}, Sign{"pens chosen", "app/colors/"},        Sign{"fills", "ploop"},
};
constexpr std::array kEventSigns{
    Sign{"tools chosen", ToolEvents::TintWellEvent_RaiseToolChangeEvent},
    Sign{"saves", ToolEvents::TintWellEvent_RaiseSaveImageEvent},
    Sign{"clears", ToolEvents::TintWellEvent_RaiseClearImageEvent},
    Sign{"undos", ToolEvents::TintWellEvent_RaiseUndoEvent},
    Sign{"redos", ToolEvents::TintWellEvent_RaiseRedoEvent},
};

// A value that does not begin with a number makes `std::stol` throw, rather than falling back to
// the default.
long fromEnvironment(const char* name, long otherwise) {
    const char* const value = std::getenv(name);
    return value ? std::stol(value) : otherwise;
}

template <class... Types>
bool isOneOf(const Node* node) {
    return (dynamic_cast<const Types*>(node) || ...);
}

// A `div` counts only if both sides are below 110 points, because larger ones are taken for
// containers. The other types count at any size.
bool looksLikeControl(const Node* node) {
    const Engine::Size size = node->contentSize();
    return isOneOf<Controls::TouchableSprite, Controls::ToggleButton, Controls::PianoKeySprite, Engine::MenuItem>(
               node) ||
           (isOneOf<Controls::div>(node) && size.width < kLargestButton && size.height < kLargestButton);
}

class Monkey : public EnduranceTest {
protected:
    void SetUp() override {
        watchPlatform();
        launch();
        // `random_` drives only the monkey's own choices, so whatever draws from `std::rand` is
        // given the same seed for a replay.
        std::srand(seed_);
        for (const Sign& sign : kEventSigns) {
            // The zero has to be there from the start: `hasTriedEverything` looks only at entries
            // that exist, so a tool that was never used would otherwise go unnoticed.
            deeds_[sign.deed] = 0;
            EventDispatcher::get().addWithPriority(
                Engine::CustomListener{sign.evidence, [this, sign] { ++deeds_[sign.deed]; }}, 1);
        }
        // Counted last, so that anything the listeners above keep alive is part of the baseline
        // too.
        objectsAtStart_ = objectsOnFreshHomePage();
    }

    /// A monkey that missed a page or a control would prove little, so it plays on until it has had them all.
    void play(long events) {
        const auto isDone = [&] { return events_ >= events && (hasTriedEverything() || events_ > events + kOvertime); };
        for (int bout = 1; !isDone() && !HasFailure(); ++bout) {
            // A fatal assertion in a helper returns from that helper alone, hence the checks of
            // `HasFailure` in the loops here. The draw gives 0 to 99 moves.
            for (int moves = below(kLongestBout); moves > 0 && !HasFailure(); --moves) {
                makeMove();
                letTimePass();
            }
            letGo();
            if (HasFailure()) {
                break;
            }
            // Holds only after `letGo`, since a finger that is still down or a running animation
            // would rightly leave a control changed.
            expectEverythingAtRest();
            if (bout % kBoutsPerWalkHome == 0) {
                walkHomeAndCountObjects();
            }
        }
        if (!HasFailure()) {
            walkHomeAndCountObjects();
            EXPECT_TRUE(hasTriedEverything());
        }
        // Reached after a failure too, because the seed it prints is needed for the replay.
        report();
    }

private:
    // Chance. The standard's distributions differ from library to library, so a seed would not travel with them.

    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    bool oneIn(int times) { return below(times) == 0; }
    // The 1001 steps include both ends: from -10 to 10, a draw of 0 gives -10, 500 gives 0 and
    // 1000 gives 10.
    float between(float least, float most) { return least + (most - least) * static_cast<float>(below(1001)) / 1000; }
    // Braces evaluate their parts from left to right, so x is drawn before y with any compiler. As
    // arguments in parentheses the two draws could swap, and a seed would no longer replay.
    Vec2 within(const Engine::Rect& box) { return {between(box.minX(), box.maxX()), between(box.minY(), box.maxY())}; }
    Vec2 near(Vec2 point, float reach) { return point + Vec2{between(-reach, reach), between(-reach, reach)}; }
    /// A finger can be a little outside the window.
    Vec2 anywhere() { return near(within({{}, Engine::View::get().windowSize()}), 10); }

    // Moves

    void makeMove() {
        struct Move {
            int weight;
            void (Monkey::*make)();
        };
        // The weights are percentages and must add up to 100, the limit of the draw below. With a
        // smaller sum some draws would make no move, and with a larger one the last moves would
        // come up too seldom.
        static constexpr std::array kMoves{
            Move{55, &Monkey::useFinger}, Move{20, &Monkey::scribble},    Move{12, &Monkey::tapQuickly},
            Move{3, &Monkey::slap},       Move{2, &Monkey::cancelFinger}, Move{1, &Monkey::switchApps},
            Move{7, &Monkey::moveOn},
        };
        // Returning does not use up the move: the one drawn below follows at once. Without this,
        // the app would stay in the background until the rare switch came up or the bout ended.
        if (inBackground_ && oneIn(2)) {
            switchApps();
        }
        int draw = below(100);
        for (const Move& move : kMoves) {
            // A draw of 80 becomes 25 after `useFinger` and 5 after `scribble`, then drops below
            // zero at `tapQuickly`, which is made.
            if ((draw -= move.weight) < 0) {
                return (this->*move.make)();
            }
        }
    }

    // A finger that is up comes down. One that is down lifts one time in three and otherwise
    // moves, but on the panorama it lifts only one time in eight, which makes for longer drags.
    void useFinger() {
        const int finger = below(kFingers);
        if (!fingers_[finger]) {
            touch(TouchPhase::Began, finger, aim());
        } else if (oneIn(page() == Panorama ? 8 : 3)) {
            // Now and then a flick, which lifts far from its last move.
            const bool flicks = oneIn(8) || (page() == Panorama && wantsToStay());
            touch(TouchPhase::Ended, finger, flicks ? anywhere() : *fingers_[finger]);
        } else {
            // A reach of 2 is the tremble of a finger held still, and 40 is a real drag. One move
            // in twelve jumps anywhere instead.
            touch(TouchPhase::Moved, finger, oneIn(12) ? anywhere() : near(*fingers_[finger], oneIn(2) ? 2 : 40));
        }
    }

    /// All the fingers that are down travel at once, each its own way.
    void scribble() {
        // Drawn once for the whole scribble, so each finger keeps its direction and speed: at most
        // 11 steps of up to 8 points along each axis.
        std::array<Vec2, kFingers> strides;
        std::ranges::generate(strides, [this] { return near({}, 8); });
        for (int steps = below(12); steps > 0 && !HasFailure(); --steps) {
            for (int finger = 0; finger < kFingers; ++finger) {
                if (fingers_[finger]) {
                    touch(TouchPhase::Moved, finger, *fingers_[finger] + strides[finger]);
                }
            }
            letTimePass();
        }
    }

    void tapQuickly() {
        // Nearly any tap leaves the panorama.
        if (page() != Panorama || !wantsToStay()) {
            tapWith(1, aim());
        }
    }

    void slap() {
        if (page() != Panorama || !wantsToStay()) {
            // Two to five fingers, all on the same spot.
            tapWith(2 + below(kFingers - 1), aim());
        }
    }

    /// The fingers come down and lift within one frame. One that was down already has lost its release.
    void tapWith(int fingers, Vec2 place) {
        // The phase is the outer loop, so all the fingers are down together before the first one
        // lifts.
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            for (int finger = 0; finger < fingers; ++finger) {
                touch(phase, finger, place);
            }
        }
    }

    void cancelFinger() {
        if (const int finger = below(kFingers); fingers_[finger]) {
            touch(TouchPhase::Cancelled, finger, *fingers_[finger]);
        }
    }

    void switchApps() {
        countEvent();
        inBackground_ = !inBackground_;
        if (inBackground_) {
            enterBackground();
            ++deeds_["times in the background"];
            // Checked as soon as the app is in the background, with no frame in between: the music
            // has to stop in the switch itself.
            EXPECT_EQ(musicHeard(), "");
        } else {
            enterForeground();
        }
    }

    /// Heads for the pages that have had the least of the monkey, so that each gets its share.
    void moveOn() {
        const Page here = page();
        // Overrules the wish to stay. With 1000 events on the piano page, the gate is missed as
        // long as it has had fewer than 500.
        const bool missesGate = here == Piano && eventsOn_[Gate] * 2 < eventsOn_[Piano];
        if (wantsToStay() && !missesGate) {
            return;
        }
        const bool missesParents = eventsOn_[Parents] < std::min(eventsOn_[Panorama], eventsOn_[Coloring]);
        if (here == Gate && missesParents) {
            // Otherwise the right answer is hit only by chance, and the parents' page would get
            // too few events.
            tapWith(1, centreOf(gateAnswer(true)));
        } else if (here == Piano && (wantsToStay() || missesParents)) {
            tapWith(1, centreOf(findByImage("app/buttons/button_settings.png")));
            runFrame(100ms);
        } else if (here == Piano && !Stage::get().pendingScene()) {
            // Goes straight to the address. While another scene is pending this is skipped, and
            // the last branch is taken.
            Navigator::navigateToUri(panoramaAddress());
        } else if (here == Panorama && eventsOn_[Coloring] < std::min(eventsOn_[Piano], eventsOn_[Parents])) {
            // The picture is opened by an aimed tap, which may miss; a later `moveOn` then tries
            // again.
            tapWith(1, aim());
        } else {
            goBack();
        }
    }

    /// By the key, or by the button and then, impatiently, by the key too.
    void goBack() {
        if (const Node* const button = findBackButton(); button && oneIn(2)) {
            tapWith(1, centreOf(button));
            for (int frames = below(6); frames > 0; --frames) {
                runFrame(100ms);
            }
        }
        // Asked afresh after the frames above, in which the button may already have led home.
        if (isGateOpen() || !Navigator::isHome()) {  // on the home page the key quits, as it should
            pressBackKey();
        }
    }

    Node* findBackButton() {
        // `page_` rather than `page()`, as the button belongs to the scene and not to a gate that
        // lies over it.
        return findByImage(page_ == Parents ? "app/buttons/button_back.png" : "app/ui/button_back.png");
    }

    bool wantsToStay() const { return events_ < stayUntil_; }

    /// Mostly a control. The back button, in the top left corner of every page, would end each visit at once.
    Vec2 aim() {
        // With the gate open, only the controls of its dialog are candidates.
        std::vector<Node*> controls = findAll(page() == Gate ? openDialog() : nullptr);
        // The capture is evaluated once per aim, so the corner is spared or allowed for all the
        // controls alike. The piano page is home and needs no sparing.
        std::erase_if(controls, [sparesCorner = page_ != Piano && wantsToStay() && !oneIn(50)](const Node* node) {
            if (!looksLikeControl(node) || !liesInsideWindow(node) || node->isClippedAt(centreOf(node))) {
                return true;
            }
            // y grows upwards, so the top left corner has a small x and a large y.
            return sparesCorner && centreOf(node).x < 80 && centreOf(node).y > 250;
        });
        // The test for an empty list must come first, since `below(0)` would divide by zero. One
        // aim in five ignores the controls.
        return controls.empty() || oneIn(5) ? anywhere() : within(controls[below(controls.size())]->worldBox());
    }

    // Events

    void touch(TouchPhase phase, int finger, Vec2 place) {
        countEvent();
        const bool lifts = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
        if (phase == TouchPhase::Ended && page() == Gate) {
            // Must be asked before the dispatch, which may close the dialog. The result is kept
            // until the end of the frame, because the parents' page is met only when a frame has
            // run.
            answeredRightly_ |= gateAnswer(true)->containsWorldPoint(place);
        }
        deeds_["presses"] += phase == TouchPhase::Began ? 1 : 0;
        fingers_[finger] = lifts ? std::nullopt : std::optional(place);
        EventDispatcher::get().dispatchTouch(phase, finger, place);
    }

    void pressBackKey() {
        countEvent();
        ++deeds_["back keys"];
        EventDispatcher::get().dispatchKey(Engine::Key::Back, true);
        EventDispatcher::get().dispatchKey(Engine::Key::Back, false);
    }

    void countEvent() {
        ++events_;
        // Called before an event is dispatched, so the event counts for the page it was aimed at
        // and not for the one it leads to.
        ++eventsOn_[page()];
    }

    // Time

    /// Half of all moves share their frame with the next.
    void letTimePass() {
        if (oneIn(2)) {
            runFrame(oneIn(3) ? 100ms : 17ms);
        }
    }

    void runFrame(std::chrono::milliseconds length) {
        using Drawing = Engine::Host::Drawing;
        // Thumbnails come when the loading thread pleases, which a seed could not replay.
        if (!inBackground_ && !Stage::get().pendingScene() && TextureCache::get().isLoadingInBackground()) {
            ASSERT_NO_FATAL_FAILURE(finishLoads());
        }
        // The clock moves only by these steps, so animations and delays depend on the seed and not
        // on the speed of the machine.
        Engine::Clock::advanceByHand(length);
        host().runFrame(oneIn(300) ? Drawing::Always : Drawing::CanvasesOnly);
        ASSERT_FALSE(hasQuit()) << "the app quit, though no back key was pressed on its home page";
        // `scene_` is weak and turns null when its scene is destroyed, so a new scene is noticed
        // even at the address of the old one.
        if (scene_.get() != scene()) {
            meetPage();
        }
        // Has to follow `meetPage`, which checks the flag. In the background the answer is kept,
        // to be judged after the return.
        answeredRightly_ &= inBackground_;
        noteDeeds();
    }

    // The app returns to the foreground first, so that the fingers lift and the frames run in an
    // active app. Fifteen frames of 100 ms give everything 1.5 seconds to settle.
    void letGo() {
        if (inBackground_) {
            switchApps();
        }
        for (int finger = 0; finger < kFingers; ++finger) {
            if (fingers_[finger]) {
                touch(TouchPhase::Ended, finger, *fingers_[finger]);
            }
        }
        // The longest way to rest is a delayed click, then a wobble.
        for (int frame = 0; frame < 15 && !HasFailure(); ++frame) {
            runFrame(100ms);
        }
    }

    void walkHomeAndCountObjects() {
        for (int keys = 0; (isGateOpen() || !Navigator::isHome()) && !HasFailure(); ++keys) {
            // Ten presses are allowed. A page that swallows the key fails here instead of looping
            // for ever.
            ASSERT_LT(keys, 10) << "the back key does not lead home from " << currentAddress();
            pressBackKey();
            runFrame(17ms);
        }
        EXPECT_EQ(page(), Piano);
        // Any surplus over the count taken in `SetUp` is an object that some page left behind.
        EXPECT_EQ(objectsOnFreshHomePage(), objectsAtStart_);
    }

    // Watching

    Page page() { return scene()->childByTag(Controls::Flyout::kTag) ? Gate : page_; }

    void meetPage() {
        scene_ = scene();
        panorama_ = find<ZanuApp::Page::PanoramaPageLayer>();
        // Stands if none of the three layers below is found.
        page_ = Piano;
        if (find<ZanuApp::Common::ParentPageLayer>()) {
            page_ = Parents;
            EXPECT_TRUE(answeredRightly_) << "the parents' page opened without a right answer";
        } else if (panorama_) {
            page_ = Panorama;
        } else if (find<ZanuApp::Page::TintWellPageLayer>()) {
            page_ = Coloring;
        }
        // One visit in five has no planned stay, so the next `moveOn` may leave at once. The
        // others last up to 1999 events from now.
        stayUntil_ = events_ + (oneIn(5) ? 0 : below(kLongestStay));
        ++deeds_[std::string("visits to ") + kPageNames[page_]];

        // The looks are taken on the first frame that shows the page, and `expectEverythingAtRest`
        // compares with them after each bout.
        restingLooks_.clear();
        for (Node* node : findAll()) {
            if (looksLikeControl(node)) {
                restingLooks_.push_back({node, node->scale(), node->color()});
            }
        }
    }

    void noteDeeds() {
        for (const Sign& sign : kSoundSigns) {
            deeds_[sign.deed] += std::ranges::count_if(
                effectsPlayed(), [&](const std::string& path) { return path.find(sign.evidence) != path.npos; });
        }
        deeds_["wrong answers"] += timesLogged("InterceptReject");
        const int switchesOn = switchesThatShouldBeOn();
        // Going from both switches on to one adds 1. The difference may be negative, hence the
        // absolute value.
        deeds_["switches flipped"] += std::abs(switchesOn - std::exchange(switchesOn_, switchesOn));
        if (page_ == Panorama) {
            const Vec2 place = panorama_->panoramaPosition();
            deeds_["frames of scrolling"] += place != std::exchange(panoramaPlace_, place) ? 1 : 0;
        }
        // Effects and log lines are tallied once per frame, so without clearing them the next
        // frame would count them again.
        forgetEffects();
        forgetLog();
    }

    static int switchesThatShouldBeOn() {
        const auto& audio = *ZanuApp::Common::AudioManager::getInstance();
        return (audio.isMusicEnabled() ? 1 : 0) + (audio.isSoundEnabled() ? 1 : 0);
    }

    void expectEverythingAtRest() {
        for (const auto& [node, scale, color] : restingLooks_) {
            // Controls that the page has since removed are null here and are skipped.
            if (node) {
                const std::string where = testing::PrintToString(node->worldBox()) + " on " + kPageNames[page_];
                EXPECT_NEAR(node->scale(), scale, 0.001) << "a button stays shrunken: " << where;
                EXPECT_EQ(node->color(), color) << "a button stays tinted: " << where;
            }
        }
        for (const auto* key : findAll<Controls::PianoKeySprite>()) {
            // The last child is the one drawn on top, and its image tells whether the key is down.
            const auto* const face = dynamic_cast<Engine::Sprite*>(key->children().back().get());
            EXPECT_FALSE(isPressedKeyImage(face)) << "a key stays down: " << testing::PrintToString(key->worldBox());
        }
        for (const auto* item : findAll<Engine::MenuItem>()) {
            EXPECT_TRUE(item->normalImage()->isVisible()) << "an answer stays pressed";
        }
        if (page_ == Parents) {
            // The buttons must agree with the sound settings in number, whichever way they were
            // flipped.
            EXPECT_EQ(std::ranges::count_if(findAll<Controls::ToggleButton>(), &Controls::ToggleButton::isOn),
                      switchesThatShouldBeOn());
        }
    }

    static bool isPressedKeyImage(const Node* face) {
        for (const std::string set : {"notes/", "animals/"}) {
            for (const char* key : {"do", "re", "me", "fa", "sol", "la", "ti", "do_1"}) {
                if (showsImage(face, "app/ui/" + set + key + "_pressed.png")) {
                    return true;
                }
            }
        }
        return false;
    }

    /// Textures are objects too, and the cache keeps those of other pages on purpose.
    int objectsOnFreshHomePage() {
        // Comes before the navigation, so that the textures counted are those loaded from here on.
        // `letGo` then gives the previous scene time to go before the count.
        TextureCache::get().removeAll();
        Navigator::navigateToHome();
        letGo();
        return Engine::Object::liveCount();
    }

    bool hasTriedEverything() const {
        // Each page needs more than a twenty-fifth of the events, so over 800 of 20,000. A deed
        // counts as tried from its first time.
        return std::ranges::min(eventsOn_) > events_ / 25 &&
               std::ranges::all_of(deeds_, [](const auto& deed) { return deed.second > 0; });
    }

    void report() const {
        std::cout << "Seed " << seed_ << ": " << events_ << " events\n";
        for (int page = 0; page < PageCount; ++page) {
            std::cout << "  events on " << kPageNames[page] << ": " << eventsOn_[page] << '\n';
        }
        for (const auto& [deed, times] : deeds_) {
            std::cout << "  " << deed << ": " << times << '\n';
        }
    }

    // What a control looked like untouched. The weak pointer lets a page drop the control without
    // leaving a dangling one here.
    struct Look {
        Engine::Weak<Node> node;
        float scale;
        Engine::Color3 color;
    };

    // Must stay above `random_`, since members are initialised in the order of their declaration
    // and the generator is seeded from it.
    const unsigned seed_ = fromEnvironment("MONKEY_SEED", 1);
    std::mt19937 random_{seed_};
    long events_ = 0;
    // Where each finger was last seen, or nothing while it is up.
    std::array<std::optional<Vec2>, kFingers> fingers_;
    bool inBackground_ = false;

    Engine::Weak<Node> scene_;
    Page page_ = Piano;
    // Measured in events, not in time, and compared with `events_`.
    long stayUntil_ = 0;
    std::vector<Look> restingLooks_;
    /// Whether a finger has lifted from the gate's right answer since the last frame.
    bool answeredRightly_ = false;
    std::array<long, PageCount> eventsOn_{};
    std::map<std::string, long> deeds_;
    // Two stands for music and sound both on. Any other state at the start would count as flips in
    // the first frame.
    int switchesOn_ = 2;
    Engine::Weak<ZanuApp::Page::PanoramaPageLayer> panorama_;
    Vec2 panoramaPlace_;
    int objectsAtStart_ = 0;
};

TEST_F(Monkey, BreaksNothing) {
    play(fromEnvironment("MONKEY_EVENTS", kBriefRun));
}

}  // namespace
