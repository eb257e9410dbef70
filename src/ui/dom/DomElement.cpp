#include "ui/dom/DomElement.h"

namespace ZanuApp::Common {

void DomElement::setData(std::string_view key, std::any record) {
    if (record.has_value() && record.type() != typeid(std::nullptr_t)) {
        records_.try_emplace(std::string(key), std::move(record));
    } else {
        records_.erase(std::string(key));
    }
}

}  // namespace ZanuApp::Common
