#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "framework/schema/PageSchemas.h"
#include "framework/style/StyleClasses.h"

namespace ZanuApp::Controls {

/// The box of a style class, in whole points.
struct CssClass {
    int height = 0;
    int width = 0;

    // Around a cell of a horizontal list
    int spacing = 0;
    int leadingInset = 0;
    int marginTop = 0;
    int marginBottom = 0;

    // Where the frame of a list stands
    int y = 0;
    int x = 0;

    constexpr bool operator==(const CssClass&) const = default;

    Engine::Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    Engine::Vec2 position() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

/// Works out the boxes of the `StyleClasses` from the visible area, anew at every call.
namespace CssClassFactory {

/// All zeros for an unknown name.
CssClass GetCssClass(std::string_view name);
CssClass GetCssClass(std::string_view name, const Engine::Rect& visible);
/// Nothing for a node without a class.
std::optional<CssClass> GetCssClass(const Engine::Node* node);
/// The class that the list's layout attribute names; all zeros without one.
CssClass frameOf(const Schema::ListViewData& list);

/// Replaces the node's class. A node without `UINodeData` takes none.
void addClass(Engine::Node* node, const std::string& name);

}  // namespace CssClassFactory

}  // namespace ZanuApp::Controls
