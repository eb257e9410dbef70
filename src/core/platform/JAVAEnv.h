#pragma once

#include <jni.h>

/// The calling thread's JNI environment for one scope. A thread that the VM doesn't know is attached for that long.
class JAVAEnv {
public:
    JAVAEnv();
    JAVAEnv(const JAVAEnv&) = delete;
    JAVAEnv& operator=(const JAVAEnv&) = delete;
    ~JAVAEnv();

    /// False when the process has no VM or the thread can't be attached: make no call then.
    explicit operator bool() const { return env_ != nullptr; }
    JNIEnv* operator->() const { return env_; }
    JNIEnv* get() const { return env_; }

private:
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};
