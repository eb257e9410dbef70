#pragma once

#include <string>

namespace tinyxml2 {
class XMLElement;
}

/// Reads the named child of an XLIFF element. A null element, a missing child or a child without text gives the
/// default.
namespace ZanuApp::Common::XlfUtils {

std::string getXlfNodeStringValue(const tinyxml2::XMLElement* element, const char* childName,
                                  const std::string& defaultValue);

/// The text's leading digits; a text without any reads 0.
int getXlfNodeIntValue(const tinyxml2::XMLElement* element, const char* childName, int defaultValue);

}  // namespace ZanuApp::Common::XlfUtils
