#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

namespace ZanuApp::Storage {

/// A share in an object of any type, or nothing. It remembers the type, so that the object is never taken for another.
class AnyObject {
public:
    /// Stands for the function that made an object. It is only ever compared.
    using Maker = void (*)();

    AnyObject() = default;

    template <class T>
    AnyObject(std::shared_ptr<T> object, Maker maker = nullptr)
        : object_(std::const_pointer_cast<std::remove_const_t<T>>(std::move(object))),
          type_(&typeid(T)),
          maker_(maker) {}

    /// The object, or null when there is none or it is not exactly a T.
    template <class T>
    std::shared_ptr<T> as() const {
        return object_ && *type_ == typeid(T) ? std::static_pointer_cast<T>(object_) : nullptr;
    }

    Maker maker() const { return maker_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    std::shared_ptr<void> object_;
    const std::type_info* type_ = nullptr;
    Maker maker_ = nullptr;
};

}  // namespace ZanuApp::Storage
