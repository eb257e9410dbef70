/*
 * Creates a Java VM inside the test process and hands it to the engine. What the VM prints passes
 * through a hook that turns JNI warnings into test failures. An agent option makes it look for
 * native methods in the program itself. A process can hold only one VM, so a test process calls
 * this once.
 */
#include "support/engine/JavaVm.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

#include "engine/host/Jni.h"
#include "support/engine/Folders.h"

/// The VM looks for native methods in its agents too. This makes the test program one, with nothing to load.
extern "C" JNIEXPORT jint Agent_OnLoad_tests(JavaVM* /*vm*/, char* /*options*/, void* /*reserved*/) {
    return JNI_OK;
}

namespace {

jint printForVm(FILE* /*stream*/, const char* format, va_list arguments) {
    char text[2048];
    // A message longer than 2047 characters is cut in `text`, while `length` is still its full
    // length.
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    std::fputs(text, stderr);
    if (std::strstr(text, "WARNING") || std::strstr(text, "Calling other JNI functions")) {
        ADD_FAILURE() << "The Java VM found a fault: " << text;
    }
    return length;
}

}  // namespace

void startJavaVm(const std::vector<std::string>& options) {
    std::vector<std::string> texts{
        "-Xcheck:jni",
        "-Xint",
        "-Xrs",
        "-XX:+UseSerialGC",
        "-XX:-UsePerfData",
        "-Xmx64m",
        "-agentlib:tests",
        "-Djava.class.path=" + (buildFolder() / "tests/classes").string() + ":" + (buildFolder() / "classes").string(),
    };
    // These must join before any pointer is taken: growing `texts` later could move the strings
    // that `vmOptions` points into.
    texts.insert(texts.end(), options.begin(), options.end());

    std::string printHook = "vfprintf";
    std::vector<JavaVMOption> vmOptions{{printHook.data(), reinterpret_cast<void*>(&printForVm)}};
    for (std::string& text : texts) {
        vmOptions.push_back({text.data(), nullptr});
    }
    // JNI_FALSE makes an option that the VM does not know fail the start instead of being skipped.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(vmOptions.size()), vmOptions.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);

    jclass activity = env->FindClass("com/tivorandix/engine/EngineActivity");
    ASSERT_NE(activity, nullptr);
    Engine::Jni::install(env, activity);
    env->DeleteLocalRef(activity);
}
