#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/Object.h"

namespace ZanuApp::Common {

/// Runs the commands that buttons carry. What is not for a child's hands waits behind the parental gate or a question,
/// and an address that is no command goes to the navigator.
class ProtocolHandler {
public:
    // A command is the whole address, in exactly this letter case.
    static constexpr const char* GoHome = "gameUrl://home";
    static constexpr const char* PlayNow = "gameUrl://playnow";
    static constexpr const char* NoAction = "gameUrl://noaction";
    static constexpr const char* HomePageMoreApps = "gameUrl://homepage_more_apps";
    static constexpr const char* RateUs = "gameUrl://rateus";
    static constexpr const char* ParentsRateUs = "gameUrl://parents_rateus";
    static constexpr const char* ParentsControl = "gameUrl://parentscontrol";
    static constexpr const char* ExitApp = "gameUrl://exitapp";
    static constexpr const char* QuitGame = "gameUrl://quitgame";
    static constexpr const char* Stickers = "gameUrl://stickers";
    static constexpr const char* Score = "gameUrl://score";
    static constexpr const char* MusicOn = "gameUrl://musicon";
    static constexpr const char* MusicOff = "gameUrl://musicoff";
    static constexpr const char* MusicToggle = "gameUrl://musicToggle";
    static constexpr const char* SoundToggle = "gameUrl://SoundToggle";
    static constexpr const char* playEffect = "gameUrl://playeffect";
    static constexpr const char* Storypage = "gameUrl://page?id=storypage";

    using PrefixHandler = std::function<bool(const std::string& uri)>;

    static ProtocolHandler* getInstance();

    /// Always answers true.
    bool execute(const std::string& uri);

    /// The current command: what the handlers below act on.
    const std::string& uri() const { return uri_; }
    void setUri(std::string uri) { uri_ = std::move(uri); }

    /// Every address that contains `prefix`, anywhere, goes to `handler` and to nothing else.
    void registerwithProtocolHandler(const std::string& prefix, PrefixHandler handler);

    // The answers of the gates and of the store question

    void defaultParentalInterceptAccept(Engine::Object* sender);
    void defaultParentalInterceptReject(Engine::Object* sender);
    void parentsControlParentalInterceptAccept(Engine::Object* sender);
    void parentsControlParentalInterceptReject(Engine::Object* sender);
    void exitAppInterceptAccept(Engine::Object* sender);
    void exitAppInterceptReject(Engine::Object* sender);
    void externalFlyoutAccept(Engine::Object* sender);
    void externalFlyoutReject(Engine::Object* /*sender*/) {}
    void storeFlyoutAccept(Engine::Object* sender);
    void storeFlyoutReject(Engine::Object* /*sender*/) {}
    void rateUsInterceptAccept(Engine::Object* sender);
    void rateUsInterceptReject(Engine::Object* /*sender*/) {}

private:
    using Answer = void (ProtocolHandler::*)(Engine::Object*);

    bool runPrefixHandler(const std::string& uri);
    bool runCommand(const std::string& uri);
    bool askAboutLink(const std::string& uri);
    void runBehindGate(const char* command);
    void showGate(Answer accept, Answer reject);
    std::function<void(Engine::Object*)> forCurrentCommand(Answer answer);

    std::string uri_;
    std::map<std::string, PrefixHandler> prefixHandlers_;
};

}  // namespace ZanuApp::Common
