#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ZanuApp::Common {

/// CityHash64 as of its release 1.0. Later releases give other values, and stored file names depend on these.
std::uint64_t cityHash64(std::string_view bytes);

/// The hash as a signed decimal number; empty for an empty text.
std::string hashText(std::string_view text);

}  // namespace ZanuApp::Common
