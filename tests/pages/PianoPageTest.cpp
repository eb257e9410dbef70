/*
 * Plays the piano page by touch and checks which keys sound, which look pressed and what flies up
 * from the speakers. The fixture launches the app, turns key indices into touch points and reads
 * results back as names: the images on top of the keys and the files of the played effects.
 * Recorded effects pile up until they are forgotten, so tests clear them before the touch they
 * want to judge. The layout test at the end repeats the placement checks on each screen size
 * without the fixture.
 */
#include <set>

#include "engine/audio/AudioEngine.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "pages/piano/HomePageLayer.h"
#include "pages/piano/PianoControl.h"
#include "pages/piano/PianoKeySprite.h"
#include "shell/ProtocolHandler.h"
#include "support/app/AppTest.h"

namespace {

using Engine::Node;
using Engine::Sprite;
using Engine::Vec2;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using ZanuApp::Common::PianoBaseSprite;
using ZanuApp::Common::VxAd;
using ZanuApp::Controls::PianoControl;
using ZanuApp::Controls::PianoKeySprite;

// Ordered as the key sprites are, so that an index into this list and an index given to key() mean
// the same key. The names are also the stems of the image and sound files.
const std::array<std::string, 8> kKeys{"do", "re", "me", "fa", "sol", "la", "ti", "do_1"};
const std::array<std::string, 5> kInstruments{"xylophone", "guitar", "piano", "violin", "animals"};

class PianoPage : public AppTest {
protected:
    /// Above the piano, where there is nothing to touch.
    static constexpr Vec2 kSky{400, 300};

    PianoPage() { launch(); }

    // Looks the sprite up afresh on each call, because a change of key set replaces the sprites
    // and a stored pointer would go stale. An index past the last key throws.
    PianoKeySprite* key(int index) { return findAll<PianoKeySprite>().at(index); }
    Vec2 on(int index) { return centreOf(key(index)); }

    /// The keys whose topmost image is that look of that key set.
    std::vector<std::string> keysShowing(const std::string& keySet, const std::string& look) {
        std::vector<std::string> names;
        for (std::size_t index = 0; index < kKeys.size(); ++index) {
            const std::string image = "app/ui/" + keySet + "/" + kKeys[index] + "_" + look + ".png";
            // The last child is drawn on top. For the set "notes" and the look "pressed", key 0
            // counts when that child shows app/ui/notes/do_pressed.png.
            if (showsImage(key(index)->children().back(), image)) {
                names.push_back(kKeys[index]);
            }
        }
        return names;
    }
    std::vector<std::string> keysDown() { return keysShowing("notes", "pressed"); }

    /// The names of the sounds since the last call.
    std::vector<std::string> played() {
        std::vector<std::string> names;
        for (const std::string& path : effectsPlayed()) {
            names.push_back(std::filesystem::path(path).stem());
        }
        // Clearing here is what makes a second call in a row return an empty list, and tests use
        // that to prove that nothing more has sounded.
        forgetEffects();
        return names;
    }

    std::vector<std::string> selected() {
        std::vector<std::string> names;
        for (const std::string& name : kInstruments) {
            if (findByImage("app/buttons/" + name + "_pressed.png")) {
                names.push_back(name);
            } else {
                // An instrument that is not pressed must at least show its normal image, so a
                // missing button fails instead of passing as unselected.
                EXPECT_NE(findByImage("app/buttons/" + name + "_normal.png"), nullptr) << name;
            }
        }
        return names;
    }

