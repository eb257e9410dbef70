/*
 * Checks that ids lead to the right texts, sounds and fonts for the language of the device. Some
 * tests write small tables over the shipped ones to pin the order of lookup and the handling of
 * damage; others walk through the shipped tables to find gaps. The device language has to be set
 * before the loader or the fonts are asked, and a loader already in use is told to load again. The
 * fonts depend on the operating system too, so their test ends with a device that is not Android.
 */
#include <array>
#include <map>

#include "core/platform/DeviceInfoBase.h"
#include "core/resources/Fonts.h"
#include "core/resources/ResourceLoader.h"
#include "core/resources/Resources.h"
#include "engine/io/Files.h"
#include "engine/text/Label.h"
#include "support/core/CoreTest.h"

namespace ZanuApp::Common {
namespace {

class Texts : public CoreTest {
protected:
    // Units in moreUnits go in as they are, for cases that a map of ids and targets cannot
    // express, such as a unit without an id.
    void writeTable(const std::string& path, const std::map<std::string, std::string>& targets,
                    const std::string& moreUnits = "") {
        std::string units = moreUnits;
        for (const auto& [id, target] : targets) {
            // Nothing is escaped here, so a target may contain entities such as &amp; to test
            // their decoding.
            units += "<trans-unit id='" + id + "'><source>source</source><target>" + target + "</target></trans-unit>";
        }
        writeAsset(path, "<xliff><file><body><group>" + units + "</group></body></file></xliff>");
    }

