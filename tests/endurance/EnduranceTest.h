#pragma once

#include <string>

#include "core/storage/DataStoreManager.h"
#include "core/storage/KVStore.h"
#include "support/app/AppTest.h"

/// The whole app, with the ways to the pages that the piano does not link to.
class EnduranceTest : public AppTest {
protected:
    static constexpr const char* kPicture = "app/pictures/cat.png";

    static std::string panoramaAddress() {
        return addressOf("TintWell.PanoramaPageLayer&panoId=SnuggleBeastCatagoryPano");
    }
    static std::string coloringAddress() { return addressOf("TintWell.TintWellPageLayer&imgUri=") + kPicture; }

    /// Leaves the database to a second process.
    static void closeDatabase() { ZanuApp::Storage::KVStore::getInstance()->release(); }
    /// Forgets what was in memory, as a restart does.
    static void reopenDatabase() {
        ZanuApp::Storage::KVStore::getInstance()->initLocalStorage();
        ZanuApp::Storage::DataStoreManager::getInstance()->Initialize();
    }
};
