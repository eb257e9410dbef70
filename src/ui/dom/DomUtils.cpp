/*
 * Keeps a selector and attributes on scene nodes and searches the tree below a node by them.
 * Writing goes through ensureRecord, which creates the record on first use; reading goes through
 * recordOf, which may answer null. The selector and attribute searches pair a predicate with one
 * of two walks, findFirst or findAll, and neither walk tests the root itself. Functions that
 * detach nodes hold them in Ptr meanwhile, since the tree may own the last reference.
 */
#include "ui/dom/DomUtils.h"

#include <algorithm>

namespace ZanuApp::Common::DomUtils {
namespace {

using Engine::Node;
using Engine::Ptr;
using Match = std::function<bool(const Node*)>;

const std::vector<Ptr<Node>>& childrenOf(const Node* node) {
    // Shared and static, so that a reference can be returned for a null node and callers can loop
    // without a check.
    static const std::vector<Ptr<Node>> none;
    return node ? node->children() : none;
}

DomElementData* recordOf(const Node* node) {
    return getData<DomElementData>(node, DomElementData::kKey);
}

DomElementData* ensureRecord(Node* node) {
    // Relies on DomElement::setData keeping the first record of a key: if it replaced records,
    // setting an attribute would wipe the selector. The result is null for a null node or one
    // whose data slot holds something else.
    setData(node, DomElementData::kKey, DomElementData{});
    return recordOf(node);
}

Match hasSelector(const std::string& selector) {
    // Captures the caller's string by reference, as hasAttribute does with both of its own, so the
    // predicate must not outlive the search it is made for.
    return [&selector](const Node* node) {
        const DomElementData* record = recordOf(node);
        return record && record->selector == selector;
    };
}

Match hasAttribute(const std::string& name, const std::string& value) {
    return [&name, &value](const Node* node) {
        const DomElementData* record = recordOf(node);
        // The check for the name comes first because `at` throws on a missing one. A node without
        // the attribute never matches, whatever the value.
        return record && record->attributes.contains(name) && record->attributes.at(name) == value;
    };
}

// Not a full breadth-first search. If the root's children A and B do not match, a match at any
// depth under A is returned before a direct child of B.
Node* findFirst(const Node* root, const Match& matches) {
    const auto& children = childrenOf(root);
    if (const auto found = std::ranges::find_if(children, matches); found != children.end()) {
        return *found;
    }
    for (const auto& child : children) {
        if (Node* found = findFirst(child, matches)) {
            return found;
        }
    }
    return nullptr;
}

template <class List>
void append(List& list, const List& more) {
    list.insert(list.end(), more.begin(), more.end());
}

std::vector<Node*> findAll(const Node* root, const Match& matches) {
    std::vector<Node*> found;
    for (const auto& child : childrenOf(root)) {
        if (matches(child)) {
            found.push_back(child);
        }
        append(found, findAll(child, matches));
    }
    return found;
}

}  // namespace

void setData(Node* node, std::string_view key, std::any record) {
    if (!node) {
        return;
    }
    if (!node->data<Engine::NodeData>()) {
        node->setData(std::make_unique<DomElement>());
    }
    // Null when the slot already held data of another type; the record is then dropped and that
    // data stays untouched.
    if (auto* element = node->data<DomElement>()) {
        element->setData(key, std::move(record));
    }
}

void setSelector(Node* node, const std::string& selector) {
    if (DomElementData* record = ensureRecord(node)) {
        record->selector = selector;
    }
}

std::string getSelector(const Node* node) {
    const DomElementData* record = recordOf(node);
    return record ? record->selector : "";
}

void setAttribute(Node* node, const std::string& name, const std::string& value) {
    if (DomElementData* record = ensureRecord(node)) {
        record->attributes[name] = value;
    }
}

std::string getAttribute(const Node* node, const std::string& name) {
    const DomElementData* record = recordOf(node);
    return record && record->attributes.contains(name) ? record->attributes.at(name) : "";
}

Node* querySelector(const Node* root, const std::string& selector) {
    return findFirst(root, hasSelector(selector));
}

Node* queryAttribute(const Node* root, const std::string& name, const std::string& value) {
    return findFirst(root, hasAttribute(name, value));
}

// Searches the whole subtree, not just the direct children, so getChildByTagRecursive can simply
// forward to it.
Node* getChildByTag(const Node* root, int tag) {
    return findFirst(root, [tag](const Node* node) { return node->tag() == tag; });
}

Node* getChildByTagRecursive(const Node* root, int tag) {
    return getChildByTag(root, tag);
}

std::vector<Node*> querySelectorAll(const Node* root, const std::string& selector) {
    return findAll(root, hasSelector(selector));
}

std::vector<Node*> queryAttributeAll(const Node* root, const std::string& name, const std::string& value) {
    return findAll(root, hasAttribute(name, value));
}

std::vector<Node*> getChildrenByTagRecursive(const Node* root, int tag) {
    std::vector<Node*> found;
    // If two siblings carry the tag, only the first is listed, yet the loop below searches under
    // both.
    if (Node* first = root ? root->childByTag(tag) : nullptr) {
        found.push_back(first);
    }
    for (const auto& child : childrenOf(root)) {
        append(found, getChildrenByTagRecursive(child, tag));
    }
    return found;
}

std::vector<Ptr<Node>> getChildenRecursive(const Node* root) {
    std::vector<Ptr<Node>> found = childrenOf(root);
    for (const auto& child : childrenOf(root)) {
        append(found, getChildenRecursive(child));
    }
    return found;
}

void removeChildenRecursive(Node* root) {
    // Walks a copy, because each removal changes the root's own list. The copy also keeps the
    // child alive until its turn is over.
    for (const auto& child : std::vector(childrenOf(root))) {
        if (getSelector(child) != kSystemFontLabel) {
            removeChildenRecursive(child);
        }
        child->removeFromParent();
    }
}

void removeChildrenRecursive(Node* root, const std::string& selector) {
    // Collected in full before the first removal, so the search never walks a changing tree.
    const std::vector<Node*> found = querySelectorAll(root, selector);
    // Held, since removing one match destroys the matches below it.
    for (const auto& node : std::vector<Ptr<Node>>(found.begin(), found.end())) {
        node->removeFromParent();
    }
}

void switchNodeParent(Node* node, Node* newParent, int zOrder) {
    if (!node || !newParent || !node->parent()) {
        return;
    }
    // Without this the removal below could destroy the node before its new parent takes it.
    const Ptr<Node> held = node;
    // Needs the old parent, so it comes before the removal. With plain, unscaled parents at x =
    // 100 and x = 50, a node at 10 is at 110 on the screen and gets 60. Only the position is
    // converted; the node's own scale and rotation stay as they are.
    const Engine::Vec2 onScreen = node->parent()->convertToWorldSpace(node->position());
    node->removeFromParent();
    node->setPosition(newParent->convertToNodeSpace(onScreen));
    newParent->addChild(node, zOrder);
}

Engine::Vec2 getLocationFromTouches(const Engine::Touches& touches) {
    return touches.empty() ? Engine::Vec2{} : touches.front().location;
}

bool isTouchInsideNode(const Node* node, const Engine::Touch& touch) {
    return node &&
           Engine::Rect{{}, node->contentSize() * node->scale()}.contains(node->convertToNodeSpace(touch.location));
}

}  // namespace ZanuApp::Common::DomUtils
