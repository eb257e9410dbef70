/*
 * Tests the data layer from its small helpers up to whole requests: text hashing, XML, JSON and
 * lyric readers, quiz records, and then the controller that uses such readers. A request is
 * answered from an object shared within the run, a stored copy of the text, the last download or
 * the asset, and a stale answer may start a new download. Its outcome arrives later through a
 * callback, so the refresh tests collect outcomes in a list and wait for it to fill. A loopback
 * server and a clock moved by hand keep these tests independent of network and real time.
 */
#include <limits>

#include <rapidjson/document.h>
#include <tinyxml2.h>

#include "core/data/AttributeQuizSchema.h"
#include "core/data/AvailableQuizTypeSchema.h"
#include "core/data/CSJsonDictionary.h"
#include "core/data/DataController.h"
#include "core/data/LrcItem.h"
#include "core/events/Promise.h"
#include "core/storage/DataStoreManager.h"
#include "core/util/CityHash.h"
#include "core/util/XlfUtils.h"
#include "engine/base/Clock.h"
#include "engine/io/Files.h"
#include "support/core/CoreTest.h"
#include "support/core/ParsedJson.h"
#include "support/engine/LoopbackServer.h"

namespace ZanuApp::Services {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::Pointee;

TEST(CityHash, GivesTheKnownAnswerInEveryLengthBranch) {
    std::string scale;
    while (scale.size() < 200) {
        scale += "do-re-me-fa-sol-la-ti-do/";
    }
    // CityHash treats lengths up to 16, 17 to 32, 33 to 64 and above 64 differently, and the long
    // form works in blocks of 64, so the lengths sit on both sides of each limit. Results are
    // signed 64-bit numbers written as text.
    const std::map<std::size_t, std::string> hashOfPrefix{
        {1, "1487197389756878169"},   {2, "-2047793664090083727"},   {3, "2692488641624584779"},
        {4, "-7237986485790960110"},  {8, "5646263504338249926"},    {9, "-246142254428974407"},
        {16, "335006210858109317"},   {17, "-4230063574313739583"},  {32, "-3724284228746280674"},
        {33, "6511180154726323317"},  {64, "5047246494372723169"},   {65, "7584879123027351746"},
        {128, "6584093781533594909"}, {129, "-1341350892968270583"}, {200, "-9175600033396180965"},
    };
    for (const auto& [length, hash] : hashOfPrefix) {
        EXPECT_EQ(Common::hashText(scale.substr(0, length)), hash) << length;
    }
    EXPECT_EQ(Common::hashText("é"), "-7621066304008099340");
    EXPECT_EQ(Common::hashText("flûte à bec"), "1820958597135149283");
    EXPECT_EQ(Common::hashText(""), "");
}

TEST(Xliff, ChildWithoutTextGivesTheDefault) {
    using namespace Common::XlfUtils;
    tinyxml2::XMLDocument xml;
    xml.Parse("<u><size>  42px</size><word><![CDATA[a<b]]></word><none/><nested><b>1</b>2</nested></u>");
    const tinyxml2::XMLElement* unit = xml.RootElement();

    // Leading blanks are skipped and the letters after the number ignored. Text that is no number
    // gives 0, as the next check shows, and not the default of 7.
    EXPECT_EQ(getXlfNodeIntValue(unit, "size", 7), 42);
    EXPECT_EQ(getXlfNodeIntValue(unit, "word", 7), 0);
    EXPECT_EQ(getXlfNodeStringValue(unit, "word", "?"), "a<b");
    // tinyxml2 reports an element's text when its first child is text. In nested the first child
    // is the b element, so the 2 behind it is not seen and the default applies, just as for an
    // empty or a missing element.
    for (const char* name : {"none", "nested", "missing"}) {
        EXPECT_EQ(getXlfNodeIntValue(unit, name, 7), 7) << name;
        EXPECT_EQ(getXlfNodeStringValue(unit, name, "?"), "?") << name;
    }
    EXPECT_EQ(getXlfNodeStringValue(nullptr, "word", "?"), "?");
}

TEST(Json, GettersReadTheirOwnTypeAndTheFirstOfAName) {
    const CSJsonDictionary json =
        parsed(R"({"s": "one", "s": "two", "i": -3, "d": 2.5, "t": true, "f": false, "n": null,
                                             "big": 5000000000, "list": ["a", {"i": 9}]})");
    EXPECT_EQ(json.getItemStringValue("s"), "one");
    EXPECT_EQ(json.getItemIntValue("i", 7), -3);
    EXPECT_EQ(json.getItemDoubleValue("i", 7), -3.0);
    EXPECT_EQ(json.getItemFloatValue("d", 7), 2.5F);
    // Above 2147483647, the largest 32-bit int, so the int getter falls back to its default
    // further down while this one reads the value. The result is unsigned, which turns the -3
    // below into 18446744073709551613.
    EXPECT_EQ(json.getItemInt64Value("big", 7), 5'000'000'000U);
    EXPECT_EQ(json.getItemInt64Value("i", 7), static_cast<std::uint64_t>(-3));
    EXPECT_TRUE(json.getItemBoolvalue("t", false));
    EXPECT_FALSE(json.getItemBoolvalue("f", true));
    EXPECT_TRUE(json.hasMember("n"));
    EXPECT_FALSE(json.hasMember("S"));
    EXPECT_EQ(json.getArrayItemCount("list"), 2);
    EXPECT_EQ(json.getSubStringFromArray("list", 0), "a");
    EXPECT_EQ(json.getSubItemFromArray("list", 1).getItemIntValue("i", 7), 9);

    for (const char* notAnInt : {"s", "d", "big", "n", "list"}) {
        EXPECT_EQ(json.getItemIntValue(notAnInt, 7), 7) << notAnInt;
    }
    EXPECT_TRUE(json.getItemBoolvalue("missing", true));
    EXPECT_FALSE(json.getItemBoolvalue("missing", false));
    // The default stands in for a missing member. A member that is present but no bool gives
    // false, even where the default is true.
    for (const char* notABool : {"s", "i", "n", "list"}) {
        EXPECT_FALSE(json.getItemBoolvalue(notABool, true)) << notABool;
    }
    EXPECT_EQ(json.getItemStringValue("i"), "");
    EXPECT_EQ(json.getItemDoubleValue("s", 7), 7);
    EXPECT_EQ(json.getArrayItemCount("s"), 0);
}

TEST(Json, WhatIsNoObjectHasNoMembers) {
    const CSJsonDictionary json = parsed(R"({"i": 1, "list": [{"i": 1}]})");
    // Covers an empty dictionary, roots that are an array or a number, a missing member, a member
    // that is no object, and indexes below zero, past the end or into something that is no list.
    // Each must act like an object without members, so that lookups can be chained without checks
    // in between.
    for (const CSJsonDictionary& nothing :
         {CSJsonDictionary(), parsed("[1]"), parsed("3"), json.getSubDictionary("missing"), json.getSubDictionary("i"),
          json.getSubItemFromArray("list", -1), json.getSubItemFromArray("list", 1), json.getSubItemFromArray("i", 0),
          CSJsonDictionary().getSubDictionary("i")}) {
        EXPECT_FALSE(nothing.hasMember("i"));
        EXPECT_EQ(nothing.getItemIntValue("i", 7), 7);
        EXPECT_THAT(nothing.getArrayItems("list"), IsEmpty());
        EXPECT_EQ(nothing.getString(), "");
    }
}

TEST(Json, FailedParseKeepsTheRootAndAViewOutlivesItsDictionary) {
    CSJsonDictionary json = parsed(R"({"inner": {"i": 1}})");
    // Half a million levels would exhaust the stack of a parser that calls itself once per level,
    // so such text has to be refused, not followed.
    const std::string deep = std::string(500'000, '[') + std::string(500'000, ']');
    // In the last text the backslash is itself escaped, so the quote after it closes the string
    // and the brackets are real nesting. A check that took that quote for an escaped one would
    // miss them.
    for (const std::string& bad :
         std::vector<std::string>{"", "{} {}", "[1,]", "{/**/}", deep, R"(["\\",)" + deep + "]"}) {
        EXPECT_FALSE(json.initWithDescription(bad)) << bad.substr(0, 20);
    }
    const CSJsonDictionary inner = json.getSubDictionary("inner");
    // Here the backslash escapes the quote, so the string stays open and the brackets are plain
    // characters. The parse succeeds and replaces the root, yet inner must go on reading the old
    // one.
    EXPECT_TRUE(json.initWithDescription(R"(["\")" + deep + "\"]")) << "brackets in a string are no nesting";
    EXPECT_EQ(inner.getItemIntValue("i", 0), 1);

    CSJsonDictionary reparsed = inner;
    EXPECT_FALSE(reparsed.initWithDescription("{"));
    EXPECT_FALSE(reparsed.hasMember("i")) << "a view's own document was never parsed";
    EXPECT_EQ(inner.getItemIntValue("i", 0), 1);
}

TEST(Json, ViewsAValueOfTheCallersOwnDocument) {
    rapidjson::Document document;
    document.Parse(R"({"outer": {"inner": {"i": 4}}})");
    EXPECT_EQ(CSJsonDictionary(document["outer"]).getSubDictionary("inner").getItemIntValue("i", 0), 4);
}

TEST(Json, ConvertsMapsAndCutsOutAFirstElement) {
    EXPECT_EQ(CSJsonDictionary::serilizeMapToJsonString({}), "{}");
    // In the literal, \000 is one zero character and the 2 a separate one, which makes three
    // characters. The value is cut at the zero and leaves 1. Keys come out in the map's sorted
    // order.
    EXPECT_EQ(CSJsonDictionary::serilizeMapToJsonString({{"b", "\"\n"}, {"a", std::string("1\0002", 3)}}),
              R"({"a":"1","b":"\"\n"})");
    // Members that are no strings are dropped, and of two equal names the last wins, whereas the
    // dictionary's getters take the first.
    EXPECT_THAT(CSJsonDictionary::deserilizeJsonStringPropertiesToMap(R"({"a": "1", "n": 2, "a": "3"})"),
                ElementsAre(Pair("a", "3")));
    EXPECT_EQ(CSJsonDictionary::getFirstResultJsonFromArrayJson(R"({"k": [{"a": 1}, 2]})", "k"), "{\n    \"a\": 1\n}");
    for (const char* text : {"", "{", "[1]", R"({"k": []})", R"({"k": 1})"}) {
        EXPECT_EQ(CSJsonDictionary::getFirstResultJsonFromArrayJson(text, "k"), "") << text;
        EXPECT_THAT(CSJsonDictionary::deserilizeJsonStringPropertiesToMap(text), IsEmpty()) << text;
    }
}

TEST(Lrc, ReadsTimedLinesAndClampsHugeTimes) {
    using Limits = std::numeric_limits<std::int64_t>;
    // An accepted tag is ten characters wide: bracket, two for minutes, a separator, five for
    // seconds, bracket. One minute and 2.50 seconds give 62500, and the carriage return stays in
    // the text. The tags [0:07.25] and [00:07] are too short, so their lines are dropped. In [xx-
    // +1e1] the minutes count as 0 and the seconds as 10, hence 10000. The word inf gives 0,
    // whereas 9e999 and -9e99 are clamped to the ends of the range.
    EXPECT_EQ(parseLrc("[01:02.50]la\r\n[0:07.25] x\n[00:07]\n\n[10:00.00]\n[xx- +1e1]a\n[00:inf  ]b\n"
                       "[00:9e999]late\n[00:-9e99]early"),
              (LrcList{{62'500, "la\r"},
                       {600'000, ""},
                       {10'000, "a"},
                       {0, "b"},
                       {Limits::max(), "late"},
                       {Limits::min(), "early"}}));
}

TEST(QuizRecords, CopiesCarryTheDescriptionAndStartTheRestAfresh) {
    Schema::AttributeSpriteSchema sprite;
    sprite.id = "first";
    sprite.opacity = 3;
    sprite.attributes["color"] = "red";
    const auto clone = sprite.clone();
    EXPECT_EQ(std::tie(clone->id, clone->opacity, clone->attributes), std::tuple("", 255, sprite.attributes));

    Schema::AvailableQuizTypeDataSchema offer;
    offer.quizTypes.push_back({{.id = "count", .levels = {1, 2}}, "new", 4});
    // Growing moves the first record into new storage, and its count of 4 must survive that. A
    // growth that fell back on copying would lose it, since a copy starts again at 0.
    offer.quizTypes.resize(50);
    const Schema::AvailableQuizTypeDataSchema copy = offer;
    EXPECT_EQ(offer.quizTypes[0].timesPlayed, 4);
    ASSERT_EQ(copy.quizTypes.size(), 50U);
    const Schema::AvailableQuizTypeSetSchema& type = copy.quizTypes[0];
    EXPECT_EQ(std::tie(type.id, type.levels, type.badge, type.timesPlayed),
              std::tuple("count", std::vector{1, 2}, "", 0));
}

TEST(QuizRecords, SpritesAreSelectedByTheirFlags) {
    using Quiz = Schema::AttributeQuizSchema;
    Schema::AttributeSpriteSchema plain;
    Schema::AttributeSpriteSchema both{{.isReference = true, .isDecorative = true}};
    Schema::AttributeSpriteSchema decorative{{.isDecorative = true}};
    const Quiz quiz{.sprites = {&plain, &both, &decorative}};
    // The flags are independent: a sprite with both is selected as reference and as decorative,
    // and a merely decorative one still counts as non-reference.
    EXPECT_THAT(Quiz::getReferenceData(quiz), ElementsAre(&both));
    EXPECT_THAT(Quiz::getNonReferenceData(quiz), ElementsAre(&plain, &decorative));
    EXPECT_THAT(Quiz::getDecorativeData(quiz), ElementsAre(&both, &decorative));
}

std::shared_ptr<std::string> readWord(const CSJsonDictionary& json) {
    return json.hasMember("word") ? std::make_shared<std::string>(json.getItemStringValue("word")) : nullptr;
}

std::shared_ptr<std::string> readOther(const CSJsonDictionary& json) {
    return std::make_shared<std::string>(json.getItemStringValue("other"));
}

std::shared_ptr<std::string> readRootText(const tinyxml2::XMLDocument& xml) {
    return std::make_shared<std::string>(xml.RootElement()->GetText());
}

// Throws an int, so a controller that caught just std::exception would let it through.
std::shared_ptr<int> readAndThrow(const CSJsonDictionary& /*json*/) {
    throw 1;
}

std::string wordFile(const std::string& word) {
    return R"({"other": "else", "word": ")" + word + "\"}";
}

std::string wordOf(const std::optional<ResponseSchema>& response) {
    const auto word = response ? response->data.as<std::string>() : nullptr;
    return word ? *word : "(none)";
}

class DataRoad : public CoreTest {
protected:
    DataRoad() { writeAsset(query_.localPath, wordFile("asset")); }

    DataController& road_ = *DataController::getInstance();
    Query query_{.localPath = "word.json", .parser = readWord};
};

TEST_F(DataRoad, AnswerIsSharedInThisRunAndReadFromStorageInTheNext) {
    // The body runs in two processes: the first fills the storage and starts the second with its
    // last call, where this branch takes over. The asset is rewritten before the request, so an
    // answer with the old text must come from storage.
    if (isSecondProcess()) {
        writeAsset(query_.localPath, wordFile("never read"));
        const ResponseSchema stored = road_.RequestV2(query_).value();
        EXPECT_EQ(stored.raw, wordFile("asset"));
        EXPECT_FALSE(stored.stale);
        return;
    }
    const ResponseSchema first = road_.RequestV2(query_).value();
    const ResponseSchema second = road_.RequestV2(query_).value();
    EXPECT_EQ(wordOf(first), "asset");
    EXPECT_TRUE(first.stale);
    // The pointers are equal, so the second answer was not parsed anew, and its raw text stays
    // empty.
    EXPECT_EQ(second.data.as<std::string>(), first.data.as<std::string>());
    EXPECT_EQ(second.raw, "");
    EXPECT_FALSE(second.stale);
    runSecondProcess();
}

TEST_F(DataRoad, CachedObjectGoesOnlyToItsOwnReaderOrToNone) {
    // The query names a parser, but this form without a reader argument does not use it and finds
    // nothing until the next request has filled the cache.
    EXPECT_FALSE(road_.Request(query_));
    const std::shared_ptr<std::string> word = road_.Request(query_, readWord);

    EXPECT_EQ(road_.Request(query_).as<std::string>(), word);
    EXPECT_EQ(road_.Request(query_).as<int>(), nullptr);
    // Both readers return a string, so the type alone cannot tell their objects apart. The cache
    // has to go by the reader as well.
    EXPECT_THAT(road_.Request(query_, readOther), Pointee(std::string("else")));
    EXPECT_THAT(road_.Request(query_, readWord), Pointee(std::string("asset")));
    EXPECT_THAT(road_.Request({.localPath = "word.json", .type = QueryType::Lrc}).as<LrcList>(), Pointee(IsEmpty()));
    EXPECT_EQ(*word, "asset");
}

TEST_F(DataRoad, EitherCacheSwitchMakesEveryRequestReadTheFile) {
    query_.noCache = true;
    EXPECT_EQ(wordOf(road_.RequestV2(query_)), "asset");
    EXPECT_EQ(AppManager::getCache()->getKey(query_.localPath), "");

    query_.noCache = false;
    configure().cacheEnabled = false;
    EXPECT_EQ(wordOf(road_.RequestV2(query_)), "asset");
    writeAsset(query_.localPath, wordFile("edited"));
    EXPECT_EQ(wordOf(road_.RequestV2(query_)), "edited");
}

TEST_F(DataRoad, ReadsXmlAndLyricsAndGivesNothingForWhatIsUnusable) {
    writeAsset("text.xml", "<a> x &amp;  y</a>");
    writeAsset("song.lrc", "[00:07.25]x");
    writeAsset("cut.json", R"({"word": )");
    const Query xml{.localPath = "text.xml", .type = QueryType::Xml};

    EXPECT_THAT(road_.Request(xml, readRootText), Pointee(std::string(" x &  y")));
    EXPECT_THAT(road_.Request({.localPath = "song.lrc", .type = QueryType::Lrc}).as<LrcList>(),
                Pointee(LrcList{{7250, "x"}}));
    EXPECT_FALSE(road_.RequestV2({}));
    EXPECT_FALSE(road_.Request({.localPath = "missing.json"}, readWord));
    EXPECT_FALSE(road_.Request({.localPath = "cut.json"}, readWord));
    EXPECT_FALSE(road_.Request({.localPath = "cut.json", .type = QueryType::Xml}, readRootText));
    EXPECT_FALSE(road_.Request({.localPath = "word.json", .type = QueryType{12}}, readWord));
    EXPECT_FALSE(road_.Request(query_, readAndThrow));
    EXPECT_FALSE(road_.Request(query_, readRootText)) << "an XML reader on a JSON query";
    EXPECT_FALSE(road_.Request(xml, readWord)) << "a JSON reader on an XML query";
}

class Refresh : public DataRoad {
protected:
    Refresh() {
        query_.serverPath = server_.address("/word.json");
        // Counted in minutes: an answer is still fresh ten minutes after its download and stale at
        // eleven.
        query_.ttl = 10;
    }

    // Returns the immediate answer, while the outcome of a download lands in heard_ later. Throws
    // if the controller gives no answer at all.
    ResponseSchema ask() {
        return road_.RequestV2(Query(query_), [this](const auto& response) { heard_.push_back(response); }).value();
    }

    // Takes the first outcome and empties the list, so that the next wait cannot return an old
    // one. An empty result means a failed download or, together with a failed expectation, that
    // nothing arrived in time.
    std::optional<ResponseSchema> awaitDownload() {
        EXPECT_TRUE(waitUntil([this] { return !heard_.empty(); }));
        return heard_.empty() ? std::nullopt : std::exchange(heard_, {}).front();
    }

    static void expire() { Engine::Clock::advanceByHand(11min); }
    static Storage::DataStore& files() { return *Storage::DataStoreManager::getInstance()->getFileCache(); }

    LoopbackServer server_;
    std::vector<std::optional<ResponseSchema>> heard_;
};

TEST_F(Refresh, LivesFromAssetThroughDownloadToExpiryAndAgain) {
    server_.serve("/word.json", wordFile("download"));
    const ResponseSchema first = ask();
    EXPECT_EQ(wordOf(first), "asset");
    EXPECT_TRUE(first.stale && first.promise);
    const ResponseSchema download = awaitDownload().value();
    EXPECT_EQ(wordOf(download), "download");
    EXPECT_TRUE(download.changed && !download.stale);

    Engine::Clock::advanceByHand(10min);
    const ResponseSchema fresh = ask();
    EXPECT_EQ(fresh.data.as<std::string>(), download.data.as<std::string>());
    EXPECT_FALSE(fresh.stale || fresh.promise);

    Engine::Clock::advanceByHand(1min);
    const ResponseSchema expired = ask();
    EXPECT_EQ(expired.raw, wordFile("download"));
    EXPECT_TRUE(expired.stale && expired.promise);
    EXPECT_FALSE(awaitDownload().value().changed);
    // Three asks but two requests, because the one at exactly ten minutes was answered without the
    // server.
    EXPECT_THAT(server_.requests(), ElementsAre("/word.json", "/word.json"));
}

TEST_F(Refresh, FailedDownloadIsReportedAndSpoilsNothing) {
    // A stored download is preferred to the asset, so reading this word again below shows that the
    // error page did not replace it.
    files().setKey(query_.serverPath, wordFile("earlier"));
    for (const int status : {404, 500}) {
        server_.serve("/word.json", wordFile("error page"), status);
        ask();
        EXPECT_FALSE(awaitDownload());
        EXPECT_EQ(wordOf(ask()), "earlier");
        EXPECT_EQ(files().getKey(query_.serverPath), wordFile("earlier"));
        expire();
    }
}

TEST_F(Refresh, DamagedCopiesAreBlankedAndTheAssetAnswers) {
    AppManager::getCache()->setKey(query_.localPath, "{damaged");
    EXPECT_FALSE(road_.RequestCache(query_));
    EXPECT_EQ(AppManager::getCache()->getKey(query_.localPath), "");

    server_.serve("/word.json", "<html>");
    ask();
    // The transfer itself succeeded, so there is a response, but one without data. A failed
    // transfer gives no response at all.
    EXPECT_FALSE(awaitDownload().value().data);
    EXPECT_EQ(files().getKey(query_.serverPath), "<html>");
    EXPECT_EQ(wordOf(ask()), "asset");

    expire();
    // Without a callback this request starts no download, so nothing writes the file copy again
    // before the next check.
    EXPECT_EQ(wordOf(road_.RequestV2(query_)), "asset");
    EXPECT_EQ(files().getKey(query_.serverPath), "");
}

TEST_F(Refresh, OversizedCopiesAndDownloadsAreRefusedAndTheAssetAnswers) {
    // The padding alone reaches the limit, so the whole text exceeds it. It is valid JSON, which
    // leaves its size as the one reason to refuse it.
    const std::string huge =
        R"({"word": "huge", "padding": ")" + std::string(Engine::Files::kLargestTextFile, ' ') + "\"}";
    AppManager::getCache()->setKey(query_.localPath, huge);
    EXPECT_FALSE(road_.RequestCache(query_));

    server_.serve("/word.json", huge);
    ask();
    EXPECT_FALSE(awaitDownload().value().data);
    expire();
    EXPECT_EQ(wordOf(road_.RequestV2(query_)), "asset");
    EXPECT_GE(timesLogged("Refused the answer to"), 3);
}

TEST_F(Refresh, CancelledDownloadIsDropped) {
    server_.serve("/word.json", wordFile("download"));
    // A weak handle does not keep the promise alive and turns null once the last owner lets go,
    // which is what the wait below watches for.
    const Engine::Weak<Common::Promise> promise = ask().promise.get();
    promise->cancel();
    ASSERT_TRUE(waitUntil([&] { return !promise; }));
    EXPECT_THAT(heard_, IsEmpty());
    EXPECT_EQ(wordOf(ask()), "asset");
}

TEST_F(Refresh, UncachedQueryKeepsItsDownloadOnlyAsTheFileCopy) {
    query_.noCache = true;
    server_.serve("/word.json", wordFile("download"));
    ask();
    EXPECT_EQ(wordOf(awaitDownload()), "download");
    // The switch governs the copy under the local path. The one under the server path is written
    // all the same.
    EXPECT_EQ(AppManager::getCache()->getKey(query_.localPath), "");
    EXPECT_EQ(files().getKey(query_.serverPath), wordFile("download"));
    EXPECT_EQ(wordOf(ask()), "download") << "the last download answers before the asset";
}

TEST_F(Refresh, NeedsACallbackAndATimeToLive) {
    query_.noCache = true;
    // Has a time to live but no callback, so no download starts. The last check turns this round:
    // a callback, but a time to live that rules refreshing out.
    EXPECT_FALSE(road_.RequestV2(query_).value().promise);
    query_.ttl = Query::kNeverRefresh;
    EXPECT_FALSE(ask().promise);
}

TEST_F(Refresh, QueriesWithoutALocalPathDoNotAnswerEachOther) {
    // Both queries now share the empty local path. Were an answer kept under it, the second ask
    // would return the first one's object instead of no data.
    query_.localPath = "";
    for (const std::string name : {"first", "second"}) {
        server_.serve("/" + name, wordFile(name));
        query_.serverPath = server_.address("/" + name);
        ASSERT_FALSE(ask().data);
        EXPECT_EQ(wordOf(awaitDownload()), name);
    }
}

}  // namespace
}  // namespace ZanuApp::Services
