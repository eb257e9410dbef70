/*
 * Offers an address in turn to the registered prefix handlers, the command table, the question
 * about web and store links, and at last the navigator; the first taker ends the walk. `uri_`
 * holds the current command for the answer methods, which run later, when a dialog is answered.
 * `forCurrentCommand` therefore stores the command along with the answer and puts it back first.
 * An accepted command can come round again through `execute`.
 */
#include "shell/ProtocolHandler.h"

#include "core/AppManager.h"
#include "core/configuration/ConfigurationBase.h"
#include "core/platform/PlatformInteropBase.h"
#include "core/platform/PlatformRequests.h"
#include "core/resources/ResourceLoader.h"
#include "core/sound/AudioManager.h"
#include "core/util/Text.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "shell/Navigator.h"
#include "ui/flyouts/ParentalFlyout.h"

namespace ZanuApp::Common {
namespace {

using Engine::Object;
using Services::AppManager;
namespace Navigator = Services::Navigator;

std::string storeProtocol() {
    const std::string protocol = AppManager::configuration().getStoreProtocol();
    // The fallback keeps `askAboutLink` from searching for an empty string, which a plain
    // substring search finds in any text.
    return protocol.empty() ? "defaultNA" : protocol;
}

}  // namespace

ProtocolHandler* ProtocolHandler::getInstance() {
    static Engine::Immortal<ProtocolHandler> handler;
    return handler.get();
}

void ProtocolHandler::registerwithProtocolHandler(const std::string& prefix, PrefixHandler handler) {
    // Registering the same prefix again replaces its handler.
    prefixHandlers_[prefix] = std::move(handler);
}

bool ProtocolHandler::execute(const std::string& uri) {
    // A copy, since `uri` may be the current command, which running it can change.
    const std::string address = uri_ = uri;
    // The order matters. A prefix handler can take over even a built-in command, and a web link
    // has to meet its question before the navigator looks for a page in it.
    if (!runPrefixHandler(address) && !runCommand(address) && !askAboutLink(address)) {
        Navigator::navigateToUri(address);
    }
    return true;
}

bool ProtocolHandler::runPrefixHandler(const std::string& uri) {
    for (const auto& [prefix, handler] : prefixHandlers_) {
        if (Utilities::contains(uri, prefix)) {
            // The handler's own answer is not used; a matching prefix alone counts as handled.
            handler(uri);
            return true;
        }
    }
    return false;
}

bool ProtocolHandler::runCommand(const std::string& uri) {
    using Self = ProtocolHandler;
    // The lambdas capture nothing, so they convert to plain function pointers and reach the
    // handler through their parameter. The keys are views of string constants, which outlive the
    // map.
    static const std::map<std::string_view, void (*)(Self&)> kCommands{
        {GoHome, [](Self&) { Navigator::navigateToHome(); }},
        {PlayNow, [](Self&) { Navigator::navigateToUri("gameUrl://page?id=PlayGroundPage&type=play"); }},
        {Score, [](Self&) { Navigator::navigateToPage(Navigator::Pages::StickerBoard); }},
        {QuitGame, [](Self&) { Engine::Stage::get().quit(); }},
        {ParentsRateUs, [](Self&) { Utilities::showRateusDialog(); }},

        {RateUs, [](Self& self) { self.runBehindGate(ParentsRateUs); }},
        {HomePageMoreApps,
         [](Self& self) {
             self.showGate(&Self::defaultParentalInterceptAccept, &Self::defaultParentalInterceptReject);
         }},
        {ParentsControl,
         [](Self& self) {
             self.showGate(&Self::parentsControlParentalInterceptAccept, &Self::parentsControlParentalInterceptReject);
         }},
        {ExitApp, [](Self& self) { self.showGate(&Self::exitAppInterceptAccept, &Self::exitAppInterceptReject); }},

        {MusicOn, [](Self&) { AudioManager::getInstance()->toggleMusic(true); }},
        {MusicOff, [](Self&) { AudioManager::getInstance()->toggleMusic(false); }},
        {MusicToggle, [](Self&) { AudioManager::getInstance()->toggleMusic(); }},
        {SoundToggle, [](Self&) { AudioManager::getInstance()->toggleSound(); }},

        {NoAction, [](Self&) {}},
        {Stickers, [](Self&) {}},
        {playEffect, [](Self&) {}},  // the button that carries it plays its own sound
    };
    // An address that `hasRateUsInUri` accepts runs as `RateUs`, whatever else it contains. The
    // others must equal a key exactly.
    const auto command = kCommands.find(Utilities::hasRateUsInUri(uri) ? std::string_view(RateUs) : uri);
    if (command == kCommands.end()) {
        return false;
    }
    command->second(*this);
    return true;
}

bool ProtocolHandler::askAboutLink(const std::string& uri) {
    // Web links are tested first, so an address that also contains the store protocol gets the
    // parental gate. True means that a dialog is up; the link itself opens later, from the answer.
    if (Utilities::contains(uri, "http://") || Utilities::contains(uri, "https://")) {
        showGate(&ProtocolHandler::externalFlyoutAccept, &ProtocolHandler::externalFlyoutReject);
        return true;
    }
    if (Utilities::contains(uri, storeProtocol())) {
        const ResourceLoader& texts = *ResourceLoader::getInstance();
        Controls::Flyout::create("store", texts.getLocString("flyout_store_title"),
                                 texts.getLocString("flyout_store_msg"),
                                 forCurrentCommand(&ProtocolHandler::storeFlyoutAccept),
                                 forCurrentCommand(&ProtocolHandler::storeFlyoutReject))
            ->show();
        return true;
    }
    return false;
}

void ProtocolHandler::runBehindGate(const char* command) {
    // Has to precede `showGate`, which stores `uri_` in the answers. For `RateUs` the gate so
    // remembers `ParentsRateUs`, and accepting it executes that command, which shows the rating
    // dialog without a second gate.
    uri_ = command;
    showGate(&ProtocolHandler::defaultParentalInterceptAccept, &ProtocolHandler::defaultParentalInterceptReject);
}

void ProtocolHandler::showGate(Answer accept, Answer reject) {
    Controls::ParentalFlyout::create(forCurrentCommand(accept), forCurrentCommand(reject))->show();
}

std::function<void(Object*)> ProtocolHandler::forCurrentCommand(Answer answer) {
    // Clicks arrive late, so another command can still run after a dialog has opened.
    return [this, answer, command = uri_](Object* sender) {
        // The answers read `uri_`. If a web link is being asked about and `MusicOff` runs before
        // the click, `uri_` names the music command by then, and this brings the link back for
        // `externalFlyoutAccept`.
        uri_ = command;
        (this->*answer)(sender);
    };
}

void ProtocolHandler::defaultParentalInterceptAccept(Object* /*sender*/) {
    // There are no more apps to show, and running that command again would only bring the gate back.
    if (uri_ != HomePageMoreApps) {
        execute(uri_);
    }
}

void ProtocolHandler::defaultParentalInterceptReject(Object* /*sender*/) {
    Engine::log("ProtocolHandler::defaultParentalInterceptReject");
}

void ProtocolHandler::parentsControlParentalInterceptAccept(Object* /*sender*/) {
    Navigator::navigateToScene("ParentPageLayer");
}

void ProtocolHandler::parentsControlParentalInterceptReject(Object* /*sender*/) {
    Engine::log("ProtocolHandler::parentsControlParentalInterceptReject");
}

void ProtocolHandler::exitAppInterceptAccept(Object* /*sender*/) {
    // Ends the application only where there is no page to go back to and none is pending. Deeper
    // in the stack it opens the previous page.
    Navigator::navigateBack();
}

void ProtocolHandler::exitAppInterceptReject(Object* /*sender*/) {
    Engine::log("ProtocolHandler::exitAppInterceptReject");
}

void ProtocolHandler::externalFlyoutAccept(Object* /*sender*/) {
    AppManager::platform().openUrl(uri_);
}

void ProtocolHandler::storeFlyoutAccept(Object* /*sender*/) {
    AppManager::platform().openStoreUrl(uri_);
}

void ProtocolHandler::rateUsInterceptAccept(Object* /*sender*/) {
    Utilities::showRateusDialog();
}

}  // namespace ZanuApp::Common
