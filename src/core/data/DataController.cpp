#include "core/data/DataController.h"

#include <tinyxml2.h>

#include "core/AppManager.h"
#include "core/configuration/ConfigurationBase.h"
#include "core/data/CSJsonDictionary.h"
#include "core/data/LrcItem.h"
#include "core/events/Promise.h"
#include "core/storage/DataStoreManager.h"
#include "core/util/CityHash.h"
#include "core/util/Url.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"

namespace ZanuApp::Services {
namespace {

using Storage::AnyObject;

Storage::DataStore& responseCache() {
    return *AppManager::getCache();
}

Storage::DataStore& fileCache() {
    return *AppManager::get()->getDataStoreManager()->getFileCache();
}

/// Without a local path a query has no key of its own, and would share its entry with every other such query.
bool usesResponseCache(const Query& query) {
    return !query.noCache && !query.localPath.empty();
}

/// A query without a reader takes whatever is held; any other only what its own reader made.
bool suits(const AnyObject& object, const Query& query) {
    const AnyObject::Maker reader = query.type == QueryType::Lrc ? Reader::makerOf(&parseLrc) : query.parser.maker();
    return object && (reader == nullptr || reader == object.maker());
}

ResponseSchema parse(std::string text, const Query& query) {
    // Whether read from a file, the caches or a download: a document is many times its text, and takes as long to make.
    if (text.size() > Engine::Files::kLargestTextFile) {
        Engine::log("Refused the answer to %s: it has %zu bytes, and a text at most %ju",
                    (query.localPath.empty() ? query.serverPath : query.localPath).c_str(), text.size(),
                    Engine::Files::kLargestTextFile);
        return {};
    }
    AnyObject data = DataController::ResponseDeserializer(text, query);
    return {.data = std::move(data), .raw = std::move(text)};
}

void remember(const ResponseSchema& response, const Query& query) {
    if (response.data && usesResponseCache(query)) {
        responseCache().setKey(query.localPath, response.raw, query.ttl);
        responseCache().setObject(query.localPath, response.data);
    }
}

ResponseSchema readLastDownload(const Query& query) {
    if (query.serverPath.empty()) {
        return {};
    }
    std::string text = fileCache().getKey(query.serverPath);
    if (text.empty()) {
        return {};
    }
    ResponseSchema response = parse(std::move(text), query);
    if (!response.data) {
        fileCache().setKey(query.serverPath, "", 0);
    }
    return response;
}

ResponseSchema takeInDownload(const std::string& body, const Query& query) {
    ResponseSchema response = parse(body, query);
    remember(response, query);
    fileCache().setKey(query.serverPath, body, query.ttl);
    response.changed = body.empty() || DataController::getResponseEtag(body) != query.etag;
    return response;
}

}  // namespace

DataController* DataController::getInstance() {
    static DataController controller;
    return &controller;
}

AnyObject DataController::Request(Query query) {
    query.parser = {};
    return dataOf(RequestV2(query));
}

std::optional<ResponseSchema> DataController::RequestV2(const Query& query, const ResponseCallback& callback) {
    if (query.localPath.empty() && query.serverPath.empty()) {
        return std::nullopt;
    }
    if (std::optional<ResponseSchema> cached = RequestCache(query); cached && !cached->stale) {
        return cached;
    }
    ResponseSchema answer = RequestLocal(query);
    answer.stale = true;
    if (!query.serverPath.empty()) {
        Query refresh = query;
        refresh.etag = getResponseEtag(answer.raw);
        if (const std::optional<ResponseSchema> started = RequestNetwork(refresh, callback)) {
            answer.promise = started->promise;
        }
    }
    return answer;
}

std::optional<ResponseSchema> DataController::RequestCache(const Query& query) {
    if (!usesResponseCache(query) || !AppManager::configuration().isCacheEnabled()) {
        return std::nullopt;
    }
    bool expired = false;
    if (AnyObject held = responseCache().getObject(query.localPath, {}, &expired); suits(held, query)) {
        return ResponseSchema{.data = std::move(held), .stale = expired};
    }
    std::string text = responseCache().getKey(query.localPath);
    if (text.empty()) {
        return std::nullopt;
    }
    ResponseSchema response = parse(std::move(text), query);
    if (!response.data) {
        responseCache().setKey(query.localPath, "");
        return std::nullopt;
    }
    responseCache().setObject(query.localPath, response.data);
    response.stale = expired;
    return response;
}

ResponseSchema DataController::RequestLocal(const Query& query) {
    if (query.localPath.empty()) {
        return {};
    }
    ResponseSchema response = readLastDownload(query);
    if (!response.data) {
        response = parse(Engine::Files::read(query.localPath, Engine::Files::kLargestTextFile).value_or(""), query);
    }
    remember(response, query);
    return response;
}

std::optional<ResponseSchema> DataController::RequestNetwork(const Query& query, const ResponseCallback& callback) {
    if (!callback || query.serverPath.empty() || query.ttl == Query::kNeverRefresh) {
        return std::nullopt;
    }
    const Engine::Ptr<Common::Promise> promise = Common::Promise::create();
    Engine::HttpClient::get(Common::Url(query.serverPath).getUri(), [promise, query, callback](
                                                                        const Engine::HttpClient::Response& download) {
        if (!promise->isCancelled()) {
            callback(download.succeeded ? std::optional(takeInDownload(download.body, query)) : std::nullopt);
        }
    });
    return ResponseSchema{.promise = promise};
}

AnyObject DataController::ResponseDeserializer(const std::string& text, const Query& query) {
    try {
        switch (query.type) {
            case QueryType::Json:
                return deserializeJson(text, query);
            case QueryType::Xml:
                return deserializeXml(text, query);
            case QueryType::Lrc:
                return deserializeLrc(text, query);
        }
        return {};
    } catch (...) {
        return {};
    }
}

AnyObject DataController::deserializeJson(const std::string& text, const Query& query) {
    CSJsonDictionary json;
    return json.initWithDescription(text) ? query.parser.read(json) : AnyObject();
}

AnyObject DataController::deserializeXml(const std::string& text, const Query& query) {
    tinyxml2::XMLDocument xml(true, tinyxml2::PRESERVE_WHITESPACE);
    return xml.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS ? query.parser.read(xml) : AnyObject();
}

AnyObject DataController::deserializeLrc(const std::string& text, const Query& /*query*/) {
    return {std::make_shared<LrcList>(parseLrc(text)), Reader::makerOf(&parseLrc)};
}

std::string DataController::getResponseEtag(const std::string& text) {
    return Common::hashText(text);
}

AnyObject DataController::dataOf(const std::optional<ResponseSchema>& response) {
    return response ? response->data : AnyObject();
}

}  // namespace ZanuApp::Services
