/*
 * Stores and frees a node's named records; to replace one, free its key first.
 */
#include "ui/dom/DomElement.h"

namespace ZanuApp::Common {

void DomElement::setData(std::string_view key, std::any record) {
    if (!record.has_value() || record.type() == typeid(std::nullptr_t)) {
        records_.erase(std::string(key));
    } else if (!records_.contains(key)) {
        // Reached only for a free key.
        records_[std::string(key)] = std::move(record);
    }
}

}  // namespace ZanuApp::Common
