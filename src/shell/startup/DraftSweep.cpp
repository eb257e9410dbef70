#include "shell/startup/DraftSweep.h"

#include <string>
#include <thread>
#include <utility>

#include "coloring/SavedPictures.h"
#include "core/storage/DataStore.h"
#include "core/util/FileUtils.h"
#include "engine/io/Files.h"
#include "tracing/TracingData.h"

namespace ZanuApp::Common::DraftSweep {
namespace {

struct Sweeper {
    bool started = false;
    /// At exit it asks the sweep to stop, which it does after the file in hand, and waits that long.
    std::jthread thread;
};

Sweeper& sweeper() {
    static Sweeper sweeper;
    return sweeper;
}

/// Where the app writes drafts, beside the files that it writes. The data folder itself holds none: the settings are
/// kept by the database, which makes no drafts.
void sweep(const std::stop_token& stop, const std::string& cacheFolder, const std::string& trainingFolder) {
    Engine::Files::removeDrafts(cacheFolder, {}, stop);
    SavedPictures::removeDrafts(stop);
    Engine::Files::removeDrafts(trainingFolder, {}, stop);
}

}  // namespace

void start() {
    if (!std::exchange(sweeper().started, true)) {
        sweeper().thread = std::jthread(sweep, Storage::DataStore::getCacheFolder(),
                                        FileUtils::getDocumentPath(Controls::Tracing::kTrainingFolder));
    }
}

void finish() {
    if (sweeper().thread.joinable()) {
        sweeper().thread.join();
    }
}

}  // namespace ZanuApp::Common::DraftSweep
