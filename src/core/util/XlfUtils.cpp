/*
 * Looks up elements and their texts in a tinyxml2 tree, without changing it. Both value readers go
 * through `childText`, whose null stands for whatever is absent and makes them answer the default.
 */
#include "core/util/XlfUtils.h"

#include <tinyxml2.h>

#include "core/util/Text.h"

namespace ZanuApp::Common::XlfUtils {
namespace {

const char* childText(const tinyxml2::XMLElement* element, const char* childName) {
    const tinyxml2::XMLElement* const child = element ? element->FirstChildElement(childName) : nullptr;
    const tinyxml2::XMLNode* const first = child ? child->FirstChild() : nullptr;
    // Only the first node inside the child counts: if that is a comment or an element, the result
    // is null. The pointer belongs to the document.
    return first && first->ToText() ? first->Value() : nullptr;
}

}  // namespace

const tinyxml2::XMLElement* appElementOf(const tinyxml2::XMLDocument& document) {
    // The handle passes a missing "xliff" on as null, so the next lookup needs no check.
    const auto root = tinyxml2::XMLConstHandle(document).FirstChildElement("xliff");
    return document.Error() ? nullptr : root.FirstChildElement("app").ToElement();
}

std::vector<const tinyxml2::XMLElement*> childrenNamed(const tinyxml2::XMLElement& parent, const char* name) {
    std::vector<const tinyxml2::XMLElement*> children;
    for (const auto* child = parent.FirstChildElement(name); child; child = child->NextSiblingElement(name)) {
        children.push_back(child);
    }
    return children;
}

std::string getXlfNodeStringValue(const tinyxml2::XMLElement* element, const char* childName,
                                  const std::string& defaultValue) {
    const char* const text = childText(element, childName);
    return text ? text : defaultValue;
}

int getXlfNodeIntValue(const tinyxml2::XMLElement* element, const char* childName, int defaultValue) {
    const char* const text = childText(element, childName);
    // "12px" reads 12, while a child without text gives the default and never gets to the number
    // reader.
    return text ? Utilities::leadingInt(text) : defaultValue;
}

}  // namespace ZanuApp::Common::XlfUtils
