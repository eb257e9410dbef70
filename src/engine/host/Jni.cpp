/*
 * Bridges C++ and Java through one `Runtime`, which `install` fills and the other functions read,
 * so it has to run first. Each call gets its thread's environment from `env`, which attaches the
 * thread if the VM does not know it. Text crosses as byte arrays that Java's own `String` encodes
 * and decodes. After a call that may throw, the exception is cleared, mostly through
 * `clearException`, because JNI allows hardly any call while one is pending.
 */
#include "engine/host/Jni.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"

namespace Engine::Jni {
namespace {

/// Global references and ids, set once before any other thread calls Java.
struct Runtime {
    JavaVM* vm = nullptr;
    // `FindClass` on a thread attached from native code asks the system's loader, which does not
    // know the app's classes. `findClass` goes through this one instead.
    jobject classLoader = nullptr;
    jmethodID loadClass = nullptr;
    jmethodID toString = nullptr;
    jclass stringClass = nullptr;
    jmethodID stringFromBytes = nullptr;
    jmethodID stringToBytes = nullptr;
    jobject utf8 = nullptr;
};
Runtime runtime;

/// Attaches its thread, and detaches it when the thread ends.
struct Attachment {
    // Stays false when attaching failed, so the destructor does not detach a thread that was never
    // attached.
    bool attached = false;

