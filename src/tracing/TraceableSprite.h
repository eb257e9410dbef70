#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/render/Canvas.h"
#include "tracing/ImagePoints.h"
#include "tracing/PathMatcher.h"
#include "tracing/TraceScorer.h"
#include "tracing/TracingData.h"

namespace ZanuApp::Controls {

/// A letter that a child traces with a finger. It paints the trail on a canvas over its image, matches the finger
/// against the letter's path, and tells the page how it goes through four custom events. Until a mode is chosen it
/// draws nothing. All points are in the sprite's own, unscaled space.
///
///     auto* letter = TraceableSprite::createTraceableSprite("letters/A.png");
///     letter->setTestingActive();
class TraceableSprite : public Engine::Sprite {
public:
    /// A move was near the path, but not near enough to be good.
    static constexpr const char* kDeviatedEvent = "deviatedWithinLimit";
    /// A move left the path, or a stroke that had come far enough ended off it.
    static constexpr const char* kOffPathEvent = "outOfallowedDeviationLimit";
    /// The finger is on the path, for the first time or again.
    static constexpr const char* kReturnedEvent = "patternMatchReturned";
    /// The letter has been traced.
    static constexpr const char* kMatchedEvent = "patternMatched";

    // Creation. The answer is null when the image cannot be loaded.

    static TraceableSprite* createTraceableSprite(const std::string& imagePath, float scale = 1);
    static TraceableSprite* createTraceableSprite(const std::string& imagePath, Tracing::Points path);
    /// A new sprite with this one's image and path and nothing else of it. The caller removes this one from the scene.
    TraceableSprite* getScaledTraceableSprite(float scale) const;

    TraceableSprite();
    bool init(const std::string& imagePath, float scale);
    bool init(const std::string& imagePath, Tracing::Points path);

    /// Starts afresh, with only the image and the path kept.
    void convertToTraceableSprite(float scale);
    /// The same, but what is painted on the canvas stays.
    void setDefaultParameters(float scale);

    // Parameters. `PathMatcher` tells what most of them mean.

    /// Six hexadecimal digits.
    void setTracingColorCode(std::string code) { style_.tracingColorCode = std::move(code); }
    void setBackWindow(int points) { matcher_.backWindow = points; }
    void setFrontWindow(int points) { matcher_.frontWindow = points; }
    void setVariableBackWindow(int points) { matcher_.variableBackWindow = points; }
    void setMatchRatio(float ratio) { matcher_.matchRatio = ratio; }
    void setallowedDeviation(int distance) { matcher_.allowedDeviation = distance; }
    void setallowedDeviationBuffer(int distance) { matcher_.allowedDeviationBuffer = distance; }
    void setAllowedSlip(float distance) { style_.allowedSlip = distance; }
    void setBackPointControlForSmoothness(int points) { style_.backPointControl = points; }
    // These three are stored, and change nothing.
    void setBrushCount(int count) { style_.brushCount = count; }
    void setSmoothingNumber(int number) { style_.smoothingNumber = number; }
    void changeBoundRatio(float ratio) { style_.boundRatio = ratio; }

    // Modes. Training goes before scratching, and scratching before the two that match. None resets the progress.

    /// The finger records a new path, snapped to the letter's pixels.
    void setTrainingActive();
    /// The finger is matched, and a wrong move wipes the trail back to the last good point. A path of fewer than five
    /// points is first completed from the letter's tracing data file, or from the one given.
    void setTestingActive();
    void setTestingActive(const std::string& dataFile);
    /// The finger is matched against the path that the sprite has, and the trail is drawn on the path itself.
    void setPointMatcherActive() { mode_ = Mode::PointMatcher; }
    /// Ends training and testing, but not the other two modes.
    void setInActive();
    /// Free drawing.
    void setScratching(bool scratching) { scratching_ = scratching; }

    // Touches. A page may feed these itself.

    virtual void registerTouchHandlers();
    void onTouchesBeganExtended(Engine::Vec2 point);
    void onTouchesMovedExtended(Engine::Vec2 point);
    void onTouchesEndedExtended(Engine::Vec2 point);
    Engine::Vec2 getPosInSprite(Engine::Vec2 pointInParent) const;

    // Matching

    const Tracing::Points& pathPoints() const { return pathPoints_; }
    /// The path index that a move matches from `currentIndex`, or -1. It moves the last-good marks and raises events.
    int getNearestIndex(Engine::Vec2 touch, int currentIndex, Engine::Vec2& nearestPoint);

    /// Points, for a moment, to where the child should go on; at the end of the path it raises the match instead.
    void showGuiderHand();
    void removeGuiderHand();

    // Scoring, as `TraceScorer` tells it. The sprite keeps the matrices of its last comparison.

