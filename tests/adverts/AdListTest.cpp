/*
 * Checks how an XML list of ads becomes a map from unit id to ads, and what a newly downloaded
 * list does to slots already in use. The reader tests parse literal documents and compare the
 * resulting map. The refresh tests start from a configured list, serve a replacement from a local
 * server and watch the ad calls that the slots make.
 */
#include <tinyxml2.h>

#include "adverts/AdsTest.h"
#include "core/resources/Resources.h"
#include "support/engine/LoopbackServer.h"

namespace ZanuApp::Common {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Key;

using AdListReader = CoreTest;

// The parse result is deliberately not checked here, so broken documents reach the reader, which
// has to answer them with null.
std::shared_ptr<AdsMap> read(const std::string& xml) {
    tinyxml2::XMLDocument document;
    document.Parse(xml.c_str());
    return AdsManager::generateAdsMapFromXlf(document);
}

auto hasUnitId(const char* id) {
    return Field(&AdsCoreSchema::adUnitId, id);
}

// A platform counts when its id contains "android" in lower case, so `big-android-tablet` adds to
// the list while `Android` and a platform without an id don't. A unit's `name` wins over its `id`,
// and a unit with neither is dropped.
TEST_F(AdListReader, MergesTheUnitsOfThisPlatformInDocumentOrder) {
    const auto ads = read(R"(<xliff><app>
        <platform id="android">
            <ad-unit name="Top" id="ignored"><ad><Id>1</Id></ad><!-- x --><other/><ad><Id>2</Id></ad></ad-unit>
            <ad-unit><ad><Id>nameless</Id></ad></ad-unit>
        </platform>
        <platform id="Android"><ad-unit id="Top"><ad><Id>other case</Id></ad></ad-unit></platform>
        <platform><ad-unit id="Top"><ad><Id>no platform</Id></ad></ad-unit></platform>
        <platform id="big-android-tablet"><ad-unit id="Top"><ad><Id>3</Id></ad></ad-unit></platform>
    </app></xliff>)");
    ASSERT_THAT(*ads, ElementsAre(Key("Top")));
    EXPECT_THAT(ads->at("Top"), ElementsAre(hasUnitId("1"), hasUnitId("2"), hasUnitId("3")));

    // An empty `app` is a valid list without ads and gives an empty map. Null means that there was
    // no list to read, as for a wrong root or an unclosed element.
    EXPECT_THAT(*read("<xliff><app/></xliff>"), IsEmpty());
    for (const char* noList : {"", "<xliff/>", "<app/>", "<xliff><app>"}) {
        EXPECT_EQ(read(noList), nullptr) << noList;
    }
}

TEST_F(AdListReader, ReadsEveryFieldOrItsDefault) {
    // Held by value, because the map that `read` returns is gone at the end of this statement.
    const AdProviders ads = read(R"(<xliff><app><platform id="android"><ad-unit id="Top">
        <ad><Id>u"1</Id><appId>a</appId><adKey>k</adKey><zoneId>z</zoneId><provider>p</provider><platform>x</platform>
            <type>t</type><appSignature>s</appSignature><isChildDirected>true</isChildDirected>
            <height> -50</height><width>320px</width><probability>7</probability></ad>
        <ad><width>abc</width><type/></ad>
    </ad-unit></platform></app></xliff>)")
                                ->at("Top");

    // Numbers are read from their leading part: " -50" gives -50, "320px" gives 320 and "abc"
    // gives 0. The ad's own `platform` element isn't taken over and stays empty.
    EXPECT_EQ(AdsManager::serializeAdsCoreSchema(ads.at(0)),
              R"({"vxAdId":"Top","adUnitId":"u\"1","appId":"a","zoneId":"z","provider":"p","platform":"",)"
              R"("adType":"t","appSignature":"s","h":-50,"w":320,"probability":7})");
    // The JSON has neither of these fields, so they are checked directly; both are strings, joined
    // here into one comparison.
    EXPECT_EQ(ads.at(0).adKey + ads.at(0).isChildDirected, "ktrue");
    EXPECT_EQ(AdsManager::serializeAdsCoreSchema(ads.at(1)),
              R"({"vxAdId":"Top","adUnitId":"","appId":"","zoneId":"none","provider":"","platform":"",)"
              R"("adType":"banner","appSignature":"none","h":0,"w":0,"probability":0})");
    EXPECT_EQ(ads.at(1).isChildDirected, "false");
}

