#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tracing/TraceGeometry.h"

namespace ZanuApp::Services {
class CSJsonDictionary;
}

namespace ZanuApp::Controls {

/// One point of a tracing data file.
struct TrainingDataPointsSchema {
    float x = 0;
    float y = 0;
};

}  // namespace ZanuApp::Controls

/// A letter's path as a file: `{"points":[{"x": 1, "y": 2}, ...]}`, in tracing order and the sprite's own points.
namespace ZanuApp::Controls::Tracing {

/// The folder in the writable directory where training keeps the paths that it records.
inline constexpr const char* kTrainingFolder = "training_data";

/// What lies between the last dot and the slash before it: "A" for "letters/A.png".
std::string getFileNameFromPath(const std::string& path);

std::shared_ptr<std::vector<TrainingDataPointsSchema>> parseTrainingDataJson(const Services::CSJsonDictionary& json);

/// No points, when the file is missing or is not JSON.
Points loadPath(const std::string& file);
/// Makes the folder if it is missing. False when the file cannot be written.
bool savePath(PointSpan path, const std::string& folder, const std::string& fileName);

}  // namespace ZanuApp::Controls::Tracing
