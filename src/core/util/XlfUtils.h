#pragma once

#include <string>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

/// Reads the parts of XLIFF files.
namespace ZanuApp::Common::XlfUtils {

/// The "app" element of a configuration or an ad list; null when there is none or the document is damaged.
const tinyxml2::XMLElement* appElementOf(const tinyxml2::XMLDocument& document);
std::vector<const tinyxml2::XMLElement*> childrenNamed(const tinyxml2::XMLElement& parent, const char* name);

/// A null element, a missing child or a child without text gives the default.
std::string getXlfNodeStringValue(const tinyxml2::XMLElement* element, const char* childName,
                                  const std::string& defaultValue);

/// The text's leading digits; a text without any reads 0.
int getXlfNodeIntValue(const tinyxml2::XMLElement* element, const char* childName, int defaultValue);

}  // namespace ZanuApp::Common::XlfUtils