TEST_F(AdListReader, KeepsOnlyTheAdsOfThisMarket) {
    // Markets match exactly, by case and by spaces: "US, GB" doesn't admit GB. Being included
    // outweighs being excluded, and the market "not-defined" passes a list that doesn't name it.
    const struct {
        const char* included;
        const char* excluded;
        const char* market;
        bool kept;
    } cases[]{{"US,GB", "", "GB", true},   {"US,GB", "", "gb", false}, {"US,GB", "", "not-defined", true},
              {"US, GB", "", "GB", false}, {"US", "US", "US", true},   {"", "DE,FR", "FR", false},
              {"", "FR", "US", true},      {"", "", "", true}};
    for (const auto& [included, excluded, market, kept] : cases) {
        watchPlatform().market = market;
        const auto ads = read(Utilities::format(
            "<xliff><app><platform id='android'><ad-unit id='Top'><ad><include-markets>{0}</include-markets>"
            "<exclude-markets>{1}</exclude-markets></ad></ad-unit></platform></app></xliff>",
            included, excluded));
        // A unit whose one ad is filtered out doesn't appear in the map at all, rather than with
        // an empty list.
        EXPECT_EQ(ads->contains("Top"), kept) << included << " / " << excluded << " / " << market;
    }
}

class AdListRefresh : public AdsTest {
protected:
    AdListRefresh() {
        configure().resourceServer = server.host();
        useList(unit("Top", {"old1 admob banner", "old2 admob banner"}) + unit("Side", {"side admob nativebanner"}));
    }

    void serve(const std::string& body) {
        const std::string address = Utilities::getServerResPathFromLocalResPath(kListPath);
        // The server files its answers by path, so the length of its own base address is cut from
        // the front of the full one.
        server.serve(address.substr(server.address("").size()), body);
    }

    LoopbackServer server;
};

TEST_F(AdListRefresh, ReachesOnlyLaterSlots) {
    serve(listOf(unit("Top", {"new admob banner"})));
    Engine::Scene* page = scene();
    PageAd top;
    top.create(*page, "Top", 0);
    page->addChild(VxAd::create("Side"));
    // The new list has no `Side`, so the loss of that configuration shows that the download has
    // taken effect.
    ASSERT_TRUE(waitUntil([] { return !manager().hasAdConfig("Side"); }));
    // Discards the calls made so far, so that the next check sees just what follows the failure.
    calls();

    // The slot was made from the old list and must fall back to `old2`, even though the new list
    // is already in force. A slot created after that, under the same id, gets `new`.
    fail("old1");
    stepSeconds(0.2F);
    EXPECT_THAT(calls(), ElementsAre("hide old1", "dispose old1", "load old2 admob BANNER"));
    top.dispose();
    calls();
    top.create(*page, "Top", 0);
    EXPECT_THAT(calls(), ElementsAre("load new admob BANNER"));

    // The list has withdrawn this slot's id, and its ad still goes when it is disposed.
    VxAd* side = find<VxAd>();
    side->dispose();
    EXPECT_THAT(calls(), ElementsAre("hide side", "dispose side"));
    EXPECT_FALSE(manager().disposeAd("Side"));
}

TEST_F(AdListRefresh, ThatFailsLeavesTheListInPlace) {
    configure().cacheEnabled = false;  // or a fresh list is not fetched again
    // The first round has nothing to fetch, and the second gets a body that isn't a list.
    for (const bool served : {false, true}) {
        if (served) {
            serve("<html>not a list");
        }
        stepFrames();
        // The count before loading is the mark for the end of the download: once the live objects
        // are back to it, the attempt is over and the list can be checked.
        const int objects = Engine::Object::liveCount();
        manager().load();
        ASSERT_TRUE(waitUntil([&] { return Engine::Object::liveCount() == objects; })) << "the download's promise goes";
        EXPECT_THAT(manager().getAdConfig("Top"), ElementsAre(hasUnitId("old1"), hasUnitId("old2")));
    }
    // Without this the test would also pass if nothing had been requested, since the old list
    // would then stay in place anyway.
    EXPECT_GE(server.requests().size(), 2U);
}

}  // namespace
}  // namespace ZanuApp::Common
