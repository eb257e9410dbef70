#include "core/util/XlfUtils.h"

#include <tinyxml2.h>

#include "core/util/Text.h"

namespace ZanuApp::Common::XlfUtils {
namespace {

const char* childText(const tinyxml2::XMLElement* element, const char* childName) {
    const tinyxml2::XMLElement* const child = element ? element->FirstChildElement(childName) : nullptr;
    const tinyxml2::XMLNode* const first = child ? child->FirstChild() : nullptr;
    return first && first->ToText() ? first->Value() : nullptr;
}

}  // namespace

std::string getXlfNodeStringValue(const tinyxml2::XMLElement* element, const char* childName,
                                  const std::string& defaultValue) {
    const char* const text = childText(element, childName);
    return text ? text : defaultValue;
}

int getXlfNodeIntValue(const tinyxml2::XMLElement* element, const char* childName, int defaultValue) {
    const char* const text = childText(element, childName);
    return text ? Utilities::leadingInt(text) : defaultValue;
}

}  // namespace ZanuApp::Common::XlfUtils
