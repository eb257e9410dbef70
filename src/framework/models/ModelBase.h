#pragma once

#include "core/data/Query.h"
#include "framework/ControlBase.h"
#include "framework/schema/PageSchemas.h"

namespace ZanuApp::Controls {

/// What a controller asks for its records. This base has none to give.
class ModelBase : public ControlBase {
public:
    virtual ~ModelBase() = default;

    /// Nothing for a missing or damaged file. The record may be shared with everyone who asks for the same path.
    virtual Storage::AnyObject fetchData(const Services::Query& /*query*/) { return {}; }

    /// Reads a cluster file. All its items end up in one view block, whose kind is that of the file's last block.
    static std::shared_ptr<Schema::ClusterDataSchema> processClusterDataSchema(const Services::CSJsonDictionary& json);

protected:
    static Storage::AnyObject request(Services::Query query, Services::Reader reader);
    /// `leftOut` counts the items that the file lists past the most that a cluster shows, for the log.
    static std::shared_ptr<Schema::ClusterDataSchema> makeCluster(std::string title, std::string_view kind,
                                                                  Schema::Items items, std::size_t leftOut = 0);
};

}  // namespace ZanuApp::Controls
