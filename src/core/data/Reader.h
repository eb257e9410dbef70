#pragma once

#include <functional>
#include <memory>

#include "core/storage/AnyObject.h"

namespace tinyxml2 {
class XMLDocument;
}

namespace ZanuApp::Services {

class CSJsonDictionary;

/// A plain function that turns a parsed document into the caller's object, such as
/// `std::shared_ptr<Page> parsePage(const CSJsonDictionary&)`, or the like for a `const tinyxml2::XMLDocument&`. It
/// answers null when it finds nothing usable. The function's address marks the objects that it made.
class Reader {
public:
    Reader() = default;

    template <class T>
    Reader(std::shared_ptr<T> (*function)(const CSJsonDictionary&))
        : maker_(makerOf(function)), readJson_(marking(function)) {}

    template <class T>
    Reader(std::shared_ptr<T> (*function)(const tinyxml2::XMLDocument&))
        : maker_(makerOf(function)), readXml_(marking(function)) {}

    /// Nothing, when the function is for the other kind of document.
    Storage::AnyObject read(const CSJsonDictionary& json) const {
        return readJson_ ? readJson_(json) : Storage::AnyObject();
    }
    Storage::AnyObject read(const tinyxml2::XMLDocument& xml) const {
        return readXml_ ? readXml_(xml) : Storage::AnyObject();
    }

    /// Null for an empty reader.
    Storage::AnyObject::Maker maker() const { return maker_; }

    template <class Function>
    static Storage::AnyObject::Maker makerOf(Function* function) {
        return reinterpret_cast<Storage::AnyObject::Maker>(function);
    }

private:
    template <class T, class Document>
    static auto marking(std::shared_ptr<T> (*function)(const Document&)) {
        return
            [function](const Document& document) { return Storage::AnyObject(function(document), makerOf(function)); };
    }

    Storage::AnyObject::Maker maker_ = nullptr;
    std::function<Storage::AnyObject(const CSJsonDictionary&)> readJson_;
    std::function<Storage::AnyObject(const tinyxml2::XMLDocument&)> readXml_;
};

}  // namespace ZanuApp::Services
