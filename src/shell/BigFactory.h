#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace Engine {
class Node;
class Scene;
}  // namespace Engine

namespace ZanuApp::Common {

/// Makes pages and a few other things by name, so that what opens a page need not know it. A name holds one creator,
/// the last registered, and a name without a creator of the right kind gives null.
class BigFactory {
public:
    using NodeCreator = std::function<Engine::Node*(const std::string& name, const std::string& uri)>;
    /// What goes in, what comes out and who owns it is agreed between the creator and its callers.
    using CustomCreator = std::function<void*(void* argument)>;

    static BigFactory* getInstance();

    static void registerwithFactory(const std::string& name, NodeCreator creator);
    static void registerWithCustomFactory(const std::string& name, CustomCreator creator);

    static Engine::Node* createNode(const std::string& name, const std::string& uri);
    /// Runs the creator and drops its node. Answers whether there is a creator.
    static bool loadNode(const std::string& name, const std::string& uri);
    static void* createCustomFn(const std::string& name, void* argument);
    /// Knows the splash scene without any registration. Null, too, when the creator's node is no scene.
    static Engine::Scene* createScene(const std::string& name, const std::string& uri);
    /// Whether `createScene` has anyone to ask, without building anything.
    static bool hasSceneCreator(const std::string& name);
    /// The name is the address's "id" parameter.
    static Engine::Node* createLayer(const std::string& uri);

private:
    template <class Creator>
    static Creator find(const std::string& name);

    std::map<std::string, std::variant<NodeCreator, CustomCreator>> creators_;
};

}  // namespace ZanuApp::Common
