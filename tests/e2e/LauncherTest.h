#pragma once

#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/Desktop.h"
#include "engine/scene/View.h"
#include "support/engine/Folders.h"
#include "support/engine/Recording.h"

/// Drives the real launcher on a desktop of its own, with real clicks and keys and the mixer's real output. Places are
/// in the app's window points. Time is real here, so wait for what you expect with `eventually`.
class LauncherTest : public testing::Test {
protected:
    ~LauncherTest() override;

    /// Runs the launcher, in place of an earlier one. Unless the options name another, the data folder is
    /// `dataFolder()`, which lasts from one start to the next.
    void spawn(std::vector<std::string> options = {}, Process::Environment environment = {});
    /// The same, and waits until the window shows a picture.
    void start(std::vector<std::string> options = {}, Process::Environment environment = {});
    bool showsPicture() const;

    void press(Engine::Vec2 point);
    void release();
    void click(Engine::Vec2 point);
    void drag(Engine::Vec2 from, Engine::Vec2 to, int steps = 12);
    /// Passes the points at once, whereas each step of a drag takes as long as the machine needs to start a program.
    void swipe(const std::vector<Engine::Vec2>& path);
    /// Takes X's names, such as "Escape".
    void pressKey(const std::string& key);

    Engine::Color4 pixelAt(Engine::Vec2 point) const;
    void saveScreenshot(const std::string& name) const;
    /// All sound since the last start.
    Recording sound() const;
    std::string log() const { return app_->output(); }
    bool hasLogged(const std::string& text) const { return log().find(text) != std::string::npos; }
    /// Waits for the end.
    std::optional<int> exitCode() { return app_->waitForExit(); }

    Process& app() { return *app_; }
    Desktop& desktop() { return desktop_; }
    std::filesystem::path dataFolder() const { return folder_.path() / "melodrift"; }

private:
    void movePointer(const std::vector<Engine::Vec2>& path);
    std::filesystem::path soundFile() const { return folder_.path() / "sound.raw"; }

    TemporaryFolder folder_;
    Desktop desktop_;
    Engine::View view_;
    std::optional<Process> app_;
};
