/*
 * Makes plain coloured sprites, backgrounds and polygon frames, and answers them to the caller.
 * wrapNodeWithRectangle also adds its frame to the node. Wrapping and unwrapping are tied together
 * by kFrameTag alone, with no pointer kept in between.
 */
#include "ui/effects/Shapes.h"

#include "core/util/Colors.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "ui/dom/DomUtils.h"
#include "ui/layout/LayoutHelper.h"

namespace ZanuApp::Common::DomUtils {
namespace {

using Engine::Node;
using Engine::Size;
using Engine::Sprite;
using Engine::Vec2;

// Must differ from the tags of other nodes below a wrapped one, or unwrapping could take such a
// node for the frame.
constexpr int kFrameTag = 29999;

}  // namespace

Sprite* createRectangle(float height, float width, const std::string& color, std::uint8_t opacity) {
    Sprite* const rectangle = Sprite::create({width, height}, Utilities::parseHexColor(color));
    rectangle->setOpacity(opacity);
    return rectangle;
}

Sprite* createLine(Size size, Engine::Color3 color) {
    return Sprite::create(size, color);
}

Sprite* createBackgroundNode(Vec2 origin, float height, float width, const std::string& image) {
    Engine::log("DomUtils::createBackgroundNode: imgUrl: %s", image.c_str());
    Sprite* const background = Sprite::create(Engine::TextureCache::get().load(image, Engine::PixelFormat::Rgb565));
    if (background) {
        // Half the area is added to the corner to reach its centre: origin 10, 20 with height 50
        // and width 100 gives 60, 45.
        background->setPosition(origin + Size{width, height}.centre());
    }
    return background;
}

Node* createBackgroundNode(Vec2 origin, float height, float width, const std::string& upperColor,
                           const std::string& lowerColor) {
    Node* const background = Node::create();
    background->setContentSize({width, height});
    background->setPosition(origin + background->contentSize().centre());
    const auto addBand = [&](const std::string& color, float y, int zOrder) {
        Sprite* const band = createRectangle(height / 2, width, color, Engine::kOpaque);
        band->setPositionY(y);
        background->addChild(band, zOrder);
    };
    // For a height of 200 both bands are 100 high, at y 50 and -50, so they meet at the node's own
    // origin.
    addBand(upperColor, height / 4, 1);
    addBand(lowerColor, -height / 4, 2);
    return background;
}

Engine::DrawNode* wrapNodeWithRectangle(Node* node, const std::string& color, std::uint8_t opacity, float padding,
                                        float borderWidth) {
    const Size size = node->contentSize();
    // The padding counts on both sides: a node of 100 by 40 with padding 3 gets a box that starts
    // at -3, -3 and measures 106 by 46.
    const GridSchema corners =
        LayoutHelper::getRectangleVertices({-padding, -padding}, size.height + 2 * padding, size.width + 2 * padding);
    Engine::DrawNode* const frame = Engine::DrawNode::create();
    frame->drawPolygon(corners.points, {}, borderWidth, Engine::withAlpha(Utilities::parseHexColor(color), opacity));
    node->addChild(frame, 0, kFrameTag);
    return frame;
}

bool unWrapNodeRectangle(Node* node) {
    // Repeated wraps share the tag, so one call takes off one frame.
    Node* const frame = getChildByTagRecursive(node, kFrameTag);
    if (!frame) {
        return false;
    }
    frame->removeFromParent();
    return true;
}

}  // namespace ZanuApp::Common::DomUtils
