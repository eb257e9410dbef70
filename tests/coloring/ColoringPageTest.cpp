/*
 * Plays through the colouring page as a child would: opens a picture, picks tools and pens by
 * selector, touches the canvas and reads back pixels. A place is given from the picture's centre,
 * so the same spot is hit in a window of another size. Colours are read either from the window,
 * with all that is drawn over the paint, or from the canvas itself. Touches, history and saving
 * meet in the canvas: touches change it, undo and redo restore it, and a save writes it to a file
 * that the next visit loads. Later groups cover the tool box, ads and extreme window sizes.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include <sys/resource.h>

#include "adverts/VxAd.h"
#include "coloring/SavedPictures.h"
#include "coloring/page/TintWellPageLayer.h"
#include "coloring/toolbox/ColoringToolBox.h"
#include "core/storage/DataStore.h"
#include "core/util/Colors.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/ScrollView.h"
#include "support/app/AppTest.h"
#include "support/app/ScriptedAds.h"
#include "support/engine/JavaVm.h"
#include "support/engine/PaintImage.h"

namespace {

using Engine::Color4;
using Engine::Image;
using Engine::Vec2;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using ZanuApp::Common::ColoringToolBox;
using ZanuApp::Page::TintWellPageLayer;
namespace SavedPictures = ZanuApp::Common::SavedPictures;

constexpr const char* kCat = "app/pictures/cat.png";
constexpr const char* kColorList = "json/MeloDrift/pages/ColorScrollViewColorList.json";
constexpr const char* kBackButton = "app/ui/button_back.png";

constexpr Color4 kPaper{255, 255, 255, 255};
// The same colour as the pen "ff0001", which is chosen when the page opens.
constexpr Color4 kRed{255, 0, 1, 255};
constexpr Color4 kBlue{0x2f, 0x6f, 0xed, 255};
// Names the pen whose paint is kBlue; the two must be changed together.
constexpr const char* kBluePen = "2f6fed";

// Places in the cat's picture, from its centre
constexpr Vec2 kForehead{0, 50};
constexpr Vec2 kSky{-90, 130};
constexpr Vec2 kBelly{0, -70};

// The accessors look the page and tool box up afresh, so they stay right when a page is left and
// opened again. They dereference what they find, so a picture must be open.
class ColoringPage : public AppTest {
protected:
    using AppTest::AppTest;

    void openPicture(const std::string& imgUri = kCat) {
        open(addressOf("TintWell.TintWellPageLayer") + "&imgUri=" + imgUri);
    }
    void leave() {
        pressBack();
        finishSceneChange();
    }
    // The blank page comes first so that leaving the picture has somewhere to go back to.
    void launchOn(const std::string& imgUri = kCat) {
        launchOnBlankPage();
        openPicture(imgUri);
    }

    TintWellPageLayer& page() { return *find<TintWellPageLayer>(); }
    ColoringToolBox& toolBox() { return *find<ColoringToolBox>(); }
    void choose(const std::string& selector) { click(findBySelector(selector)); }

    Vec2 place(Vec2 fromCentre) { return centreOf(page().canvas()->sprite()) + fromCentre; }
    // Reads the window, so outlines and messages over the paint count as well.
    Color4 colorAt(Vec2 fromCentre) { return pixelAt(place(fromCentre)); }
    Image canvas() { return page().canvas()->read(); }
    /// The canvas's own pixel, whatever lies over it.
    Color4 paintAt(Vec2 fromCentre) {
        const Image image = canvas();
        // Turns units into image pixels. If the image were twice as wide as the canvas, {-90, 130}
        // would become {-180, 260}, that is 180 pixels left of the centre and 260 rows above it.
        // The y is subtracted because image rows run downwards.
        const Vec2 pixel = fromCentre * (static_cast<float>(image.width()) / page().canvas()->size().width);
        return image.pixel(image.width() / 2 + static_cast<int>(pixel.x),
                           image.height() / 2 - static_cast<int>(pixel.y));
    }
    // Blank means fully transparent, which differs from white paint.
    bool isBlank() { return canvas() == Image(canvas().width(), canvas().height()); }
    bool says(const std::string& text) { return findByText(text) != nullptr; }
};

// Painting

TEST_F(ColoringPage, TwoFillsBothStayAndADragAddsNothing) {
    launchOn();
    // Opening the picture already plays a sound, so the later check looks at the last one alone.
    EXPECT_THAT(effectsPlayed(), ElementsAre(EndsWith("app/animals/cat.mp3")));
    tap(place(kForehead));
    EXPECT_THAT(effectsPlayed().back(), EndsWith("ploop.mp3"));
    EXPECT_EQ(colorAt(kSky), kPaper);

    choose(kBluePen);
    // The bucket acts where the touch begins. The drag ends on the forehead, which must keep its
    // red.
    drag(place(kSky), place(kForehead));
    EXPECT_EQ(colorAt(kForehead), kRed);
    EXPECT_EQ(colorAt(kSky), kBlue);
}

TEST_F(ColoringPage, BucketTapsFasterThanFramesFillOnceAFrameAndTheLastOneWins) {
    launchOn();
    for (const Vec2 where : {kSky, kForehead, kBelly}) {
        // Goes straight to the dispatcher, so that all three taps fall within one frame.
        Engine::EventDispatcher::get().dispatchTouch(Engine::TouchPhase::Began, 0, place(where));
        Engine::EventDispatcher::get().dispatchTouch(Engine::TouchPhase::Ended, 0, place(where));
    }
    stepFrames(2);
    // The sky is filled at once. The forehead waits for the next frame, and the belly takes its
    // place before that comes.
    EXPECT_EQ(colorAt(kSky), kRed);
    EXPECT_EQ(colorAt(kForehead), kPaper);
    EXPECT_EQ(colorAt(kBelly), kRed);
    // The tap that gave way shares its snapshot with the one that took its place, so one undo takes the belly back
    EXPECT_EQ(page().undoStack().size(), 2U);
    page().undo();
    stepFrames(2);
    EXPECT_EQ(colorAt(kSky), kRed);
    EXPECT_EQ(colorAt(kBelly), kPaper);
}

TEST_F(ColoringPage, TheMaskIsReadOnceForThePage) {
    launchOn();
    tap(place(kSky));
    // The first fill has read the mask by now, so the second works only if the page has kept it.
    removeAsset("ipad/app/pictures/cat_back.png");
    tap(place(kForehead));
    EXPECT_EQ(colorAt(kForehead), kRed);
}

TEST_F(ColoringPage, BrushLeavesAnUnbrokenLineAtAnySpeedAndTheEraserWhitensIt) {
    launchOn();
    choose("brush");
    // The last number is how many moves the drag is split into: 200 units in a single jump, then
    // 30 units in 90 tiny moves. Both have to give a closed line.
    drag(place({-100, 0}), place({100, 0}), 1);
    drag(place({-100, 40}), place({-70, 40}), 90);
    // Samples lie 4 units above the line and start 4 units before its end, about 5.7 units from
    // where the finger went down. Ten units above the line is clear, as checked below.
    for (float x = -104; x < 104; x += 4) {
        EXPECT_EQ(paintAt({x, 4}), kRed) << x;
    }
    EXPECT_EQ(paintAt({-68, 40}), kRed);
    EXPECT_EQ(paintAt({0, 10}), Color4{});

    choose("eraser");
    tap(place({-50, 0}));
    drag(place({0, -20}), place({0, 20}));
    // The eraser paints opaque white, it does not make the canvas transparent again.
    EXPECT_EQ(paintAt({-50, 0}), kPaper);
    EXPECT_EQ(paintAt({0, 0}), kPaper);
    EXPECT_EQ(paintAt({-25, 0}), kRed);
}

// Each finger has its own last point. Were it shared, paint would run between the two lines; were
// it kept after the cancel, the next stroke would start with a bar from {0, 50} to {100, 50}.
TEST_F(ColoringPage, FingersDrawApartAndACancelledOneLeavesNoTrail) {
    launchOn();
    choose("brush");
    press(place({-100, 50}), 0);
    press(place({-100, -50}), 1);
    moveTo(place({0, 50}), 0);
    moveTo(place({0, -50}), 1);
    cancel(0);
    enterBackground();
    enterForeground();
    // Uses finger 0 again, the one that was cancelled.
    drag(place({100, 50}), place({120, 50}), 3, 0);

    EXPECT_EQ(paintAt({-50, 50}), kRed);
    EXPECT_EQ(paintAt({-50, -50}), kRed);
    EXPECT_EQ(paintAt({110, 50}), kRed);
    EXPECT_EQ(paintAt({-50, 0}), Color4{});
    EXPECT_EQ(paintAt({50, 50}), Color4{});
}

TEST_F(ColoringPage, ControlsDoNotPaint) {
    launchOn();
    choose(kBluePen);
    choose("brush");
    // The touch begins on a button and slides onto the canvas, where it must neither paint nor be
    // recorded.
    press(centreOf(findByImage(kBackButton)));
    moveTo(place({}));
    release();
    EXPECT_TRUE(isBlank());
    EXPECT_TRUE(page().undoStack().empty());
}

TEST_F(ColoringPage, AStrokeAlongTheToolBoxPaintsAndLeavesThePensAlone) {
    launchOn();
    choose("brush");
    // Six units inside the canvas, on the border with the tool box. The stroke runs up and down,
    // the way the pens scroll, so the pen's place shows whether the tray took it.
    const float edge = page().canvas()->size().width / 2 - 6;
    const Vec2 pen = centreOf(findBySelector(kBluePen));
    drag(place({edge, -100}), place({edge, 100}));
    EXPECT_EQ(paintAt({edge, 80}), kRed);
    EXPECT_EQ(centreOf(findBySelector(kBluePen)), pen);
}

// History

TEST_F(ColoringPage, UndoAndRedoWalkFiveStepsExactly) {
    launchOn();
    tap(place(kSky));
    choose("brush");
    // The first state is the picture with its sky filled; five dabs follow, at x = 0 to 80, so the
    // states run from 0 to 5.
    std::vector<Image> states{canvas()};
    for (float x = 0; x < 100; x += 20) {
        tap(place({x, 30}));
        states.push_back(canvas());
    }
    // Six touches were made but five are kept: undo gets back to state 0, and the fill of the sky
    // can no longer be undone.
    for (int step = 4; step >= 0; --step) {
        choose("undo");
        EXPECT_TRUE(canvas() == states[step]) << step;
    }
    EXPECT_FALSE(says("No undo available"));
    choose("undo");
    EXPECT_TRUE(says("No undo available"));
    for (int step = 1; step <= 5; ++step) {
        choose("redo");
        EXPECT_TRUE(canvas() == states[step]) << step;
    }
    choose("redo");
    EXPECT_TRUE(says("No redo available"));
    EXPECT_TRUE(canvas() == states[5]);
}

TEST_F(ColoringPage, ClearingIsNotRecordedAndANewTouchKeepsRedo) {
    launchOn();
    tap(place(kSky));
    const Image sky = canvas();
    tap(place(kForehead));
    // Clearing adds no step. The undo after it takes the snapshot from before the forehead was
    // filled, so it gives the sky alone, and the cleared canvas becomes the state to redo.
    choose("delete");
    EXPECT_TRUE(isBlank());
    choose("undo");
    EXPECT_TRUE(canvas() == sky);

    // The new touch does not empty the redo history, so redo still brings back the cleared canvas.
    tap(place(kForehead));
    choose("redo");
    EXPECT_TRUE(isBlank());
}

TEST_F(ColoringPage, TouchesWithinOneFrameAreUndoneOneByOne) {
    launchOn();
    Engine::EventDispatcher::get().dispatchTouch(Engine::TouchPhase::Began, 0, place(kSky));
    Engine::EventDispatcher::get().dispatchTouch(Engine::TouchPhase::Began, 1, place(kForehead));
    // The second fill is still waiting for its frame. Undo has to drop it, and the first fill must
    // stay.
    page().undo();
    stepFrames();
    EXPECT_EQ(colorAt(kSky), kRed);
    EXPECT_EQ(colorAt(kForehead), kPaper);
}

TEST_F(ColoringPage, MemoryIsBoundedAndGoesWithThePage) {
    launchOn();
    const auto paint = [this](int taps) {
        for (int done = 0; done < taps; ++done) {
            tap(place(kSky));
        }
        stepFrames();
        return Engine::Object::liveCount();
    };
    // Six touches fill the history of five. Six more must leave the number of live objects as it
    // was, or each touch would leak.
    const int full = paint(6);
    EXPECT_EQ(paint(6), full);

    // Weak, so that the test does not keep the textures alive itself.
    const Engine::Weak<Engine::Texture> picture = page().canvas()->texture();
    const Engine::Weak<Engine::Texture> outline = Engine::TextureCache::get().find(kCat);
    ASSERT_TRUE(picture && outline);
    leave();
    stepFrames(2);
    EXPECT_FALSE(picture || outline);
}

// Saving

TEST_F(ColoringPage, ASavedPictureSurvivesAnAppUpdateAndSavesTheSameAgain) {
    // The file is named after the whole address of the picture, with hyphens for slashes.
    const std::string file = dataFolder() / "colored_images/app-pictures-cat.png";
    const auto mark = [&] { return ZanuApp::Services::AppManager::getCache()->getKey(file); };
    // This test runs twice: the first process paints and saves, then starts the second, which
    // finds the same data folder under a newer app version.
    if (isSecondProcess()) {
        configure().version = "99.0";
        launchOnBlankPage();
        // The mark is gone under the new version while the file is still there; opening the
        // picture sets it again.
        ASSERT_EQ(mark(), "");
        const auto saved = Image::load(file);
        openPicture();
        EXPECT_EQ(mark(), "true");
        EXPECT_EQ(colorAt(kForehead), kRed);
        EXPECT_TRUE(page().undoStack().empty());
        // Deleted so that the save has to write it anew. The images can match only if loading and
        // saving change no pixel.
        std::filesystem::remove(file);
        choose("save");
        EXPECT_TRUE(Image::load(file) == saved);
        return;
    }
    launchOn();
    tap(place(kForehead));
    choose(kBluePen);
    choose("brush");
    drag(place({-150, -100}), place({150, 130}));
    EXPECT_FALSE(SavedPictures::isSaved(kCat));
    choose("save");
    EXPECT_TRUE(says("Image saved successfully"));
    EXPECT_EQ(mark(), "true");
    runSecondProcess();
}

TEST_F(ColoringPage, APictureFromAWiderWindowKeepsItsSidesUntilItIsCleared) {
    const auto saved = [this] {
        choose("save");
        return Image::load(SavedPictures::pathOf(kCat)).value();
    };
    launchOn();
    // 301 is odd, so the extra width cannot be split evenly; a picture that was shifted or
    // resampled on the way would not compare equal.
    const Image wide(canvas().width() + 301, canvas().height(), kBlue);
    leave();
    ASSERT_TRUE(SavedPictures::save(kCat, wide));
    openPicture();
    EXPECT_TRUE(saved() == wide);

    tap(place(kForehead));
    choose("brush");
    tap(place(kSky));
    // Points equally far to the left and right of the forehead, which would not both be hit if the
    // wide picture were off centre.
    EXPECT_EQ(colorAt(kForehead + Vec2{60, 0}), kRed);
    EXPECT_EQ(colorAt(kForehead - Vec2{60, 0}), kRed);
    EXPECT_EQ(colorAt(kSky), kRed);
    // The corner lies outside this window's canvas, yet it is saved with the rest until the
    // picture is cleared.
    EXPECT_EQ(saved().pixel(0, 0), kBlue);
    choose("delete");
    EXPECT_EQ(saved().pixel(0, 0), Color4{});
}

TEST_F(ColoringPage, ASaveCutShortIsLoggedAndKeepsTheEarlierPicture) {
    launchOn();
    // A small picture that is on disk already, to show that a failed save does not touch it.
    ASSERT_TRUE(SavedPictures::save(kCat, Image(2, 2, kBlue)));
    tap(place(kSky));
    forgetLog();

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Files may grow to 1000 bytes at most. The hard limit stays as it is, because a process
    // without privileges could not raise it again.
    const rlimit nearlyFullDisk{1000, limit.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFullDisk);
    // Nothing but the save runs under the limit, which holds for the whole process; it is lifted
    // before anything is checked.
    page().saveCanvas();
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(says("Image saved successfully"));
    EXPECT_EQ(timesLogged("app-pictures-cat.png"), 1);
    EXPECT_TRUE(Image::load(SavedPictures::pathOf(kCat)) == Image(2, 2, kBlue));
}

TEST_F(ColoringPage, WithoutItsFolderASaveIsLoggedAndLeavesNoMark) {
    // A plain file with the folder's name, so that the folder cannot be created.
    std::ofstream(dataFolder() / "colored_images") << "in the way";
    launchOn();
    choose("save");
    EXPECT_FALSE(says("Image saved successfully"));
    EXPECT_EQ(timesLogged("colored_images"), 1);
    EXPECT_FALSE(SavedPictures::isSaved(kCat));
}

TEST_F(ColoringPage, ASavedPictureThatCannotBeReadIsKeptAndSaysWhy) {
    launchOnBlankPage();
    const std::string file = SavedPictures::pathOf(kCat);
    const std::array<std::pair<const char*, std::function<void()>>, 2> unreadable{{
        {"is damaged", [&] { std::ofstream(file) << "no picture"; }},
        {"is too large to decode", [&] { ASSERT_TRUE(Image(4097, 4096).save(file)); }},
    }};
    // The files are written straight into the folder, so it has to exist before the loop.
    std::filesystem::create_directory(dataFolder() / "colored_images");
    for (const auto& [why, write] : unreadable) {
        SCOPED_TRACE(why);
        write();
        const auto before = Engine::Files::read(file);
        forgetLog();
        openPicture();
        EXPECT_TRUE(isBlank());
        tap(place(kSky));
        choose("save");
        EXPECT_TRUE(says("This picture cannot be saved"));
        // Compared byte by byte: a picture that could not be read must not be replaced by what is
        // on the screen.
        EXPECT_EQ(Engine::Files::read(file), before);
        EXPECT_EQ(timesLogged(why), 1);
        EXPECT_EQ(timesLogged("Kept the saved picture " + file), 1);
        leave();
    }
}

TEST_F(ColoringPage, HostileAddressesWriteOnlyIntoTheFolderAndCanBeLeft) {
    using namespace std::string_literals;
    launchOnBlankPage();
    const std::filesystem::path folder = dataFolder() / "colored_images";
    // One address has a zero byte in the middle; the s suffix keeps it, where a plain literal
    // would end there. Another holds format placeholders, which must be taken as text.
    for (const std::string& imgUri : {""s, ".."s, "../../up.png"s, "/tmp/root.png"s, "..\0.png"s, "{1}%s%n"s}) {
        SCOPED_TRACE(imgUri);
        openPicture(imgUri);
        tap(place({}));
        choose("save");
        // canonical() resolves links and dots and throws when the file does not exist, so this
        // shows both that a file was written and where it really lies.
        const std::filesystem::path file = std::filesystem::canonical(page().getLocalImageUri());
        EXPECT_EQ(file.parent_path(), std::filesystem::canonical(folder));
        click(findByImage(kBackButton));
        EXPECT_EQ(currentAddress(), homeAddress());
    }
}

TEST_F(ColoringPage, SpeaksTheVoiceNamedAfterThePictureFile) {
    launchOnBlankPage();
    // The dot in "v1.2" belongs to a folder and must not cut the name short, a backslash does not
    // separate folders, and a name without an extension is used whole.
    const std::array<std::pair<const char*, const char*>, 3> voices{{{"v1.2/cat", "app/animals/cat.mp3"},
                                                                     {"pics\\cat.png", "app/animals/pics\\cat.mp3"},
                                                                     {"cat", "app/animals/cat.mp3"}}};
    for (const auto& [imgUri, voice] : voices) {
        forgetEffects();
        openPicture(imgUri);
        EXPECT_THAT(effectsPlayed(), ElementsAre(EndsWith(voice))) << imgUri;
    }
}

TEST_F(ColoringPage, GoesOnWithoutItsImagesOrWithADamagedSave) {
    for (const char* image : {"app/ui/canvas.png", "common/ui/brush_sizes/brush_size_30.png",
                              "app/ui/toolbox_part_3.png", "app/buttons/brush_selected.png"}) {
        removeAsset(std::string("ipad/") + image);
    }
    launchOnBlankPage();
    std::filesystem::create_directory(dataFolder() / "colored_images");
    std::ofstream(SavedPictures::pathOf(kCat)) << "no picture";
    openPicture();
    tap(place({}));
    EXPECT_THAT(effectsPlayed().back(), EndsWith("ploop.mp3"));
    toolBox().setToolSelected("brush");
    drag(place({}), place(kSky));
    // Neither touch leaves paint, but each is recorded, so the undo stack holds two.
    EXPECT_TRUE(isBlank());
    EXPECT_EQ(page().undoStack().size(), 2U);
}

// The tool box

TEST_F(ColoringPage, OnlyTheChosenPenSticksOut) {
    launchOn();
    const auto left = [this](const char* pen) { return findBySelector(pen)->position().x; };
    // The chosen pen sits 6 units to the left of the others.
    EXPECT_FLOAT_EQ(left("ff0001"), left(kBluePen) - 6);
    forgetEffects();
    choose(kBluePen);
    // Choosing the pen a second time says its name again.
    choose(kBluePen);
    EXPECT_THAT(effectsPlayed(), ElementsAre(EndsWith("colors/blue.mp3"), EndsWith("colors/blue.mp3")));

    // No pen has this colour, so the choice is ignored and the blue pen stays out.
    toolBox().setColorSelected("123456", ColoringToolBox::noColorSelector);
    EXPECT_EQ(toolBox().getActiveColor(), kBluePen);
    EXPECT_FLOAT_EQ(left(kBluePen), left("ffffff") - 6);
    EXPECT_FLOAT_EQ(left("ff0001"), left("ffffff"));
}

TEST_F(ColoringPage, ScrollingReachesTheLastPenAndPicksNone) {
    launchOn();
    const Vec2 tray = centreOf(find<Engine::ScrollView>());
    // Drags the tray by 240 units, which begins on the pens but must count as scrolling and pick
    // none. The two seconds give the tray time to come to rest.
    drag(tray - Vec2{0, 120}, tray + Vec2{0, 120});
    stepSeconds(2);
    EXPECT_EQ(toolBox().getActiveColor(), "ff0001");
    choose("ffffff");
    EXPECT_EQ(toolBox().getActiveColor(), "ffffff");
}

TEST_F(ColoringPage, EveryPenSaysItsName) {
    launchOnBlankPage();
    const auto pens = ColoringToolBox::getColorScrollViewColorList();
    EXPECT_GE(pens.size(), 12U);
    for (const auto& pen : pens) {
        EXPECT_TRUE(Engine::Files::exists("app/colors/" + pen.colorName + ".mp3")) << pen.colorName;
    }
}

TEST_F(ColoringPage, AHugeColourListGivesItsFirstPensAtOnce) {
    const std::string pen = R"({"colorHex": "2f6fed", "colorName": "blue"})";
    std::string pens = pen;
    // Starts at 1, as the text already holds one pen; that makes 23,000 in all.
    for (int more = 1; more < 23'000; ++more) {
        pens += ", " + pen;
    }
    writeAsset(kColorList, R"({"colors": [)" + pens + "]}");
    launchOnBlankPage();
    // Times the opening of the page alone, not the writing of the list or the launch.
    const auto start = std::chrono::steady_clock::now();
    openPicture();
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_LT(took.count(), 500) << "milliseconds";
    // The list is cut to its first 64 pens, and that is logged.
    EXPECT_EQ(ColoringToolBox::getColorScrollViewColorList().size(), 64);
    EXPECT_GE(timesLogged("lists 23000 colours, and only the first 64 are shown"), 1);
    EXPECT_EQ(timesLogged("Refused"), 0);
}

TEST_F(ColoringPage, WithoutTheRedPenItPaintsGreenUntilOneIsPicked) {
    // The first pen has no name, the second entry is empty and the third is not even an object.
    // The blue pen has to work all the same.
    writeAsset(kColorList, R"({"colors": [{"colorHex": "2f6fed"}, {}, 7]})");
    launchOn();
    tap(place(kSky));
    // Without the pen that is normally chosen at the start, the paint is 6dc066 until a pen is
    // picked.
    EXPECT_EQ(colorAt(kSky), (Color4{0x6d, 0xc0, 0x66, 255}));
    choose(kBluePen);
    tap(place(kSky));
    EXPECT_EQ(colorAt(kSky), kBlue);
}

TEST_F(ColoringPage, APenWhoseNameLeadsOutOfItsFolderPaintsButSaysNothing) {
    writeAsset(kColorList, R"({"colors": [{"colorHex": "2f6fed", "colorName": "../piano/do"}]})");
    launchOn();
    forgetEffects();
    choose(kBluePen);
    tap(place(kSky));
    EXPECT_EQ(colorAt(kSky), kBlue);
    EXPECT_THAT(effectsPlayed(), testing::Not(testing::Contains(testing::HasSubstr("piano"))));
    // The name is refused as a path and so plays nothing, but the pen's colour is still good.
    EXPECT_EQ(timesLogged("Refused the id \"../piano/do\""), 1);
}

TEST_F(ColoringPage, ToolsStayChosenAndActionsDoNot) {
    // The tools must work without any list of pens.
    removeAsset(kColorList);
    launchOn();
    EXPECT_NE(findByImage("app/buttons/bucket_selected.png"), nullptr);
    choose("brush");
    // "delete" acts once and falls back to its normal image; "hammer" does not exist and is
    // ignored. The brush stays chosen through both.
    choose("delete");
    toolBox().setToolSelected("hammer");
    EXPECT_EQ(toolBox().getActiveTool(), "brush");
    for (const char* image : {"bucket_normal", "brush_selected", "delete_normal"}) {
        EXPECT_NE(findByImage(std::string("app/buttons/") + image + ".png"), nullptr) << image;
    }
}

TEST_F(ColoringPage, TabsLeadToTheBrushSizes) {
    launchOn();
    // The sizes are reached with the brush chosen and the tabs loaded first.
    toolBox().setToolSelected("brush");
    toolBox().loadTabs();
    toolBox().toggelTab("color");
    toolBox().toggelTab("brush_size");
    EXPECT_EQ(toolBox().getActiveBrushSize(), "brush_size_30");
    EXPECT_EQ(findBySelector("brush_size_10")->parent()->children().size(), 16U);

    // Leaving the tab removes its nodes, so the sizes must be looked up again after coming back.
    // The chosen size is kept apart from them.
    toolBox().toggelTab("menu");
    EXPECT_EQ(findBySelector("brush_size_10"), nullptr);
    toolBox().toggelTab("brush_size");
    choose("brush_size_40");
    // The chosen size is tinted green, the others are left white.
    EXPECT_EQ(findByImage("common/ui/brush_sizes/brush_size_30.png")->color(), Engine::kWhite);
    EXPECT_EQ(findByImage("common/ui/brush_sizes/brush_size_40.png")->color(), (Engine::Color3{0, 255, 0}));

    toolBox().setBrushSizeSelected("brush_size_85");
    toolBox().setColorSelected("ff0001", ColoringToolBox::noColorSelector);
    tap(place({}));
    // The size chosen at the start leaves a point 10 units away clear, so paint at 19 shows that
    // the larger size is in use.
    EXPECT_EQ(paintAt({19, 0}).a, 255);
}

// Ads

TEST_F(ColoringPage, EverySeventhVisitHasAnInterstitialWhereTheyAreSupported) {
    // Gives the number of ad slots and the stored counter after the visit, such as "2:" for two
    // slots and an empty counter.
    const auto visit = [this] {
        openPicture();
        const auto slots = findAll<ZanuApp::Common::VxAd>();
        EXPECT_EQ(slots.at(0)->getAdId(), "AdId_Tintwell_Top");
        forgetLog();
        leave();
        // The log was emptied just before, so this counts one disposal for each slot of this
        // visit.
        EXPECT_EQ(timesLogged("TintWellPageLayer::disposeAds 2"), std::ssize(slots));
        return std::to_string(slots.size()) + ":" + setting("showFullScreenAdSkipCounter");
    };
    launchOnBlankPage();
    // Where interstitials are not supported the visit is not counted either.
    EXPECT_EQ(visit(), "1:");
    configure().interstitialAds = true;
    std::vector<std::string> visits(8);
    std::ranges::generate(visits, visit);
    // The counter rises from 1 to 6, the seventh visit gets the second slot and empties it, and
    // the eighth starts again at 1.
    EXPECT_THAT(visits, ElementsAre("1:1", "1:2", "1:3", "1:4", "1:5", "1:6", "2:", "1:1"));
}

TEST_F(ColoringPage, TheInterstitialShowsOnlyAsItsPageGoes) {
    startJavaVm();
    ScriptedAds::install();
    configure().interstitialAds = true;
    launchOnBlankPage();
    // Six visits are taken as done, so this one is the seventh. It must be set before the page
    // opens.
    setSetting("showFullScreenAdSkipCounter", "6");
    openPicture();
    // Taking the calls also empties them, so the next check sees just what leaving the page asks
    // for, and the show must come first.
    EXPECT_THAT(ScriptedAds::takeCalls(), Not(HasSubstr("show made-up-coloring-break")));
    leave();
    EXPECT_THAT(ScriptedAds::takeCalls(), StartsWith("show made-up-coloring-break-1,"));
    EXPECT_EQ(setting("showFullScreenAdSkipCounter"), "");
}

// Layout

class ColoringLayout : public ColoringPage, public testing::WithParamInterface<Engine::Size> {
protected:
    // GetParam() is static and the value is set before the fixture is built, so it can be used
    // this early.
    ColoringLayout() : ColoringPage(GetParam()) {}
};
ON_EVERY_SCREEN(ColoringLayout);

/// The smallest and the extreme windows that the launcher takes, and the one with the widest canvas that a texture
/// holds: 8189 x 766 pixels. The widest of all has no canvas, as no texture would hold its paper.
constexpr std::array<std::pair<Engine::Size, bool>, 4> kWindows{
    {{{64, 64}, true}, {{64, 8192}, true}, {{8192, 746}, true}, {{8192, 64}, false}}};

// The flag says whether a window of this size can have a canvas at all.
class ColoringInAnyWindow : public ColoringPage, public testing::WithParamInterface<std::pair<Engine::Size, bool>> {
protected:
    ColoringInAnyWindow() : ColoringPage(GetParam().first) {}
};
INSTANTIATE_TEST_SUITE_P(Windows, ColoringInAnyWindow, testing::ValuesIn(kWindows), [](const auto& window) {
    return EveryScreenTest::nameOf({window.param.first, 0});
});

// No canvas is wider than a texture side, and every window gives the same height, so this is the largest picture that
// any window can save for any other.
TEST_P(ColoringInAnyWindow, ThePictureThatAnyWindowSavesReadsBackWhole) {
    launchOn();
    ASSERT_EQ(page().canvas() != nullptr, GetParam().second);
    // Without a canvas, saving must do nothing and leave no mark.
    if (!GetParam().second) {
        choose("save");
        EXPECT_FALSE(SavedPictures::isSaved(kCat));
        return;
    }
    const Image widest = paintImage(Image::kLongestSide, canvas().height(), [](int x, int y) {
        // Gives each column its own colour, so a picture that was shifted or scaled would not
        // match. Column 300, row 5 becomes red 44, green 5, blue 1, as 300 is 256 + 44.
        return Color4{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x >> 8U),
                      255};
    });
    EXPECT_LE(widest.pixelCount(), Image::kLargestArea);
    leave();
    ASSERT_TRUE(SavedPictures::save(kCat, widest));
    openPicture();
    // However narrow this window is, its canvas holds the picture at full width.
    EXPECT_TRUE(canvas() == widest);
    choose("save");
    EXPECT_TRUE(says("Image saved successfully"));
    EXPECT_TRUE(Image::load(SavedPictures::pathOf(kCat)) == widest);
}

// Its file is as large as that of any picture a window saves may be, which is the same in every window
TEST_F(ColoringPage, ASavedPictureOfColoursThatHardlyCompressReadsBackWhole) {
    launchOn();
    // The seed is fixed, so each run gets the same noise.
    std::independent_bits_engine<std::minstd_rand, 8, std::uint8_t> noise(1);
    const Image noisy = paintImage(Image::kLongestSide, canvas().height(), [&](int, int) {
        return Color4{noise(), noise(), noise(), 255};
    });
    leave();
    ASSERT_TRUE(SavedPictures::save(kCat, noisy));
    // Makes sure that the file is beyond the limit for data files; a smaller one would not show
    // that pictures are read under a wider limit.
    EXPECT_GT(std::filesystem::file_size(SavedPictures::pathOf(kCat)), Engine::Files::kLargestDataFile);
    openPicture();
    EXPECT_TRUE(canvas() == noisy);
}

// Also takes screenshots before and after, one pair for each screen size.
TEST_P(ColoringLayout, ControlsFitAndTheBucketHitsWhatIsTapped) {
    launchOn();
    const std::string name = "coloring_" + EveryScreenTest::nameOf({GetParam(), 0});
    saveScreenshot(name + "_blank");
    for (const char* control : {"brush", "undo", "ff0001"}) {
        EXPECT_TRUE(liesInsideWindow(findBySelector(control))) << control;
    }
    EXPECT_TRUE(liesInsideWindow(findByImage(kBackButton)));

    const std::array<std::pair<const char*, Vec2>, 4> fills{
        {{"8fdcff", kSky}, {"ff9f1c", kForehead}, {"3fbf4f", {-120, -150}}, {"ffe135", {0, -70}}}};
    for (const auto& [pen, where] : fills) {
        choose(pen);
        tap(place(where));
        // The colour is checked right after each fill, at the very spot that was tapped, so an
        // offset between touch and canvas would show.
        EXPECT_EQ(colorAt(where), ZanuApp::Common::Utilities::parseHexColor4B(pen));
    }
    choose("ff0001");
    choose("brush");
    press(place({-130, 20}));
    // Draws a spiral of almost two turns: 12 radians in steps of 0.15, about 80 moves, with the
    // radius growing by 4 units per radian up to 48.
    for (float turn = 0; turn < 12; turn += 0.15F) {
        moveTo(place(Vec2{-130, 20} + Vec2{std::cos(turn), std::sin(turn)} * (4 * turn)));
    }
    release();
    choose("save");
    stepSeconds(1);
    saveScreenshot(name);
}

}  // namespace
