#pragma once

#include <map>
#include <memory>
#include <string>

namespace tinyxml2 {
class XMLDocument;
}

namespace ZanuApp::Common {

/// What the configuration file says for the running operating system.
struct AppConfigSchema {
    std::string appId;
    std::string storeIdentifier;
    std::map<std::string, std::string> customKeys;
};

/// Reads xliff > app > platform > (appStoreIdentifier, custom). Null for a document without an app.
std::shared_ptr<AppConfigSchema> generateAppConfigFromXlf(const tinyxml2::XMLDocument& document);

}  // namespace ZanuApp::Common
