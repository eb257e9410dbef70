#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace ZanuApp::Common {

/// The named records of one node. It lives in the node's data slot, so the records go with the node.
class DomElement : public Engine::NodeData {
public:
    /// A key that is taken keeps its first record. An empty record, or `nullptr`, frees the key.
    void setData(std::string_view key, std::any record);

    /// Null when the key is free or holds another type.
    template <class T>
    T* getData(std::string_view key) {
        const auto found = records_.find(key);
        return found == records_.end() ? nullptr : std::any_cast<T>(&found->second);
    }

private:
    std::map<std::string, std::any, std::less<>> records_;
};

/// What the queries of `DomUtils` look at. A node without this record matches none of them.
struct DomElementData {
    static constexpr std::string_view kKey = "DomElementDataType";

    std::string selector;
    std::map<std::string, std::string> attributes;
};

}  // namespace ZanuApp::Common
