#pragma once

#include <cstdint>

namespace ZanuApp::Schema {

/// How a floating sprite moves along one axis: at a speed of its own or at the common one, forwards (right or up) or
/// backwards.
enum class SpriteVelocity : std::uint8_t {
    RandomSlow,
    RandomNormal,
    RandomFast,
    RandomSlowBack,
    RandomNormalBack,
    RandomFastBack,
    ConstantSlow,
    ConstantNormal,
    ConstantFast,
    ConstantSlowBack,
    ConstantNormalBack,
    ConstantFastBack,
    None,
};

}  // namespace ZanuApp::Schema
