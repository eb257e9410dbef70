#pragma once

#include <array>
#include <string>
#include <vector>

#include "coloring/colors/ColorBoardSchema.h"
#include "engine/widgets/Menu.h"
#include "ui/ColorCodes.h"

namespace ZanuApp::Controls {

/// The app's colour vocabulary, the menus that offer it, and the colour last picked from one. Codes are six upper-case
/// hex digits, and codes and names are compared exactly.
class ColorPicker {
public:
    using MenuItems = std::vector<Engine::Ptr<Engine::MenuItem>>;

    static constexpr const char* GREEN = "008000";
    static constexpr const char* LIMEGREEN = "32CD32";
    static constexpr const char* GOLD = "FFD700";
    static constexpr const char* INDIGO = "4B0082";
    static constexpr const char* TURQUOISE = "00F5FF";
    static constexpr const char* EMARALD = "008A00";
    static constexpr const char* BLUE = ColorCodes::BLUE;
    static constexpr const char* CYAN = ColorCodes::CYAN;
    static constexpr const char* RED = "FF0000";
    static constexpr const char* CRIMSON = "DC143C";
    static constexpr const char* MAGENTA = "FF00FF";
    static constexpr const char* PINK = "F472D0";
    static constexpr const char* ORANGE = "FF8000";
    static constexpr const char* YELLOW = "FFFF00";
    static constexpr const char* MAUVE = "76608A";
    static constexpr const char* OLIVE = "B3EE3A";
    static constexpr const char* STEEL = "647687";
    static constexpr const char* WHITE = "FFFFFF";
    static constexpr const char* BLACK = "000000";
    static constexpr const char* BROWN = "A52A2A";
    static constexpr const char* VIOLET = "663399";
    static constexpr const char* PURPLE = "800080";
    static constexpr const char* GREY = "696969";

    static constexpr std::array colorList{GREEN, LIMEGREEN, GOLD,    INDIGO, TURQUOISE, EMARALD, BLUE,  CYAN,
                                          RED,   CRIMSON,   MAGENTA, PINK,   ORANGE,    YELLOW,  MAUVE, OLIVE,
                                          STEEL, WHITE,     BLACK,   BROWN,  VIOLET,    PURPLE,  GREY};
    static constexpr std::array uiSafeColorList{GREEN, BLUE, RED, MAGENTA, PINK, ORANGE, YELLOW, WHITE, BROWN, VIOLET};
    static constexpr std::array uiSafeDarkColorList{GREEN, BLUE, RED, MAGENTA, PINK, ORANGE, BROWN, VIOLET};
    /// What a menu item's tag stands for. Only boards reach the last; the others are the indexed palette.
    static constexpr std::array kMenuPalette{GREEN,  EMARALD, BLUE,  CYAN,  RED,   CRIMSON, MAGENTA, PINK,
                                             ORANGE, YELLOW,  MAUVE, OLIVE, STEEL, PURPLE,  BLACK,   BROWN};
    static constexpr int kPaletteSize = 15;

    /// The custom event that every pick raises.
    static constexpr const char* kColorChangedEvent = "menuItemColorChanged";
    /// The tag of the star on the picked item.
    static constexpr int kMarkTag = 51;

    static ColorPicker* getInstance();

    // Names, codes and palette indices

    /// Takes "red" or "color_red". Any other name gives black.
    static std::string getColorCode(const std::string& name);
    /// Such as "color_red"; empty for an unknown code.
    static std::string getColorName(const std::string& code);
    /// In decimal; empty for a colour outside the palette.
    static std::string getColorIndexFromColor4B(Engine::Color4 color);
    /// The code; black outside the palette.
    static std::string getColor4BFromColorIndex(int index);

    // Random colours

    static Engine::Color3 getRandColor();
    static Engine::Color3 getRandColorExcept(Engine::Color3 unwanted);
    static Engine::Color3 getRandUISafeColor();
    static Engine::Color3 getRandUISafeDarkColor();
    static std::string getRandColorStr();
    static std::string getRandUISafeColorStr();
    /// Both in list order. The first leaves out white.
    static std::vector<std::string> getRandUISafeColorList();
    static std::vector<std::string> getRandUISafeDarkColorList();

    // The current colour

    static bool noColorSelected() { return getInstance()->color_ == kNoColor; }
    Engine::Color4 getColor() const { return color_; }
    void setColor(Engine::Color4 color) { color_ = color; }
    void resetColor() { color_ = kNoColor; }

    // Menus. Each call builds a new node, which the caller adds to its scene.

    /// A strip of the palette's swatches.
    void createNode();
    Engine::Node* getNode();
    /// The node built last, for as long as it lives.
    Engine::Node* node() const { return node_.get(); }
    /// In these two, positions count from the window's centre.
    Engine::Node* getColorBoard(const Schema::ColorBoard& board);
    Engine::Node* getPencilColorBoard(const Schema::ColorBoard& board);
    /// Positions count from the node's origin.
    Engine::Node* getColorBoardWithCustomMenu(const Schema::ColorBoard& board, Engine::Vec2 unused);
    MenuItems getMenuItemsFromColorBoard(const Schema::ColorBoard& board);
    MenuItems getMenuItemsFromPencilColorBoard(const Schema::ColorBoard& board);

    /// The pick. An empty code stands for the palette colour of the sender's tag.
    void colorMenuCallback(Engine::Node* sender, const std::string& code);
    /// The item that last lost its star, for as long as it lives.
    Engine::Node* getPreviouslyActiveItem() const { return previouslyActiveItem_.get(); }
    void setPreviouslyActiveItem(Engine::Node* item) { previouslyActiveItem_ = item; }

private:
    static constexpr Engine::Color4 kNoColor{255, 255, 240, 255};

    ColorPicker() = default;

    Engine::Menu* addMenu(const MenuItems& items);
    void moveMarkTo(Engine::Node& item, bool dark);

    Engine::Color4 color_ = kNoColor;
    Engine::Weak<Engine::Node> node_;
    Engine::Weak<Engine::Node> previouslyActiveItem_;
};

}  // namespace ZanuApp::Controls
