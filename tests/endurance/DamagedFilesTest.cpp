/*
 * Spoils one file at a time, be it an asset, the database, a saved picture or a cached download,
 * and checks that the app still works. spoil() does the damage, and the methods of Visits then
 * walk through the pages that read the file. Assets are spoiled before launch(), so the app meets
 * them damaged from the start. The database tests need a second process, because the first one
 * already holds the good data in memory.
 */
#include <array>
#include <filesystem>
#include <fstream>
#include <regex>

#include <sqlite3.h>

#include "coloring/SavedPictures.h"
#include "coloring/page/TintWellPageLayer.h"
#include "coloring/panorama/PanoramaPageLayer.h"
#include "core/data/CSJsonDictionary.h"
#include "core/data/DataController.h"
#include "core/storage/DataStoreManager.h"
#include "endurance/EnduranceTest.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "pages/parents/ParentPageLayer.h"
#include "pages/piano/PianoKeySprite.h"
#include "support/engine/Folders.h"
#include "ui/buttons/ToggleButton.h"

namespace {

namespace fs = std::filesystem;
namespace Files = Engine::Files;
namespace SavedPictures = ZanuApp::Common::SavedPictures;
using testing::Contains;
using testing::EndsWith;

enum class Damage { Missing, Empty, CutShort, WrongTypes, Huge };
constexpr std::array kDamages{Damage::Missing, Damage::Empty, Damage::CutShort, Damage::WrongTypes, Damage::Huge};

std::string nameOf(Damage damage) {
    // The names stand in the order of the enum, whose value is the index. at() throws for a value
    // that has no name here.
    return std::array{"Missing", "Empty", "CutShort", "WrongTypes", "Huge"}.at(static_cast<std::size_t>(damage));
}

/// Numbers and flags become texts, and two texts in three something else. The rest lead the reader on to them.
std::string withWrongJsonTypes(const std::string& json) {
    // Matches the end of a member's name, the colon and a plain value: a text, number or word.
    // Objects and arrays do not match, so their inner members are visited in turn.
    static const std::regex kMember(R"(":\s*("[^"]*"|[-.\w]+))");
    constexpr std::array kInPlaceOfText{"-7", "", "[null, {}]"};
    std::string result;
    std::size_t texts = 0;
    // The start of what is not yet copied. Each round copies up to the value, writes the
    // replacement and moves on past the value.
    auto copied = json.begin();
    for (std::sregex_iterator member(json.begin(), json.end(), kMember), end; member != end; ++member) {
        const auto& value = (*member)[1];
        // {"a": "x", "b": "y", "c": "z", "n": 3} becomes {"a": -7, "b": "y", "c": [null, {}], "n":
        // "many"}. An empty replacement stands for keeping the text, and the result still parses
        // as JSON.
        const std::string other = *value.first == '"' ? kInPlaceOfText[texts++ % kInPlaceOfText.size()] : "\"many\"";
        result.append(copied, value.first).append(other.empty() ? value.str() : other);
        copied = value.second;
    }
    return result.append(copied, json.end());
}

std::string withWrongTypes(const fs::path& file, const std::string& content) {
    if (file.extension() == ".json") {
        return withWrongJsonTypes(content);
    }
    if (file.extension() == ".xlf") {  // an element in place of each text
        // <source>Play</source> becomes <source><other/></source>. Blanks between elements stay,
        // since a match must start with a visible character.
        return std::regex_replace(content, std::regex(R"(>[^<>\s][^<>]*</)"), "><other/></");
    }
    // Other kinds get a whole file of a foreign format, a sound for an image and an image for the
    // rest, so the file is intact but not what its reader expects.
    const char* const otherKind = file.extension() == ".png" ? "audio_mid/app/piano/do.mp3" : "ipad/app/ui/logo.png";
    return Files::read(buildFolder() / "assets" / otherKind).value();
}

/// Replaces the file rather than write into it, since an asset is a link to the build's own.
void spoil(const fs::path& file, const std::string& content, Damage damage) {
    fs::remove(file);
    if (damage == Damage::Huge) {
        // A sparse file has a great length but takes up little of the disk.
        writeSparseFile(file);
    } else if (damage != Damage::Missing) {
        // CutShort keeps the first half, so 1000 bytes become 500. Empty keeps none, but the file
        // exists, unlike with Missing.
        std::ofstream(file, std::ios::binary)
            << (damage == Damage::WrongTypes ? withWrongTypes(file, content)
                                             : content.substr(0, damage == Damage::Empty ? 0 : content.size() / 2));
    }
}

void spoil(const fs::path& file, Damage damage) {
    // The content is read before the other overload removes the file, so the file must exist even
    // for Missing.
    spoil(file, Files::read(file).value(), damage);
}

}  // namespace

