#include "framework/views/PageView.h"

#include "core/util/Screen.h"
#include "framework/lists/ListHosts.h"
#include "framework/templates/TemplateParts.h"

namespace ZanuApp::Controls {
namespace {

// Chosen for a design 960 points wide. The design's width, not the window's, keeps the title one size on every screen.
constexpr float kTitleFontSize = Common::Utilities::kDesignSize.width * 24.0F / 960;
constexpr float kTitleDrop = 35;
constexpr int kTitleZOrder = 2;

}  // namespace

Engine::Node* PageView::render(const Storage::AnyObject& data) {
    if (const auto page = data.as<Schema::PageDataSchema>()) {
        const Engine::Size window = Common::Utilities::getWinSize();
        const Engine::Vec2 origin = Common::Utilities::getVisibleOrigin();
        TemplateParts::addAt(this, TemplateParts::label(TemplateParts::heading(page->title), kTitleFontSize),
                             {origin.x + ListHosts::kLeftMargin, window.height - origin.y - kTitleDrop}, kTitleZOrder);
    }
    return paintWhite(0);
}

}  // namespace ZanuApp::Controls
