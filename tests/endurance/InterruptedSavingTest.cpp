#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "coloring/SavedPictures.h"
#include "coloring/page/TintWellPageLayer.h"
#include "core/sound/AudioManager.h"
#include "endurance/EnduranceTest.h"
#include "engine/io/Files.h"

namespace {

namespace fs = std::filesystem;
namespace SavedPictures = ZanuApp::Common::SavedPictures;
using Engine::Image;
using ZanuApp::Common::AudioManager;

constexpr int kKilled = 128 + SIGKILL;
/// Tells the second process how many bytes it gets to write.
constexpr const char* kBytesToLive = "MELODRIFT_TEST_BYTES_TO_LIVE";

/// The process is killed in the middle of the write that would take a file past this size. No timer could hit that.
void dieAtFileSize(std::uintmax_t size) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);  // these are files too
    dup2(nowhere, STDERR_FILENO);
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    const rlimit limit{size, size};
    setrlimit(RLIMIT_FSIZE, &limit);
}

/// Makes permissions hold for this thread even if it is root's.
void giveUpOverridingPermissions() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
    ASSERT_EQ(syscall(SYS_capget, &header, rights.data()), 0);
    rights[0].permitted &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    rights[0].effective &= rights[0].permitted;
    ASSERT_EQ(syscall(SYS_capset, &header, rights.data()), 0);
}

void setWritable(const fs::path& folder, bool writable) {
    const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(folder, fs::perms::owner_write, change);
    for (const fs::path& entry : fs::recursive_directory_iterator(folder)) {
        fs::permissions(entry, fs::perms::owner_write, change);
    }
}

/// The first process saves the old picture and setting, a second one tries to save new ones, and the first looks at
/// what is left.
class Saving : public EnduranceTest {
protected:
    // From the picture's centre
    static constexpr Engine::Vec2 kForehead{0, 50};
    static constexpr Engine::Vec2 kSky{-90, 130};

    void SetUp() override { launchOnBlankPage(); }

    static std::uintmax_t bytesToLive() { return std::stoull(std::getenv(kBytesToLive)); }
    void runSecondProcessFor(std::uintmax_t bytes, int exitCode) {
        setenv(kBytesToLive, std::to_string(bytes).c_str(), 1);
        closeDatabase();
        runSecondProcess(exitCode);
        reopenDatabase();
    }

    Engine::Canvas& canvas() { return *find<ZanuApp::Page::TintWellPageLayer>()->canvas(); }
    void fill(Engine::Vec2 fromCentre) { tap(centreOf(canvas().sprite()) + fromCentre); }
    void save() { click(findBySelector("save")); }
    Image pictureOnOpening() {
        open(coloringAddress());
        return canvas().read();
    }
    Image saveOldPicture() {
        open(coloringAddress());
        fill(kForehead);
        save();
        return canvas().read();
    }
};

TEST_F(Saving, KillInThePictureLeavesTheOldOneWhole) {
    if (isSecondProcess()) {
        open(coloringAddress());
        fill(kSky);
        dieAtFileSize(bytesToLive());
        save();
        std::raise(SIGKILL);
    }
    const Image old = saveOldPicture();
    fill(kSky);
    const Image changed = canvas().read();
    ASSERT_FALSE(changed == old);
    const fs::path pictures = fs::path(SavedPictures::pathOf(kPicture)).parent_path();
    const std::string name = fs::path(SavedPictures::pathOf(kPicture)).filename();
    const auto filesIn = [](const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename());
        }
        return names;
    };
    // Drafts of a picture that is never saved again, as earlier versions and this one name them
    std::ofstream(pictures / "dog.png.Ab12Cd") << "half";
    std::ofstream(pictures / "dog.png.Ab12Cd.draft") << "half";

    for (const std::uintmax_t bytes : {std::uintmax_t{0}, fs::file_size(SavedPictures::pathOf(kPicture)) / 2}) {
        runSecondProcessFor(bytes, kKilled);
        EXPECT_TRUE(pictureOnOpening() == old) << "killed after " << bytes << " bytes";
        // Only the draft of the save that was killed, since the start cleared the others
        EXPECT_THAT(filesIn(pictures),
                    testing::UnorderedElementsAre(
                        name, testing::AllOf(testing::StartsWith(name + "."), testing::EndsWith(".draft"))));
    }
    runSecondProcessFor(RLIM_INFINITY, kKilled);
    EXPECT_TRUE(pictureOnOpening() == changed) << "killed just after saving";
    EXPECT_THAT(filesIn(pictures), testing::ElementsAre(name));
}

TEST_F(Saving, KillInASettingLeavesTheOldValueOrTheNewAndAllOthers) {
    // Long enough to take several of the database's pages, so that a kill can fall between them.
    const std::string old(10'000, 'o');
    const std::string changed(10'000, 'n');
    if (isSecondProcess()) {
        dieAtFileSize(fs::file_size(dataFolder() / "vxmelodrift.sqlite-wal") + bytesToLive());
        setSetting("name", changed);
        std::raise(SIGKILL);
    }
    AudioManager::getInstance()->toggleMusic(false);
    setSetting("name", old);

    constexpr std::uintmax_t kEnough = 1'000'000;
    for (const std::uintmax_t bytes : std::array<std::uintmax_t, 4>{10, 4200, 10'000, kEnough}) {
        runSecondProcessFor(bytes, kKilled);
        EXPECT_TRUE(setting("name") == (bytes == kEnough ? changed : old)) << "killed after " << bytes << " bytes";
        EXPECT_FALSE(AudioManager::getInstance()->isMusicEnabled());
    }
    EXPECT_EQ(timesLogged("damaged"), 0);
}

TEST_F(Saving, FolderThatCannotBeWrittenKeepsTheOldValuesAndThePagesWork) {
    AudioManager& audio = *AudioManager::getInstance();
    const Image old = saveOldPicture();
    audio.toggleMusic(false);

    closeDatabase();
    giveUpOverridingPermissions();
    setWritable(dataFolder(), false);
    EXPECT_FALSE(Engine::Files::setWritableDirectory(dataFolder())) << "a start would be refused";
    reopenDatabase();

    audio.toggleMusic(true);
    audio.toggleSound(false);
    EXPECT_FALSE(audio.isSoundEnabled()) << "a switch holds while the app runs";
    EXPECT_TRUE(pictureOnOpening() == old);
    fill(kSky);
    save();
    EXPECT_EQ(findByText("Image saved successfully"), nullptr);

    closeDatabase();
    setWritable(dataFolder(), true);
    reopenDatabase();
    EXPECT_FALSE(audio.isMusicEnabled());
    EXPECT_TRUE(audio.isSoundEnabled());
    EXPECT_TRUE(pictureOnOpening() == old);
}

}  // namespace
