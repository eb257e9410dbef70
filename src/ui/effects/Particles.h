#pragma once

#include <string>

#include "core/util/Utilities.h"
#include "engine/particles/ParticleSystem.h"

/// Sparkles, fireworks, snow and fire.
namespace ZanuApp::Common::DomUtils {

// The caller adds these two to a parent.

Engine::Ptr<Engine::ParticleSystem> createSparkleAtPosition(Engine::Vec2 position);
Engine::ParticleSystem* createFireworks(float duration);

/// A burst of stars from the target's centre, with a sound.
void particalExplosion(Engine::Node* target);
/// The scoreboard's burst: silent, and above all else in the target.
void particalExplosion(Engine::Node* target, const std::string& ignored);
/// Endless snow from the top of the window.
void showSnowEffect(Engine::Node* target);
/// A second of fire at the sprite's centre.
void playExplosionEffect(Engine::Node* sprite);

}  // namespace ZanuApp::Common::DomUtils

namespace ZanuApp::Common::Utilities {

/// Adds the system that a particle file describes. Null when the file cannot be loaded.
Engine::ParticleSystem* AddParticle(Engine::Node* parent, const std::string& file, Engine::Vec2 position, bool ignored,
                                    bool autoRemove, int zOrder);

}  // namespace ZanuApp::Common::Utilities
