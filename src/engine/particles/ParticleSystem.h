#pragma once

#include <random>
#include <vector>

#include "engine/particles/ParticleSettings.h"
#include "engine/scene/Node.h"

namespace Engine {

class Texture;

/// Many small pictures that are born around the node's origin, fly and fade, all in one draw call. They live in the
/// node's space, so they move and scale with it. Time passes while the node runs.
class ParticleSystem : public Node {
public:
    static ParticleSystem* create(const ParticleSettings& settings) { return makePooled<ParticleSystem>(settings); }
    /// Null when the particle file is missing or damaged.
    static ParticleSystem* createFromFile(const std::string& file);
    explicit ParticleSystem(ParticleSettings settings);

    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Whether the births are over and the last particle has gone.
    bool isFinished() const;
    void setRemovedWhenFinished(bool removed) { removedWhenFinished_ = removed; }

    void onEnter() override;

protected:
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    /// All but the age is fixed at birth, so the flight is the same at any frame rate.
    struct Particle {
        float age;
        float life;
        Vec2 origin;
        Vec2 velocity;
        float spin;
        float size;
        Color4 tint;
    };

    void advance(float seconds);
    void emit(float seconds);
    Particle bear();
    float pick(ParticleSettings::Spread spread);

    ParticleSettings settings_;
    Ptr<Texture> texture_;
    std::vector<Particle> particles_;
    std::minstd_rand random_;
    float elapsed_ = 0;
    float birthsDue_ = 0;
    bool removedWhenFinished_ = false;
};

}  // namespace Engine
