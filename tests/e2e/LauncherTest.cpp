/*
 * Runs the launcher as a child process on the fixture's own X desktop and works it through
 * xdotool, screenshots and the files it writes. spawn() replaces the process and sets its
 * environment. start() builds on that, waits for a picture and fits `view_` to the window. The
 * pointer methods and pixelAt() turn points into pixels through `view_`, so they need a start()
 * first.
 */
#include "e2e/LauncherTest.h"

#include <algorithm>

using Engine::Vec2;

// The body runs before the members are destroyed, so the app's output can still be read here.
LauncherTest::~LauncherTest() {
    if (HasFailure() && app_) {
        std::cout << "The app said:\n" << log();
    }
}

void LauncherTest::spawn(std::vector<std::string> options, Process::Environment environment) {
    app_.reset();
    std::filesystem::remove(soundFile());
    // merge() skips names that the environment already has, so a test's own value wins over these
    // defaults. SDL's disk driver writes the mixed sound to the file that sound() reads.
    environment.merge(Process::Environment{{"DISPLAY", desktop_.name()},
                                           {"WAYLAND_DISPLAY", std::nullopt},
                                           {"SDL_VIDEODRIVER", std::nullopt},
                                           {"JAVA_TOOL_OPTIONS", std::nullopt},
                                           {"SDL_AUDIODRIVER", "disk"},
                                           {"SDL_DISKAUDIOFILE", soundFile()},
                                           {"XDG_DATA_HOME", folder_.path()},
                                           {"LP_NUM_THREADS", "2"},
                                           {"LC_ALL", "C.UTF-8"},
                                           {"LANGUAGE", std::nullopt}});
    options.insert(options.begin(), buildFolder() / "melodrift");
    app_.emplace(options, environment);
}

void LauncherTest::start(std::vector<std::string> options, Process::Environment environment) {
    spawn(std::move(options), std::move(environment));
    // An app that ends early cuts the wait short, and the second look at isRunning() tells that
    // from a picture. The exception ends the whole test, where a fatal assertion would leave just
    // this method.
    if (!eventually([this] { return !app_->isRunning() || showsPicture(); }, 60) || !app_->isRunning()) {
        throw std::runtime_error("the app showed nothing: " + log());
    }
    desktop_.xdotool({"windowfocus", std::to_string(desktop_.window())});

    constexpr double kNarrowestFixedHeight = 1.6;
    const Engine::Image shot = desktop_.screenshot();
    view_.setFrameSize({static_cast<float>(shot.width()), static_cast<float>(shot.height())});
    // 1366 x 768 has a ratio of 1.78, so FixedHeight applies and a point is 768 / 320 = 2.4
    // pixels. 1024 x 768 has 1.33 and gets ShowAll.
    view_.setDesignResolution({568, 320}, static_cast<double>(shot.width()) / shot.height() < kNarrowestFixedHeight
                                              ? Engine::ResolutionPolicy::ShowAll
                                              : Engine::ResolutionPolicy::FixedHeight);
}

// Compares the middle row with its first pixel, so a window of one plain colour counts as no
// picture.
bool LauncherTest::showsPicture() const {
    const Engine::Image shot = desktop_.screenshot();
    for (int x = 1; x < shot.width(); ++x) {
        if (shot.pixel(x, shot.height() / 2) != shot.pixel(0, shot.height() / 2)) {
            return true;
        }
    }
    return false;
}

void LauncherTest::movePointer(const std::vector<Vec2>& path) {
    const std::string window = std::to_string(desktop_.window());
    std::vector<std::string> commands;
    for (const Vec2 point : path) {
        const Vec2 pixel = view_.pixelAtPoint(point);
        commands.insert(commands.end(), {"mousemove", "--window", window, std::to_string(static_cast<int>(pixel.x)),
                                         std::to_string(static_cast<int>(pixel.y))});
    }
    desktop_.xdotool(commands);
}

void LauncherTest::press(Vec2 point) {
    movePointer({point});
    desktop_.xdotool({"mousedown", "1"});
}

void LauncherTest::release() {
    desktop_.xdotool({"mouseup", "1"});
}

void LauncherTest::click(Vec2 point) {
    movePointer({point});
    desktop_.xdotool({"click", "1"});
}

void LauncherTest::drag(Vec2 from, Vec2 to, int steps) {
    press(from);
    for (int step = 1; step <= steps; ++step) {
        // With 12 steps the first move covers a twelfth of the way, and the last ends on `to`.
        movePointer({from + (to - from) * static_cast<float>(step) / static_cast<float>(steps)});
    }
    release();
}

void LauncherTest::swipe(const std::vector<Vec2>& path) {
    // The path needs at least one point, since its first is where the button goes down.
    press(path.front());
    movePointer(path);
    release();
}

void LauncherTest::pressKey(const std::string& key) {
    desktop_.xdotool({"key", key});
}

Engine::Color4 LauncherTest::pixelAt(Vec2 point) const {
    const Engine::Image shot = desktop_.screenshot();
    const Vec2 pixel = view_.pixelAtPoint(point);
    const auto x = static_cast<int>(pixel.x);
    const auto y = static_cast<int>(pixel.y);
    return shot.contains(x, y) ? shot.pixel(x, y) : Engine::Color4();
}

void LauncherTest::saveScreenshot(const std::string& name) const {
    EXPECT_TRUE(desktop_.screenshot().save(screenshotPath(name)));
}

Recording LauncherTest::sound() const {
    return Recording::read(soundFile());
}
