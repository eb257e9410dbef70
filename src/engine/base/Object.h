#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

/// Base of everything that is reference counted. An object is born with one reference, which `makePooled` hands to
/// the release pool: unless a parent or a `Ptr` holds it by the end of the frame, it goes. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// How many objects exist, for finding leaks.
    static int liveCount();

private:
    template <class T>
    friend class Ptr;
    template <class T>
    friend class Weak;
    friend class ReleasePool;

    void retain() { ++references_; }
    void release();
    std::weak_ptr<void> lifeSign();

    int references_ = 1;
    std::shared_ptr<void> lifeSign_;
};

/// Holds one reference to an object.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* object) : object_(object) {
        if (object_) {
            object_->retain();
        }
    }
    Ptr(const Ptr& other) : Ptr(other.get()) {}
    Ptr(Ptr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <std::derived_from<T> U>
    Ptr(const Ptr<U>& other) : Ptr(other.get()) {}
    ~Ptr() {
        if (object_) {
            object_->release();
        }
    }

    Ptr& operator=(Ptr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return static_cast<T*>(object_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    Object* object_ = nullptr;  // as the base, so that a header can hold a Ptr to a class that it only declares
};

/// Points at an object without keeping it, and reads null once the object is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object), lifeSign_(object ? object->lifeSign() : std::weak_ptr<void>()) {}

    T* get() const { return lifeSign_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> lifeSign_;
};

/// Keeps the first reference of new objects until the end of the frame.
class ReleasePool {
public:
    static void add(Object* object);
    static void drain();
};

/// The body of every `create`. The arguments go to T's constructor if it has one for them, after which `init()` runs
/// if T has it; otherwise they go to `init`. An `init` that answers false makes the result null.
template <class T, class... Args>
T* makePooled(Args&&... args) {
    if constexpr (std::is_constructible_v<T, Args...>) {
        T* object = new T(std::forward<Args>(args)...);
        ReleasePool::add(object);
        if constexpr (requires { object->init(); }) {
            return object->init() ? object : nullptr;
        } else {
            return object;
        }
    } else {
        T* object = new T();
        ReleasePool::add(object);
        return object->init(std::forward<Args>(args)...) ? object : nullptr;
    }
}

}  // namespace Engine
