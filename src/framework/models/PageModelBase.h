#pragma once

#include "framework/models/ModelBase.h"

namespace ZanuApp::Controls {

/// Answers the record of a page file, as its reader makes it. Without a reader it answers only a record that the
/// response cache already holds.
class PageModelBase : public ModelBase {
public:
    explicit PageModelBase(Services::Reader reader = {}) : reader_(std::move(reader)) {}

    Storage::AnyObject fetchData(const Services::Query& query) override { return request(query, reader_); }

    static std::shared_ptr<Schema::PageDataSchema> processPageDataSchema(const Services::CSJsonDictionary& json);
    static std::shared_ptr<Schema::RhymePageSchema> processRhymePageSchema(const Services::CSJsonDictionary& json);

private:
    Services::Reader reader_;
};

}  // namespace ZanuApp::Controls
