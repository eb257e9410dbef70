#pragma once

#include "framework/controllers/ClusterControl.h"
#include "framework/models/ClusterModelBaseV2.h"

namespace ZanuApp::Controls {

/// Renders a cluster file in the short form.
class ClusterControlV2 : public ClusterControl {
public:
    Engine::Node* fetchAndRender(const Schema::ClusterEntrySchema& entry) override {
        return renderFrom(modelV2_, entry);
    }

private:
    ClusterModelBaseV2 modelV2_;
};

}  // namespace ZanuApp::Controls
