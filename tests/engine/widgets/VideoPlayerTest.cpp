/*
 * Plays short clips and compares pixels at chosen times with the colours the clip should show. The
 * tests make their own clip with the ffmpeg command, which must therefore be installed, or use the
 * splash video. Time moves only through the stepping calls, so a frame can be checked just before
 * and just after it changes. Files that cannot be played must leave the player stopped and log one
 * line.
 */
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/widgets/VideoPlayer.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

constexpr const char* kSplash = "app/splash/splash.mp4";

// Allows a total difference below 20 over the three channels, since lossy compression and the
// yuv420p format shift colours a little.
MATCHER_P(IsCloseTo, color, "") {
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 20;
}

class Video : public EngineTest {
protected:
    Video() : EngineTest({400, 200}) {}

    VideoPlayer* play(const std::string& file, Size size = {400, 200}) {
        VideoPlayer* player = show(VideoPlayer::create());
        player->setContentSize(size);
        player->setPosition({200, 100});
        player->setFileName(file);
        player->play();
        return player;
    }

    /// One second of 50 x 50 pixels: red, then blue from half way, with a green strip along the top.
    std::string makeClip() {
        // Ten frames per second, blue from frame 5 on, that is from 0.5 s. The strip is drawn last
        // to stay above the blue, and the comma in gte() is escaped because a plain one would
        // start the next filter.
        const std::string command =
            "ffmpeg -v error -f lavfi -i 'color=red:50x50:r=10:d=1,drawbox=c=blue:t=fill:enable=gte(n\\,5),"
            "drawbox=h=10:c=lime:t=fill' -pix_fmt yuv420p " +
            assetPathToWrite("clip.mp4").string();
        EXPECT_EQ(std::system(command.c_str()), 0);
        return "clip.mp4";
    }

    // Looks for the library among the files mapped into this process, so it means something only
    // if nothing loaded the decoder earlier.
    static bool isDecoderLoaded() {
        std::ifstream maps("/proc/self/maps");
        return std::string(std::istreambuf_iterator<char>(maps), {}).find("libavcodec") != std::string::npos;
    }
};

TEST_F(Video, ShowsEachFrameUprightAtItsTimeAndRestsOnTheLast) {
    const VideoPlayer* player = play(makeClip(), {200, 200});
    // The clip is enlarged four times, so its strip covers the top 40 points; an upside-down
    // picture would have it at the bottom.
    EXPECT_THAT(pixelAt({200, 190}), IsCloseTo(Color3{0, 255, 0}));
    // 0.45 s falls in frame 4, the last red one, and 0.55 s in frame 5, the first blue one.
    stepSeconds(0.45F);
    EXPECT_THAT(pixelAt({200, 100}), IsCloseTo(Color3{255, 0, 0}));
    stepSeconds(0.1F);
    EXPECT_THAT(pixelAt({200, 100}), IsCloseTo(Color3{0, 0, 255}));
    stepSeconds(0.3F);
    EXPECT_TRUE(player->isPlaying());
    stepSeconds(1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_THAT(pixelAt({200, 100}), IsCloseTo(Color3{0, 0, 255}));
}

TEST_F(Video, CoversAWideBoxByCuttingTopAndBottom) {
    play(makeClip());
    // To fill a width of 400 the square clip grows to 400 x 400, and 100 points go at the top and
    // the bottom. The strip, now 80 high, is lost entirely, so even the top corner is red.
    EXPECT_THAT(pixelAt({2, 198}), IsCloseTo(Color3{255, 0, 0}));
    EXPECT_THAT(pixelAt({398, 2}), IsCloseTo(Color3{255, 0, 0}));
}

TEST_F(Video, LoadsItsDecoderOnlyToPlayAndMayGoMidway) {
    stepFrames();
    EXPECT_FALSE(isDecoderLoaded());
    VideoPlayer* player = play(kSplash);
    EXPECT_TRUE(isDecoderLoaded());
    const Image first = screen();
    stepSeconds(1);
    EXPECT_FALSE(screen() == first);
    saveScreenshot("video");
    // Taken away while still playing; the following frames must run without the player.
    player->removeFromParent();
    stepFrames(2);
}

TEST_F(Video, AFileThatCannotBePlayedGivesOneLogLine) {
    writeAsset("text.mp4", "no video");
    // The first 600 bytes of a real clip: the start of a video file without the rest.
    writeAsset("cut.mp4", Files::read(kSplash).value_or("").substr(0, 600));
    // One frame with more pixels than a picture may have
    const std::string command =
        "ffmpeg -v error -f lavfi -i color=red:4098x4096 -frames:v 1 -pix_fmt rgb24 -c:v png "
        "-compression_level 1 -pred none " +
        assetPathToWrite("crowded.mkv").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const char* file : {"missing.mp4", "text.mp4", "cut.mp4", "crowded.mkv"}) {
        EXPECT_FALSE(play(file)->isPlaying()) << file;
        // Later frames must not try again and log a second line.
        stepFrames(2);
        EXPECT_EQ(timesLogged(file), 1) << file;
    }
    EXPECT_EQ(timesLogged("crowded.mkv: its frames are too large"), 1);
}

}  // namespace
}  // namespace Engine
