/*
 * Builds the node for a tile of each type: loads the image that sets its size, arranges text and
 * pictures by shares of that size, and ties a tap to a callback. Most types come from a few common
 * shapes, such as the captioned picture, the grey tile and the framed card with lines of text.
 * Where no shown image can set the size, a separate one is measured. Two builders mark a sprite
 * with a selector, by which the tap callbacks find it again, so both sides must use the same
 * constant.
 */
#include "coloring/SavedPictures.h"
#include "coloring/colors/ColorPicker.h"
#include "coloring/panorama/clusters/ClusterGridViewControl.h"
#include "coloring/panorama/clusters/ComplexObjects.h"
#include "coloring/panorama/clusters/TileParts.h"
#include "core/util/Text.h"
#include "core/util/Url.h"
#include "engine/io/Files.h"
#include "ui/VxLabel.h"
#include "ui/dom/DomUtils.h"
#include "ui/layout/Boxes.h"
#include "ui/sprites/Pictures.h"
#include "ui/sprites/TilePictures.h"

namespace ZanuApp::Common {
namespace {

using Control = ClusterGridViewControl;
using Controls::addCentredAt;
using Controls::addInCentre;
using Controls::boxAround;
using Controls::ClickCallback;
using Controls::TouchableSprite;
using Engine::Color3;
using Engine::kBlack;
using Engine::Label;
using Engine::Node;
using Engine::Size;
using Engine::Sprite;
using Engine::Vec2;
using Box = Controls::div;
using namespace TileParts;

// Heights are shares of the height of the tile's first image.

// A picture with a caption
constexpr float kCaptionHeight = 0.25F;
constexpr float kCaptionFontSize = 8;

// A card, with lines of text along its top and bottom
constexpr float kCardPadding = 5;
// Flattens the frame picture a little; the card is then built around it.
constexpr float kCardFrameHeight = 0.95F;
// The picture and two lines share the card's height: 0.7 + 0.15 + 0.15 = 1. Raising one means
// lowering another, or they overlap.
constexpr float kCardPictureHeight = 0.7F;
constexpr float kCardLineHeight = 0.15F;
constexpr float kCardFontSize = 20;

// Measured for its size and not shown.
constexpr const char* kLabelMeasure = "lindenvale/common/images/tile_frame.png";
constexpr float kLabelHeight = 0.65F;
constexpr float kLabelFontSize = 80;

constexpr const char* kCircleImages = "lindenvale/number_chart/circle_{0}.png";
constexpr const char* kCircleBackground = "lindenvale/number_chart/circle_background.png";
// With a circle 100 high the tile is 140 high and the circle's centre lies at 70, so it reaches
// from 20 to 120. The footer's centre at 7 falls in the free strip below it.
constexpr float kNumberHeight = 1.4F;
constexpr float kNumberCircleLevel = 0.7F;
constexpr float kNumberFooterLevel = 0.07F;
constexpr float kNumberFontSize = 30;
constexpr float kNumberFooterFontSize = 12;

constexpr const char* kThumbnailFrame = "app/ui/thumb_frame.png";
constexpr float kThumbnailScale = 0.6F;
constexpr const char* kBadgeImage = "app/ui/edit.png";
constexpr Vec2 kBadgeInset{2, 1.2F};
// Keeps the badge above the thumbnail's picture, whatever order they are added in.
constexpr int kBadgeZOrder = 127;

// Gives the "more" tile its size, while `kMoreImage` is what it shows.
constexpr const char* kMoreMeasure = "lindenvale/rhymes/thumbnails/hd.png";
constexpr const char* kMoreImage = "lindenvale/buttons/more_button.png";
constexpr float kMoreHeight = 1.2F;

Size withHeight(Size size, float share) {
    return {size.width, size.height * share};
}

// Lets null through, so a label that could not be made needs no test at the call.
Label* colored(Label* label, Color3 color) {
    if (label) {
        label->setTextColor(Engine::withAlpha(color));
    }
    return label;
}

/// Null for no text.
Label* boldText(const std::string& text, float fontSize, Color3 color = kBlack) {
    // Callers hand the null straight on to `tappableAround` or `addCentredAt`, so those have to
    // accept one.
    return text.empty() ? nullptr : colored(Controls::VxLabel::createBoldTextLabel(text, fontSize), color);
}

// The text gets its own tap and sound, apart from those of the picture on the same card.
Node* spokenText(const std::string& text, const std::string& soundId) {
    return tappableAround(boldText(text, kCardFontSize), plays(soundId));
}

Node* tileOn(Color3 color, Size size, ClickCallback onTap) {
    return tappableAround(coloredBox(size, color), std::move(onTap));
}

// The size is passed apart from the picture because the "more" tile takes it from another image.
Node* greyTile(Size size, Sprite* picture, ClickCallback onTap) {
    Node* const node = tileOn(kTileGrey, size, std::move(onTap));
    addInCentre(node, picture);
    return node;
}

// The picture must not be null, as its size is read at once; both callers test it first.
Node* captionedTile(Sprite* picture, const std::string& caption, ClickCallback onTap) {
    const Size size = picture->contentSize();
    // The caption's strip is added below the picture. A picture of 100 by 80 gets a strip of 20
    // and a tile of 100 by 100, with the picture's centre at (50, 60) and the caption's at (50,
    // 10). Without a caption the strip stays, empty, so tiles in a row keep the same height.
    const float captionHeight = size.height * kCaptionHeight;
    Node* const node = tileOn(Engine::kWhite, {size.width, size.height + captionHeight}, std::move(onTap));
    addCentredAt(node, picture, size.centre() + Vec2{0, captionHeight});
    if (!caption.empty()) {
        addCentredAt(node, colored(Controls::VxLabel::createTextLabel(caption, kCaptionFontSize), kBlack),
                     {size.width / 2, captionHeight / 2});
    }
    return node;
}

Box* padded(Box* card) {
    card->setPadding(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
    return card;
}

/// Null when the frame cannot be loaded.
Box* framedCard(const std::string& frameImage) {
    Sprite* const frame = Controls::TilePictures::create(frameImage);
    if (!frame) {
        return nullptr;
    }
    frame->setScaleY(kCardFrameHeight);
    return padded(boxAround(frame));
}

// As wide as the card and 0.15 of the given height, so two lines made from one size match.
Box* cardLine(Size frame) {
    Box* const line = Box::create(withHeight(frame, kCardLineHeight));
    line->setPadding(0, kCardPadding, 0, kCardPadding);
    return line;
}

void addSavedBadge(Node* thumbnail) {
    // A badge that cannot be loaded is left out, and the thumbnail stays as it is.
    if (Sprite* const badge = Sprite::create(kBadgeImage)) {
        const Size size = thumbnail->contentSize();
        badge->setLocalZOrder(kBadgeZOrder);
        // Sits in the top right corner, moved in by the inset. On a thumbnail of 100 by 80, a
        // badge of 20 by 10 has its centre at (100 - 10 - 2, 80 - 5 - 1.2) = (88, 73.8).
        addCentredAt(thumbnail, badge, Vec2{size.width, size.height} - badge->contentSize().centre() - kBadgeInset);
    }
}

}  // namespace

Node* Control::getNormalTile(const ClusterTileData& tile) {
    Sprite* const picture = Controls::TilePictures::create(tile.imgUri);
    return picture ? greyTile(picture->contentSize(), picture, plays(tile.tileAudioId)) : nullptr;
}

Node* Control::getTileWithFooter(const ClusterTileData& tile) {
    Sprite* const picture = Controls::TilePictures::create(tile.imgUri);
    if (!picture) {
        return nullptr;
    }
    // Scales the picture alone; the caption keeps its font size.
    picture->setScale(tile.scaleFactor);
    return captionedTile(picture, tile.title, plays(tile.tileAudioId));
}

Node* Control::getWideTileWithFooter(const ClusterTileData& tile) {
    // Shows the picture and nothing else, in line with the empty text list in `kTileKinds`. Here a
    // tap opens the target instead of playing a sound.
    return tappableAround(Controls::TilePictures::create(tile.imgUri), opens(tile.targetUri));
}

Node* Control::getWideTileWithTopLeftHeaderAndBottomRightFooter(const ClusterTileData& tile) {
    Box* const card = framedCard(tile.tileFrame);
    TouchableSprite* const picture = tappableImage(tile.imgUri, plays(tile.tileAudioId));
    if (!card || !picture) {
        return nullptr;
    }
    Box* const header = cardLine(card->contentSize());
    header->addChildToLeft(spokenText(tile.topLeftTitle, tile.topLeftTitleAudioId));
    Box* const footer = cardLine(card->contentSize());
    // The title in the middle plays the same sound as the picture; the two corner texts have their
    // own.
    footer->addChildInCenter(spokenText(tile.title, tile.tileAudioId));
    footer->addChildToRight(spokenText(tile.bottomRightTitle, tile.bottomRightTitleAudioId));
    // One factor for both directions keeps the picture's proportions. On a card 200 high, a
    // picture 400 high gets 200 * 0.7 / 400 = 0.35.
    picture->setScale(card->contentSize().height * kCardPictureHeight / picture->contentSize().height);

    card->addChildToTop(header);
    card->addChildToBottom(footer);
    card->addChildInCenter(picture);
    return card;
}

Node* Control::getLabelTile(const ClusterTileData& tile) {
    const Size frame = Utilities::getSpriteDimensions(kLabelMeasure);
    // An empty size means that the image could not be measured, and without it the card has no
    // dimensions.
    if (frame == Size{}) {
        return nullptr;
    }
    Box* const footer = cardLine(frame);
    footer->addChildInCenter(tappableAround(boldText(tile.footer, kCardFontSize, kTitleBlue), opens(tile.targetUri)));
    // The colour is picked anew whenever the tile is built.
    Label* const title =
        boldText(tile.title, kLabelFontSize, Controls::ColorPicker::getRandColorExcept(Engine::kWhite));

    // The card is 0.65 of the measured height, but its line is 0.15 of that same height, not of
    // the card: 130 and 30 for an image 200 high.
    Box* const card = padded(Box::create(withHeight(frame, kLabelHeight)));
    card->addChildToBottom(footer);
    card->addChildToTop(tappableAround(title, plays(tile.tileAudioId)));
    return card;
}

Node* Control::getComplexTile(const ClusterTileData& tile) {
    Box* const card = framedCard(tile.tileFrame);
    if (!card) {
        return nullptr;
    }
    Box* const footer = cardLine(card->contentSize());
    footer->addChildInCenter(spokenText(tile.title, tile.tileAudioId));
    card->addChildToBottom(footer);
    // `imgUri` is an object's id here, not a path. The card itself has no tap; the title and the
    // object's parts bring theirs.
    card->addChild(ComplexObjects::getInstance()->createObjectById(tile.imgUri, card->contentSize()));
    return card;
}

Node* Control::getNumberChartTile(const ClusterTileData& tile) {
    // `frameType` fills the gap in the file name, so "3" would load `circle_3.png`.
    Sprite* const circle = Controls::TilePictures::create(Utilities::format(kCircleImages, tile.frameType));
    if (!circle) {
        return nullptr;
    }
    // `playAnimationAndAudioOnClickCallback` looks for this selector and does nothing without it.
    DomUtils::setSelector(circle, kCircleSelector);
    const Size size = circle->contentSize();
    // The closure keeps its own copy of the tile, because taps come long after this call and the
    // cluster's data may be gone by then.
    Node* const node = tappable(withHeight(size, kNumberHeight), [tile](Engine::Object* sender, auto type) {
        playAnimationAndAudioOnClickCallback(sender, type, tile.animationSound, tile.tileAudioId,
                                             tile.animationFramesRWOId);
    });
    const Vec2 centre{size.width / 2, size.height * kNumberCircleLevel};
    addCentredAt(node, Sprite::create(kCircleBackground), centre);
    addCentredAt(node, boldText(tile.title, kNumberFontSize), centre);
    // Added after the background and the number, so at equal z-order the circle and the frames it
    // plays lie above them.
    addCentredAt(node, circle, centre);
    addCentredAt(node, boldText(tile.footer, kNumberFooterFontSize), {centre.x, size.height * kNumberFooterLevel});
    return node;
}

Node* Control::getThumbnailTile(const ClusterTileData& tile) {
    Node* const frame = tappableImage(kThumbnailFrame, opens(tile.targetUri));
    // The file is checked now because the picture loads later, when it would be too late to return
    // null for the tile.
    if (!frame || !Engine::Files::exists(tile.imgUri)) {
        return nullptr;
    }
    Sprite* const picture = Controls::TilePictures::createInBackground(tile.imgUri);
    picture->setScale(kThumbnailScale);
    addInCentre(frame, picture);
    // The target names the picture it opens in its own `imgUri` parameter, which is separate from
    // the thumbnail's image. A target without one gets no badge.
    const std::string opened = Url::getParam(tile.targetUri, "imgUri");
    if (!opened.empty() && SavedPictures::isSaved(opened)) {
        addSavedBadge(frame);
    }
    return frame;
}

Node* Control::getSimpleAnimatedChartTile(const ClusterTileData& tile) {
    Sprite* const picture = Controls::TilePictures::create(tile.imgUri);
    if (!picture) {
        return nullptr;
    }
    DomUtils::setSelector(picture, kPictureSelector);
    // Copies the tile for later taps, which need its frames, sounds and image.
    return captionedTile(picture, tile.title, [tile](Engine::Object* sender, auto type) {
        simpleAnimateAndPlayAudioCallback(sender, type, tile);
    });
}

Node* Control::getExtendedTile(const std::string& address) {
    const Size size = withHeight(Utilities::getSpriteDimensions(kMoreMeasure), kMoreHeight);
    // The test still works after scaling, as a size of 0 times 1.2 remains 0.
    return size == Size{} ? nullptr : greyTile(size, Sprite::create(kMoreImage), opens(address));
}

std::string Control::getLocalImageUri(const std::string& picture) {
    return SavedPictures::pathOf(picture);
}

}  // namespace ZanuApp::Common
