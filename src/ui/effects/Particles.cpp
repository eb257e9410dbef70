/*
 * Builds particle systems from presets or a file. The sparkle and the fireworks are handed back
 * without a parent, while the others are added through addSystem, which places them in the
 * target's own coordinates. Preset settings are changed before create is called, since the system
 * is made from them.
 */
#include "ui/effects/Particles.h"

#include "core/sound/AudioManager.h"
#include "core/util/Screen.h"
#include "ui/ZOrder.h"

namespace ZanuApp::Common {
namespace {

using Engine::Node;
using Engine::ParticleSettings;
using Engine::ParticleSystem;

constexpr int kSnowZOrder = 1;
constexpr int kFireZOrder = 11;

// Dereferences the system at once, so a caller that may get null has to check first, as
// AddParticle does.
ParticleSystem* addSystem(Node* target, ParticleSystem* system, Engine::Vec2 position, int zOrder) {
    system->setPosition(position);
    target->addChild(system, zOrder);
    return system;
}

void burst(Node* target, const std::string& image, int zOrder) {
    auto settings = ParticleSettings::flower(250);
    settings.image = image;
    settings.duration = 0.2F;
    settings.speed.mean = 500;
    addSystem(target, ParticleSystem::create(settings), target->contentSize().centre(), zOrder)->setScale(0.5F);
}

}  // namespace

Engine::Ptr<ParticleSystem> DomUtils::createSparkleAtPosition(Engine::Vec2 position) {
    auto settings = ParticleSettings::flower(100);
    settings.image = "common/chrome/app/star_sparkle.png";
    settings.duration = 0.3F;
    ParticleSystem* const sparkle = ParticleSystem::create(settings);
    sparkle->setPosition(position);
    return sparkle;
}

ParticleSystem* DomUtils::createFireworks(float duration) {
    auto settings = ParticleSettings::fireworks();
    settings.image = "common/chrome/stickerboard/star_filled.png";
    settings.duration = duration;
    // Start and end share one white, so a star's base colour stays put as it ages.
    settings.startColor = settings.endColor = Engine::withAlpha(Engine::kWhite);
    return ParticleSystem::create(settings);
}

void DomUtils::particalExplosion(Node* target) {
    burst(target, "common/chrome/app/starPartical.png", 0);
    AudioManager::getInstance()->playAudioFromId("effect_sparkle");
}

// The string goes unused, but passing one picks this overload: another image, the top z order and
// no sound.
void DomUtils::particalExplosion(Node* target, const std::string& /*ignored*/) {
    burst(target, "Fablewick/Tessaroon/chrome/decorative/scoreboard_star_partical.png", kTopZOrder);
}

void DomUtils::showSnowEffect(Node* target) {
    auto settings = ParticleSettings::snow();
    settings.image = "common/chrome/quiz/flake.png";
    settings.count = 100;
    settings.life = {7, 1};
    settings.speed = {10, 20};
    settings.gravity = {0, -10};
    // Window measures serve as target coordinates here, so the snow starts at the window's top
    // middle when the target's origin lies at the window's corner.
    const Engine::Size window = Utilities::getWinSize();
    addSystem(target, ParticleSystem::create(settings), {window.width / 2, window.height}, kSnowZOrder);
}

void DomUtils::playExplosionEffect(Node* sprite) {
    auto settings = ParticleSettings::sun(25);
    settings.image = "playground/common/images/fire.png";
    settings.duration = 1;
    // At the mean figures a particle lives 0.05 seconds at speed 100, about 5 units of travel, and
    // the minus sign turns it against its emission angle.
    settings.life.mean = 0.05F;
    settings.speed.mean = -100;
    addSystem(sprite, ParticleSystem::create(settings), sprite->contentSize().centre(), kFireZOrder);
}

ParticleSystem* Utilities::AddParticle(Node* parent, const std::string& file, Engine::Vec2 position, bool /*ignored*/,
                                       bool autoRemove, int zOrder) {
    ParticleSystem* const system = ParticleSystem::createFromFile(file);
    if (system) {
        // With autoRemove the system leaves its parent once it has finished, so the pointer
        // answered below should not be kept beyond that.
        addSystem(parent, system, position, zOrder)->setRemovedWhenFinished(autoRemove);
    }
    return system;
}

}  // namespace ZanuApp::Common
