#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/div.h"

namespace ZanuApp::Services {
class CSJsonDictionary;
}

namespace ZanuApp::Common {

/// One pen.
struct scrollViewColorItemSchema {
    std::string colorHex;
    Engine::Color3 color;
    /// Names the pen's sound.
    std::string colorName;
};

/// The panel of pens and tools beside the canvas. It keeps what is chosen, and announces every change and every action
/// with one of the `TintWellEvents`. Each button is named by a selector: a pen by its hex code, a brush size by
/// "brush_size_<size>".
class ColoringToolBox : public Controls::div {
public:
    using ColorList = std::vector<scrollViewColorItemSchema>;

    static constexpr const char* colorTabSelector = "color";
    static constexpr const char* brushSizeTabSelector = "brush_size";
    static constexpr const char* toolTabSelector = "menu";
    static constexpr const char* brushToolSelector = "brush";
    static constexpr const char* bucketToolSelector = "bucket";
    static constexpr const char* eraserToolSelector = "eraser";
    static constexpr const char* saveToolSelector = "save";
    static constexpr const char* deleteToolSelector = "delete";
    static constexpr const char* undoToolSelector = "undo";
    static constexpr const char* redoToolSelector = "redo";
    static constexpr const char* noTabSelector = "no_tab_selected";
    static constexpr const char* noColorSelector = "no_color_selected";
    static constexpr const char* noToolSelector = "noToolSelector";
    static constexpr const char* noBrushSizeSelector = "noBrushSizeSelector";
    static constexpr const char* kFirstBrushSize = "brush_size_30";

    static ColoringToolBox* create() { return Engine::makePooled<ColoringToolBox>(); }
    bool init();

    /// A green while no pen is chosen.
    std::string getActiveColor() const;
    std::string getActiveTool() const;
    const std::string& getActiveBrushSize() const { return activeBrushSize_; }
    /// The white dot of a brush size.
    static std::string brushImageOf(const std::string& size);

    // What the buttons call. A selector without a button changes nothing.

    /// Says the name, unless that is `noColorSelector`.
    void setColorSelected(const std::string& colorHex, const std::string& colorName);
    /// Chooses the brush, bucket or eraser. The other tools act once, and the choice stays.
    void setToolSelected(const std::string& tool);
    void setBrushSizeSelected(const std::string& size);
    void toggelTab(const std::string& tab);

    // Building

    void loadUi();
    static ColorList getColorScrollViewColorList();
    static std::shared_ptr<ColorList> parseColorListJson(const Services::CSJsonDictionary& json);
    /// The column of pens, with the list's first at the bottom.
    div* getColorMenu();
    void loadColorScrollMenu();
    void loadToolMenu();
    void loadBrushSizeMenu();
    /// An arrangement with tabs, the only way to the brush sizes. The coloring page does without it.
    void loadTabs();

private:
    using Choose = void (ColoringToolBox::*)(const std::string& selector);
    struct Change;

    div* createButton(const std::string& selector, const std::string& image, Choose choose);
    Node* createPen(const scrollViewColorItemSchema& pen);
    div* createMenuColumn(float gap) const;
    Change changeOf(const std::string& active, const char* none, const std::string& wanted) const;
    div* menuOf(const std::string& tab) const;

    div* colorPanel_ = nullptr;
    div* toolPanel_ = nullptr;
    std::map<std::string, Engine::Ptr<div>> tabMenus_;
    ColorList colorList_;
    std::string activeTab_ = noTabSelector;
    std::string activeColor_ = noColorSelector;
    std::string activeTool_ = noToolSelector;
    std::string activeBrushSize_ = noBrushSizeSelector;
};

}  // namespace ZanuApp::Common
