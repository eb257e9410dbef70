#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace Engine {

/// Storage for a singleton that is never destroyed, so that nothing depends on the order of exit handlers and no
/// thread outlives what it uses: `static Immortal<Stage> stage; return *stage;`
template <class T>
class Immortal {
public:
    template <class... Args>
    explicit Immortal(Args&&... args) : object_(new (storage_) T(std::forward<Args>(args)...)) {}

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }

private:
    alignas(T) std::byte storage_[sizeof(T)];
    T* object_;
};

}  // namespace Engine
