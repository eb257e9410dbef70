/*
 * Adds an item, sizes the container to the sum of all items, and then places every one of them
 * again from the container's top left corner.
 */
#include "engine/widgets/ListView.h"

namespace Engine {

void ListView::addItem(Node* item) {
    container()->addChild(item);
    float length = 0;
    for (const Node* child : container()->children()) {
        length += along(child->boundingBox().size);
    }
    const bool horizontal = direction() == ScrollDirection::Horizontal;
    setContainerSize(horizontal ? Size{length, 0} : Size{0, length});

    Vec2 topLeft{0, container()->contentSize().height};
    for (Node* child : container()->children()) {
        const Rect box = child->boundingBox();
        // Moving by the gap between box and slot works for any anchor point.
        child->setPosition(child->position() + topLeft - Vec2{box.minX(), box.maxY()});
        topLeft += horizontal ? Vec2{box.size.width, 0} : Vec2{0, -box.size.height};
    }
}

}  // namespace Engine
