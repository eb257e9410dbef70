/*
 * Drives a letter-tracing sprite with simulated touches and checks the events it raises, the trail
 * it paints and the path it holds, loads or records. The fixture shows one letter at a time and
 * notes four event names in the order they arrive. place() swaps the letter and empties that list;
 * a test then picks a mode such as testing, training, scratching or point matching, and sends
 * touches in the letter's own points. The results are read from the list, from the path and from
 * pixels of the page.
 */
#include <cmath>

#include "engine/input/EventDispatcher.h"
#include "engine/io/Files.h"
#include "support/app/AppTest.h"
#include "tracing/TraceableSprite.h"
#include "ui/dom/DomUtils.h"

namespace ZanuApp::Controls {
namespace {

using Engine::Vec2;
using Tracing::Points;
using namespace testing;

constexpr const char* kDeviated = "deviatedWithinLimit";
constexpr const char* kOff = "outOfallowedDeviationLimit";
constexpr const char* kReturned = "patternMatchReturned";
constexpr const char* kMatched = "patternMatched";

// The letter's stem runs from (70, 190) down to (70, 30), and its foot from there to (158, 30).
constexpr const char* kLetterL = "letters/L.png";

/// From one point to the other, both included, in even steps of about `step`.
Points line(Vec2 from, Vec2 to, float step = 4) {
    // From (150, 60) to (150, 90) at step 4 this is round(7.5) = 8, which gives nine points 3.75
    // apart. The ends must lie at least half a step apart, or count is 0 and the point is divided
    // by it.
    const float count = std::round(from.distanceTo(to) / step);
    Points points;
    for (int i = 0; i <= count; ++i) {
        points.push_back(from + (to - from) * i / count);
    }
    return points;
}

/// A path cut where the finger lifts.
std::vector<Points> strokesOf(const Points& path) {
    std::vector<Points> strokes;
    for (const Vec2 point : path) {
        // A gap of more than 3 means that the finger was lifted. The empty check has to come
        // first, since back() needs a stroke, and a new stroke gets its first point at once.
        if (strokes.empty() || strokes.back().back().distanceTo(point) > 3) {
            strokes.emplace_back();
        }
        strokes.back().push_back(point);
    }
    return strokes;
}

class LetterTracing : public AppTest {
protected:
    LetterTracing() {
        openBlankPage();
        for (const char* name : {kDeviated, kOff, kReturned, kMatched}) {
            on(name, [this, name] { events.emplace_back(name); });
        }
    }

    void on(const char* event, std::function<void()> callback) {
        Engine::EventDispatcher::get().add(Engine::CustomListener{event, std::move(callback)}, scene());
    }

    /// Puts `sprite` on the page in place of the last letter, with its corner on whole points.
    void place(TraceableSprite* sprite) {
        if (letter) {
            letter->removeFromParent();
        }
        letter = show(sprite);
        letter->setAnchorPoint(Engine::kAnchorBottomLeft);
        letter->setPosition({128, 64});
        // Cleared last, so that a test counts nothing raised while the letters were swapped.
        events.clear();
    }

    void placeForTesting(const std::string& image = kLetterL, float scale = 1) {
        place(TraceableSprite::createTraceableSprite(image, scale));
        letter->setTestingActive();
    }

    // A real finger, in the letter's own points. No frames pass, since hundreds of moves make one letter.
    void finger(Engine::TouchPhase phase, Vec2 point) {
        // Converted through the letter, so the same points fit whatever its scale: traceL() serves
        // a letter at 0.5 as well as one at 1.
        Engine::EventDispatcher::get().dispatchTouch(phase, 0, letter->convertToWorldSpace(point));
    }
    void glide(const Points& points) {
        for (const Vec2 point : points) {
            finger(Engine::TouchPhase::Moved, point);
        }
    }
    void begin(const Points& points) {
        finger(Engine::TouchPhase::Began, points.front());
        // Began has used the first point. With a single point the rest is empty, so trace()
        // becomes a touch and a lift with no move between.
        glide({points.begin() + 1, points.end()});
    }
    void trace(const Points& points) {
        begin(points);
        finger(Engine::TouchPhase::Ended, points.back());
    }
    void traceL() {
        trace(line({70, 190}, {70, 30}));
        trace(line({70, 30}, {158, 30}));
    }

