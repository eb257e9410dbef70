#pragma once

#include "framework/models/ModelBase.h"

namespace ZanuApp::Controls {

/// Answers the `ClusterDataSchema` of a cluster file.
class ClusterModelBase : public ModelBase {
public:
    Storage::AnyObject fetchData(const Services::Query& query) override {
        return request(query, processClusterDataSchema);
    }
};

}  // namespace ZanuApp::Controls
