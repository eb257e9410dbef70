/*
 * Checks how the launcher starts, refuses to start and ends, by its exit code, its log and what it
 * leaves on disk. Runs that should end by themselves use spawn(), since start() throws when no
 * picture comes. exitCode() waits for the process, so a log read after it is complete.
 */
#include <algorithm>
#include <csignal>
#include <fstream>

#include "e2e/LauncherTest.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class Launcher : public LauncherTest {
protected:
    /// The app may have logged its start before, but the refusal is one line, and the last.
    void expectRefusal(const std::string& reason) {
        EXPECT_EQ(exitCode(), 1);
        // Without an "Error: " find() gives npos, which would make substr() throw. The smaller
        // value leaves an empty text instead, and the checks below fail with a clear message.
        const std::string said = log().substr(std::min(log().find("Error: "), log().size()));
        EXPECT_THAT(said, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1);
    }
};

TEST_F(Launcher, HelpNamesEveryOption) {
    spawn({"--help"});
    EXPECT_EQ(exitCode(), 0);
    EXPECT_THAT(log(), testing::AllOf(HasSubstr("--size"), HasSubstr("--data-dir"), HasSubstr("--open")));
}

TEST_F(Launcher, RefusesBadOptions) {
    // Unknown names, missing or empty values, and sizes that are malformed, zero or too large for
    // an int. Each refusal must name the option, which is the first word of its case.
    const std::vector<std::vector<std::string>> cases{{"--loud"},
                                                      {"--size"},
                                                      {"--size", "800"},
                                                      {"--size", "0x600"},
                                                      {"--size", "800x600x2"},
                                                      {"--size", "99999999999x600"},
                                                      {"--data-dir", ""},
                                                      {"--open"}};
    for (const auto& options : cases) {
        SCOPED_TRACE(testing::PrintToString(options));
        spawn(options);
        expectRefusal(options.front());
    }
}

TEST_F(Launcher, RefusesAFolderThatCannotKeepTheSettingsAndLeavesNoTrace) {
    namespace fs = std::filesystem;
    // A file now stands where the data folder would be, so no folder can be made below it.
    std::ofstream(dataFolder()) << "a file";
    // Both long paths start here, so a single check at the end shows that the launcher removed the
    // parents it made on the way. Linux allows 255 bytes in a name: 200 fits, 300 does not.
    const fs::path made = dataFolder().parent_path() / "made";
    // Too long a path for the database, though the folder can be made
    const fs::path tooLong = made / std::string(200, 'a') / std::string(200, 'b') / std::string(100, 'c');
    // Its parents can be made, but not the folder
    const fs::path tooLongAName = made / "x" / "y" / std::string(300, 'z');
    // The database is a link to a folder outside
    const fs::path linked = dataFolder().parent_path() / "linked";
    const fs::path outside = dataFolder().parent_path() / "outside";
    fs::create_directories(linked);
    fs::create_directories(outside);
    // The link's target does not exist. A launcher that followed the link would create it, and
    // `outside` would no longer be empty.
    fs::create_symlink(outside / "vxmelodrift.sqlite", linked / "vxmelodrift.sqlite");
    for (const fs::path& folder : {dataFolder() / "below", tooLong, tooLongAName, linked, fs::path("/proc")}) {
        SCOPED_TRACE(folder);
        spawn({"--data-dir", folder});
        expectRefusal(folder);
    }
    EXPECT_FALSE(fs::exists(made));
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_TRUE(fs::is_symlink(linked / "vxmelodrift.sqlite"));
}

TEST_F(Launcher, RefusesToRunWithoutADisplay) {
    // The empty value stays in place, since spawn() adds its own display just where the name is
    // absent.
    spawn({}, {{"DISPLAY", std::nullopt}});
    expectRefusal("no display");
}

TEST_F(Launcher, ShowsTheAppAndQuitsOnEscape) {
    start({}, {{"JAVA_TOOL_OPTIONS", "-Xcheck:jni"}});
    EXPECT_EQ(desktop().screenshot().width(), 1366);
    EXPECT_TRUE(std::filesystem::is_directory(dataFolder()));
    saveScreenshot("launcher");

    // Each try presses Escape again and gives the app half a second to end. The comma drops the
    // result of the key press and keeps that of the wait.
    EXPECT_TRUE(eventually([this] { return pressKey("Escape"), app().waitForExit(0.5F).has_value(); }));
    EXPECT_EQ(exitCode(), 0);
    EXPECT_THAT(log(), Not(testing::ContainsRegex("WARNING in native|WARNING: JNI")));
}

TEST_F(Launcher, StartsWithoutTheNetworkAndVideoLibrariesOrASecondGraphicsDriver) {
    start();
    std::string mapped;
    // The map holds no null character, so this reads the whole file rather than a line. It lists
    // the libraries loaded into the running process.
    std::getline(std::ifstream("/proc/" + std::to_string(app().id()) + "/maps"), mapped, '\0');
    // An empty text would pass the check below, so this first proves that the map was read.
    ASSERT_THAT(mapped, HasSubstr("libmelodrift.so"));
    // The underscore matches a vendor's driver, such as libEGL_mesa, but not libEGL.so itself.
    EXPECT_THAT(mapped, Not(testing::ContainsRegex("libcurl|libavcodec|libEGL_")));
}

TEST_F(Launcher, TakesItsOptionsInAnyLocaleAndQuitsWhenClosed) {
    // The name has letters outside ASCII and a space, while the locale is plain C, so the path
    // must come through without the locale's help.
    const auto folder = dataFolder() / "Zoë's 🎹";
    start({"--size", "1024x768", "--data-dir", folder}, {{"LC_ALL", "C"}, {"SDL_AUDIODRIVER", "none"}});
    EXPECT_EQ(desktop().screenshot().width(), 1024);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    desktop().closeWindow();
    EXPECT_EQ(exitCode(), 0);
}

TEST_F(Launcher, RepaintsOnComingBackAndQuitsOnSigtermInTheBackground) {
    start();
    const std::string window = std::to_string(desktop().window());
    // --sync waits until the window is really gone. X need not keep the contents of an unmapped
    // window, so the picture afterwards has to be drawn anew.
    desktop().xdotool({"windowunmap", "--sync", window});
    desktop().xdotool({"windowmap", "--sync", window});
    EXPECT_TRUE(eventually([this] { return showsPicture(); }));

    desktop().xdotool({"windowunmap", "--sync", window});
    app().signal(SIGTERM);
    EXPECT_EQ(exitCode(), 0);
}

TEST_F(Launcher, QuitsCleanlyOnSigtermWhileStarting) {
    spawn();
    const auto program = std::filesystem::path("/proc") / std::to_string(app().id()) / "exe";
    // The process is first another program and then becomes java under the same id. Waiting for
    // that sends the signal to the starting Java VM and not to what ran before it.
    ASSERT_TRUE(eventually([&] { return std::filesystem::read_symlink(program).filename() == "java"; }));
    app().signal(SIGTERM);
    EXPECT_EQ(exitCode(), 0);
}

}  // namespace
