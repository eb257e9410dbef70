/*
 * Asks the VM for the thread's environment first and attaches only if there is none, so the
 * destructor detaches only what this object attached.
 */
#include "core/platform/JAVAEnv.h"

#include "engine/host/Jni.h"

JAVAEnv::JAVAEnv() {
    JavaVM* vm = Engine::Jni::vm();
    if (!vm) {
        return;
    }
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) {
        attached_ = vm->AttachCurrentThread(&env, nullptr) == JNI_OK;
        if (!attached_) {
            return;
        }
    }
    env_ = static_cast<JNIEnv*>(env);
}

JAVAEnv::~JAVAEnv() {
    if (attached_) {
        Engine::Jni::vm()->DetachCurrentThread();
    }
}
