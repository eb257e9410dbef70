#pragma once

#include <vector>

#include "engine/input/Listeners.h"
#include "ui/dom/DomElement.h"

/// A small document model over the scene graph: records, a selector and attributes on any node, and searches by them.
/// A null node is left alone, has no records and has no descendants.
namespace ZanuApp::Common::DomUtils {

/// Marks the labels that are drawn with a font of the system.
inline constexpr const char* kSystemFontLabel = "SystemFontLabel";

// Records

/// As `DomElement::setData`. A node that keeps something else in its data slot takes no records.
void setData(Engine::Node* node, std::string_view key, std::any record);

template <class T>
T* getData(const Engine::Node* node, std::string_view key) {
    DomElement* const element = node ? node->data<DomElement>() : nullptr;
    return element ? element->getData<T>(key) : nullptr;
}

void setSelector(Engine::Node* node, const std::string& selector);
std::string getSelector(const Engine::Node* node);
void setAttribute(Engine::Node* node, const std::string& name, const std::string& value);
std::string getAttribute(const Engine::Node* node, const std::string& name);

// Searches for one descendant. Each level looks at all its own children before it descends.

Engine::Node* querySelector(const Engine::Node* root, const std::string& selector);
Engine::Node* queryAttribute(const Engine::Node* root, const std::string& name, const std::string& value);
Engine::Node* getChildByTag(const Engine::Node* root, int tag);
Engine::Node* getChildByTagRecursive(const Engine::Node* root, int tag);

// Searches for all descendants

/// A node comes before its own descendants, and those before its later siblings.
std::vector<Engine::Node*> querySelectorAll(const Engine::Node* root, const std::string& selector);
std::vector<Engine::Node*> queryAttributeAll(const Engine::Node* root, const std::string& name,
                                             const std::string& value);
/// Of each parent, only the first child with the tag.
std::vector<Engine::Node*> getChildrenByTagRecursive(const Engine::Node* root, int tag);
/// The direct children first, then the same list for each of them.
std::vector<Engine::Ptr<Engine::Node>> getChildenRecursive(const Engine::Node* root);

// Changes

/// Takes the whole subtree apart, except that a system font label keeps its own children.
void removeChildenRecursive(Engine::Node* root);
/// Removes every descendant with the selector.
void removeChildrenRecursive(Engine::Node* root, const std::string& selector);
/// The node keeps its place on the screen, and is cleaned up on the way. A node without a parent stays as it is.
void switchNodeParent(Engine::Node* node, Engine::Node* newParent, int zOrder);

// Touches

/// Where the first touch is, in window points; (0, 0) for none.
Engine::Vec2 getLocationFromTouches(const Engine::Touches& touches);
/// Tests the touch, in the node's own space, against the content size times the node's scale.
bool isTouchInsideNode(const Engine::Node* node, const Engine::Touch& touch);

}  // namespace ZanuApp::Common::DomUtils
