// The least that a Java program with a GL window does: it opens one, draws one red triangle over it, and waits to be
// killed.

#include <array>
#include <cstdlib>

#include <GLES2/gl2.h>
#include <jni.h>
#include <unistd.h>

#include "engine/host/LaunchSettings.h"
#include "engine/host/Window.h"
#include "support/Program.h"

extern "C" JNIEXPORT void JNICALL Java_com_tivorandix_melodrift_MeloDrift_show(JNIEnv* /*env*/, jclass /*type*/) {
    namespace Settings = Engine::LaunchSettings;
    Engine::Window window("Bare",
                          {std::stof(std::getenv(Settings::kWidth)), std::stof(std::getenv(Settings::kHeight))});
    glUseProgram(linkProgram("attribute vec4 corner; void main() { gl_Position = corner; }",
                             "void main() { gl_FragColor = vec4(1, 0, 0, 1); }"));
    constexpr std::array<float, 6> kCorners{-1, -1, 3, -1, -1, 3};
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    window.present();
    for (;;) {
        pause();
    }
}
