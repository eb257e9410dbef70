/*
 * Turns the command line into an Options value, reading the words from left to right, so that a
 * later option replaces an earlier one of the same name. Options that are not given keep the
 * defaults of the struct, except the data folder, which is worked out from the environment at the
 * end. Every error is thrown as a line of text, which main prints.
 */
#include "launcher/Options.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace Launcher {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

// The number must fill the whole text, so "800px" and an empty text both fail. The side is written
// before its range is checked, so it means nothing after a false.
bool parseSide(std::string_view text, int& side) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, side);
    return error == std::errc() && stop == end && side >= kShortestSide && side <= kLongestSide;
}

void parseSize(const std::string& text, Options& options) {
    // Splits at the first cross: "800x600x2" leaves "600x2" for the height, which parseSide
    // refuses.
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos || !parseSide(text.substr(0, cross), options.width) ||
        !parseSide(text.substr(cross + 1), options.height)) {
        throw std::runtime_error("--size takes WxH, each from " + std::to_string(kShortestSide) + " to " +
                                 std::to_string(kLongestSide) + ", not '" + text + "'");
    }
}

std::string defaultDataFolder() {
    // A relative path is passed over, as if the variable were not set.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/') {
        return std::string(dataHome) + "/melodrift";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/melodrift";
    }
    throw std::runtime_error("there is no home folder to keep data in; name one with --data-dir");
}

}  // namespace

Options Options::parse(std::span<char*> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string option = *next++;
        const auto value = [&]() -> std::string {
            // An empty word counts as a missing value. A word with dashes does not: "--open
            // --help" takes "--help" as the address.
            if (next == arguments.end() || **next == '\0') {
                throw std::runtime_error(option + " needs a value; see --help");
            }
            return *next++;
        };
        if (option == "--help") {
            // Returns before the data folder is looked up, so help works without a home folder.
            // Words after it are not read.
            return {.wantsHelp = true};
        }
        if (option == "--size") {
            parseSize(value(), options);
        } else if (option == "--data-dir") {
            options.dataFolder = value();
        } else if (option == "--open") {
            options.address = value();
        } else {
            throw std::runtime_error("unknown option '" + option + "'; see --help");
        }
    }
    // Left until all words are read, because the lookup can throw and --data-dir makes it
    // needless.
    if (options.dataFolder.empty()) {
        options.dataFolder = defaultDataFolder();
    }
    return options;
}

const char* Options::usage() {
    // The default size is written out here and must be kept in step with the struct.
    return R"(Usage: melodrift [options]

  --size WxH       the window's size in pixels (default 1366x768)
  --data-dir DIR   where settings and pictures are kept; made if missing
                   (default $XDG_DATA_HOME/melodrift, or ~/.local/share/melodrift)
  --open ADDRESS   a page to open once the home page is up
  --help           show this text

The language comes from the locale. Escape is the back key.
)";
}

}  // namespace Launcher
