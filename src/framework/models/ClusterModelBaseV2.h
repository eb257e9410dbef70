#pragma once

#include "framework/models/ModelBase.h"

namespace ZanuApp::Controls {

/// Answers the `ClusterDataSchema` of a cluster file in the short form, which lists only names and pictures.
class ClusterModelBaseV2 : public ModelBase {
public:
    Storage::AnyObject fetchData(const Services::Query& query) override {
        return request(query, processClusterDataSchema);
    }

    static std::shared_ptr<Schema::ClusterDataSchema> processClusterDataSchema(const Services::CSJsonDictionary& json);
};

}  // namespace ZanuApp::Controls