    static ResourceLoader& loader() { return *ResourceLoader::getInstance(); }
    static std::string text(const std::string& id) { return loader().getLocString(id); }
};

TEST_F(Texts, DeviceLanguageWinsOverEnglishAndSharedTableOverTheApps) {
    setDeviceLanguage("fr_CA.UTF-8");
    writeTable("language/en/resource_MeloDrift_en.xlf", {{"english", "only"}, {"app", "app"}, {"blank", "x"}});
    // The unit for "blank" has no target. It still wins over the English "x" and gives an empty
    // text, while the unit without an id must not break the table.
    writeTable("language/fr/resource_MeloDrift_fr.xlf", {{"app", " é &amp; è"}, {"both", "app"}},
               "<trans-unit id='blank'><source>x</source></trans-unit><trans-unit><target>no id</target></trans-unit>");
    writeTable("language/fr/resource_ui_fr.xlf", {{"both", "shared"}});

    // The space before é is kept, an unknown id comes back with a # in front, and an empty id
    // gives an empty text.
    for (const auto& [id, expected] : {std::pair{"app", " é & è"},
                                       {"both", "shared"},
                                       {"english", "only"},
                                       {"blank", ""},
                                       {"nope", "#nope"},
                                       {"", ""}}) {
        EXPECT_EQ(text(id), expected) << id;
    }
}

TEST_F(Texts, DamagedOrMissingTablesFallBackToEnglishAndThenToTheId) {
    setDeviceLanguage("de");
    // The German tables fail in different ways: XML cut short, no units, and an empty file.
    // Removing the English tables of the app leaves only the shared English ones, so
    // "message_cancel" is still found but "flyout_store_title" is not.
    writeAsset("language/de/resource_ui_de.xlf", "<xliff><file>");
    writeAsset("language/de/resource_MeloDrift_de.xlf", "<xliff><file/></xliff>");
    removeAsset("language/en/resource_MeloDrift_en.xlf");
    writeAsset("audioxlf/audio_ui_de.xlf", "");
    removeAsset("audioxlf/audio_MeloDrift_en.xlf");

    EXPECT_EQ(text("message_cancel"), "Cancel");
    EXPECT_EQ(text("flyout_store_title"), "#flyout_store_title");
    EXPECT_EQ(loader().getAudio("button_push"), "app/sfx/button_push.mp3");
    // A sound without an entry gets a fixed file name instead of its id, so callers still receive
    // a name.
    EXPECT_EQ(loader().getAudio("app_bg_music"), "noaudio.mp3");
}

TEST_F(Texts, SoundsComeFromTheLanguagesOwnTableWhereItHasOne) {
    setDeviceLanguage("pl");
    writeTable("audioxlf/audio_ui_pl.xlf", {{"button_push", "pl/tap"}});
    // The table holds the path without its ending; the loader adds ".mp3".
    EXPECT_EQ(loader().getAudio("button_push"), "pl/tap.mp3");
}

TEST_F(Texts, TagsAndIdentifiersResolveToTexts) {
    writeTable("language/en/resource_ui_en.xlf", {{"hello", "Hi {0}{1}"}, {"name", "Ada"}});

    // Each placeholder is filled once, so the second {0} stays. {2} has no argument and vanishes,
    // and {3} is left as it stands.
    EXPECT_EQ(ResourceLoader::format("{0}{0}{2}{3}", "a"), "a{0}{3}");
    // Empty parts between the commas are skipped. "hello" gives "Hi {0}{1}", "World" fills {0},
    // and {1} stays because no part is left for it.
    EXPECT_EQ(loader().resolveResFormat(",vxres:hello,,World"), "Hi World{1}");
    EXPECT_EQ(loader().resolveResFormat(","), "");
    // Arguments inside a tag may be ids themselves: "name" becomes Ada before it goes into "Hi
    // {0}{1}". Braces that form no complete tag, here a lone }, {x} and an unclosed tag, pass
    // through unchanged.
    EXPECT_EQ(loader().locStringContainingResTags("} {vxres:hello,vxres:name,!} {vxres:name} {x} {vxres:name"),
              "} Hi Ada! Ada {x} {vxres:name");
    EXPECT_EQ(Utilities::getLocalizedStringFromIdentifier("vx-resource-name"), "Ada");
    // The prefix counts only at the very start of the text.
    EXPECT_EQ(Utilities::getLocalizedStringFromIdentifier("a vx-resource-name"), "a vx-resource-name");
}

TEST_F(Texts, EveryLanguageOfTheDeviceHasItsShippedTables) {
    // By the number that the device reports. Dutch and Norwegian read English.
    const std::array locales{"en", "zh_CN", "fr",    "it", "de:en", "es", "nl", "ru", "ko",
                             "ja", "hu",    "pt_BR", "ar", "nb",    "pl", "tr", "fi"};
    // Runs parallel to the list above and has to keep its order and length, as one index reads
    // both. Country and encoding are dropped, "de:en" yields its first language, and "fi", which
    // has no tables, falls back to English.
    const std::array codes{"en", "zh", "fr", "it", "de", "es", "en", "ru", "ko",
                           "ja", "hu", "pt", "ar", "en", "pl", "tr", "en"};
    // Read before the loop changes the language, to serve as the mark of an untranslated text.
    const std::string english = text("flyout_parental_title");
    for (std::size_t number = 0; number < locales.size(); ++number) {
        SCOPED_TRACE(locales[number]);
        setDeviceLanguage(locales[number]);
        const std::string code = DeviceInfoBase().getLang();
        EXPECT_EQ(code, codes[number]);
        EXPECT_EQ(ResourceLoader::getLangNameFromType(static_cast<int>(number)), code);

        // The loader has already answered for another language, so the tables of the new one are
        // loaded explicitly.
        loader().load(code);
        // Works both ways: a translation equal to the English text means that its table was not
        // found, and English itself must match.
        EXPECT_EQ(text("flyout_parental_title") == english, code == "en");
        for (const char* id : {"flyout_store_title", "flyout_store_msg", "message_ok", "message_cancel", "word_parents",
                               "no_internet_label_text", "no_internet_sublabel1_text", "no_internet_sublabel2_text",
                               "no_internet_bottom_label_text"}) {
            // Rejects a leading #, the sign of a missing id, and an empty text as well.
            EXPECT_THAT(text(id), testing::ContainsRegex("^[^#]"));
        }
    }
}

TEST_F(Texts, EveryTranslationFitsItsBoxOnTheNarrowestScreen) {
    struct Box {
        const char* id;
        // A function and not a name, because the font depends on the language and must be asked
        // for after that is set.
        std::string (*font)();
        float fontSize;
        float width;
    };
    const std::array boxes{
        Box{"flyout_parental_title", Fonts::text, 18, 350},
        Box{"word_parents", Fonts::title, 14, 130},
        Box{"flyout_store_title", Fonts::textBold, 10, 450},
        Box{"flyout_store_msg", Fonts::text, 9, 450},
        Box{"no_internet_label_text", Fonts::textBold, 20, 250},
        Box{"no_internet_sublabel1_text", Fonts::text, 7, 250},
        Box{"no_internet_sublabel2_text", Fonts::text, 7, 250},
        Box{"no_internet_bottom_label_text", Fonts::text, 7, 220},
    };
    for (const char* code : {"en", "ar", "de", "es", "fr", "hu", "it", "ja", "ko", "pl", "pt", "ru", "tr", "zh"}) {
        setDeviceLanguage(code);
        loader().load(code);
        for (const Box& box : boxes) {
            const std::string font = box.font();
            // The ending tells a shipped font file from the name of a system font, and the two
            // need different ways of making a label.
            const auto* label = font.ends_with(".ttf")
                                    ? Engine::Label::createWithFontFile(text(box.id), font, box.fontSize)
                                    : Engine::Label::createWithSystemFont(text(box.id), font, box.fontSize);
            EXPECT_LE(label->contentSize().width, box.width) << code << " " << box.id;
        }
    }
}

TEST_F(Texts, EverySoundIdOfTheAppNamesAShippedFile) {
    for (const char* id :
         {"app_bg_music", "button_push",   "button_pressed", "button_release", "effect_sparkle", "effect_water_drop",
          "ploop",        "voice_a_aa",    "color_green",    "color_emerald",  "color_blue",     "color_cyan",
          "color_red",    "color_crimson", "color_magenta",  "color_pink",     "color_orange",   "color_yellow",
          "color_mauve",  "color_olive",   "color_steel",    "color_purple",   "color_black",    "color_brown"}) {
        const std::string file = loader().getAudio(id);
        // Checked first, as an id without an entry would otherwise pass whenever a file of that
        // name is shipped.
        EXPECT_NE(file, "noaudio.mp3") << id;
        EXPECT_TRUE(Engine::Files::exists("audio_mid/" + file)) << id;
    }
}

using FontRoles = CoreTest;

TEST_F(FontRoles, FollowTheLanguageAndTheOperatingSystem) {
    using Roles = std::array<std::string, 6>;
    // Sets the language first and then asks for the fonts in the order title, text, bold, script,
    // bold script and quiz text; the lists below follow it.
    const auto rolesIn = [](const char* language) {
        setDeviceLanguage(language);
        return Roles{Fonts::title(),      Fonts::text(),           Fonts::textBold(),
                     Fonts::textScript(), Fonts::textBoldScript(), Fonts::getQuizTextFont()};
    };
    const std::string sans = "Droid Sans";
    const std::string serif = "Droid Serif";
    EXPECT_EQ(rolesIn("en"), (Roles{"fonts/showg.ttf", sans, serif, sans, serif, sans}));
    // Dutch reads the English texts but does not get the English title font, so fonts go by the
    // device's own language.
    EXPECT_EQ(rolesIn("nl"), (Roles{"Droid Sans Mono", sans, serif, sans, serif, sans}));
    for (const auto& [language, font] :
         {std::pair{"ja", "Yu Gothic"}, {"ko", "Microsoft NeoGothic"}, {"zh", "DengXian"}}) {
        // One font serves all roles but the last: the quiz text stays with the sans font.
        EXPECT_EQ(rolesIn(language), (Roles{font, font, font, font, font, sans}));
    }

    DeviceInfoBase notAndroid;
    // Registered before rolesIn() asks for fonts, so that these come from files and not from the
    // system.
    Services::AppManager::get()->setDeviceInfoInstance(&notAndroid);
    const Roles files = rolesIn("fr");
    EXPECT_EQ(files, (Roles{"fonts/showg.ttf", "fonts/segoeui.ttf", "fonts/segoeuib.ttf", "fonts/segoesc_0.ttf",
                            "fonts/segoescb_0.ttf", "fonts/segoeui.ttf"}));
    // A path that names no shipped file would pass the comparison above, so each is looked up as
    // well.
    EXPECT_THAT(files, testing::Each(testing::Truly(Engine::Files::exists)));
}

}  // namespace
}  // namespace ZanuApp::Common
