#pragma once

#include <string>
#include <vector>

namespace Engine {
class Node;
class Scene;
}  // namespace Engine

/// Turns addresses into pages, and keeps the way back. An address's "id" parameter names its page in the `BigFactory`;
/// one that names no page is logged and changes nothing. A new page runs from the next frame on.
namespace ZanuApp::Services::Navigator {

enum class Pages { StickerBoard };

inline constexpr int MaxBackkeyListenerPriority = 121;
inline constexpr int MinBackkeyListenerPriority = 100;

/// The addresses of the pages that back walks through, oldest first. None is there twice, and the splash never is.
const std::vector<std::string>& navStack();

// Going somewhere

/// Replaces the page, stopping all audio, or adds a layer over it. `isBack` drops the newest stacked address.
void navigateToUri(const std::string& uri, bool isBack = false);
/// Replaces the page and leaves the stack alone. False when the address names no page.
bool navigateToUriImpl(const std::string& uri);
/// The address's "transition" parameter names the layer's entrance.
void navigateToLayer(const std::string& uri);
/// Builds the previous page afresh. With none it answers false, and ends the application unless a page is about to
/// open.
bool navigateBack();
void navigateToHome();
void navigateToSplashScreen();
void navigateToStoryPage();
void navigateToPage(Pages page);
void navigateToScene(const std::string& sceneId);

// Addresses

bool isLayerUri(const std::string& uri);
bool isHomeUri(const std::string& uri);
/// Whether there is no page to go back to.
bool isHome();
Engine::Scene* getSceneFromUri(const std::string& uri);
Engine::Node* getLayerFromUri(const std::string& uri);

// The priorities of back key listeners. Each page starts afresh, and lower numbers are served first.

/// Takes a priority that is served before all that are held.
int useAndGetCurrentBackkeyPriority(const Engine::Node* holder = nullptr);
/// Gives back the newest priority of `holder`, or of anyone. One taken on an earlier page has lapsed already.
void unuseCurrentBackkeyPriority(const Engine::Node* holder = nullptr);
/// The newest that is held.
int getCurrentBackkeyPriority();
/// 1 for a page alone, 2 with a dialog over it.
int getBackkeyDepth();

/// Adds a red badge with the number of settings that must change before a release, if there are any.
void addNotReadyToShipHeader(Engine::Node* scene);

}  // namespace ZanuApp::Services::Navigator
