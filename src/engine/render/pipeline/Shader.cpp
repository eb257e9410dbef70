/*
 * Builds GL programs that pair a given fragment source with one fixed vertex shader, and keeps
 * them by source text. The first request for a source compiles and links it; later ones get the
 * same pointer, or null again after a failure. `use` makes a program current and sets its
 * projection, while the attribute places are the same in all programs, so vertices can be set up
 * once for many shaders.
 */
#include "engine/render/pipeline/Shader.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include <GLES2/gl2.h>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace Engine {
namespace {

constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

// Medium precision cannot tell the pixels of a window-wide texture apart.
constexpr const char* kDefaultPrecision = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
#line 1
)";

constexpr std::size_t kLongestMessage = 512;

// Compile errors are not checked here; they show up as a failed link, and `logFailure` then
// fetches the text.
void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lasts as long as the program
}

void logFailure(GLuint program) {
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    std::array<char, kLongestMessage> text{};
    glGetShaderInfoLog(shaders.back(), text.size(), nullptr, text.data());
    // An empty shader log points to the link step, for instance varyings that do not match, so the
    // program's log is taken instead.
    if (text.front() == '\0') {
        glGetProgramInfoLog(program, text.size(), nullptr, text.data());
    }
    std::ranges::replace(text, '\n', ' ');
    log("A shader does not compile: %s", text.data());
}

/// 0 when it fails.
GLuint link(const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, kVertexSource);
    // GLSL wants `#version` ahead of everything else, so such a source goes in untouched and must
    // state its own float precision, for which fragment shaders have no default.
    attach(program, GL_FRAGMENT_SHADER,
           fragmentSource.starts_with("#version") ? fragmentSource : kDefaultPrecision + fragmentSource);
    // Bindings take effect only at the next link, so they come before `glLinkProgram`.
    glBindAttribLocation(program, Shader::kPosition, "a_position");
    glBindAttribLocation(program, Shader::kTexturePoint, "a_texCoord");
    glBindAttribLocation(program, Shader::kColor, "a_color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        logFailure(program);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace

const Shader* Shader::fromSource(const std::string& fragmentSource) {
    static Immortal<std::map<std::string, std::optional<Shader>>> shaders;
    const auto [entry, isNew] = shaders->try_emplace(fragmentSource);
    std::optional<Shader>& shader = entry->second;
    // A source that fails leaves its empty entry behind, so it is neither compiled nor logged
    // again.
    if (const GLuint program = isNew ? link(fragmentSource) : 0) {
        shader = Shader(program);
    }
    // Entries of a `std::map` do not move, so the pointer stays good as more shaders are added.
    return shader ? &*shader : nullptr;
}

Shader::Shader(unsigned program) : program_(program), projection_(glGetUniformLocation(program, "u_projection")) {}

void Shader::use(Vec2 scale, Vec2 offset) const {
    // Has to come first, since `glUniform4f` writes to the program in use.
    glUseProgram(program_);
    glUniform4f(projection_, scale.x, scale.y, offset.x, offset.y);
}

}  // namespace Engine