    std::vector<Sprite*> flyingNotes() {
        std::vector<Sprite*> notes = findAll<Sprite>();
        // Counts a sprite as a note because an action is running on it. That works as long as
        // nothing else on the resting page is animated, which the first test below establishes.
        std::erase_if(notes, [](const Sprite* sprite) { return sprite->runningActionCount() == 0; });
        return notes;
    }
};

TEST_F(PianoPage, OpensOnThePianoWithMusicAndItsAdAndThenRests) {
    EXPECT_THAT(selected(), ElementsAre("piano"));
    EXPECT_EQ(keysShowing("notes", "normal").size(), kKeys.size());
    EXPECT_THAT(musicHeard(), EndsWith("app_bg_music.mp3"));
    EXPECT_FLOAT_EQ(Engine::AudioEngine::get().musicVolume(), 0.3F);
    ASSERT_EQ(findAll<VxAd>().size(), 1);
    EXPECT_EQ(find<VxAd>()->getAdId(), "AdId_Piano_Top");

    stepSeconds(1);
    for (const Node* node : findAll()) {
        EXPECT_EQ(node->runningActionCount(), 0);
    }
    EXPECT_EQ(Engine::TextureCache::get().find("app/ui/piano_container.png"), nullptr);
    EXPECT_EQ(Engine::TextureCache::get().find("app/ui/piano_keys_container.png"), nullptr);
}

TEST_F(PianoPage, AKeySoundsOnceAndLooksPressedUntilLetGo) {
    // Taken before the press as the reference: the pressed look has to change this pixel, and
    // letting go has to bring back exactly this colour.
    const Engine::Color4 atRest = pixelAt(on(1) + Vec2{20, 40});
    press(on(1));
    // This move stays within the key, so it must not sound it a second time.
    moveTo(on(1) + Vec2{10, -30});
    EXPECT_THAT(played(), ElementsAre("re"));
    EXPECT_THAT(keysDown(), ElementsAre("re"));
    EXPECT_NE(pixelAt(on(1) + Vec2{20, 40}), atRest);

    release();
    EXPECT_THAT(played(), IsEmpty());
    EXPECT_EQ(pixelAt(on(1) + Vec2{20, 40}), atRest);
}

TEST_F(PianoPage, GlidePlaysEachKeyOnce) {
    drag(on(0), on(7), 40);
    EXPECT_THAT(played(), testing::ElementsAreArray(kKeys));
    EXPECT_THAT(keysDown(), IsEmpty());
}

TEST_F(PianoPage, OnlyTheKeyUnderAGlidingFingerIsDown) {
    press(kSky);
    // The -1 stands for the sky. The finger passes fa, sol, nothing and sol again, so a key that
    // was left and entered anew sounds once more.
    for (const int index : {3, 4, -1, 4}) {
        moveTo(index < 0 ? kSky : on(index));
        const auto expected = index < 0 ? std::vector<std::string>{} : std::vector{kKeys[index]};
        EXPECT_EQ(keysDown(), expected);
        // Keys down and sounds match at each stop because entering a key does both, and played()
        // has already dropped the sounds of the stops before.
        EXPECT_EQ(played(), expected);
    }
}

TEST_F(PianoPage, TwoRestingFingersPlayTheirKeysOnce) {
    press(on(0), 0);
    press(on(4), 1);
    // Each finger shifts by one unit and back again. A piano that did not tell the fingers apart
    // would take the alternating moves for a glide between do and sol and sound both repeatedly.
    for (const float tremble : {1.0F, -1.0F}) {
        moveTo(on(0) + Vec2{tremble, 0}, 0);
        moveTo(on(4) + Vec2{tremble, 0}, 1);
    }
    EXPECT_THAT(played(), ElementsAre("do", "sol"));
    EXPECT_THAT(keysDown(), ElementsAre("do", "sol"));

    // Finger 0 still rests on do, yet la alone is expected to be down: a finger that enters a new
    // key lifts the other keys, even one that is still being touched.
    moveTo(on(5), 1);
    EXPECT_THAT(played(), ElementsAre("la"));
    EXPECT_THAT(keysDown(), ElementsAre("la"));
}

TEST_F(PianoPage, NoWayOfLettingGoLeavesAKeyDown) {
    const std::map<std::string, std::function<void()>> ways{
        {"cancelled", [this] { cancel(); }},
        {"sent to the background", [this] { enterBackground(), enterForeground(); }},
        {"flicked off", [] { Engine::EventDispatcher::get().dispatchTouch(Engine::TouchPhase::Ended, 0, kSky); }},
        {"slid off beside another finger", [this] { press(kSky, 1), moveTo(kSky), release(), release(1); }},
    };
    for (const auto& [name, letGo] : ways) {
        press(on(2));
        // Doubles as a check on the round before, since a key that had stayed down would show up
        // here beside me.
        ASSERT_THAT(keysDown(), ElementsAre("me"));
        letGo();
        EXPECT_THAT(keysDown(), IsEmpty()) << name;
    }
}

TEST_F(PianoPage, TheGateShieldsTheKeysEvenFromAFingerThatWasDown) {
    press(on(0));
    execute(ZanuApp::Common::ProtocolHandler::ParentsControl);
    forgetEffects();
    moveTo(on(7));
    tap(on(0), 1);
    // Other sounds are allowed, as long as neither of the two touched keys is among them.
    EXPECT_THAT(played(), testing::Not(testing::Contains(testing::AnyOf("do", "do_1"))));
    EXPECT_THAT(keysDown(), IsEmpty());
}

TEST_F(PianoPage, EachInstrumentHasItsSoundsAndOnlyANewKeySetRebuildsTheKeys) {
    std::string keySet = "notes";
    // Guitar comes twice in a row to show that choosing the selected instrument again neither
    // deselects it nor rebuilds the keys.
    for (const std::string name : {"guitar", "guitar", "animals", "violin", "xylophone", "piano"}) {
        SCOPED_TRACE(name);
        // The weak pointer does not keep the keyboard alive, so it turns false once the keyboard
        // has been replaced.
        const Engine::Weak<Node> keyboard = find<PianoControl>();
        const Vec2 place = on(0);
        click(findBySelector(name));
        EXPECT_THAT(selected(), ElementsAre(name));

        // For the first guitar both sets are "notes" and the old keyboard must survive. For
        // animals the set goes from "notes" to "animals" and it must be gone; violin changes back
        // and needs a rebuild again.
        const std::string before = std::exchange(keySet, name == "animals" ? "animals" : "notes");
        EXPECT_EQ(static_cast<bool>(keyboard), keySet == before);
        EXPECT_EQ(keysShowing(keySet, "normal").size(), kKeys.size());
        EXPECT_EQ(on(0), place);
        for (std::size_t index = 0; index < kKeys.size(); ++index) {
            // Drops the effects of the instrument button and of the previous key, so that exactly
            // one sound remains to compare.
            forgetEffects();
            tap(on(index));
            EXPECT_THAT(effectsHeard(), ElementsAre(EndsWith("app/" + name + "/" + kKeys[index] + ".mp3")));
        }
    }
    EXPECT_EQ(timesLogged("is missing"), 0);
}

TEST_F(PianoPage, AFingerPlaysOnWhileTheKeysChangeUnderIt) {
    // Finger 1 stays on a key that the switch to animals destroys. Its next move has to find the
    // new key in that place without a fresh press.
    press(on(0), 1);
    click(findBySelector("animals"));
    forgetEffects();
    moveTo(on(1), 1);
    EXPECT_THAT(effectsPlayed(), ElementsAre(EndsWith("animals/re.mp3")));
    release(1);
    EXPECT_THAT(keysShowing("animals", "pressed"), IsEmpty());
}

TEST_F(PianoPage, TheChosenInstrumentsSoundsAreDecodedBeforeTheirFirstPress) {
    // With junk in the file, decoding it leaves a log line that names it. No key is tapped here,
    // so that line shows that the sound was decoded ahead of use.
    writeAsset("audio_mid/app/violin/do_1.mp3", "not a sound");
    click(findBySelector("violin"));
    EXPECT_TRUE(waitUntil([this] { return timesLogged("violin/do_1.mp3") > 0; }));
}

TEST_F(PianoPage, EachPressSendsTwinNotesUpFromTheSpeakers) {
    std::set<const Engine::Texture*> images;
    std::set<long> drifts;
    for (int round = 0; round < 20; ++round) {
        tap(on(0));
        const std::vector<Sprite*> notes = flyingNotes();
        ASSERT_EQ(notes.size(), 2);
        EXPECT_NE(notes[0]->parent(), notes[1]->parent());
        EXPECT_EQ(notes[0]->texture(), notes[1]->texture());
        images.insert(notes[0]->texture());

        // Owning pointers keep both sprites alive after the page has removed them, because their
        // final positions are read after that.
        const Engine::Ptr<Sprite> left = notes[0];
        const Engine::Ptr<Sprite> right = notes[1];
        const Vec2 start = left->parent()->contentSize().centre();
        // The flight is still going after 0.9 seconds and over by 1.05, which brackets its length
        // without demanding an exact frame.
        stepSeconds(0.9F);
        ASSERT_TRUE(left->isRunning());
        stepSeconds(0.15F);
        EXPECT_FALSE(left->parent() || right->parent());
        // The rotation is also the sideways drift: a note turned by -20 ends 20 units left of its
        // start and 70 above it.
        EXPECT_NEAR(left->position().distanceTo(start + Vec2{left->rotation(), 70}), 0, 0.01);
        EXPECT_NEAR(left->position().distanceTo(right->position()), 0, 0.01);
        drifts.insert(std::lround(left->rotation()));
    }
    EXPECT_GT(images.size(), 1);
    EXPECT_GT(drifts.size(), 1);
    EXPECT_THAT(drifts, testing::IsSubsetOf({-30, -25, -20, -15, 15, 20, 25, 30}));
}

TEST_F(PianoPage, StillPlaysWithImagesMissing) {
    for (const char* image : {"ui/strip_top", "ui/speaker", "ui/animals/do_pressed", "buttons/animals_pressed",
                              "ui/note_1", "ui/note_2", "ui/note_3", "ui/note_4"}) {
        removeAsset(std::string("ipad/app/") + image + ".png");
    }
    // The launch has already loaded these images. Without emptying the cache the page could go on
    // using them and the removed files would not be noticed.
    Engine::TextureCache::get().removeAll();
    open(homeAddress());
    click(findBySelector("animals"));
    forgetEffects();
    tap(on(0));
    EXPECT_THAT(effectsHeard(), ElementsAre(EndsWith("animals/do.mp3")));
}

TEST_F(PianoPage, AFooterJoinsThePageBoxAtItsBottom) {
    find<ZanuApp::Page::HomePageLayer>()->loadFooter();
    const Node* const footer = findByImage("app/ui/strip_bottom.png")->parent();
    EXPECT_EQ(footer->parent(), findByImage("app/backgrounds/background.png")->parent());
    EXPECT_NEAR(footer->worldBox().minY(), 0, 0.01);
}

TEST_F(PianoPage, ThePixelTestReadsTheSpritesOwnPixel) {
    PianoBaseSprite* const speaker = show(PianoBaseSprite::create("app/ui/speaker.png"));
    speaker->setPosition(kSky);
    EXPECT_FALSE(speaker->isPixelTransparentAtLocation(kSky));
    EXPECT_TRUE(speaker->isPixelTransparentAtLocation(speaker->worldBox().origin + Vec2{2, 2}));
}

using PianoLayout = EveryScreenTest;
ON_EVERY_SCREEN(PianoLayout);

TEST_P(PianoLayout, EveryControlIsOnScreenAndTheKeysStandEdgeToEdge) {
    launch();
    saveScreenshot("piano_" + screenName());
    EXPECT_TRUE(liesInsideWindow(findByImage("app/buttons/button_settings.png")));
    for (const std::string& name : kInstruments) {
        EXPECT_TRUE(liesInsideWindow(findBySelector(name))) << name;
    }
    const std::vector<PianoKeySprite*> keys = findAll<PianoKeySprite>();
    ASSERT_EQ(keys.size(), kKeys.size());
    // Bounding boxes are relative to the parent, so the row starts at 0. Each key must begin where
    // the one before it ended, with neither gap nor overlap.
    float edge = 0;
    for (const Node* key : keys) {
        EXPECT_TRUE(liesInsideWindow(key));
        EXPECT_NEAR(key->boundingBox().minX(), edge, 0.01);
        edge = key->boundingBox().maxX();
    }

    for (const std::string name : {"xylophone", "animals"}) {
        click(findBySelector(name));
        const std::vector<PianoKeySprite*> shown = findAll<PianoKeySprite>();
        for (const int index : {0, 2, 4}) {
            // Releasing before the press instead of after it leaves the last key down for the
            // screenshot. With 0.3 seconds per key, the three pairs of notes are then about 0.9,
            // 0.6 and 0.3 seconds into their flight and appear at different heights.
            release();
            press(centreOf(shown[index]));
            stepSeconds(0.3F);
        }
        saveScreenshot("piano_" + name + "_" + screenName());
        release();
    }
}

}  // namespace
