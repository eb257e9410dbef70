#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <jni.h>

/// Calls into Java, from any thread. Nothing here leaves a Java exception pending or a local reference behind, and
/// without a Java VM every call does nothing and answers null, false or "".
namespace Engine::Jni {

/// Makes the VM of `env` the engine's, and the loader of `appClass` the one that finds the app's classes.
void install(JNIEnv* env, jclass appClass);

/// Null when the process has no Java VM.
JavaVM* vm();

/// The calling thread's environment. A thread that the VM does not know is attached until it ends.
JNIEnv* env();

/// Owns a local reference.
template <class T>
class Local {
public:
    explicit Local(T reference = nullptr) : reference_(reference) {}
    Local(Local&& other) noexcept : reference_(std::exchange(other.reference_, nullptr)) {}
    ~Local() {
        if (reference_) {
            env()->DeleteLocalRef(reference_);
        }
    }

    T get() const { return reference_; }
    explicit operator bool() const { return reference_ != nullptr; }

private:
    T reference_;
};

/// Takes a name in slash or dotted form. A class that is missing gives null and a log line.
Local<jclass> findClass(std::string_view name);

/// Converts from and to true UTF-8, which JNI's own "UTF" is not. What is malformed is replaced, and null is "".
Local<jstring> toJava(std::string_view text);
std::string toUtf8(jstring text);

/// Clears the pending exception, if there is one, and logs it beside `context`. Answers whether there was one.
bool clearException(std::string_view context);

/// One argument of a call: a text, a flag, a number or an object.
class Argument {
public:
    Argument(const std::string& text) : text_(toJava(text)), value_{.l = text_.get()} {}
    Argument(const char* text) : text_(toJava(text)), value_{.l = text_.get()} {}
    Argument(bool flag) : value_{.z = static_cast<jboolean>(flag)} {}
    Argument(int number) : value_{.i = number} {}
    Argument(jobject object) : value_{.l = object} {}

    jvalue value() const { return value_; }

private:
    Local<jstring> text_;
    jvalue value_;
};

template <class T>
concept Result =
    std::is_void_v<T> || std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::string>;

/// Calls a static method: `callStatic<std::string>(type, "greet", "(Ljava/lang/String;)Ljava/lang/String;", {name})`.
/// A null class is skipped. A method that is missing or throws gives a log line and an empty result.
template <Result R = void>
R callStatic(jclass type, const char* method, const char* signature, std::initializer_list<Argument> arguments = {});

template <Result R = void>
R callStatic(std::string_view className, const char* method, const char* signature,
             std::initializer_list<Argument> arguments = {}) {
    return callStatic<R>(findClass(className).get(), method, signature, arguments);
}

/// Asks without logging, for a method that a class is free to lack. A null class has none.
bool hasStaticMethod(jclass type, const char* method, const char* signature);

}  // namespace Engine::Jni