/// Each visit uses a page as far as it goes, has it drawn, and leaves it.
class Visits : public EnduranceTest {
public:
    // The visits are public because the table of assets outside the class points to them. This one
    // goes through the gate and flips a switch, which proves that settings can still be written.
    void visitParents() {
        playPiano();
        click(findByImage("app/buttons/button_settings.png"));
        screen();
        passGate();
        ASSERT_NE(find<ZanuApp::Common::ParentPageLayer>(), nullptr);
        const std::string before = setting("sound_enabled");
        click(find<ZanuApp::Controls::ToggleButton>());
        EXPECT_NE(setting("sound_enabled"), before);
        leaveForPiano();
    }

    void visitPanorama() {
        open(panoramaAddress());
        ASSERT_NE(find<ZanuApp::Page::PanoramaPageLayer>(), nullptr);
        ASSERT_NO_FATAL_FAILURE(finishLoads());
        drag({500, 160}, {300, 160});
        stepSeconds(1);
        tap({280, 200});
        stepSeconds(1);
        // Whether the tap opens a page depends on what the damage left to tap. Going back just
        // when the address has changed makes leaveForPiano() start from the panorama either way.
        if (currentAddress() != panoramaAddress()) {
            pressBack();
        }
        leaveForPiano();
    }

    void visitColoring() {
        open(coloringAddress());
        const auto* const page = find<ZanuApp::Page::TintWellPageLayer>();
        ASSERT_NE(page, nullptr);
        ASSERT_NO_FATAL_FAILURE(colorAndSave(*page));
        // The file on disk must hold the same pixels as the canvas. A file that does not load
        // compares as unequal.
        EXPECT_TRUE(Engine::Image::load(SavedPictures::pathOf(kPicture)) == page->canvas()->read());
        leaveForPiano();
    }

    /// The same, on a page whose saved picture cannot be read: that file stays as it is.
    void visitColoringAndKeepTheSavedPicture() {
        const fs::path file = SavedPictures::pathOf(kPicture);
        // The file must exist here, or last_write_time() throws. An unchanged time at the end
        // shows that the save did not touch it.
        const auto written = fs::last_write_time(file);
        open(coloringAddress());
        const auto* const page = find<ZanuApp::Page::TintWellPageLayer>();
        ASSERT_NE(page, nullptr);
        ASSERT_NO_FATAL_FAILURE(colorAndSave(*page));
        EXPECT_NE(findByText("This picture cannot be saved"), nullptr);
        EXPECT_EQ(fs::last_write_time(file), written);
        EXPECT_EQ(timesLogged("Kept the saved picture " + file.string()), 1);
        leaveForPiano();
    }

private:
    void colorAndSave(const ZanuApp::Page::TintWellPageLayer& page) {
        ASSERT_NE(page.canvas(), nullptr);
        const Engine::Vec2 centre = centreOf(page.canvas()->sprite());
        tap(centre);
        click(findBySelector("brush"));
        // Taken after the tap has had its effect, so a difference can come from the brush alone.
        const Engine::Image before = page.canvas()->read();
        drag(centre, centre + Engine::Vec2{-150, 100}, 2);
        EXPECT_FALSE(page.canvas()->read() == before) << "the brush does not paint";
        click(findBySelector("save"));
    }

