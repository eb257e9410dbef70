/*
 * Replays a finished display list as OpenGL ES calls. Both ways of drawing bind their framebuffer
 * first and then share one routine, which sets the viewport, clears if asked, points the
 * attributes at the list's vertices and walks the batches in order, picking shader, texture, blend
 * and scissor for each. The vertices are read straight from the list's memory, so the list must
 * not change while it is drawn. One flag says whether the target keeps its top row first, and it
 * flips both projection and clip.
 */
#include "engine/render/pipeline/Device.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <GLES2/gl2.h>

#include "engine/render/pipeline/Shader.h"

namespace Engine {
namespace {

constexpr const char* kPlainSource = R"(
varying vec4 v_color;
void main() { gl_FragColor = v_color; })";

constexpr const char* kTextureSource = R"(
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord); })";

constexpr const char* kTintedTextureSource = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; })";

/// In the order of `BlendFactor`.
constexpr std::array<GLenum, 3> kBlendFactors{GL_ZERO, GL_ONE, GL_ONE_MINUS_SRC_ALPHA};

template <const char* const& source>
const Shader* builtIn() {
    // One static for each source, filled on first use, so a GL context must be current by then. A
    // null from a failed compile is kept too, and `draw` skips the batches that need it.
    static const Shader* shader = Shader::fromSource(source);
    return shader;
}

const Shader* shaderFor(const DisplayList::Batch& batch) {
    if (batch.shader) {
        return batch.shader;
    }
    if (!batch.texture) {
        return builtIn<kPlainSource>();
    }
    return batch.tinted ? builtIn<kTintedTextureSource>() : builtIn<kTextureSource>();
}

void setBlend(const DisplayList::Batch& batch) {
    if (!batch.blended) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(kBlendFactors[static_cast<std::size_t>(batch.blend.source)],
                kBlendFactors[static_cast<std::size_t>(batch.blend.destination)]);
}

void setClip(const PixelBox& clip, const PixelBox& target, bool topRowFirst) {
    if (clip == target) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // Scissor rows count from the target's first row. In a target 100 high, a clip from 10 to 30
    // starts at row 10 on the screen, but at 100 - 30 = 70 where the top row comes first.
    glScissor(clip.left, topRowFirst ? target.top - clip.top : clip.bottom, clip.width(), clip.height());
}

void setVertices(const DisplayList::Vertex& first) {
    const auto point = [](GLuint attribute, GLint count, GLenum type, const void* data) {
        glEnableVertexAttribArray(attribute);
        // Bytes are normalised, so that colour channels reach the shader as 0 to 1; floats pass as
        // they are. The data counts as a memory address only while no array buffer is bound.
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(DisplayList::Vertex), data);
    };
    point(Shader::kPosition, 2, GL_FLOAT, &first.position);
    point(Shader::kTexturePoint, 2, GL_FLOAT, &first.texturePoint);
    point(Shader::kColor, 4, GL_UNSIGNED_BYTE, &first.color);
}

void clearTo(Color4 color) {
    const auto share = [](std::uint8_t channel) { return static_cast<float>(channel) / kOpaque; };
    // The scissor bounds `glClear` as well, and the last batch drawn may have left it on.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(share(color.r), share(color.g), share(color.b), share(color.a));
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

void Device::drawOnScreen(const DisplayList& list) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    draw(list, false);
}

void Device::drawOnTexture(const DisplayList& list, Texture& target) {
    target.attach();
    draw(list, true);
}

Image Device::readScreen(int width, int height) {
    Image bottomUp(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    Image image(width, height, false);
    // OpenGL hands over the bottom row first: with a height of 3, row 0 of the result comes from
    // row 2. Each pixel drops its alpha on the way.
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* from = bottomUp.row(height - 1 - y);
        std::uint8_t* to = image.row(y);
        for (int x = 0; x < width; ++x) {
            std::memcpy(to + x * sizeof(Color3), from + x * sizeof(Color4), sizeof(Color3));
        }
    }
    return image;
}

void Device::draw(const DisplayList& list, bool topRowFirst) {
    const PixelBox& target = list.size();
    glViewport(0, 0, target.width(), target.height());
    glDisable(GL_DITHER);
    if (const auto& color = list.clearColor()) {
        clearTo(*color);
    }
    if (list.vertices().empty()) {
        return;
    }
    setVertices(list.vertices().front());

    const float up = topRowFirst ? -1 : 1;
    const Shader* inUse = nullptr;
    int next = 0;
    for (const DisplayList::Batch& batch : list.batches()) {
        // Moves on before the shader is checked, so that a skipped batch still uses up its
        // vertices and later ones start at the right place.
        const int first = std::exchange(next, next + batch.vertexCount);
        const Shader* shader = shaderFor(batch);
        if (!shader) {
            continue;
        }
        if (std::exchange(inUse, shader) != shader) {
            // Takes pixels to the range from -1 to 1: in a width of 200, x = 200 gives 200 * 0.01
            // - 1 = 1. With the top row first, y = 0 lands at 1 and the full height at -1.
            shader->use({2.0F / target.width(), 2 * up / target.height()}, {-1, -up});
        }
        if (batch.texture) {
            batch.texture->bind(batch.filter);
        }
        setBlend(batch);
        setClip(batch.clip, target, topRowFirst);
        glDrawArrays(GL_TRIANGLES, first, batch.vertexCount);
    }
}

}  // namespace Engine