    /// Thins the trail and scores it against the path.
    float getDTWCoefficient();
    float computeDTWValue(const Tracing::AngleSequence& first, const Tracing::AngleSequence& second) {
        return scorer_.computeDTWValue(first, second);
    }
    const Tracing::TraceScorer::Matrix& createMatrix(const Tracing::AngleSequence& first,
                                                     const Tracing::AngleSequence& second) {
        return scorer_.createMatrix(first, second);
    }
    float DTW(std::size_t rows, std::size_t columns) { return scorer_.DTW(rows, columns); }

    // The trail

    const Tracing::Points& drawnPoints() const { return drawnPoints_; }
    void constructCanvasAndBrushes();
    void refreshCanvas();
    /// One stamp of the brush. The canvas gathers a frame's stamps by itself, so it is as good as always open.
    void putColor(Engine::Vec2 point, bool canvasOpen = false);
    /// Stamps from the stroke's last point to `point`, along a curve that bends as the stroke did.
    void smoothCurve(Engine::Vec2 point);
    /// Stamps one point of the curve, and answers how far it is from the second control point.
    float markPosition(float t, const Tracing::Curve& curve);
    Engine::Vec2 getStartingPointForBezier(Engine::Vec2 newPoint, float distance, Engine::Vec2 lastPoint) const;
    /// Wipes the trail back to the last good point, and marks where to start again.
    void restoreSprite();

    // Training

    /// Writes the path to "training_data/<letter>.json" in the writable directory, for `setTestingActive` to read.
    /// False for fewer than two points, or when the file cannot be written.
    bool finishTraining() const;
    /// Makes a folder in the writable directory. False when it was there already, or could not be made.
    static bool createDirectory(const std::string& name);
    /// The letter's pixels, loaded on first use; null when they cannot be.
    Engine::Image* getImageData();

    // Operations that need nothing of a sprite. Their own headers describe them.

    static constexpr auto& calculateDistance = Tracing::calculateDistance;
    static constexpr auto& getAngle = Tracing::getAngle;
    static constexpr auto& getBezierPoint = Tracing::getBezierPoint;
    static constexpr auto& getNearestPointInSequence = Tracing::getNearestPointInSequence;
    static constexpr auto& scaleSequenceX = Tracing::scaleSequenceX;
    static constexpr auto& deleteClosePointsInSequence = Tracing::deleteClosePointsInSequence;

    static constexpr auto& convertToAngleSequence = Tracing::convertToAngleSequence;
    static constexpr auto& shiftSequence = Tracing::shiftSequence;
    static constexpr auto& calculateAngleDistance = Tracing::calculateAngleDistance;

    static constexpr auto& getPointsFromImageTrain = Tracing::getPointsFromImageTrain;
    static constexpr auto& getPointsFromImageTest = Tracing::getPointsFromImageTest;
    static constexpr auto& getColorFromxy = Tracing::getColorFromxy;
    static constexpr auto& getxyFromColor = Tracing::getxyFromColor;
    static constexpr auto& writePointsInImage = Tracing::writePointsInImage;

    static constexpr auto& getFileNameFromPath = Tracing::getFileNameFromPath;
    static constexpr auto& parseTrainingDataJson = Tracing::parseTrainingDataJson;

protected:
    bool guideHandEnabled_ = false;  // a miss in point-matcher mode shows the guide hand

private:
    enum class Mode : std::uint8_t { Inactive, Training, Testing, PointMatcher };

    struct TrailStyle {
        std::string tracingColorCode = "FFFFFF";
        float allowedSlip = 1.3F;  // a move no longer than this stamps nothing
        int backPointControl = 6;  // how far back in the stroke a curve looks for its bend
        int brushCount = 2000;
        int smoothingNumber = 4;
        float boundRatio = 0;
    };

    bool isMatching() const { return mode_ == Mode::Testing || mode_ == Mode::PointMatcher; }
    Engine::Rect touchArea() const;
    void train(Engine::Vec2 touch);
    void follow(Engine::Vec2 touch);
    void refuseMove();
    void extendStroke(Engine::Vec2 touch, Engine::Vec2 pathPoint);
    void wipeCanvas(int zOrder);
    void stamp(Engine::Sprite* sprite, Engine::Vec2 point);

    std::string imagePath_;
    std::optional<Engine::Image> image_;
    Engine::Ptr<Engine::Canvas> canvas_;
    Engine::Ptr<Engine::Sprite> brush_;  // never in the scene; one serves for every stamp
    TrailStyle style_;

    Mode mode_ = Mode::Inactive;
    bool scratching_ = false;

    Tracing::Points pathPoints_;
    Tracing::PathMatcher matcher_;
    Tracing::TraceScorer scorer_;
    Tracing::Points trainingPoints_;  // the letter's pixels
    Tracing::Points strokePoints_;    // the moves since the finger went down
    Tracing::Points drawnPoints_;     // every move and stamp of the trail, from which it is painted again
    int lastGoodDrawnIndex_ = -1;
};

}  // namespace ZanuApp::Controls
