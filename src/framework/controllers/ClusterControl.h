#pragma once

#include "framework/controllers/ControllerBase.h"

namespace ZanuApp::Controls {

/// Renders one cluster file. It is ready without `initialize`, which starts afresh with an empty view.
class ClusterControl : public ControllerBase {
public:
    ClusterControl() { ClusterControl::initialize(); }

    bool initialize() override;
    /// Leaves `node` as it is.
    Engine::Node* render(const Storage::AnyObject& data) override { return view()->render(data); }
    /// Never null: a missing file gives an empty layer without a size.
    virtual Engine::Node* fetchAndRender(const Schema::ClusterEntrySchema& entry);

    /// The entry last rendered.
    const Schema::ClusterEntrySchema& clusterEntry() const { return clusterEntry_; }

protected:
    Engine::Node* renderFrom(ModelBase& source, const Schema::ClusterEntrySchema& entry);

private:
    Schema::ClusterEntrySchema clusterEntry_;
};

}  // namespace ZanuApp::Controls
