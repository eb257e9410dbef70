/*
 * Runs a particle emitter as a scene node. A timer started on entering calls `advance`, which ages
 * the particles, drops the dead and has `emit` fill the free places. `draw` then works out place,
 * turn, size and colour from each particle's age and the values that `bear` gave it.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace Engine {
namespace {

constexpr const char* kTimerKey = "ParticleSystem";
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr float kShortestLife = 0.001F;

/// The unit vector that points `degrees` clockwise from straight up.
Vec2 heading(float degrees) {
    return {std::sin(degrees * kRadiansPerDegree), std::cos(degrees * kRadiansPerDegree)};
}

// `share` must stay within 0 to 1 for the result to fit a byte. Halfway from 0 to 255 is 127.5,
// which rounds to 128.
Color4 between(Color4 start, Color4 end, float share) {
    const auto mix = [share](float from, float to) {
        return static_cast<std::uint8_t>(std::lround(std::lerp(from, to, share)));
    };
    return {mix(start.r, end.r), mix(start.g, end.g), mix(start.b, end.b), mix(start.a, end.a)};
}

}  // namespace

ParticleSystem* ParticleSystem::createFromFile(const std::string& file) {
    const auto settings = ParticleSettings::load(file);
    return settings ? create(*settings) : nullptr;
}

ParticleSystem::ParticleSystem(ParticleSettings settings)
    : settings_(std::move(settings)), random_(std::random_device{}()) {
    settings_.count = std::clamp(settings_.count, 0, ParticleSettings::kMostParticles);
    // Without a rate, births are paced to keep about `count` alive: 100 with a mean life of 2
    // seconds gives 50 a second.
    if (settings_.rate <= 0) {
        settings_.rate = static_cast<float>(settings_.count) / std::max(settings_.life.mean, kShortestLife);
    }
    if (!settings_.image.empty()) {
        texture_ = TextureCache::get().load(settings_.image);
    }
}

bool ParticleSystem::isFinished() const {
    // A negative duration means endless births, so such a system never finishes.
    return settings_.duration >= 0 && elapsed_ >= settings_.duration && particles_.empty();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    schedule(kTimerKey, 0, [this](float seconds) { advance(seconds); });
}

void ParticleSystem::advance(float seconds) {
    for (Particle& particle : particles_) {
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    // Runs before `elapsed_` moves on, so the last step counts only up to the end: with a duration
    // of 1, 0.95 elapsed and a step of 0.1, births get 0.05 seconds.
    emit(settings_.duration < 0 ? seconds : std::clamp(settings_.duration - elapsed_, 0.0F, seconds));
    elapsed_ += seconds;

    if (isFinished()) {
        unschedule(kTimerKey);
        if (removedWhenFinished_) {
            removeFromParent();
        }
    }
}

void ParticleSystem::emit(float seconds) {
    // Fractions of a birth carry over: 0.8 due per frame bears none, then one with 0.6 left. The
    // cap at the free places keeps the total within `count` and lets no backlog build up while it
    // is full.
    birthsDue_ = std::min(birthsDue_ + settings_.rate * seconds, static_cast<float>(settings_.count - particleCount()));
    const int births = static_cast<int>(birthsDue_);
    birthsDue_ -= static_cast<float>(births);
    for (int born = 0; born < births; ++born) {
        Particle particle = bear();
        // Born at some moment within the frame, or a fast stream would show as rings.
        const float halfSpan = std::min(seconds, particle.life) / 2;
        particle.age = pick({halfSpan, halfSpan});
        particles_.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::bear() {
    const auto& tints = settings_.tints;
    return {.age = 0,
            .life = std::max(pick(settings_.life), kShortestLife),
            .origin = {pick({0, settings_.area.x}), pick({0, settings_.area.y})},
            .velocity = heading(pick(settings_.direction)) * pick(settings_.speed),
            .spin = pick(settings_.spin),
            .size = std::max(pick(settings_.size), 0.0F),
            .tint = tints.empty() ? withAlpha(kWhite) : tints[random_() % tints.size()]};
}

float ParticleSystem::pick(ParticleSettings::Spread spread) {
    // Uniform around the mean: 90 with a variance of 10 gives 80 to 100.
    return spread.mean + spread.variance * std::uniform_real_distribution<float>(-1, 1)(random_);
}

void ParticleSystem::draw(Renderer& renderer, const Affine& transform) {
    constexpr Rect kUnitSquare{{-0.5F, -0.5F}, {1, 1}};
    const Paint paint{texture_, settings_.additive ? kBlendAdditive : kBlendNormal};
    const Color4 nodeColor = displayedColor();
    for (const Particle& particle : particles_) {
        const float share = particle.age / particle.life;
        // Constant acceleration in closed form: a velocity of 100 up and gravity of 50 down give
        // (100 - 50) * 2 = 100 after 2 seconds.
        const Vec2 place =
            particle.origin + (particle.velocity + settings_.gravity * (particle.age / 2)) * particle.age;
        const Vec2 up =
            heading(particle.spin * particle.age) * particle.size * std::lerp(1.0F, settings_.endScale, share);
        const Color4 color = tinted(between(settings_.startColor, settings_.endColor, share), particle.tint);
        // A quarter turn clockwise from `up` is the picture's rightward axis, so one matrix turns,
        // scales and places the unit square.
        renderer.drawQuad(paint, transform * Affine{up.y, -up.x, up.x, up.y, place.x, place.y}, kUnitSquare,
                          tinted(color, nodeColor));
    }
}

}  // namespace Engine
