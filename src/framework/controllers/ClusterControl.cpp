/*
 * Fetches a cluster's file through a model and hands the record to the view. `renderFrom` takes
 * the model as an argument, so a subclass can bring its own.
 */
#include "framework/controllers/ClusterControl.h"

#include "framework/blocks/ClusterViewBlock.h"
#include "framework/models/ClusterModelBase.h"

namespace ZanuApp::Controls {

bool ClusterControl::initialize() {
    use<ClusterViewBlock, ClusterModelBase>();
    return true;
}

Engine::Node* ClusterControl::fetchAndRender(const Schema::ClusterEntrySchema& entry) {
    return renderFrom(*model(), entry);
}

Engine::Node* ClusterControl::renderFrom(ModelBase& source, const Schema::ClusterEntrySchema& entry) {
    // Stored before the fetch, so `clusterEntry` names this entry even if its file gives no
    // record.
    clusterEntry_ = entry;
    return render(source.fetchData({.localPath = entry.path}));
}

}  // namespace ZanuApp::Controls
