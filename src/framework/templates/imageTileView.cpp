/*
 * Builds a picture with a translucent band at its lower left corner and the title in the middle of
 * that band. Each call of render makes a new sprite and lets go of the one held before.
 */
#include "framework/templates/imageTileView.h"

#include "framework/templates/TemplateParts.h"
#include "ui/sprites/TilePictures.h"

namespace ZanuApp::Controls {
namespace {

constexpr const char* kBandImage = "mtbs.png";
constexpr std::uint8_t kBandOpacity = 200;
constexpr float kFontSize = 16;

}  // namespace

bool imageTileView::render(const Schema::imageTileSchema& schema) {
    sprite_ = Engine::Sprite::create();
    TilePictures::setTexture(sprite_, schema.image);

    Engine::Sprite* const band = Engine::Sprite::create();
    band->setTexture(kBandImage);
    band->setOpacity(kBandOpacity);
    TemplateParts::addAt(sprite_, band, {}, 1);
    // The band starts at the picture's origin, so the centre of the band is the same point in the
    // picture's coordinates.
    TemplateParts::addAround(sprite_, TemplateParts::label(schema.title, kFontSize, Engine::kWhite),
                             band->contentSize().centre(), 2);
    return true;
}

}  // namespace ZanuApp::Controls
