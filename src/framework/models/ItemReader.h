#pragma once

#include "core/data/CSJsonDictionary.h"
#include "framework/schema/PageSchemas.h"

namespace ZanuApp::Controls {

/// Reads one item of a cluster file into the record of its template. Null for a template that files cannot name.
Schema::Item readItem(const Services::CSJsonDictionary& item);

}  // namespace ZanuApp::Controls