    JNIEnv* attach() {
        void* environment = nullptr;
        // As a daemon, the thread does not hold up the VM's shutdown. On failure `environment`
        // should still be null, which callers of `env` check for.
        attached = runtime.vm->AttachCurrentThreadAsDaemon(&environment, nullptr) == JNI_OK;
        return static_cast<JNIEnv*>(environment);
    }
    ~Attachment() {
        if (attached) {
            runtime.vm->DetachCurrentThread();
        }
    }
};

jmethodID methodOf(JNIEnv* java, const char* className, const char* method, const char* signature) {
    return java->GetMethodID(Local(java->FindClass(className)).get(), method, signature);
}

}  // namespace

void install(JNIEnv* env, jclass appClass) {
    env->GetJavaVM(&runtime.vm);
    runtime.toString = methodOf(env, "java/lang/Object", "toString", "()Ljava/lang/String;");
    runtime.loadClass = methodOf(env, "java/lang/ClassLoader", "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");

    // Local references die when this native call returns, so what is kept must be global. The
    // method ids stay valid as long as their class is loaded.
    runtime.stringClass = static_cast<jclass>(env->NewGlobalRef(Local(env->FindClass("java/lang/String")).get()));
    runtime.stringFromBytes = env->GetMethodID(runtime.stringClass, "<init>", "([BLjava/nio/charset/Charset;)V");
    runtime.stringToBytes = env->GetMethodID(runtime.stringClass, "getBytes", "(Ljava/nio/charset/Charset;)[B");
    const Local charsets(env->FindClass("java/nio/charset/StandardCharsets"));
    jfieldID utf8 = env->GetStaticFieldID(charsets.get(), "UTF_8", "Ljava/nio/charset/Charset;");
    runtime.utf8 = env->NewGlobalRef(Local(env->GetStaticObjectField(charsets.get(), utf8)).get());

    // The class object is itself the receiver here: `getClassLoader` is an instance method of
    // `Class`.
    const Local loader(env->CallObjectMethod(
        appClass, methodOf(env, "java/lang/Class", "getClassLoader", "()Ljava/lang/ClassLoader;")));
    clearException("getClassLoader");
    runtime.classLoader = env->NewGlobalRef(loader.get());
}

JavaVM* vm() {
    return runtime.vm;
}

JNIEnv* env() {
    if (!runtime.vm) {
        return nullptr;
    }
    // Threads that Java started, and those attached earlier, end here. The attachment below is
    // therefore made once per thread, and its destructor runs as the thread ends.
    if (void* environment = nullptr; runtime.vm->GetEnv(&environment, JNI_VERSION_1_6) == JNI_OK) {
        return static_cast<JNIEnv*>(environment);
    }
    thread_local Attachment attachment;
    return attachment.attach();
}

Local<jclass> findClass(std::string_view name) {
    JNIEnv* java = env();
    if (!java) {
        return Local<jclass>();
    }
    std::string dotted(name);
    // `loadClass` wants the dotted form: "java/lang/String" becomes "java.lang.String". A dotted
    // name passes unchanged.
    std::ranges::replace(dotted, '/', '.');
    jobject type = java->CallObjectMethod(runtime.classLoader, runtime.loadClass, toJava(dotted).get());
    // The exception is looked at first, because after a throw the returned reference means
    // nothing.
    return Local(clearException(name) ? nullptr : static_cast<jclass>(type));
}

Local<jstring> toJava(std::string_view text) {
    JNIEnv* java = env();
    const auto length = static_cast<jsize>(text.size());
    const Local bytes(java ? java->NewByteArray(length) : nullptr);
    // Covers both a missing VM and a failed allocation; without a VM `clearException` does
    // nothing.
    if (!bytes) {
        clearException("new byte[]");
        return Local<jstring>();
    }
    // The length is passed along, so the text needs no terminator and may hold zero bytes.
    java->SetByteArrayRegion(bytes.get(), 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jobject string = java->NewObject(runtime.stringClass, runtime.stringFromBytes, bytes.get(), runtime.utf8);
    return Local(clearException("new String") ? nullptr : static_cast<jstring>(string));
}

std::string toUtf8(jstring text) {
    JNIEnv* java = env();
    if (!java || !text) {
        return {};
    }
    const Local bytes(static_cast<jbyteArray>(java->CallObjectMethod(text, runtime.stringToBytes, runtime.utf8)));
    // `clearException` itself calls this function to read the description, so using it here could
    // recurse without end.
    if (java->ExceptionCheck()) {
        java->ExceptionClear();  // out of memory, and describing that would come back here
        return {};
    }
    const jsize length = java->GetArrayLength(bytes.get());
    std::string result(length, '\0');
    java->GetByteArrayRegion(bytes.get(), 0, length, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

bool clearException(std::string_view context) {
    JNIEnv* java = env();
    if (!java || !java->ExceptionCheck()) {
        return false;
    }
    // The order matters: the exception must be fetched before it is cleared, and cleared before
    // `toString` may be called on it.
    const Local exception(java->ExceptionOccurred());
    java->ExceptionClear();
    const Local description(static_cast<jstring>(java->CallObjectMethod(exception.get(), runtime.toString)));
    // `toString` may throw as well. That second exception is dropped, so that none is left
    // pending.
    java->ExceptionClear();
    log("Java: %s: %s", std::string(context).c_str(), toUtf8(description.get()).c_str());
    return true;
}

// Looks the method up by name and signature on each call. The signature has to match `R` and the
// arguments, as nothing here checks it against them.
template <Result R>
R callStatic(jclass type, const char* method, const char* signature, std::initializer_list<Argument> arguments) {
    JNIEnv* java = env();
    if (!java || !type) {
        return R();
    }
    jmethodID id = java->GetStaticMethodID(type, method, signature);
    if (clearException(method)) {
        return R();
    }
    // The values only borrow the Java strings that the `Argument` objects own. Those live in the
    // caller's list until the call is over.
    std::vector<jvalue> values(arguments.size());
    std::ranges::transform(arguments, values.begin(), &Argument::value);

    if constexpr (std::is_void_v<R>) {
        java->CallStaticVoidMethodA(type, id, values.data());
        clearException(method);
    } else if constexpr (std::is_same_v<R, std::string>) {
        const Local text(static_cast<jstring>(java->CallStaticObjectMethodA(type, id, values.data())));
        return clearException(method) ? R() : toUtf8(text.get());
    } else {
        // An `int` holds either kind of result, and the cast brings it back to `R`. It is used
        // only once no exception is found.
        const int result = std::is_same_v<R, bool> ? java->CallStaticBooleanMethodA(type, id, values.data())
                                                   : java->CallStaticIntMethodA(type, id, values.data());
        return clearException(method) ? R() : static_cast<R>(result);
    }
}

// The template's body is visible in this file alone, so each type that `Result` admits is
// instantiated here. A type added to the concept needs a branch above and a line here.
template void callStatic(jclass, const char*, const char*, std::initializer_list<Argument>);
template bool callStatic(jclass, const char*, const char*, std::initializer_list<Argument>);
template int callStatic(jclass, const char*, const char*, std::initializer_list<Argument>);
template std::string callStatic(jclass, const char*, const char*, std::initializer_list<Argument>);

bool hasStaticMethod(jclass type, const char* method, const char* signature) {
    JNIEnv* java = env();
    if (!java || !type) {
        return false;
    }
    const bool found = java->GetStaticMethodID(type, method, signature) != nullptr;
    // A failed lookup leaves an exception such as `NoSuchMethodError` pending. It is an expected
    // answer here, so it is cleared without a log line.
    java->ExceptionClear();
    return found;
}

}  // namespace Engine::Jni
