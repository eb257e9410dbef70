/*
 * Works out vector lengths and the mapping, composition and inversion of affine maps.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Vec2::length() const {
    return std::sqrt(x * x + y * y);
}

Rect Affine::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin);
    // The mapped sides start at the mapped origin: their negative parts shift the corner, their
    // absolute parts add up to the size. A quarter turn (a 0, b 1, c -1, d 0) takes a 4 by 2
    // rectangle at the origin to one at (-2, 0), 2 by 4.
    const Vec2 across{a * rect.size.width, b * rect.size.width};
    const Vec2 up{c * rect.size.height, d * rect.size.height};
    return {{corner.x + std::min(across.x, 0.0F) + std::min(up.x, 0.0F),
             corner.y + std::min(across.y, 0.0F) + std::min(up.y, 0.0F)},
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Affine Affine::operator*(const Affine& inner) const {
    const Vec2 shift = apply(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            shift.x,
            shift.y};
}

Vec2 Affine::applyInverse(Vec2 point) const {
    constexpr Vec2 kFarOutside{-1e6F, -1e6F};
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        return kFarOutside;
    }
    // The shift was applied last, so it is undone first.
    const Vec2 offset = point - Vec2{tx, ty};
    return Vec2{d * offset.x - c * offset.y, a * offset.y - b * offset.x} / determinant;
}

}  // namespace Engine
