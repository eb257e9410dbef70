#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace Engine {

/// A fragment shader behind the built-in vertex shader. Its GLSL ES 1.00 source may declare
///
///     varying vec4 v_color;         // the node's colour and opacity
///     varying vec2 v_texCoord;
///     uniform sampler2D u_texture;
///
/// All colours, the result included, have their alpha multiplied in.
class Shader {
public:
    enum Attribute : unsigned { kPosition, kTexturePoint, kColor };

    /// Compiles each source once and keeps it. Null, with a log line, when it does not compile.
    static const Shader* fromSource(const std::string& fragmentSource);

private:
    friend class Device;

    explicit Shader(unsigned program);
    /// Pixels times `scale`, plus `offset`, give the target's coordinates from -1 to 1.
    void use(Vec2 scale, Vec2 offset) const;

    unsigned program_;
    int projection_;
};

}  // namespace Engine
