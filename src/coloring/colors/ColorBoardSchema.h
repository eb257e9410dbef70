#pragma once

#include <string>
#include <vector>

namespace ZanuApp::Schema {

/// One swatch of a colour board.
struct ColorBoardSchema {
    /// A place in the menu palette, which gives the spoken name and, without a code, the colour. Negative for none.
    int colorIndex = -1;
    std::string colorCode;
    /// For a pencil, "{0}" stands for 1 in the untinted base and for 2 in the tinted overlay.
    std::string imagePath;
    int x = 0;
    int y = 0;
    int rotation = 0;
    double scale = 1;
};

using ColorBoard = std::vector<ColorBoardSchema>;

}  // namespace ZanuApp::Schema
