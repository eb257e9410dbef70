#include "ui/buttons/CommandButtons.h"

#include "core/resources/ResourceLoader.h"
#include "core/sound/AudioManager.h"
#include "core/util/Text.h"
#include "engine/render/Sprite.h"
#include "shell/ProtocolHandler.h"
#include "ui/AssetStore.h"
#include "ui/VxLabel.h"
#include "ui/layout/Boxes.h"

namespace ZanuApp::Common::Utilities {
namespace {

using Controls::CUIButton;
using Engine::Layer;

constexpr float kTitleFontSize = 14;
constexpr float kTitleShare = 0.54F;  // of the button's width: the room between its two pictures

Layer* layerAround(Engine::Node* content) {
    Layer* const layer = Layer::create();
    layer->setContentSize(content ? content->contentSize() : Engine::Size{});
    layer->addChild(content);
    return layer;
}

CUIButton* musicToggle(const char* onImage, const char* offImage) {
    return CUIButton::createToggleButton("music", onImage, offImage, ProtocolHandler::MusicToggle,
                                         !AudioManager::getInstance()->isMusicEnabled());
}

}  // namespace

Layer* createRateUsButton() {
    return CUIButton::createButtonWithLayer("rateus", AssetStore::Image_Common_RateUs, ProtocolHandler::RateUs);
}

Layer* createStickerButton() {
    return CUIButton::createButtonWithLayer("sticker", AssetStore::Image_Common_Sticker_Button,
                                            ProtocolHandler::Storypage);
}

Layer* createParentsControlButton() {
    CUIButton* const button = CUIButton::createButton("parentscontrol", AssetStore::Image_Common_Parents_Button,
                                                      ProtocolHandler::ParentsControl);
    std::string title = ResourceLoader::getInstance()->getLocString("word_parents");
    toupper(title);
    Engine::Label* const label = Controls::VxLabel::createTitleLabel(title, kTitleFontSize);
    Controls::shrinkToWidth(label, button->contentSize().width * kTitleShare);
    button->setTitle(label);
    return layerAround(button);
}

Layer* createQuitButton() {
    return CUIButton::createButtonWithLayer("quit", AssetStore::Image_Common_Quit_Button, ProtocolHandler::QuitGame);
}

Layer* createMusicButton() {
    return layerAround(
        musicToggle(AssetStore::Image_Common_normalMusicButton, AssetStore::Image_Common_DisabledMusicButton));
}

Layer* createLogoButton() {
    return layerAround(Engine::Sprite::create(AssetStore::Image_Common_VX_Logo_Button));
}

CUIButton* createMusicButtonCore() {
    return musicToggle(AssetStore::Image_Common_normalSoundButton, AssetStore::Image_Common_DisabledSoundButton);
}

CUIButton* createSoundButtonCore() {
    return CUIButton::createToggleButton("music", AssetStore::Image_Common_normalMusicButton,
                                         AssetStore::Image_Common_DisabledMusicButton, ProtocolHandler::SoundToggle,
                                         !AudioManager::getInstance()->isSoundEnabled());
}

Engine::Node* createSettingMenu(Engine::Node* /*ignored*/) {
    return Engine::Node::create();
}

}  // namespace ZanuApp::Common::Utilities