    Engine::Color3 colorAt(Vec2 point) {
        // The touch helpers pass no frames, so some must go by before the page shows what was
        // drawn.
        stepFrames();
        return pixelAt(letter->convertToWorldSpace(point)).rgb();
    }
    bool hasTrailAt(Vec2 point) { return colorAt(point) == Engine::kWhite; }
    std::vector<Engine::Node*> hands() const { return Common::DomUtils::querySelectorAll(letter, "guiderHand"); }

    TraceableSprite* letter = nullptr;
    std::vector<std::string> events;
};

TEST_F(LetterTracing, AnUnsteadyFingerTracesEveryLetterAndOnlyItsLastStrokeMatches) {
    for (char name = 'A'; name <= 'Z'; ++name) {
        for (const std::size_t pace : {1, 3, 8}) {
            SCOPED_TRACE(std::string(1, name) + " at " + std::to_string(pace) + " path points a move");
            placeForTesting(std::string("letters/") + name + ".png");
            ASSERT_THAT(letter->pathPoints(), SizeIs(Gt(100)));
            for (const Points& stroke : strokesOf(letter->pathPoints())) {
                EXPECT_THAT(events, Not(Contains(kMatched)));
                Points moves;
                for (std::size_t i = 0; i < stroke.size(); i += pace) {
                    // The shift is at most 3 * sqrt(2), about 4.2 points, and so stays under the 7
                    // at which a deviation is raised.
                    moves.push_back(stroke[i] + Vec2{std::sin(i / 5.0F), std::cos(i / 7.0F)} * 3);
                }
                moves.push_back(stroke.back());
                trace(moves);
            }
            EXPECT_THAT(events, ElementsAre(kReturned, kMatched));
        }
        const Engine::Image& image = *letter->getImageData();
        // The image may have more pixels than the letter has points, and its rows count from the
        // top, so y is scaled and then turned over.
        const float pixelsPerPoint = image.height() / letter->contentSize().height;
        for (const auto [x, y] : letter->pathPoints()) {
            ASSERT_EQ(image.pixel(x * pixelsPerPoint, image.height() - y * pixelsPerPoint).a, 255) << name;
        }
    }
}

TEST_F(LetterTracing, AFingerThatStraysSeesItsTrailWipedBackAndCanGoOnFromTheMarker) {
    placeForTesting();
    const Engine::Color3 bare = colorAt({82, 90});
    begin(line({70, 190}, {70, 110}));
    EXPECT_THAT(events, ElementsAre(kReturned));
    // This glide runs 8 points beside the stem, enough to deviate but not to be off. 36 / 4 makes
    // nine steps and so ten moves, with one event apiece.
    glide(line({78, 106}, {78, 70}));
    EXPECT_THAT(events, Contains(kDeviated).Times(10));
    EXPECT_TRUE(hasTrailAt({82, 90}));
    saveScreenshot("tracing_deviated");

    events.clear();
    // At x = 85 the finger is 15 from the stem and so off. The trail goes back to (70, 110), where
    // the finger last was on the path, and the older part stays. Lifting it here raises nothing
    // more.
    glide({{85, 66}});
    finger(Engine::TouchPhase::Ended, {85, 66});
    EXPECT_THAT(events, ElementsAre(kOff));
    EXPECT_EQ(colorAt({82, 90}), bare);
    EXPECT_TRUE(hasTrailAt({76, 150}));
    EXPECT_EQ(colorAt({70, 110}), (Engine::Color3{0xFF, 0x5A, 0x5F})) << "the marker";
    saveScreenshot("tracing_wiped");

    events.clear();
    trace({{70, 36}});
    EXPECT_THAT(events, ElementsAre(kOff)) << "in reach of where it strayed, but not of the marker";
    trace(line({70, 110}, {70, 30}));
    trace(line({70, 30}, {158, 30}));
    EXPECT_THAT(events, ElementsAre(kOff, kReturned, kMatched));
    EXPECT_TRUE(hasTrailAt({76, 90}));
    saveScreenshot("tracing_finished");
}

TEST_F(LetterTracing, TheDistanceFromThePathDecidesWhatAMoveRaises) {
    // 6.9 is quiet; 7 and 9.9 still find the index but deviate; exactly 10 finds none and raises
    // nothing; 10.1 raises kOff. (70, 180) lies 10 below the start of the path, so index 5 means
    // points 2 apart.
    const struct {
        float distance;
        int index;
        std::vector<std::string> raised;
    } cases[] = {{6.9F, 5, {}}, {7, 5, {kDeviated}}, {9.9F, 5, {kDeviated}}, {10, -1, {}}, {10.1F, -1, {kOff}}};
    placeForTesting();
    for (const auto& [distance, index, raised] : cases) {
        events.clear();
        Vec2 nearest;
        EXPECT_EQ(letter->getNearestIndex({70 + distance, 180}, 1, nearest), index) << distance;
        EXPECT_EQ(nearest, (Vec2{70, 180}));
        EXPECT_EQ(events, raised) << distance;
    }
}

TEST_F(LetterTracing, WithoutAPathNothingMatches) {
    writeAsset("broken.json", R"({"points": [)");
    writeAsset("one.json", R"({"points": [{"x": 70, "y": 190}]})");
    for (const char* file : {"missing.json", "broken.json", "one.json"}) {
        for (const bool pointMatcher : {false, true}) {
            place(TraceableSprite::createTraceableSprite(kLetterL));
            letter->setTestingActive(file);
            if (pointMatcher) {
                letter->setPointMatcherActive();
            }
            // For one.json this touch lands on the path's lone point and still counts as off, so a
            // path of one point is treated like none.
            trace({{70, 190}});
            letter->showGuiderHand();
            // A wipe takes the finger back to the path's start, where the end of a stroke judges nothing; without
            // one, the finger ends off the path.
            EXPECT_EQ(events, std::vector<std::string>(pointMatcher ? 2 : 1, kOff)) << file;
        }
    }
    EXPECT_EQ(TraceableSprite::createTraceableSprite("missing.png"), nullptr);
    EXPECT_EQ(TraceableSprite::createTraceableSprite("missing.png", Points{}), nullptr);
}

// The file's two points are added after the four given ones. A coordinate missing from the file
// becomes 0, and the key z is passed over. Five given points are enough, and the same file then
// adds nothing.
TEST_F(LetterTracing, OnlyAPathOfFewerThanFivePointsIsCompletedFromTheFile) {
    writeAsset("json/tracing_data/L.json", R"({"points": [{"x": 1.5, "z": 9}, {"y": 2}]})");
    place(TraceableSprite::createTraceableSprite(kLetterL, Points(4, {7, 7})));
    letter->setTestingActive();
    EXPECT_EQ(letter->pathPoints(), (Points{{7, 7}, {7, 7}, {7, 7}, {7, 7}, {1.5F, 0}, {0, 2}}));

    place(TraceableSprite::createTraceableSprite(kLetterL, Points(5)));
    letter->setTestingActive();
    EXPECT_THAT(letter->pathPoints(), SizeIs(5));
}

TEST_F(LetterTracing, TheTouchAreaGrowsWithTheScaleButNeverShrinksBelowTheImage) {
    placeForTesting(kLetterL, 0.5F);
    traceL();
    EXPECT_THAT(events, ElementsAre(kReturned, kMatched));

    events.clear();
    trace({{230, 30}, {150, 60}});
    trace({{156, 30}, {230, 30}});
    EXPECT_THAT(events, IsEmpty()) << "one began outside, and the other ended there";

    placeForTesting(kLetterL, 1.2F);
    // At 1.2 the right edge of the touch area lies between 260 and 270. The first touch is
    // ignored; the second is taken but is far from the path, hence one kOff.
    trace({{270, 30}});
    trace({{260, 30}});
    EXPECT_THAT(events, ElementsAre(kOff));
}

TEST_F(LetterTracing, AScaledCopyHasThePathAndNothingElseAndBothAreFreed) {
    placeForTesting();
    letter->setTracingColorCode("000000");
    const Points path = letter->pathPoints();
    const Engine::Weak<TraceableSprite> original = letter;
    place(letter->getScaledTraceableSprite(0.75F));
    stepFrames();
    EXPECT_FALSE(original);
    EXPECT_EQ(letter->scale(), 0.75F);
    EXPECT_EQ(letter->pathPoints(), path);

    traceL();
    // The copy is not in testing mode, so the strokes raise nothing. Once it is, they leave a
    // white trail, so the black set on the original was not taken over.
    EXPECT_THAT(events, IsEmpty());
    letter->setTestingActive();
    traceL();
    EXPECT_TRUE(hasTrailAt({76, 150}));

    const Engine::Weak<TraceableSprite> copy = letter;
    letter->removeFromParent();
    EXPECT_FALSE(copy);
}

TEST_F(LetterTracing, AListenerMayRemoveTheLetterInTheMiddleOfAMove) {
    placeForTesting();
    stepFrames();
    const Engine::Weak<TraceableSprite> watched = letter;
    // This frees the letter while onTouchesBeganExtended() is still running on it, so that method
    // must not use its own members once the event returns. After the frames above, nothing but the
    // page keeps the letter alive.
    on(kOff, [&] { letter->removeFromParent(); });
    letter->onTouchesBeganExtended({200, 200});
    EXPECT_FALSE(watched);
}

TEST_F(LetterTracing, ScratchingDrawsAnywhereAndFillsTheGapsOfAFastFinger) {
    placeForTesting();
    letter->setScratching(true);
    letter->setTracingColorCode("00FF80");
    // A step of 45 makes five touches far apart. The nine samples, 11 apart and 6 above the
    // finger's line, must be coloured too, so the sprite has to join one touch to the next.
    trace(line({20, 120}, {200, 120}, 45));
    EXPECT_THAT(events, IsEmpty());
    for (const Vec2 point : line({112, 126}, {200, 126}, 11)) {
        EXPECT_EQ(colorAt(point), (Engine::Color3{0, 255, 128})) << point.x;
    }

    letter->refreshCanvas();
    letter->setInActive();
    letter->setTracingColorCode("FFFFFF");
    trace(line({150, 150}, {150, 160}, 1));
    trace(line({150, 60}, {150, 90}));
    EXPECT_NE(colorAt({150, 120}), (Engine::Color3{0, 255, 128}));
    EXPECT_FALSE(hasTrailAt({150, 158})) << "moves within the allowed slip";
    EXPECT_TRUE(hasTrailAt({150, 85}));
}

TEST_F(LetterTracing, ThePointMatcherDrawsOnThePathAndKeepsTheTrailAfterAMiss) {
    placeForTesting();
    letter->setPointMatcherActive();
    letter->setInActive();
    // The finger runs 8 to the right of the stem. (64, 130) is 6 from the path but 14 from the
    // finger, while (83, 130) is 13 from the path but 5 from the finger, so the two samples tell a
    // trail on the path from one under the finger.
    begin(line({78, 190}, {78, 110}));
    glide({{120, 110}});
    EXPECT_EQ(events.back(), kOff);
    EXPECT_TRUE(hasTrailAt({64, 130}));
    EXPECT_FALSE(hasTrailAt({83, 130}));
    EXPECT_TRUE(hasTrailAt({83, 186})) << "the first stamp lies under the finger";
    EXPECT_THAT(hands(), IsEmpty());
}

struct GuidedLetter : TraceableSprite {
    void enableGuide() { guideHandEnabled_ = true; }
};

TEST_F(LetterTracing, TheGuideHandPointsJustAheadAndEachOneGoesAfterTwoSeconds) {
    auto* guided = Engine::makePooled<GuidedLetter>(kLetterL, 1.0F);
    place(guided);
    guided->enableGuide();
    letter->setTestingActive();
    letter->setPointMatcherActive();
    begin(line({70, 190}, {70, 110}));
    glide({{120, 110}});
    ASSERT_THAT(hands(), ElementsAre(Property(&Engine::Node::position, Vec2{70, 104})));
    stepFrames();
    saveScreenshot("tracing_hand");

    // The second hand comes half a second after the first. At 1.5 seconds the first has faded out
    // but is still a child, at 2.2 it is gone and the second is left, and at 2.7 that one is gone
    // too.
    stepSeconds(0.5F);
    glide({{120, 110}});
    stepSeconds(1);
    EXPECT_THAT(hands(), ElementsAre(Property(&Engine::Node::opacity, 0), _));
    stepSeconds(0.7F);
    EXPECT_THAT(hands(), SizeIs(1));
    stepSeconds(0.5F);
    EXPECT_THAT(hands(), IsEmpty());

    glide(line({70, 110}, {70, 30}));
    glide(line({70, 30}, {158, 30}));
    letter->showGuiderHand();
    EXPECT_EQ(events.back(), kMatched);
    EXPECT_THAT(hands(), IsEmpty());
}

TEST_F(LetterTracing, ARecordedPathIsWrittenAndCanBeLoadedAndMatched) {
    const std::string file = dataFolder() / "training_data/L.json";
    // The second recording replaces the first.
    for (const Points& stroke : {line({70, 190}, {70, 30}), line({158, 30}, {70, 30})}) {
        place(TraceableSprite::createTraceableSprite(kLetterL, Points(9)));
        letter->setTrainingActive();
        trace(stroke);
        EXPECT_THAT(letter->pathPoints(), SizeIs(stroke.size()));
        EXPECT_TRUE(hasTrailAt(stroke[10] + Vec2{4, 4}));
        ASSERT_TRUE(letter->finishTraining());

        place(TraceableSprite::createTraceableSprite(kLetterL));
        letter->setTestingActive(file);
        trace(stroke);
        EXPECT_THAT(events, ElementsAre(kReturned, kMatched));
    }
}

TEST_F(LetterTracing, TrainingSnapsToTheLetterAndRecordsEachPixelOnce) {
    placeForTesting();
    letter->setTrainingActive();
    // Both touches lie left of the stem and snap to the same pixel on its edge, so one point is
    // kept. That is too short a path for finishTraining() to accept.
    trace({{5, 120}, {15, 120}});
    ASSERT_THAT(letter->pathPoints(), SizeIs(1));
    EXPECT_LT(letter->pathPoints()[0].distanceTo({48.5F, 120}), 1);
    EXPECT_FALSE(letter->finishTraining());
}

TEST_F(LetterTracing, FinishingTrainingWritesSixDecimalsOrSaysThatItCouldNot) {
    place(TraceableSprite::createTraceableSprite(kLetterL, Points{{12, 0.5F}, {-3.25F, 200}}));
    const auto folder = dataFolder() / "training_data";
    ASSERT_TRUE(Engine::Files::write(folder, "a file in the way"));
    EXPECT_FALSE(letter->finishTraining());

    std::filesystem::remove(folder);
    EXPECT_TRUE(letter->finishTraining());
    EXPECT_EQ(Engine::Files::read(folder / "L.json"),
              R"({"points":[{"x": 12.000000, "y": 0.500000},{"x": -3.250000, "y": 200.000000}]})");
}

TEST_F(LetterTracing, TheTracedLetterScoresBetterThanAScribble) {
    placeForTesting();
    EXPECT_EQ(letter->getDTWCoefficient(), 10000);
    traceL();
    const float traced = letter->getDTWCoefficient();
    const auto angles = letter->convertToAngleSequence(letter->pathPoints());
    EXPECT_EQ(letter->computeDTWValue(angles, angles), 0);
    // An element of zeros against itself shifted by 3 and 4 gives the cell sqrt(9 + 16) = 5. DTW()
    // takes just indices, counted from 1, and reads the matrix made here, so this has to come
    // first.
    EXPECT_EQ(letter->createMatrix({{0, 0, 0}}, TraceableSprite::shiftSequence({{0, 0, 0}}, 3, 4))[0][0], 5);
    EXPECT_EQ(letter->DTW(1, 1), 5);

    placeForTesting();
    letter->setScratching(true);
    trace(line({20, 20}, {200, 200}));
    EXPECT_LT(traced * 2, letter->getDTWCoefficient());
}

}  // namespace
}  // namespace ZanuApp::Controls
