#include "core/platform/JAVABridge.h"

#include <array>
#include <span>

#include "core/AppManager.h"
#include "core/configuration/ConfigurationBase.h"
#include "core/configuration/RegisteredApps.h"
#include "core/events/GlobalEventHub.h"
#include "engine/base/MainThread.h"
#include "engine/host/Jni.h"

namespace JAVABridge {
namespace {

namespace Apps = ZanuApp::Common::RegisteredApps;

struct Activity {
    const char* appId;
    const char* className;
};

constexpr const char* kSnuggleBeastActivity = "com.tivorandix.apps.snugglewick.SnuggleBeast";
constexpr const char* kDefaultActivity = "com.tivorandix.crayonfen.Hueloft";

constexpr std::array kActivities{
    Activity{Apps::TintWell, "com.tivorandel.apps.tintwell.TintWell"},
    Activity{Apps::FurrowMane, "com.tivorandix.furrowvale.FurrowMane"},
    Activity{Apps::SnuggleBeast, kSnuggleBeastActivity},
    Activity{Apps::PipkinHue, "com.tivorandix.pipkinmoor.PipkinHue"},
    Activity{Apps::MeloDrift, "com.tivorandix.melodrift.MeloDrift"},
    Activity{Apps::GlyphWend, "com.tivorandix.apps.quillmarsh.GlyphWend"},
};
/// Only the first rows have an underground edition with a class of its own.
constexpr std::size_t kUndergroundActivities = 2;

constexpr const char* kTakesText = "(Ljava/lang/String;)V";

}  // namespace

std::string getActivityClassName() {
    const auto* configuration = ZanuApp::Services::AppManager::get()->getConfigInstance();
    const std::string appId = configuration->appName();
    const bool underground = configuration->isUnderGroundApp();
    for (const Activity& activity :
         std::span(kActivities).first(underground ? kUndergroundActivities : kActivities.size())) {
        if (appId == activity.appId) {
            return activity.className;
        }
    }
    return underground ? kSnuggleBeastActivity : kDefaultActivity;
}

std::string getText(const std::string& className, const char* method) {
    return Engine::Jni::callStatic<std::string>(className, method, "()Ljava/lang/String;");
}

void openUrl(const std::string& url) {
    Engine::Jni::callStatic(kCommonClass, "openUrl", kTakesText, {url});
}

std::string getSizeName() {
    return getText(kCommonClass, "getSizeName");
}

void logScreen(const std::string& name) {
    Engine::Jni::callStatic(kUtilitiesClass, "logScreen", kTakesText, {name});
}

}  // namespace JAVABridge

/// Java calls this on a thread of its own, which must not touch the app's state.
extern "C" JNIEXPORT void JNICALL Java_com_tivorandel_common_Common_rateUsCompleted(JNIEnv* /*env*/, jclass /*type*/) {
    Engine::MainThread::post([] {
        ZanuApp::Common::GlobalEventHub::getInstance()->executeEvent(ZanuApp::Common::GlobalEvent::RateUsCompleted, 0);
    });
}
