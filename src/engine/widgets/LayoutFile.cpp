/*
 * Builds a node tree from JSON by recursion. build() checks a description, looks its type up in
 * kKinds, lets that entry's function make the node, applies the members that all kinds share and
 * then does the same for the children one level further down. A make function returns null when it
 * has no usable node, and then neither the common members nor the children are read.
 */
#include "engine/widgets/LayoutFile.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/io/JsonFile.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace Engine::LayoutFile {
namespace {

using JsonFile::Members;

// Bounds the recursion in build(). The root counts as 1, so a node at level 33 is refused with a
// log line.
constexpr int kDeepestLevel = 32;
constexpr float kDefaultFontSize = 12;

Size sizeOf(const Members& members) {
    const Vec2 size = members.pair("size", {});
    return {size.x, size.y};
}

Label* makeLabel(const Members& members, Size dimensions) {
    const std::string font = members.text("font");
    // The name decides the source: one that ends in ".ttf" is a font file, and any other is a
    // system font, with sans-serif for an empty name.
    const auto create = font.ends_with(".ttf") ? Label::createWithFontFile : Label::createWithSystemFont;
    Label* const label =
        create(members.text("text"), font.empty() ? "sans-serif" : font, members.number("fontSize", kDefaultFontSize),
               dimensions, HorizontalAlignment::Centre, VerticalAlignment::Centre);
    if (label) {
        label->setTextColor(members.color("color", withAlpha(kWhite)));
    }
    return label;
}

Node* makePanel(const Members& members) {
    Node* const panel = Node::create();
    // The size must be set first, since the colour layer below copies it from the panel.
    panel->setContentSize(sizeOf(members));
    // A child of its own, so that a see-through fill does not fade what stands on it.
    if (const Color4 fill = members.color("color", {}); fill.a > 0) {
        panel->addChild(ColorLayer::create(fill, panel->contentSize()));
    }
    return panel;
}

Node* makeImage(const Members& members) {
    return Sprite::create(members.text("image"));
}

Node* makeText(const Members& members) {
    return makeLabel(members, sizeOf(members));
}

Node* makeButton(const Members& members) {
    Button* const button = Button::create();
    button->loadImages(members.text("image"), members.text("pressedImage"));
    if (!members.text("text").empty()) {
        button->setTitle(makeLabel(members, {}));
    }
    // Loading the resting image is what gives a button its size, and a title does not change it. A
    // size of zero therefore means that there is no image, and the button counts as not made.
    return button->contentSize() == Size{} ? nullptr : button;
}

struct Kind {
    std::string_view type;
    Node* (*make)(const Members&);
};
// A new type needs a make function and an entry here; build() finds it by its name.
constexpr std::array kKinds{Kind{"panel", makePanel}, Kind{"image", makeImage}, Kind{"text", makeText},
                            Kind{"button", makeButton}};

void applyCommonMembers(const Members& members, Node& node) {
    node.setName(members.text("name"));
    node.setTag(members.integer("tag", Node::kNoTag));
    node.setPosition(members.pair("position", {}));
    // The default is the node's present anchor, so a file that names none keeps what its kind of
    // node starts with.
    node.setAnchorPoint(members.pair("anchor", node.anchorPoint()));
    node.setScale(members.number("scale", 1));
    node.setRotation(members.number("rotation", 0));
    // Clamped before the cast, because 300 would otherwise wrap to 44 in a byte.
    node.setOpacity(static_cast<std::uint8_t>(std::clamp<int>(members.integer("opacity", kOpaque), 0, kOpaque)));
    node.setVisible(members.flag("visible", true));
    node.setCascadeOpacityEnabled(true);
}

Node* build(const std::string& file, const rapidjson::Value& description, int level) {
    if (!description.IsObject() || level > kDeepestLevel) {
        log("%s: a node is no object, or lies too deep", file.c_str());
        return nullptr;
    }
    const Members members(description);
    const std::string type = members.text("type");
    const auto* const kind = std::ranges::find(kKinds, type, &Kind::type);
    if (kind == kKinds.end()) {
        log("%s: no node has the type \"%s\"", file.c_str(), type.c_str());
        return nullptr;
    }
    Node* const node = kind->make(members);
    if (node) {
        applyCommonMembers(members, *node);
        for (const auto* child : members.list("children")) {
            node->addChild(build(file, *child, level + 1));
        }
    }
    return node;
}

}  // namespace

Node* load(const std::string& file) {
    // Must outlive the call to build(), which works on references into it.
    const auto document = JsonFile::load(file);
    return document ? build(file, *document, 1) : nullptr;
}

}  // namespace Engine::LayoutFile
