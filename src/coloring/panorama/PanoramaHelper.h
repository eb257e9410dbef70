#pragma once

#include <memory>
#include <string>

#include "coloring/panorama/PanoramaMetaInfo.h"

namespace ZanuApp::Services {
class CSJsonDictionary;
}

namespace ZanuApp::Common {

/// Reads panorama files.
class PanoramaHelper {
public:
    static PanoramaHelper* getInstance();
    static bool Initialize() { return true; }

    /// Null, with a line in the log, when the file is missing or damaged.
    static std::shared_ptr<PanoramaMetaInfo> getPanoramaMetaInfo(const std::string& path);
    static std::shared_ptr<PanoramaMetaInfo> parseJson(const Services::CSJsonDictionary& json);
};

}  // namespace ZanuApp::Common
