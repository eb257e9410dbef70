#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ZanuApp::Controls {

/// The command that a button carries among its node's records.
struct CustomUserData {
    static constexpr std::string_view kKey = "CustomUserData";

    std::string name;
    /// A command or a page's address; empty for none.
    std::string action;
    std::string text;
    /// For the play-effect command, the first is the sound file.
    std::vector<std::string> strings;
};

}  // namespace ZanuApp::Controls
