/*
 * Lets a finger trace a letter or record a path for it, and paints the trail on a canvas above the
 * sprite. Touches inside the sprite go by mode: training snaps them to points of the image and
 * grows pathPoints_, scratching paints freely, and matching asks matcher_ whether they follow
 * pathPoints_. The current stroke is in strokePoints_ and the trail of all strokes in
 * drawnPoints_, from which the picture can be cut back and painted again, or scored. Listeners
 * learn of progress through custom events.
 */
#include "tracing/TraceableSprite.h"

#include <algorithm>
#include <cmath>

#include "core/util/Colors.h"
#include "core/util/FileUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/View.h"
#include "ui/dom/DomUtils.h"

namespace ZanuApp::Controls {
namespace {

using Engine::Vec2;
using Tracing::PathMatcher;

constexpr const char* kBrushImage = "common/ui/dot.png";
constexpr const char* kMarkerImage = "common/chrome/quiz/circle_small_0.png";
constexpr const char* kHandImage = "common/ui/hand_1.png";
constexpr const char* kHandSelector = "guiderHand";

// A new canvas lies below the hand. Once wiped, it is raised above it by one of the two larger
// values.
constexpr int kCanvasZ = 4000;
constexpr int kHandZ = 5000;
constexpr int kRefreshedCanvasZ = 40000;
constexpr int kRestoredCanvasZ = 400000;

constexpr int kRefused = -1;
constexpr std::size_t kCompletePath = 5;   // a shorter one is completed from its file
constexpr std::size_t kCurveStroke = 3;    // the stroke points that a curve needs behind it
constexpr float kCurveMeetsStroke = 0.5F;  // a stamp this near to the last stroke point ends the curve

constexpr int kHandLead = 3;  // path points past the last good one
constexpr Vec2 kFingertipAnchor{0, 1};
constexpr float kHandFadeSeconds = 1;
constexpr float kHandLingerSeconds = 1;

void announce(const char* event) {
    Engine::EventDispatcher::get().dispatchCustomEvent(event);
}

// Saving and loading both take the name from here, so a recorded path and a path to test agree on
// it.
std::string dataFileNameOf(const std::string& imagePath) {
    return Tracing::getFileNameFromPath(imagePath) + ".json";
}

}  // namespace

// Creation

TraceableSprite* TraceableSprite::createTraceableSprite(const std::string& imagePath, float scale) {
    return Engine::makePooled<TraceableSprite>(imagePath, scale);
}

TraceableSprite* TraceableSprite::createTraceableSprite(const std::string& imagePath, Tracing::Points path) {
    return Engine::makePooled<TraceableSprite>(imagePath, std::move(path));
}

TraceableSprite* TraceableSprite::getScaledTraceableSprite(float scale) const {
    TraceableSprite* scaled = createTraceableSprite(imagePath_, scale);
    if (scaled) {
        // The copy takes over the path as it stands. Style, mode and progress start from their
        // defaults.
        scaled->pathPoints_ = pathPoints_;
    }
    return scaled;
}

TraceableSprite::TraceableSprite() {
    TraceableSprite::registerTouchHandlers();
}

bool TraceableSprite::init(const std::string& imagePath, float scale) {
    // Set first, because getImageData loads from this path.
    imagePath_ = imagePath;
    const Engine::Image* image = getImageData();
    Engine::Texture* letter = image ? Engine::Texture::create(*image) : nullptr;
    if (!letter) {
        return false;
    }
    setTexture(letter);
    // This comes after the texture, whose size decides the size of the canvas.
    convertToTraceableSprite(scale);
    return true;
}

bool TraceableSprite::init(const std::string& imagePath, Tracing::Points path) {
    if (!setTexture(imagePath)) {
        return false;
    }
    imagePath_ = imagePath;
    convertToTraceableSprite(1);
    pathPoints_ = std::move(path);
    return true;
}

void TraceableSprite::convertToTraceableSprite(float scale) {
    setDefaultParameters(scale);
    constructCanvasAndBrushes();
}

// Resets all that belongs to an attempt but leaves pathPoints_ alone. The index of -1 says that no
// good match has been made yet.
void TraceableSprite::setDefaultParameters(float scale) {
    style_ = {};
    matcher_ = {};
    scorer_ = {};
    mode_ = Mode::Inactive;
    scratching_ = false;
    guideHandEnabled_ = false;
    trainingPoints_.clear();
    strokePoints_.clear();
    drawnPoints_.clear();
    lastGoodDrawnIndex_ = -1;
    setScale(scale);
}

// Modes

void TraceableSprite::setTrainingActive() {
    const Engine::Image* image = getImageData();
    // The points are fitted to the scale of this moment, and a later change of scale does not move
    // them.
    trainingPoints_ = image ? Tracing::getPointsFromImageTrain(*image, scale()) : Tracing::Points();
    pathPoints_.clear();
    mode_ = Mode::Training;
}

void TraceableSprite::setTestingActive() {
    setTestingActive("json/tracing_data/" + dataFileNameOf(imagePath_));
}

void TraceableSprite::setTestingActive(const std::string& dataFile) {
    if (pathPoints_.size() < kCompletePath) {
        const Tracing::Points loaded = Tracing::loadPath(dataFile);
        // Loaded points go behind those already there. Once the path holds five, setting the mode
        // again adds nothing, so the path is not doubled.
        pathPoints_.insert(pathPoints_.end(), loaded.begin(), loaded.end());
    }
    mode_ = Mode::Testing;
}

void TraceableSprite::setInActive() {
    // A sprite in PointMatcher mode stays in it.
    if (mode_ != Mode::PointMatcher) {
        mode_ = Mode::Inactive;
    }
}

// Touches

void TraceableSprite::registerTouchHandlers() {
    // Wraps a handler so that it gets the point in node space, and just for touches inside. The
    // test is made for each event, so a finger that lifts outside the area is not judged.
    const auto whenInside = [this](void (TraceableSprite::*handle)(Vec2)) {
        return [this, handle](const Engine::Touch& touch) {
            const Vec2 point = convertToNodeSpace(touch.location);
            const bool inside = touchArea().contains(point);
            if (inside) {
                (this->*handle)(point);
            }
            return inside;
        };
    };
    Engine::EventDispatcher::get().add(
        Engine::TouchListener{.onBegan = whenInside(&TraceableSprite::onTouchesBeganExtended),
                              .onMoved = whenInside(&TraceableSprite::onTouchesMovedExtended),
                              .onEnded = whenInside(&TraceableSprite::onTouchesEndedExtended)},
        this);
}

Engine::Rect TraceableSprite::touchArea() const {
    // The area grows with the scale but does not shrink: a width of 200 becomes 300 at scale 1.5
    // and stays 200 at 0.5.
    return {{}, contentSize() * std::max(scale(), 1.0F)};
}

void TraceableSprite::onTouchesBeganExtended(Vec2 point) {
    // A new stroke starts empty, so that no curve joins it to the one before. The trail and the
    // progress are kept.
    strokePoints_.clear();
    onTouchesMovedExtended(point);
}

void TraceableSprite::onTouchesMovedExtended(Vec2 point) {
    if (mode_ == Mode::Training) {
        train(point);
    } else if (scratching_) {
        // The curve is painted before the point is added, because smoothCurve takes the last
        // stroke point as the previous one.
        smoothCurve(point);
        strokePoints_.push_back(point);
    } else if (isMatching()) {
        follow(point);
    }
}

void TraceableSprite::onTouchesEndedExtended(Vec2 /*point*/) {
    if (!isMatching()) {
        return;
    }
    // An unfinished path is met with silence, so the finger can lift and carry on in another
    // stroke.
    const PathMatcher::Outcome outcome = matcher_.judge(pathPoints_);
    if (outcome != PathMatcher::Outcome::Unfinished) {
        announce(outcome == PathMatcher::Outcome::Traced ? kMatchedEvent : kOffPathEvent);
    }
}

Vec2 TraceableSprite::getPosInSprite(Vec2 pointInParent) const {
    return nodeToParent().applyInverse(pointInParent);
}

// Matching

void TraceableSprite::follow(Vec2 touch) {
    const Engine::Ptr<TraceableSprite> held = this;  // a listener may take the letter off the page
    Vec2 pathPoint;
    const int index = getNearestIndex(touch, matcher_.currentPathIndex, pathPoint);
    if (index == kRefused) {
        refuseMove();
        return;
    }
    if (matcher_.moveTo(index)) {
        announce(kReturnedEvent);
    }
    extendStroke(touch, pathPoint);
}

// Does more than look up: it records good matches, marks the finger as off the path and announces
// what happened. The nearest point is left untouched when the window is empty.
int TraceableSprite::getNearestIndex(Vec2 touch, int currentIndex, Vec2& nearestPoint) {
    const auto [band, index] = matcher_.match(pathPoints_, currentIndex, touch);
    if (index >= 0) {
        nearestPoint = pathPoints_[index];
    }
    switch (band) {
        case PathMatcher::Band::Good:
            // After a wipe the marks wait until the trail has grown again.
            if (lastGoodDrawnIndex_ < std::ssize(drawnPoints_)) {
                // The two marks belong together: how far the trail had grown, and how far along
                // the path that was. A deviated match moves neither, so a restore goes back to the
                // last good one.
                lastGoodDrawnIndex_ = static_cast<int>(drawnPoints_.size()) - 1;
                matcher_.lastGoodPathIndex = index;
            }
            return index;
        case PathMatcher::Band::Deviated:
            announce(kDeviatedEvent);
            return index;
        case PathMatcher::Band::Off:
            matcher_.onPattern = false;
            announce(kOffPathEvent);
            break;
        case PathMatcher::Band::Edge:
            break;
    }
    return kRefused;
}

// In testing, a refused touch undoes the trail back to the last good match, and the finger must
// resume near there. In the other matching mode the trail stays, and the hand shows the way if it
// is enabled.
void TraceableSprite::refuseMove() {
    if (mode_ == Mode::Testing) {
        restoreSprite();
        // Without this the next curve would start from the place that was refused.
        strokePoints_.clear();
        matcher_.currentPathIndex = matcher_.lastGoodPathIndex;
    } else if (guideHandEnabled_) {
        showGuiderHand();
    }
}

// PointMatcher mode paints along the path itself, the others along the finger. While matching, the
// first two points of a stroke do not enter drawnPoints_, since smoothCurve is what adds to it.
void TraceableSprite::extendStroke(Vec2 touch, Vec2 pathPoint) {
    const bool snaps = mode_ == Mode::PointMatcher;
    const Vec2 next = snaps ? pathPoint : touch;
    if (strokePoints_.size() > 1) {
        smoothCurve(next);
    } else if (snaps && strokePoints_.size() == 1) {
        Engine::log("just one point");
        putColor(touch);
    }
    strokePoints_.push_back(next);
}

float TraceableSprite::getDTWCoefficient() {
    // This thins the trail itself, not a copy. Stamps lie close together, and each point left out
    // saves work in all sixty alignments.
    drawnPoints_ = Tracing::deleteClosePointsInSequence(drawnPoints_);
    return scorer_.score(drawnPoints_, pathPoints_);
}

void TraceableSprite::showGuiderHand() {
    // At the end of the path there is nothing left to point at, so the match is announced instead.
    if (matcher_.hasReachedEnd(pathPoints_)) {
        announce(kMatchedEvent);
        return;
    }
    Sprite* hand = pathPoints_.empty() ? nullptr : Sprite::create(kHandImage);
    if (!hand) {
        return;
    }
    hand->setAnchorPoint(kFingertipAnchor);
    // After a last good index of 10 the hand points at 13, or at the last point if the path is
    // shorter.
    hand->setPosition(
        pathPoints_[std::min<std::size_t>(pathPoints_.size() - 1, matcher_.lastGoodPathIndex + kHandLead)]);
    // The selector is how removeGuiderHand finds the hand again.
    Common::DomUtils::setSelector(hand, kHandSelector);
    addChild(hand, kHandZ);
    hand->runAction(
        Engine::Actions::sequence(Engine::Actions::fadeOut(kHandFadeSeconds),
                                  Engine::Actions::after(kHandLingerSeconds, [this] { removeGuiderHand(); })));
}

void TraceableSprite::removeGuiderHand() {
    if (Node* hand = Common::DomUtils::querySelector(this, kHandSelector)) {
        hand->removeFromParent();
    }
}

// The trail

void TraceableSprite::constructCanvasAndBrushes() {
    // The old canvas goes first, so that a second setup does not stack two.
    if (canvas_) {
        canvas_->removeFromParent();
    }
    const Engine::Size size = contentSize();
    canvas_ = Engine::Canvas::create({std::trunc(size.width), std::trunc(size.height)});
    if (canvas_) {
        canvas_->setPosition(size.centre());
        addChild(canvas_, kCanvasZ);
    }
    brush_ = Sprite::create(kBrushImage);
}

// Clears the picture but not drawnPoints_ or the progress, so a later restore can paint the trail
// again.
void TraceableSprite::refreshCanvas() {
    wipeCanvas(kRefreshedCanvasZ);
}

void TraceableSprite::wipeCanvas(int zOrder) {
    if (canvas_) {
        canvas_->clear();
        canvas_->setLocalZOrder(zOrder);
    }
}

void TraceableSprite::stamp(Sprite* sprite, Vec2 point) {
    if (canvas_ && sprite) {
        sprite->setPosition(point);
        canvas_->stamp(*sprite);
    }
}

void TraceableSprite::putColor(Vec2 point, bool /*canvasOpen*/) {
    if (brush_) {
        // The colour is read for each stamp, so a change of style shows from the next one on.
        brush_->setColor(Utilities::parseHexColor(style_.tracingColorCode));
        stamp(brush_, point);
    }
}

void TraceableSprite::smoothCurve(Vec2 point) {
    // Recorded before the checks below, so the trail also holds points for which nothing is
    // painted.
    drawnPoints_.push_back(point);
    if (strokePoints_.size() < kCurveStroke) {
        return;
    }
    const Vec2 last = strokePoints_.back();
    const float length = Tracing::calculateDistance(last, point);
    // A short move paints nothing. With a slip of zero or more, this also keeps the length that
    // divides below from being zero.
    if (length <= style_.allowedSlip) {
        return;
    }
    // With its start as far behind the last point as its end is ahead, the curve passes that point about half way.
    const Tracing::Curve curve{point, getStartingPointForBezier(point, length, last), last};
    // Longer curves get smaller steps. With a content scale of 2, a last point at x 20, a new one
    // at 40 and the point behind at 0, the step is 0.1 and the stamps fall at 40, 36, 32, 28, 24
    // and 20, where the loop ends.
    const float step = Engine::View::get().contentScale() / length;
    float t = 1;
    // On a sharp turn the curve may miss the last point by more than the limit, and then t running
    // out ends the loop.
    while (t > 0 && markPosition(t, curve) > kCurveMeetsStroke) {
        t -= step;
    }
}

float TraceableSprite::markPosition(float t, const Tracing::Curve& curve) {
    const Vec2 point = Tracing::getBezierPoint(t, curve.firstControl, curve.secondControl, curve.endPoint);
    putColor(point);
    // Each stamp joins the trail, so a restore can repeat the curve dot by dot without working it
    // out again.
    drawnPoints_.push_back(point);
    return Tracing::calculateDistance(point, curve.secondControl);
}

Vec2 TraceableSprite::getStartingPointForBezier(Vec2 /*newPoint*/, float distance, Vec2 lastPoint) const {
    // The new point is not in the stroke yet, so the search starts just before lastPoint.
    return Tracing::findPointBehind(strokePoints_, lastPoint, distance, style_.backPointControl);
}

void TraceableSprite::restoreSprite() {
    wipeCanvas(kRestoredCanvasZ);
    // With a mark of 11 and 20 points drawn, the first 11 stay. A mark of -1 empties the trail,
    // and one beyond its end leaves it whole.
    drawnPoints_.resize(std::clamp<std::ptrdiff_t>(lastGoodDrawnIndex_, 0, std::ssize(drawnPoints_)));
    for (const Vec2 point : drawnPoints_) {
        putColor(point);
    }
    // The marker shows where to resume. An empty path has no such place.
    if (matcher_.lastGoodPathIndex < std::ssize(pathPoints_)) {
        stamp(Sprite::create(kMarkerImage), pathPoints_[matcher_.lastGoodPathIndex]);
    }
}

// Training

void TraceableSprite::train(Vec2 touch) {
    const Vec2 snapped = Tracing::getNearestPointInSequence(touch, trainingPoints_);
    // Compared with the last recorded point alone, so a path may come back to a place it passed
    // earlier.
    if (pathPoints_.empty() || !Tracing::isSamePlace(pathPoints_.back(), snapped)) {
        putColor(snapped);
        pathPoints_.push_back(snapped);
    }
}

bool TraceableSprite::finishTraining() const {
    // A path that is too short answers false before anything is written.
    return pathPoints_.size() >= Tracing::kShortestPath &&
           Tracing::savePath(pathPoints_, Common::FileUtils::getDocumentPath(Tracing::kTrainingFolder),
                             dataFileNameOf(imagePath_));
}

bool TraceableSprite::createDirectory(const std::string& name) {
    return Common::FileUtils::createDirectory(name);
}

Engine::Image* TraceableSprite::getImageData() {
    // Loaded once and kept for later calls. A failed load leaves it empty, so the next call tries
    // again.
    if (!image_) {
        image_ = Engine::Image::load(imagePath_);
    }
    return image_ ? &*image_ : nullptr;
}

}  // namespace ZanuApp::Controls
