/*
 * Turns a traced path into JSON text and back, so that a path recorded in training can be loaded
 * again for testing. Saving writes each point as an object and joins them in one "points" array;
 * loading has the data controller pass the file through parseTrainingDataJson and copies the
 * records into points. Both directions rely on the same key names and keep the points in order.
 */
#include "tracing/TracingData.h"

#include <array>
#include <charconv>

#include "core/data/CSJsonDictionary.h"
#include "core/data/DataController.h"
#include "core/util/Text.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace ZanuApp::Controls::Tracing {
namespace {

/// Not `std::to_string`, which writes a decimal comma in some locales.
std::string withSixDecimals(float value) {
    // The longest finite float takes 47 characters: a sign, 39 digits, the point and six decimals.
    // The conversion therefore fits, and its error code is not looked at. 1.5 becomes "1.500000".
    std::array<char, 64> digits{};
    return {digits.begin(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, 6).ptr};
}

}  // namespace

std::string getFileNameFromPath(const std::string& path) {
    const std::string stem = path.substr(0, path.rfind('.'));
    const std::size_t slash = stem.rfind('/');
    return slash == std::string::npos ? stem : stem.substr(slash + 1);
}

std::shared_ptr<std::vector<TrainingDataPointsSchema>> parseTrainingDataJson(const Services::CSJsonDictionary& json) {
    auto records = std::make_shared<std::vector<TrainingDataPointsSchema>>();
    for (const auto& point : json.getArrayItems("points")) {
        records->push_back({point.getItemFloatValue("x", 0), point.getItemFloatValue("y", 0)});
    }
    return records;
}

Points loadPath(const std::string& file) {
    Engine::log("path %s", file.c_str());
    const std::string fullPath = Engine::Files::resolve(file);
    Engine::log("full path %s", fullPath.c_str());

    // Uncached, because training may write the same file again.
    const Services::Query query{.localPath = fullPath, .noCache = true};
    Points path;
    // A null result skips the copying, so the caller gets the same empty path as from a file with
    // no points.
    if (const auto records = Services::DataController::getInstance()->Request(query, parseTrainingDataJson)) {
        for (const auto [x, y] : *records) {
            path.push_back({x, y});
        }
    }
    return path;
}

bool savePath(PointSpan path, const std::string& folder, const std::string& fileName) {
    std::vector<std::string> elements;
    for (const auto [x, y] : path) {
        elements.push_back(Utilities::format(R"({"x": {0}, "y": {1}})", withSixDecimals(x), withSixDecimals(y)));
    }
    const std::string text = R"({"points":[)" + Utilities::convertStringListToString(elements, ",") + "]}";
    // The folder has to exist before the file is written; if it cannot be made, no write is tried.
    return Engine::Files::makeDirectory(folder) && Engine::Files::write(folder + "/" + fileName, text);
}

}  // namespace ZanuApp::Controls::Tracing
