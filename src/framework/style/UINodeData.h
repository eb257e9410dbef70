#pragma once

#include <string_view>

#include "framework/schema/PageSchemas.h"

namespace ZanuApp::Controls {

/// What a tile carries among its node's records: its style class, and the item that it was built from.
struct UINodeData {
    static constexpr std::string_view kKey = "UINodeData";
    static constexpr const char* kClassName = "className";

    Schema::Attributes attributes;
    Schema::Item component;
};

}  // namespace ZanuApp::Controls
