#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/data/Query.h"
#include "core/storage/DataStore.h"

namespace ZanuApp::Services {

/// The one road by which data files are read. It answers from the response cache, else from the last download or the
/// asset, and may refresh the answer over HTTP. A cached object is shared by all who ask with the same reader.
///
///     std::shared_ptr<Page> page = DataController::getInstance()->Request({.localPath = path}, parsePage);
class DataController {
public:
    static constexpr const char* CacheDirName = Storage::DataStore::CacheDirName;

    static DataController* getInstance();

    /// The reader's object, or null when the file is missing or unusable. Never uses the network.
    template <class T, class Document>
    std::shared_ptr<T> Request(Query query, std::shared_ptr<T> (*parser)(const Document&)) {
        query.parser = parser;
        return dataOf(RequestV2(query)).template as<T>();
    }

    /// Without a reader: an LRC query's `LrcList`, or whatever object the cache already holds for the path.
    Storage::AnyObject Request(Query query);

    /// Answers at once; with nothing, when the query names no path. Unless that was a fresh cache hit, a query with a
    /// server path, a time to live and a callback is also downloaded, and the callback hears of it later.
    std::optional<ResponseSchema> RequestV2(const Query& query, const ResponseCallback& callback = {});

    // The three steps of a request.
    std::optional<ResponseSchema> RequestCache(const Query& query);
    ResponseSchema RequestLocal(const Query& query);
    std::optional<ResponseSchema> RequestNetwork(const Query& query, const ResponseCallback& callback);

    /// Reads the text as the query's type. A reader that throws gives nothing.
    static Storage::AnyObject ResponseDeserializer(const std::string& text, const Query& query);
    static Storage::AnyObject deserializeJson(const std::string& text, const Query& query);
    static Storage::AnyObject deserializeXml(const std::string& text, const Query& query);
    static Storage::AnyObject deserializeLrc(const std::string& text, const Query& query);

    static std::string getResponseEtag(const std::string& text);

private:
    static Storage::AnyObject dataOf(const std::optional<ResponseSchema>& response);
};

}  // namespace ZanuApp::Services