    void playPiano() {
        // Forgets earlier notes, so that the check below can be met by this tap alone.
        forgetEffects();
        tap(findAll<ZanuApp::Controls::PianoKeySprite>().at(2));
        EXPECT_THAT(effectsPlayed(), Contains(EndsWith("piano/me.mp3")));
    }

    // A single step back must lead home without quitting the app, and the piano must then play.
    // Each visit ends with this.
    void leaveForPiano() {
        screen();
        pressBack();
        ASSERT_FALSE(hasQuit());
        ASSERT_EQ(currentAddress(), homeAddress());
        playPiano();
    }
};

namespace {

// A file to damage, with the visit that leads to its reader. The name becomes part of the test's
// name, so it must be unique and made of letters and digits.
struct Asset {
    const char* name;
    const char* path;
    void (Visits::*visit)();
};

/// Every data file that the pages read in English, and one file of each other kind.
constexpr std::array kAssets{
    Asset{"Configuration", "config/MeloDrift.xlf", &Visits::visitColoring},
    Asset{"AdList", "ads/MeloDriftAdsInfo.xlf", &Visits::visitParents},
    Asset{"AppSounds", "audioxlf/audio_MeloDrift_en.xlf", &Visits::visitParents},
    Asset{"CommonSounds", "audioxlf/audio_ui_en.xlf", &Visits::visitParents},
    Asset{"AppTexts", "language/en/resource_MeloDrift_en.xlf", &Visits::visitPanorama},
    Asset{"CommonTexts", "language/en/resource_ui_en.xlf", &Visits::visitParents},
    Asset{"Panorama", "json/MeloDrift/pages/SnuggleBeastCatagoryPano.json", &Visits::visitPanorama},
    Asset{"TitleCluster", "json/MeloDrift/clusters/AnimalsTitle.json", &Visits::visitPanorama},
    Asset{"FarmCluster", "json/MeloDrift/clusters/FarmAnimals.json", &Visits::visitPanorama},
    Asset{"WildCluster", "json/MeloDrift/clusters/WildAnimals.json", &Visits::visitPanorama},
    Asset{"Pens", "json/MeloDrift/pages/ColorScrollViewColorList.json", &Visits::visitColoring},
    Asset{"KeyImage", "ipad/app/ui/notes/do_normal.png", &Visits::visitParents},
    Asset{"Thumbnail", "ipad/app/pictures/cat_thumb.png", &Visits::visitPanorama},
    Asset{"Mask", "ipad/app/pictures/cat_back.png", &Visits::visitColoring},
    Asset{"Font", "fonts/system/Droid Serif.ttf", &Visits::visitParents},
    Asset{"Note", "audio_mid/app/piano/me.mp3", &Visits::visitParents},
    Asset{"Music", "audio_mid/app/sfx/background_1.mp3", &Visits::visitParents},
};

class DamagedAsset : public Visits, public testing::WithParamInterface<std::tuple<Asset, Damage>> {};

// Pairs each of the 17 assets with each of the 5 kinds of damage, which gives 85 tests with names
// such as FontCutShort.
INSTANTIATE_TEST_SUITE_P(Each, DamagedAsset, testing::Combine(testing::ValuesIn(kAssets), testing::ValuesIn(kDamages)),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + nameOf(std::get<1>(info.param));
                         });

TEST_P(DamagedAsset, LeavesTheAppUsable) {
    const auto& [asset, damage] = GetParam();
    // Read through the asset's usual path before spoil() replaces the file at the path to write.
    const std::string content = Files::read(asset.path).value();
    spoil(assetPathToWrite(asset.path), content, damage);
    launch();
    (this->*asset.visit)();
}

class DamagedData : public Visits, public testing::WithParamInterface<Damage> {};

INSTANTIATE_TEST_SUITE_P(Each, DamagedData, testing::ValuesIn(kDamages),
                         [](const auto& info) { return nameOf(info.param); });

