/*
 * Pins down the utility helpers for text, colours, screen shape, numbers, addresses and files,
 * largely through tables of an input and its expected result. No test needs a fixture or the
 * result of another. A few touch state of the whole process: the screen test resizes the view, the
 * number test seeds std::rand, and the file test lowers the file size limit and puts it back
 * before checking anything.
 */
#include <array>
#include <climits>
#include <csignal>
#include <filesystem>
#include <set>

#include <sys/resource.h>

#include "core/util/Colors.h"
#include "core/util/Console.h"
#include "core/util/FileUtils.h"
#include "core/util/Numbers.h"
#include "core/util/Screen.h"
#include "core/util/Text.h"
#include "core/util/Url.h"
#include "engine/io/Files.h"
#include "engine/scene/View.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Folders.h"

namespace ZanuApp::Common::Utilities {
namespace {

using Engine::Color4;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

TEST(Text, FormatFillsTheFirstOfEachPlaceholderInTurn) {
    EXPECT_EQ(format("{6}{5}{4}{3}{2}{1}{0}{7}", "a", "b", "c", "d", "e", "f", "g"), "gfedcba{7}");
    EXPECT_EQ(format("{0}{0}", "a"), "a{0}");
    // Here {1} has no argument and comes out empty, whereas {7} in the first case lies beyond the
    // placeholders that are looked for and stays as written.
    EXPECT_EQ(format("{1}-{0}", "x"), "-x");
    // Arguments go in one after the other, and text already put in is searched again: {0} becomes
    // "{1}", and "y" then fills that one, as it is now the first.
    EXPECT_EQ(format("{0} {1}", "{1}", "y"), "y {1}");
}

TEST(Text, ReplacingNeverSearchesWhatItPutIn) {
    // The search goes on behind the inserted text. Starting over would find the "a" of "ba" again
    // and never end.
    EXPECT_EQ(strReplace("aa", "a", "ba"), "baba");
    EXPECT_EQ(strReplace("aa", "", "b"), "aa");
    EXPECT_EQ(getFileNameWithoutExtension("a.png.png", "png"), "a");
    EXPECT_EQ(getCanonicalName("animal", "animal_cat"), "cat");
}

TEST(Text, FileNameLosesItsFoldersAndLastExtension) {
    EXPECT_EQ(getAbsFileName("dir/sub\\name.tar.png"), "name.tar");
    // The folders have to go before the extension is looked for. In the other order the dot of
    // "v1.0" would be taken for it and leave "v1".
    EXPECT_EQ(getAbsFileName("v1.0/name"), "name");
    EXPECT_EQ(getAbsFileName(""), "");
}

TEST(Text, CaseAndTrimmingLeaveUtf8Alone) {
    std::string text = " \t\vGrüße i\r\n";
    // Both functions change the text in place, and trim() hands it on. Only ASCII letters change
    // case, since altering single bytes of ü or ß would break the UTF-8.
    toupper(trim(text));
    EXPECT_EQ(text, "GRüßE I");
    tolower(text);
    EXPECT_EQ(text, "grüße i");

    std::string blanks = " \f ";
    EXPECT_EQ(trim(blanks), "");
    // A blank turns into an empty text, so only the "a" is left.
    EXPECT_EQ(charTostring(' ') + charTostring('a'), "a");
}

TEST(Text, NumbersGoToTextAndBack) {
    // Six significant digits are kept: 100000 just fits and is written out, 1e7 needs an exponent,
    // and -1.2345678e38 is rounded.
    for (const auto& [value, text] :
         {std::pair{0.5F, "0.5"}, {1e7F, "1e+07"}, {100000.0F, "100000"}, {-1.2345678e38F, "-1.23457e+38"}}) {
        EXPECT_EQ(ftos(value), text);
    }
    // Leading blanks are skipped and reading stops at the first character that is no digit. No
    // digits give 0, and a number too large ends at INT_MAX.
    for (const auto& [text, value] :
         {std::pair{"3 skips", 3}, {" -7", -7}, {"x1", 0}, {"", 0}, {"99999999999999999999", INT_MAX}}) {
        EXPECT_EQ(leadingInt(text), value) << text;
    }
}

TEST(Text, HashTakesBytesAsSignedAndWraps) {
    // Each step multiplies by 31 and adds the next byte: 97 * 31 + 98 = 3105.
    EXPECT_EQ(hash("ab"), 3105);
    // 0xE9 is 233, and as a signed byte 233 - 256 = -23.
    EXPECT_EQ(hash("\xE9"), -23);
    // The sum wraps at 32 bits and lands on INT_MIN here, which has no positive counterpart in an
    // int. A caller cannot rely on abs() to get an index.
    EXPECT_EQ(hash("polygenelubricants"), INT_MIN);
}

TEST(Text, ListsSplitAndJoin) {
    // This split drops empty pieces. The comma split below keeps them, blanks included, except for
    // the one after a final comma.
    EXPECT_THAT(convertStringToListString(";x;,y,z,", ";,"), ElementsAre("x", "y", "z"));
    EXPECT_THAT(commaSeparatedStringToVector(",a,, b,"), ElementsAre("", "a", "", " b"));
    EXPECT_THAT(commaSeparatedStringToVector(""), IsEmpty());
    EXPECT_EQ(convertStringListToString(std::list<std::string>{"", "b", "c"}, ", "), ", b, c");
    EXPECT_EQ(getVectorIndexOfItem({4, 5, 5}, 5), 1);
    EXPECT_EQ(getVectorIndexOfStringItem({"a"}, "b"), -1);
}

TEST(Text, QueriesAreReadAndEncoded) {
    // The first of two equal names wins and a bare name becomes its own value. Url::getParam()
    // differs on both: there the last one wins and a bare name gives nothing.
    EXPECT_THAT(getArgMap("page?id=3&x=&id=4&flag"), ElementsAre(Pair("flag", "flag"), Pair("id", "3"), Pair("x", "")));
    EXPECT_THAT(getArgMap("a=b=c"), ElementsAre(Pair("a", "b=c")));
    EXPECT_EQ(urlencode("a b/ü\nZ9-._~"), "a%20b%2F%C3%BC%0AZ9-._~");
}

TEST(Text, DurationShowsHoursWheneverItShowsDays) {
    constexpr int kDay = 86400;
    // Negative times show as zero. 86400 + 61 seconds are one day, no hours, one minute and one
    // second, and the empty hours must stay, or "01:01:01" would read as an hour. Days may outgrow
    // two digits.
    for (const auto& [seconds, text] : {std::pair{-5, "00:00"},
                                        {59, "00:59"},
                                        {3725, "01:02:05"},
                                        {kDay + 3661, "01:01:01:01"},
                                        {kDay + 61, "01:00:01:01"},
                                        {400 * kDay, "400:00:00:00"}}) {
        EXPECT_EQ(FormatTimeDHMS(seconds), text);
    }
}

TEST(Text, PrintersWriteOneLineEach) {
    testing::internal::CaptureStdout();
    // The "%s" has to come out as it is, so the message must not be used as a format string.
    Log("Tag", "a.cpp", "run", 12, "100%s");
    printIntegerVectorContents({1, -2});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Tag: a.cpp : run() :(12): 100%s\nVector Contents: 1 -2 \n");
}

TEST(Colors, HexTextsAreReadPairByPair) {
    // Two characters make one channel, and a pair that is not hexadecimal counts as 0. "#12345" is
    // therefore cut into "#1", "23" and "45", giving 0, 0x23 and 0x45, while "12345" ends in a
    // lone "5". Missing colours are 0, but a missing alpha is 255.
    const std::pair<const char*, Color4> cases[] = {
        {"46b767", {70, 183, 103, 255}},
        {"1BA1E280", {27, 161, 226, 128}},
        {"ffzz00", {255, 0, 0, 255}},
        {"#12345", {0, 0x23, 0x45, 255}},
        {"12345", {0x12, 0x34, 5, 255}},
        {"12", {0x12, 0, 0, 255}},
        {"", {0, 0, 0, 255}},
    };
    for (const auto& [text, color] : cases) {
        EXPECT_EQ(parseHexColor4B(text), color) << text;
        EXPECT_EQ(parseHexColor(text), color.rgb()) << text;
    }
    EXPECT_EQ(parseHexColor4F("ff003300"), (Color4F{1, 0, 0.2F, 0}));
    EXPECT_EQ(color4bToHex({10, 255, 0, 7}), "0AFF00");
}

TEST(Screen, ScaleAndShapeFollowTheVisibleArea) {
    struct Case {
        Engine::Size visible;
        float scale;
        bool fourByThree;
        bool threeByTwo;
    };
    // The scale is the width divided by 568, whatever the height. The shape answers are upper
    // bounds, not exact ratios: 568 / 400 = 1.42 passes both, 284 / 180 = 1.58 only 3 by 2, 1136 /
    // 640 = 1.78 neither, and the upright 0.5 both.
    for (const Case& each : {Case{{1136, 640}, 2, false, false}, Case{{568, 400}, 1, true, true},
                             Case{{284, 180}, 0.5F, false, true}, Case{{568, 1136}, 1, true, true}}) {
        SCOPED_TRACE(testing::PrintToString(each.visible));
        Engine::View::get().setFrameSize(each.visible);
        EXPECT_EQ(getScaleF(), each.scale);
        EXPECT_EQ(isAspect4by3(), each.fourByThree);
        EXPECT_EQ(isAspect3by2(), each.threeByTwo);
    }
}

TEST(Numbers, DrawsCoverTheirRangeWithoutItsEnd) {
    std::set<int> numbers;
    std::set<std::string> letters;
    // With 2000 draws the chance of missing one of 26 letters is negligible, so the full sets can
    // be compared.
    for (int i = 0; i < 2000; ++i) {
        numbers.insert(getRandomNumberWithinRange(20, 23));
        letters.insert(getRandomAlphabet());
        ASSERT_THAT(jsrandom(), testing::AllOf(testing::Ge(0), testing::Le(1)));
    }
    EXPECT_THAT(numbers, ElementsAre(20, 21, 22));
    EXPECT_EQ(letters.size(), 26U);
    EXPECT_EQ(*letters.begin(), "A");

    // A range without width cannot be used for a remainder, and the raw number is added to its
    // start instead. Seeding twice with the same value makes that number known beforehand.
    std::srand(1);
    const int raw = std::rand();
    std::srand(1);
    EXPECT_EQ(getRandomNumberWithinRange(5, 5), 5 + raw);
}

TEST(Numbers, DistinctDrawsEndEvenWhenNothingIsLeft) {
    EXPECT_EQ(getUniqueRandomNumberWithInRange({5, 5, 6}, 5, 8), 7);
    EXPECT_EQ(getUniqueRandomNumberWithInRange({5, 6, 7}, 5, 8), -1);
    EXPECT_EQ(getUniqueRandomNumberWithInRange({9, 10}, 9, 7), -1);
    // Here 0, 1 and 2 are all free, yet four used numbers against a range of three count as
    // nothing left.
    EXPECT_EQ(getUniqueRandomNumberWithInRange({7, 7, 7, 7}, 0, 3), -1);

    EXPECT_THAT(getNRandomNumbersV1(3, 1, 4), UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(getNRandomNumbersV1(4, 1, 4), IsEmpty());
    std::vector<int> list{2};
    // The 2 already in the list counts towards the three wanted and is not drawn again.
    getNRandomNumbers(list, 3, 0, 3);
    EXPECT_THAT(list, UnorderedElementsAre(0, 1, 2));
}

TEST(Numbers, LimitsClampOrWrap) {
    // With the limits swapped, as in the third call, the first limit wins.
    EXPECT_THAT((std::vector{saturate(15, 0, 10), saturate(-5, 0, 10), saturate(5, 10, 0)}), ElementsAre(10, 0, 10));
    EXPECT_THAT((std::vector{saturateF(2, 0, 1), saturateF(-1, 0, 1), saturateF(0.5F, 1, 0)}), ElementsAre(1, 0, 1));
    // A value beyond one end jumps to the other end, whatever the distance, and the ends
    // themselves are inside.
    EXPECT_THAT((std::vector{overflowF(11, 0, 10), overflowF(-1, 0, 10), overflowF(10, 0, 10)}),
                ElementsAre(0, 10, 10));
    // Unlike the random draws, this range includes its end. A plain counter would overflow when
    // stepping past INT_MAX.
    EXPECT_THAT(getNumbersInRange(INT_MAX - 1, INT_MAX), ElementsAre(INT_MAX - 1, INT_MAX));
    EXPECT_THAT(getNumbersInRange(4, 3), IsEmpty());
}

TEST(Url, TakesAddressesApart) {
    using Parts = std::array<std::string, 5>;  // protocol, host, port, path, query
    const std::pair<const char*, Parts> cases[] = {
        {"gameUrl://scene/?id=HomePage", {"gameUrl", "scene", "", "/", "?id=HomePage"}},
        {"http://host:80/a/b:c?x=1", {"http", "host", "80", "/a/b:c", "?x=1"}},
        {"gameUrl://page?id=a/b:c", {"gameUrl", "page", "", "", "?id=a/b:c"}},
        {"gameUrl://?", {"gameUrl", "", "", "", "?"}},
        {"gameUrl://", {"", "gameUrl", "", "//", ""}},
        {"mailto:x", {"", "mailto", "x", "", ""}},
        {"page?next=http://host/", {"", "page", "", "", "?next=http://host/"}},
        {"", {}},
    };
    for (const auto& [address, parts] : cases) {
        const Url url(address);
        EXPECT_EQ((Parts{url.getProtocol(), url.getHostname(), url.getPort(), url.getPath(), url.getQuery()}), parts)
            << address;
    }
}

TEST(Url, ReadsPairsAndBracesAndSkipsBareNames) {
    const Url url("x://y?a=1&flag&a=2&&b=c=d&size={w=1,odd,h=2}&open={w=3&last");
    // The later "a" wins, and a value runs from the first equals sign. Pairs in braces can also be
    // asked for as "size_w", but "odd" has no value, and "open" never closes its brace, so
    // "open_w" is empty.
    for (const auto& [name, value] : {std::pair{"a", "2"},
                                      {"b", "c=d"},
                                      {"size", "{w=1,odd,h=2}"},
                                      {"size_w", "1"},
                                      {"size_h", "2"},
                                      {"flag", ""},
                                      {"size_odd", ""},
                                      {"open_w", ""},
                                      {"last", ""}}) {
        EXPECT_EQ(url.getParam(name), value) << name;
    }
}

TEST(Url, SetsParametersByTheirWholeName) {
    // The "d" inside "id" and the "d=1" inside the value of "e" must not be taken for the
    // parameter. An existing one is replaced where it stands.
    for (const auto& [before, after] : {std::pair{"x://y", "x://y?d=9"},
                                        {"x://y?", "x://y?d=9"},
                                        {"x://y?flag", "x://y?flag&d=9"},
                                        {"x://y?id=1", "x://y?id=1&d=9"},
                                        {"x://y?id=1&d=1&e=d=1", "x://y?id=1&d=9&e=d=1"},
                                        {"x://y?d=&e=1", "x://y?d=9&e=1"}}) {
        EXPECT_EQ(Url::updateParam(before, "d", "9"), after);
    }

    Url url("x://y");
    url.addParam("n", 1);
    url.addParam("f", 0.5F);
    url.addParam("n", -2);
    EXPECT_EQ(url.getUri(), "x://y?n=-2&f=0.5");
    EXPECT_EQ(url.getParam("f"), "0.5");
}

TEST(Url, AnyShortAddressCanTakeAParameter) {
    constexpr std::string_view kAlphabet = "a:/?&={},";
    std::vector<std::string> addresses{""};
    // The list grows while it is walked, by index because push_back() may move it. It ends up with
    // every text of up to five of these nine characters, 66430 in all, many of them with an "a"
    // parameter already.
    for (std::size_t i = 0; addresses[i].size() < 5; ++i) {
        for (const char next : kAlphabet) {
            addresses.push_back(addresses[i] + next);
        }
    }
    for (const std::string& address : addresses) {
        ASSERT_EQ(Url::getParam(Url::updateParam(address, "a", "new"), "a"), "new") << address;
    }
}

TEST(Files, FailedWriteIsReportedAndKeepsTheOldContentWhole) {
    const TemporaryFolder folder;
    const std::string path = folder.path() / "picture";
    ASSERT_TRUE(FileUtils::createFile("old content", path));

    // A limit on the size of files makes the write itself fail, once the file is open.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit original = limit;
    // Only the soft limit is lowered, so the process may raise it again.
    limit.rlim_cur = 4;
    // Going over the limit sends a signal that ends the process by default. When it is ignored,
    // the write returns an error instead.
    const auto signalHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool written = FileUtils::createFile("a longer, new content", path);
    // The limit goes back before the first check, since a test report written to a file would run
    // into it too.
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, signalHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(Engine::Files::read(path), "old content");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "a draft was left behind";
}

}  // namespace
}  // namespace ZanuApp::Common::Utilities
