/*
 * Turns a parsed configuration document into the settings for one operating system. The app
 * element gives the id, and the platform that matches the device gives the store identifier and
 * the custom keys.
 */
#include "core/configuration/AppConfigSchema.h"

#include <tinyxml2.h>

#include "core/AppManager.h"
#include "core/platform/DeviceInfoBase.h"
#include "core/util/XlfUtils.h"

namespace ZanuApp::Common {
namespace {

using tinyxml2::XMLElement;

const XMLElement* findPlatform(const XMLElement& app) {
    const std::string osName = Services::AppManager::device().getOsName();
    for (const XMLElement* platform : XlfUtils::childrenNamed(app, "platform")) {
        // With two arguments, Attribute gives null unless the value matches exactly, so case
        // counts.
        if (platform->Attribute("id", osName.c_str())) {
            return platform;
        }
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<AppConfigSchema> generateAppConfigFromXlf(const tinyxml2::XMLDocument& document) {
    const XMLElement* app = XlfUtils::appElementOf(document);
    if (!app) {
        return nullptr;
    }

    auto config = std::make_shared<AppConfigSchema>();
    if (const char* id = app->Attribute("id")) {
        config->appId = id;
    }
    const XMLElement* platform = findPlatform(*app);
    config->storeIdentifier = XlfUtils::getXlfNodeStringValue(platform, "appStoreIdentifier", "");
    // The handle carries a null platform along, so without a matching platform the loop finds
    // nothing and the custom keys stay empty.
    const auto custom = tinyxml2::XMLConstHandle(platform).FirstChildElement("custom");
    for (const XMLElement* key = custom.FirstChildElement().ToElement(); key; key = key->NextSiblingElement()) {
        // GetText gives null for an empty element, which is kept here as empty text. A repeated
        // name keeps its last text.
        config->customKeys[key->Name()] = key->GetText() ? key->GetText() : "";
    }
    return config;
}

}  // namespace ZanuApp::Common
