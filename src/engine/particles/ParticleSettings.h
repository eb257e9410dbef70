#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace Engine {

/// How particles are born and how they fly, in the space of their system: points, seconds, and degrees clockwise from
/// straight up. A particle file holds the same; see docs/particle-files.md.
struct ParticleSettings {
    /// Each particle draws its own value, from `variance` below the mean to as much above.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };

    static constexpr float kEndless = -1;
    static constexpr int kMostParticles = 10000;

    /// A burst of many colours in all directions.
    static ParticleSettings flower(int count);
    /// A fountain that rises and falls back.
    static ParticleSettings fireworks();
    /// A slow fall from a line as wide as the window.
    static ParticleSettings snow();
    /// A flickering ball of fire.
    static ParticleSettings sun(int count);
    /// Nothing, and one log line, when the file is missing or damaged.
    static std::optional<ParticleSettings> load(const std::string& file);

    /// Without an image, or with one that cannot be loaded, particles are plain squares.
    std::string image;
    bool additive = false;

    int count = 100;            ///< the most that live at once
    float rate = 0;             ///< births a second; 0 for as many as keep `count` alive
    float duration = kEndless;  ///< of the births
    Vec2 area;                  ///< how far from the origin, to either side, they are born

    Spread life{1};
    Spread direction{0, 180};
    Spread speed;
    Spread spin;  ///< degrees a second
    Vec2 gravity;

    Spread size{10};
    float endScale = 1;  ///< the share of its size that a particle has at its end
    Color4 startColor = withAlpha(kWhite);
    Color4 endColor = withAlpha(kWhite);
    std::vector<Color4> tints;  ///< each particle takes one, on top of its changing colour
};

}  // namespace Engine
