// Frames of the real pages, from the start of their work to the last pixel drawn. Copying a frame to the monitor costs
// the same whatever is in it, and is left out of figures and floors alike.

#include <array>
#include <stdexcept>

#include <GLES2/gl2.h>

#include "engine/render/Image.h"
#include "support/Comparison.h"
#include "support/Monitor.h"
#include "support/Program.h"
#include "support/SteppedApp.h"

namespace {

using Engine::Image;
using Engine::TouchPhase;
using Engine::Vec2;

/// The floor of a frame, in plain OpenGL: a clear, and one window-sized texture, pixel on pixel and not blended.
class PlainFrame {
public:
    PlainFrame() {
        const Image image(kWidth, kHeight, Engine::withAlpha(Engine::kWhite));
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    ~PlainFrame() {
        glDeleteTextures(1, &texture_);
        glDeleteProgram(program_);
    }

    void draw() const {
        static constexpr std::array<Vec2, 6> kCorners{{{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}};
        glDisable(GL_BLEND);
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());
        glDrawArrays(GL_TRIANGLES, 0, kCorners.size());
        glFinish();
    }

private:
    static constexpr int kWidth = static_cast<int>(kWindowPixels.width);
    static constexpr int kHeight = static_cast<int>(kWindowPixels.height);

    GLuint program_ = linkProgram(R"(
        attribute vec2 corner;
        varying vec2 place;
        void main() { place = corner; gl_Position = vec4(corner * vec2(2, -2) + vec2(-1, 1), 0, 1); })",
                                  R"(
        precision highp float;
        varying vec2 place;
        uniform sampler2D picture;
        void main() { gl_FragColor = texture2D(picture, place); })");
    GLuint texture_ = 0;
};

void timeFrame(SteppedApp& app, const PlainFrame& plain, Comparison& row) {
    bool drawn = false;
    row.addFigure(millisecondsFor([&] { drawn = app.runFrame(); }));
    row.addFloor(millisecondsFor([&] { plain.draw(); }));
    if (!drawn) {
        throw std::runtime_error("nothing moved on the page");
    }
}

/// A press sends up two notes for a second, so ten presses a second keep twenty in the air.
void pianoFrame(benchmark::State& state) {
    constexpr int kFramesPerPress = 6;
    Comparison row(state, "piano frame with 20 notes flying", "ms", 4);
    SteppedApp& app = SteppedApp::get();
    app.goHome();
    const PlainFrame plain;
    int frame = 0;
    const auto play = [&] {
        if (frame++ % kFramesPerPress == 0) {
            SteppedApp::tap({83 + 57.5F * static_cast<float>(frame / kFramesPerPress % 8), 100});
        }
    };
    while (frame < 60) {
        play();
        app.runFrame();
    }
    for (auto _ : state) {
        play();
        timeFrame(app, plain, row);
    }
}
BENCHMARK(pianoFrame)->Iterations(600);

/// Short flings to and fro, of which only the gliding after the release is timed.
void panoramaFrame(benchmark::State& state) {
    constexpr int kMoves = 4;
    constexpr int kGlidingFrames = 8;
    Comparison row(state, "panorama frame in a fling", "ms", 4);
    SteppedApp& app = SteppedApp::get();
    app.open("gameUrl://scene/?id=TintWell.PanoramaPageLayer&panoId=SnuggleBeastCatagoryPano");
    const PlainFrame plain;
    float step = -8;
    for (auto _ : state) {
        Vec2 finger{284, 30};
        SteppedApp::touch(TouchPhase::Began, finger);
        for (int move = 0; move < kMoves; ++move) {
            app.runFrame();
            finger.x += step;
            SteppedApp::touch(TouchPhase::Moved, finger);
        }
        SteppedApp::touch(TouchPhase::Ended, finger);
        for (int frame = 0; frame < kGlidingFrames; ++frame) {
            timeFrame(app, plain, row);
        }
        step = -step;
    }
}
BENCHMARK(panoramaFrame)->Iterations(60);

/// The tap fills the largest region, the cat's background. Each page is fresh enough for its history to be growing.
void bucketTap(benchmark::State& state) {
    constexpr Vec2 kSky{135, 290};
    constexpr int kTapsPerPage = 5;
    Comparison row(state, "bucket tap, from touch to finished frame", "ms", 2);
    SteppedApp& app = SteppedApp::get();
    for (auto _ : state) {
        app.goHome();
        app.open("gameUrl://scene/?id=TintWell.TintWellPageLayer&imgUri=app/pictures/cat.png");
        for (int tap = 0; tap < kTapsPerPage; ++tap) {
            bool drawn = false;
            row.addFigure(millisecondsFor([&] {
                SteppedApp::tap(kSky);
                drawn = app.runFrame();
            }));
            if (!drawn) {
                throw std::runtime_error("the bucket painted nothing");
            }
            row.addFloor(millisecondsFor([&] {
                benchmark::DoNotOptimize(Image::load("app/pictures/cat_back.png").value());
                app.runFrame(Engine::Host::Drawing::Always);
            }));
        }
    }
}
BENCHMARK(bucketTap)->Iterations(12);

}  // namespace
