#pragma once

#include <string>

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
    /// Compiles each source once and keeps it. Null, with a log line, when it does not compile.
    static const Shader* fromSource(const std::string& fragmentSource);

    explicit Shader(unsigned program) : program_(program) {}
    unsigned program() const { return program_; }

private:
    unsigned program_;
};

}  // namespace Engine
