#pragma once

#include <cstdint>

/// Where a text lies in a box that is larger than it.
namespace Engine {

enum class HorizontalAlignment : std::uint8_t { Left, Centre, Right };
enum class VerticalAlignment : std::uint8_t { Top, Centre, Bottom };

}  // namespace Engine
