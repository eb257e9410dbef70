/*
 * Builds addresses for server resources and profile pictures, reads XML documents with a fallback,
 * and turns marked identifiers into localized texts. ResourceLoader uses loadResPath to fill its
 * tables, and getLocalizedStringFromIdentifier goes back to ResourceLoader for the text.
 */
#include "core/resources/Resources.h"

#include <string_view>

#include <tinyxml2.h>

#include "core/AppManager.h"
#include "core/configuration/ConfigurationBase.h"
#include "core/platform/DeviceInfoBase.h"
#include "core/resources/ResourceLoader.h"
#include "core/util/Text.h"
#include "engine/io/Files.h"

namespace ZanuApp::Common::Utilities {

std::string getServerResourceDirPath() {
    const auto* services = Services::AppManager::get();
    const ConfigurationBase* configuration = services->getConfigInstance();
    const std::string server = configuration->getResourceServer();
    if (server.empty()) {
        return "";
    }
    // The result ends in a slash, so a local path such as "ipad/a.png" is appended directly and
    // shouldn't start with one.
    return format("http://{0}/apps/{1}/{2}/{3}/", server, services->getDeviceInfo()->getOsName(),
                  configuration->appName(), configuration->appVersion());
}

std::string getServerResPathFromLocalResPath(const std::string& localPath) {
    const std::string folder = getServerResourceDirPath();
    // Without a server the answer is empty rather than the bare local path, which would look like
    // a usable address.
    return folder.empty() ? "" : folder + localPath;
}

std::string getFacebookImageUri(const std::string& userId, int width, int height) {
    return format("https://graph.facebook.com/{0}/picture?width={1}&height={2}&followRedirects=true", urlencode(userId),
                  itos(width), itos(height));
}

std::unique_ptr<tinyxml2::XMLDocument> loadResPath(const std::string& path, const std::string& fallbackPath) {
    // Whitespace is preserved because the texts' own spaces and line breaks are part of what is
    // shown.
    auto document = std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE);
    const auto parse = [&](const std::string& name) {
        return document->Parse(Engine::Files::read(name, Engine::Files::kLargestTextFile).value_or("").c_str()) ==
               tinyxml2::XML_SUCCESS;
    };
    // A file that can't be read is parsed as empty text, which tinyxml2 reports as an error, so
    // missing and malformed files both lead to the fallback. Parse clears the document first, so
    // nothing of the first try remains. If both fail, the result is still not null; callers must
    // check its Error().
    if (!parse(path)) {
        parse(fallbackPath);
    }
    return document;
}

std::string getLocalizedStringFromIdentifier(const std::string& identifier) {
    constexpr std::string_view kPrefix = "vx-resource-";
    // Plain text passes through unchanged, while "vx-resource-title" looks up "title".
    if (!identifier.starts_with(kPrefix)) {
        return identifier;
    }
    return ResourceLoader::getInstance()->getLocString(identifier.substr(kPrefix.size()));
}

}  // namespace ZanuApp::Common::Utilities
