/*
 * Keeps one table of creators by name and runs them on request. Node and custom creators share
 * that table, so registering a name as one kind replaces the other.
 */
#include "shell/BigFactory.h"

#include "core/util/Url.h"
#include "engine/base/Immortal.h"
#include "shell/PageName.h"
#include "shell/scenes/SplashScene.h"

namespace ZanuApp::Common {
namespace {

bool isSplash(const std::string& name) {
    return name == PageName::SplashScreen || name == "splashscreen";
}

}  // namespace

BigFactory* BigFactory::getInstance() {
    static Engine::Immortal<BigFactory> factory;
    return factory.get();
}

void BigFactory::registerwithFactory(const std::string& name, NodeCreator creator) {
    getInstance()->creators_[name] = std::move(creator);
}

void BigFactory::registerWithCustomFactory(const std::string& name, CustomCreator creator) {
    getInstance()->creators_[name] = std::move(creator);
}

template <class Creator>
Creator BigFactory::find(const std::string& name) {
    const auto& creators = getInstance()->creators_;
    const auto found = creators.find(name);
    // `get_if` gives null when the name holds the other kind. The creator is returned as a copy,
    // so it may register its own name anew while it runs.
    const Creator* const creator = found == creators.end() ? nullptr : std::get_if<Creator>(&found->second);
    return creator ? *creator : nullptr;
}

Engine::Node* BigFactory::createNode(const std::string& name, const std::string& uri) {
    const auto creator = find<NodeCreator>(name);
    return creator ? creator(name, uri) : nullptr;
}

bool BigFactory::loadNode(const std::string& name, const std::string& uri) {
    createNode(name, uri);
    // Asks for the creator, not the node, so a creator that returned null still counts.
    return find<NodeCreator>(name) != nullptr;
}

void* BigFactory::createCustomFn(const std::string& name, void* argument) {
    const auto creator = find<CustomCreator>(name);
    return creator ? creator(argument) : nullptr;
}

Engine::Scene* BigFactory::createScene(const std::string& name, const std::string& uri) {
    // Tested before the table, so a creator registered under a splash name is not used here,
    // though `createNode` would run it.
    if (isSplash(name)) {
        return Scenes::SplashScene::createWithUri(uri);
    }
    return dynamic_cast<Engine::Scene*>(createNode(name, uri));
}

bool BigFactory::hasSceneCreator(const std::string& name) {
    // True is no promise of a scene: a creator that makes a plain layer passes here, and
    // `createScene` then gives null.
    return isSplash(name) || find<NodeCreator>(name) != nullptr;
}

Engine::Node* BigFactory::createLayer(const std::string& uri) {
    return createNode(Url::getParam(uri, "id"), uri);
}

}  // namespace ZanuApp::Common
