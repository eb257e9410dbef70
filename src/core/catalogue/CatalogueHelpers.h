#pragma once

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <string>

namespace ZanuApp::Services {
class CSJsonDictionary;
}

/// What the object catalogue and the scene store have in common.
namespace ZanuApp::RealWorld {

/// An entry's "attributes", an array of names and values. Of two with one name, the last.
std::map<std::string, std::string> readAttributes(const Services::CSJsonDictionary& entry);

/// Replaces a size with a side below 1 by the image's, and answers whether it did. The size is read from the image's
/// header, and nothing is decoded. An image that cannot be loaded changes nothing.
bool measureIfUnsized(const std::string& image, float& width, float& height);

/// The records that pass `test`, in order. A null one, as a failed lookup gives, passes no test.
template <class List, class Test>
List recordsWhere(const List& records, Test test) {
    List passed;
    std::ranges::copy_if(records, std::back_inserter(passed),
                         [&](const auto& record) { return record && test(*record); });
    return passed;
}

/// The first record that passes `test`, or null.
template <class List, class Test>
typename List::value_type firstRecordWhere(const List& records, Test test) {
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return record && test(*record); });
    return found == records.end() ? nullptr : *found;
}

template <class Record>
std::shared_ptr<Record> findRecord(const std::map<std::string, std::shared_ptr<Record>>& records,
                                   const std::string& key) {
    const auto found = records.find(key);
    return found == records.end() ? nullptr : found->second;
}

}  // namespace ZanuApp::RealWorld
