#pragma once

#include <map>
#include <string>

#include "core/data/Reader.h"
#include "core/data/ResponseSchema.h"

namespace ZanuApp::Services {

enum class QueryType { Json = 10, Xml = 11, Lrc = 13 };

/// What to read and how to cache it: `Query{.localPath = "json/pages/home.json"}`. A refresh keeps its own copy.
struct Query {
    static constexpr int kNeverRefresh = -1;

    std::string localPath;    // the asset, and the answer's key in the response cache
    std::string serverPath;   // the address of the network copy, and its key in the file cache
    int ttl = kNeverRefresh;  // minutes for which a cached answer stays fresh
    std::string etag;         // the hash of the text already answered, which a download is compared with
    Reader parser;
    QueryType type = QueryType::Json;
    ResponseCallback callback;                  // for the caller's own use
    std::map<std::string, std::string> params;  // for the caller's own use
    bool noCache = false;                       // keeps the answer out of the response cache
};

}  // namespace ZanuApp::Services
