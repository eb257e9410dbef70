#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/util/Utilities.h"

/// Lines for a developer, on standard output.
namespace ZanuApp::Common::Utilities {

void Log(const std::string& tag, const std::string& file, const std::string& function, std::int64_t line,
         const std::string& message);
void printIntegerVectorContents(const std::vector<int>& values);

}  // namespace ZanuApp::Common::Utilities
