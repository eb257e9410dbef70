/*
 * Builds the piano page out of measured images and turns key presses into sound and flying notes.
 * Entry starts the music, then builds the header and the body: speakers and instrument buttons
 * above, keys below. Building ends by selecting the piano. A selection swaps button images,
 * rebuilds the keys if their image set differs, and stores the instrument's name, from which the
 * next key press forms its sound path. The building methods store the boxes that the playing
 * methods fill later, so `loadUi` has to run before a selection or a press.
 */
#include "pages/piano/HomePageLayer.h"

#include <array>

#include "core/sound/AudioManager.h"
#include "core/util/Numbers.h"
#include "core/util/Screen.h"
#include "core/util/Text.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "pages/piano/PianoControl.h"
#include "pages/piano/PianoKeySprite.h"
#include "shell/Navigator.h"
#include "shell/ProtocolHandler.h"
#include "ui/dom/DomUtils.h"
#include "ui/layout/Boxes.h"
#include "ui/layout/PageStrips.h"
#include "ui/sprites/Pictures.h"

namespace ZanuApp::Page {
namespace {

using Common::AudioManager;
using Common::ProtocolHandler;
using Controls::div;
using Controls::imageBox;
using Controls::nudge;
using Engine::Size;
using Engine::Sprite;
using Utilities::format;
using Utilities::getSpriteDimensions;
namespace Actions = Engine::Actions;

// `name` also serves as the selector by which `showOnButton` finds the button again, so no two
// instruments may share one.
struct Instrument {
    const char* name;
    const char* keySet;
};

constexpr Instrument kPiano{"piano", "notes"};
// The order is that of the buttons from left to right, and the first one's image is measured for
// all of them. Four entries share "notes", so a switch among those keeps the keys that are on
// screen.
constexpr std::array kInstruments{Instrument{"xylophone", "notes"}, Instrument{"guitar", "notes"}, kPiano,
                                  Instrument{"violin", "notes"}, Instrument{"animals", "animals"}};
// Left to right on the keyboard. Each name is part of two image paths per key set and of one sound
// path per instrument, so a new key needs all those files.
constexpr std::array kKeys{"do", "re", "me", "fa", "sol", "la", "ti", "do_1"};

constexpr const char* kButtonImage = "app/buttons/{0}_normal.png";
constexpr const char* kSelectedButtonImage = "app/buttons/{0}_pressed.png";
// Here {0} is the key set and {1} the key: "notes" and "do" give "app/ui/notes/do_normal.png".
constexpr const char* kKeyImage = "app/ui/{0}/{1}_normal.png";
constexpr const char* kPressedKeyImage = "app/ui/{0}/{1}_pressed.png";
// Here {0} is the instrument, not the key set: guitar and violin share their key images but play
// "app/guitar/do.mp3" and "app/violin/do.mp3".
constexpr const char* kKeySound = "app/{0}/{1}.mp3";
constexpr const char* kNoteImage = "app/ui/{0}.png";
constexpr const char* kSpeakerImage = "app/ui/speaker.png";
constexpr const char* kTopImage = "app/ui/piano_top.png";
constexpr const char* kBottomImage = "app/ui/piano_bottom.png";
// These two are only measured.
constexpr const char* kBodyImage = "app/ui/piano_container.png";
constexpr const char* kKeysContainerImage = "app/ui/piano_keys_container.png";

constexpr Engine::Color4 kPageColor{247, 147, 29, 255};

constexpr float kContentsHeightShare = 0.9F;
constexpr int kTopPartZOrder = 100;
constexpr int kBottomPartZOrder = 10;
constexpr float kSpeakerInset = 35;
constexpr float kButtonGap = 10;
constexpr Engine::Vec2 kKeysContainerOffset{0, 15};
constexpr Engine::Vec2 kKeyMenuOffset{3, 0};

constexpr std::array kNotes{"note_1", "note_2", "note_3", "note_4"};
/// A note drifts sideways by so many points, and turns by as many degrees.
constexpr std::array kNoteDrifts{15.0F, -15.0F, -20.0F, 20.0F, 25.0F, -25.0F, 30.0F, -30.0F};
constexpr float kNoteRise = 70;
constexpr float kNoteScale = 0.5F;
constexpr float kNoteSeconds = 1;

void preloadKeySounds(const std::string& instrument) {
    for (const char* key : kKeys) {
        AudioManager::getInstance()->preloadAudioFromFile(format(kKeySound, instrument, key));
    }
}

}  // namespace

// Starting with the piano's key set lets `createBottomPart` show the right keys at once, and
// spares the selection at the end of `loadUi` from building them a second time.
HomePageLayer::HomePageLayer() : BaseLayer(kPageColor), keySet_(kPiano.keySet) {}

void HomePageLayer::onEnter() {
    AudioManager::getInstance()->playBackgroundMusicFromId("app_bg_music", AudioManager::kMusicVolume);
    loadUi();
    createAd();
    showAd();
    BaseLayer::onEnter();
}

// Asks for 25 images: four parts of the page, two for each of the eight piano keys, and five
// unpressed buttons. The callback is empty because only the loading matters here.
void HomePageLayer::preloadImages() {
    const auto preload = [](const std::string& image) {
        Engine::TextureCache::get().loadInBackground(image, [](Engine::Texture* /*texture*/) {});
    };
    for (const char* image : {Controls::kPageBackground, kBottomImage, kTopImage, kSpeakerImage}) {
        preload(image);
    }
    for (const char* key : kKeys) {
        preload(format(kKeyImage, kPiano.keySet, key));
        preload(format(kPressedKeyImage, kPiano.keySet, key));
    }
    for (const Instrument& instrument : kInstruments) {
        preload(format(kButtonImage, instrument.name));
    }
}

// Only the piano's eight sounds, since it is the instrument that `loadUi` selects. Those of the
// others are loaded when their button is chosen.
void HomePageLayer::preloadSounds() {
    preloadKeySounds(kPiano.name);
}

void HomePageLayer::loadUi() {
    root_ = Controls::addPageBox(this, Controls::kPageBackground);
    loadHeader();
    loadContents();
    // Comes last because it looks up the buttons that `loadContents` has just made. It also puts a
    // page that is entered again back on the piano, whatever was chosen before.
    onInstrumentButtonSelected(kPiano.name, kPiano.keySet);
}

void HomePageLayer::loadHeader() {
    Controls::addPageHeader(root_,
                            {.button = "app/buttons/button_settings.png",
                             .mountBottom = "app/ui/button_container_right_bottom.png",
                             .mountTop = "app/ui/button_container_right_top.png"},
                            [this] { settingsButtonClickHandler(); });
}

void HomePageLayer::loadContents() {
    // The body takes the size of an image that is never drawn; the top and bottom parts are placed
    // against its edges.
    div* const body = div::create(getSpriteDimensions(kBodyImage));
    body->addChildToTop(createTopPart());
    body->addChildToBottom(createBottomPart());

    const Size visible = Utilities::getVisibleSize();
    // On a visible height of 1000 the box is 900 high, and the body stands on its lower edge.
    div* const contents = div::create({visible.width, visible.height * kContentsHeightShare});
    contents->addChildToBottom(body);
    root_->addChildInCenter(contents);
}

void HomePageLayer::loadFooter() {
    Controls::addPageFooter(root_, {.floats = false});
}

div* HomePageLayer::createTopPart() {
    div* const part = imageBox(kTopImage);
    // The top part lies above the bottom one, 100 against 10, so where the two overlap the keys'
    // part is covered.
    part->setLocalZOrder(kTopPartZOrder);

    leftSpeaker_ = imageBox(kSpeakerImage);
    part->addChildToLeft(leftSpeaker_);
    nudge(leftSpeaker_, {kSpeakerInset, 0});

    rightSpeaker_ = imageBox(kSpeakerImage);
    part->addChildToRight(rightSpeaker_);
    // The sign is the opposite of the left speaker's, so that both move 35 points inwards.
    nudge(rightSpeaker_, {-kSpeakerInset, 0});

    part->addChildInCenter(createInstrumentMenu());
    return part;
}

div* HomePageLayer::createBottomPart() {
    div* const part = imageBox(kBottomImage);
    part->setLocalZOrder(kBottomPartZOrder);

    // The container has to exist before `showKeys`, which empties and fills it. It stays for the
    // life of this layout, while the keyboard inside it is replaced.
    keysContainer_ = div::create(getSpriteDimensions(kKeysContainerImage));
    part->addChildToBottom(keysContainer_);
    nudge(keysContainer_, kKeysContainerOffset);
    showKeys(keySet_);
    return part;
}

div* HomePageLayer::createInstrumentMenu() {
    const Size size = getSpriteDimensions(format(kButtonImage, kInstruments.front().name));
    // There is a gap between buttons but none after the last: five buttons 100 wide take 5 * 110 -
    // 10 = 540.
    div* const menu = div::create({kInstruments.size() * (size.width + kButtonGap) - kButtonGap, size.height});
    menu->setItemMargin(kButtonGap, 0);
    for (const Instrument& instrument : kInstruments) {
        div* const button = Controls::boxHolding(size, Sprite::create(format(kButtonImage, instrument.name)));
        button->setDivTouchEffect(Controls::DivTouchEffect::None);
        // The instrument is captured by value. It holds pointers to string literals, so the copy
        // stays valid for as long as the button does.
        button->onClick([this, instrument] { onInstrumentButtonSelected(instrument.name, instrument.keySet); });
        Common::DomUtils::setSelector(button, instrument.name);
        menu->addChildToLeft(button);
    }
    return menu;
}

div* HomePageLayer::createKeyMenu(const std::string& keySet) {
    const Size size = getSpriteDimensions(kKeysContainerImage);
    auto* const keyboard = Controls::PianoControl::create(size);
    for (const char* key : kKeys) {
        const std::string image = format(kKeyImage, keySet, key);
        // Each key is as large as its own unpressed image, so keys of different widths still lie
        // edge to edge. The captured `key` points to a literal and outlives the loop.
        keyboard->addChildToLeft(Controls::PianoKeySprite::create(getSpriteDimensions(image), image,
                                                                  format(kPressedKeyImage, keySet, key),
                                                                  [this, key] { onPianoKeyPresssed(key); }));
    }
    return Controls::boxHolding(size, keyboard);
}

// Replaces the whole keyboard instead of changing images on it, so the new `PianoControl` starts
// with no finger recorded on a key.
void HomePageLayer::showKeys(const std::string& keySet) {
    keysContainer_->removeAllChildren();
    div* const menu = createKeyMenu(keySet);
    keysContainer_->addChildInCenter(menu);
    nudge(menu, kKeyMenuOffset);
}

void HomePageLayer::onInstrumentButtonSelected(const std::string& instrument, const std::string& keySet) {
    preloadKeySounds(instrument);
    // Compared before `keySet_` is overwritten below. From guitar to violin the keys stay; from
    // guitar to animals they are rebuilt.
    if (keySet != keySet_) {
        showKeys(keySet);
    }
    // On the first selection no button is highlighted yet, so there is none to put back. When the
    // same instrument is chosen again, its button is reset here and highlighted just after; the
    // other order would leave it unpressed.
    if (instrument_ != kNoInstrument) {
        showOnButton(instrument_, kButtonImage);
    }
    showOnButton(instrument, kSelectedButtonImage);
    instrument_ = instrument;
    keySet_ = keySet;
}

void HomePageLayer::showOnButton(const std::string& instrument, const char* imagePattern) {
    // The cast gives null when nothing matches or the match is no `div`, and the call then does
    // nothing.
    if (auto* const button = dynamic_cast<div*>(Common::DomUtils::querySelector(this, instrument))) {
        // Only the picture inside is exchanged. The button itself keeps its size, click handler
        // and selector.
        button->removeAllChildren();
        button->addChildInCenter(Sprite::create(format(imagePattern, instrument)));
    }
}

void HomePageLayer::onPianoKeyPresssed(const std::string& key) {
    // Uses the stored instrument, so the same key objects sound different after a switch that did
    // not rebuild them.
    AudioManager::getInstance()->playAudioFromFile(format(kKeySound, instrument_, key));
    launchNotes();
}

void HomePageLayer::launchNotes() {
    // Image and drift are drawn once, before the loop, so both speakers send out the same note
    // along the same path.
    const std::string image = format(kNoteImage, Utilities::anyOf(kNotes));
    const float drift = Utilities::anyOf(kNoteDrifts);
    for (div* speaker : {leftSpeaker_, rightSpeaker_}) {
        Sprite* const note = Sprite::create(image);
        if (!note) {
            return;
        }
        note->setScale(kNoteScale);
        speaker->addChildInCenter(note);
        // Moving and turning run together for one second, and `drift` serves both: with -15 the
        // note goes 15 points left and 70 up while it turns by -15 degrees. Removal has to come
        // last in the sequence; without it, notes would pile up on the speakers with every press.
        note->runAction(Actions::sequence(
            Actions::spawn(Actions::moveBy(kNoteSeconds, {drift, kNoteRise}), Actions::rotateBy(kNoteSeconds, drift)),
            Actions::removeSelf()));
    }
}

void HomePageLayer::settingsButtonClickHandler() {
    ProtocolHandler::getInstance()->execute(ProtocolHandler::ParentsControl);
}

void HomePageLayer::exitAppCallback() {
    ProtocolHandler::getInstance()->execute(ProtocolHandler::ExitApp);
}

void HomePageLayer::navigateToHome() {
    Services::Navigator::navigateToHome();
}

void HomePageLayer::playButtonClickHandler() {
    ProtocolHandler::getInstance()->execute(
        "appprotocol://page?id=TintWell.PanoramaPageLayer&panoId=SnuggleBeastCatagoryPano");
}

void HomePageLayer::createAd() {
    ad_.create(*this, panel_ad_id);
}

}  // namespace ZanuApp::Page