// Changes the database through a connection of its own, and closes it so that the next process
// finds the file free.
void runSql(const fs::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

/// The first process leaves a database behind and spoils it. The second starts on that, and must be able to save again.
class DamagedDatabase : public Visits {
protected:
    // Both processes run the same test body, and isSecondProcess() parts them after launch(). The
    // first closes its database before the damage, so that its open connection does not get in the
    // way, and reopens it once the second is done. Reading "afterwards" then shows what reached
    // the disk, not what was in memory.
    void expectToRecoverFrom(const std::function<void(const fs::path& database)>& spoilDatabase) {
        launch();
        if (isSecondProcess()) {
            visitPanorama();
            visitParents();
            setSetting("afterwards", "kept");
            return;
        }
        visitPanorama();
        setSetting("sound_enabled", "true");
        closeDatabase();
        spoilDatabase(dataFolder() / "vxmelodrift.sqlite");
        runSecondProcess();
        reopenDatabase();
        EXPECT_EQ(setting("afterwards"), "kept");
    }
};

TEST_F(DamagedDatabase, Missing) {
    expectToRecoverFrom([](const fs::path& file) { spoil(file, Damage::Missing); });
}

TEST_F(DamagedDatabase, Empty) {
    expectToRecoverFrom([](const fs::path& file) { spoil(file, Damage::Empty); });
}

TEST_F(DamagedDatabase, CutShort) {
    expectToRecoverFrom([](const fs::path& file) { spoil(file, Damage::CutShort); });
}

TEST_F(DamagedDatabase, WithOtherColumns) {
    // The table is still there, but a query that asks for its `value` column fails.
    expectToRecoverFrom([](const fs::path& file) { runSql(file, "ALTER TABLE items RENAME value TO other"); });
}

TEST_F(DamagedDatabase, WithNumbersForTexts) {
    expectToRecoverFrom([](const fs::path& file) { runSql(file, "UPDATE items SET value = 7.5"); });
}

TEST_F(DamagedDatabase, WithWrongTypesInItsJson) {
    // Each member gets a value of another type, and its own moves to a name that nobody asks for.
    expectToRecoverFrom([](const fs::path& file) {
        // {"a": "x"} becomes {"a": [7], "was": "x"}, which is still valid JSON. Just texts that
        // follow a colon and one space are changed.
        runSql(file, R"(UPDATE items SET value = replace(value, '": "', '": [7], "was": "'))");
    });
}

TEST_P(DamagedData, SavedPictureIsKeptUnlessItIsGone) {
    launch();
    // A good picture has to be on disk first, since spoil() reads the file that it damages.
    ASSERT_TRUE(SavedPictures::save(kPicture, Engine::Image::load(kPicture).value()));
    spoil(SavedPictures::pathOf(kPicture), GetParam());
    visitPanorama();
    // With no file left there is nothing to lose, so saving must work again. In the other cases
    // the file may still be of use to someone, and the app must refuse to write over it.
    if (GetParam() == Damage::Missing) {
        visitColoring();
    } else {
        visitColoringAndKeepTheSavedPicture();
    }
}

TEST_P(DamagedData, CacheFileGivesWayToTheShippedOne) {
    using namespace ZanuApp::Services;
    const Query query{.localPath = "json/greeting.json", .serverPath = "http://127.0.0.1/greeting.json"};
    writeAsset(query.localPath, R"({"text": "shipped"})");
    ASSERT_TRUE(AppManager::get()->getDataStoreManager()->getFileCache()->setKey(query.serverPath,
                                                                                 R"({"text": "downloaded"})"));
    // Takes the first entry of the cache folder, so the text stored just above has to be the one
    // file in it.
    spoil(*fs::directory_iterator(ZanuApp::Storage::DataStore::getCacheFolder()), GetParam());
    launch();

    // The reader returns null when the text is missing, which marks that copy as unusable. The
    // plus sign turns the lambda into a plain function pointer.
    const auto greeting = DataController::getInstance()->Request(
        query, +[](const CSJsonDictionary& json) {
            const std::string text = json.getItemStringValue("text");
            return text.empty() ? nullptr : std::make_shared<std::string>(text);
        });
    // Getting "shipped" shows that the damaged copy was passed over and the asset read in its
    // place.
    EXPECT_THAT(greeting, testing::Pointee(std::string("shipped")));
}

}  // namespace
