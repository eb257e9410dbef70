// How `AdsManager` fetches and reads the ad list.

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <tinyxml2.h>

#include "adverts/AdsManager.h"
#include "core/AppManager.h"
#include "core/data/DataController.h"
#include "core/platform/DeviceInfoBase.h"
#include "core/platform/PlatformInteropBase.h"
#include "core/resources/Resources.h"
#include "core/util/Text.h"
#include "core/util/XlfUtils.h"

namespace ZanuApp::Common {
namespace {

using Services::AppManager;
using tinyxml2::XMLElement;

constexpr int kFreshMinutes = 10;

// Only the system's name is put in lower case here; the id is passed on as the document has it. A
// platform without an id never matches.
bool isThisPlatform(const XMLElement& platform) {
    std::string osName = AppManager::device().getOsName();
    Utilities::tolower(osName);
    const char* id = platform.Attribute("id");
    return id && Utilities::contains(id, osName);
}

// Each field's present value serves as the fallback, so an ad without a "type" stays a "banner"
// and one without a "zoneId" keeps "none". Some names differ between document and record: "Id"
// fills `adUnitId`, and "type" fills `adType`.
AdsCoreSchema readAd(const XMLElement& ad, const std::string& adId) {
    AdsCoreSchema record{.vxAdId = adId};
    for (const auto& [name, text] : {std::pair{"Id", &record.adUnitId},
                                     {"appId", &record.appId},
                                     {"adKey", &record.adKey},
                                     {"zoneId", &record.zoneId},
                                     {"provider", &record.provider},
                                     {"type", &record.adType},
                                     {"appSignature", &record.appSignature},
                                     {"isChildDirected", &record.isChildDirected}}) {
        *text = XlfUtils::getXlfNodeStringValue(&ad, name, *text);
    }
    record.height = XlfUtils::getXlfNodeIntValue(&ad, "height", 0);
    record.width = XlfUtils::getXlfNodeIntValue(&ad, "width", 0);
    record.probability = XlfUtils::getXlfNodeIntValue(&ad, "probability", 0);
    return record;
}

void readUnit(const XMLElement& unit, AdsMap& ads) {
    const tinyxml2::XMLAttribute* adId = unit.FirstAttribute();  // whatever it is called
    if (!adId) {
        return;
    }
    // Document order becomes the order in which providers are tried, and units with the same id
    // add to one list.
    for (const XMLElement* ad : XlfUtils::childrenNamed(unit, "ad")) {
        if (AdsManager::hasAdSupportInCurrentmarket(*ad)) {
            // The map entry comes into being only with the first ad that passes the market test.
            // Of three ads with one ruled out, two are stored; with all three ruled out the id
            // gets no entry, which is what `hasAdConfig` relies on.
            ads[adId->Value()].push_back(readAd(*ad, adId->Value()));
        }
    }
}

}  // namespace

void AdsManager::loadAdsDoc() {
    using Answer = std::optional<Services::ResponseSchema>;
    // Serves both the immediate answer and the later one. An answer without data leaves the
    // present list in place, so a failed request never empties it.
    const auto install = [this](const Answer& answer) {
        if (answer && answer->data) {
            ads_ = answer->data.as<AdsMap>();
        }
    };
    const std::string path = "ads/" + AppManager::appName() + "AdsInfo.xlf";
    const Services::Query query{.localPath = path,
                                .serverPath = Utilities::getServerResPathFromLocalResPath(path),
                                .ttl = kFreshMinutes,
                                .parser = generateAdsMapFromXlf,
                                .type = Services::QueryType::Xml};
    // What the request returns is installed at once. The callback holds its own copy of `install`,
    // so it can run after this function has returned, and it replaces the list only when the
    // content has changed.
    install(Services::DataController::getInstance()->RequestV2(query, [install](const Answer& refreshed) {
        if (refreshed && refreshed->changed) {
            install(refreshed);
        }
    }));
}

bool AdsManager::load() {
    loadAdsDoc();
    // Says only that the request was made, not that a list arrived.
    return true;
}

AdProviders AdsManager::getAdConfig(const std::string& adId) const {
    // The check comes first because `at` throws for an unknown id and `ads_` may be null. The
    // caller gets a copy, which stays valid when a refresh replaces the map.
    return hasAdConfig(adId) ? ads_->at(adId) : AdProviders();
}

bool AdsManager::hasAdConfig(const std::string& adId) const {
    // `ads_` stays null until a first list is installed, and until then no id is known.
    return ads_ && ads_->contains(adId);
}

std::shared_ptr<AdsMap> AdsManager::generateAdsMapFromXlf(const tinyxml2::XMLDocument& document) {
    const XMLElement* app = XlfUtils::appElementOf(document);
    // Null and an empty map differ: without an app element there is no list to install, while an
    // app element with no matching platform gives a valid list without ads.
    if (!app) {
        return nullptr;
    }
    auto ads = std::make_shared<AdsMap>();
    // More than one platform element may match, and their units all go into the same map.
    for (const XMLElement* platform : XlfUtils::childrenNamed(*app, "platform")) {
        if (isThisPlatform(*platform)) {
            for (const XMLElement* unit : XlfUtils::childrenNamed(*platform, "ad-unit")) {
                readUnit(*unit, *ads);
            }
        }
    }
    return ads;
}

bool AdsManager::hasAdSupportInCurrentmarket(const XMLElement& ad) {
    const std::string market = AppManager::platform().getMarket();
    // A device whose market is not defined gets every ad, whatever markets the ad names.
    if (market == PlatformInteropBase::kNotDefined) {
        return true;
    }
    const auto namesMarket = [&](const std::string& markets) {
        return Utilities::getVectorIndexOfStringItem(Utilities::commaSeparatedStringToVector(markets), market) >= 0;
    };
    const std::string included = XlfUtils::getXlfNodeStringValue(&ad, "include-markets", "");
    const std::string excluded = XlfUtils::getXlfNodeStringValue(&ad, "exclude-markets", "");
    // A list of included markets decides alone, and the excluded ones count only when it is empty.
    // In market "a", an ad that includes "a,b" and excludes "a" is supported; one that includes
    // only "b" is not, and neither is one that includes nothing and excludes "a".
    return included.empty() ? !namesMarket(excluded) : namesMarket(included);
}

// The keys are those of the record, not of the ad list: what was read from "Id" is written as
// "adUnitId", and height and width become "h" and "w". `adKey` and `isChildDirected` are not
// written. A new field appears in the output only once it is added to one of the two lists.
std::string AdsManager::serializeAdsCoreSchema(const AdsCoreSchema& record) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> json(buffer);
    json.StartObject();
    for (const auto& [name, text] : {std::pair{"vxAdId", &record.vxAdId},
                                     {"adUnitId", &record.adUnitId},
                                     {"appId", &record.appId},
                                     {"zoneId", &record.zoneId},
                                     {"provider", &record.provider},
                                     {"platform", &record.platform},
                                     {"adType", &record.adType},
                                     {"appSignature", &record.appSignature}}) {
        json.Key(name);
        json.String(text->c_str());
    }
    for (const auto& [name, number] :
         {std::pair{"h", record.height}, {"w", record.width}, {"probability", record.probability}}) {
        json.Key(name);
        json.Int(number);
    }
    json.EndObject();
    // The text belongs to the local buffer, and the returned string copies it before the buffer
    // goes.
    return buffer.GetString();
}

}  // namespace ZanuApp::Common
