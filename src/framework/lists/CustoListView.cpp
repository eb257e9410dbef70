/*
 * Pages a list by percent of its hidden width, the part of the content that does not fit the view.
 * Both buttons go through `turnPage`, which stops at either end.
 */
#include "framework/lists/CustoListView.h"

#include <algorithm>
#include <cmath>

namespace ZanuApp::Controls {
namespace {

constexpr float kLeastHiddenWidth = 0.1F;
constexpr float kPagePercent = 90;  // of the view's width
constexpr float kScrollSeconds = 0.6F;

}  // namespace

float CustoListView::getScrollPercent() const {
    // The offset turns negative as the list advances: -500 with 1000 hidden gives 50.
    return hiddenWidth() > kLeastHiddenWidth ? contentOffset().x * -100 / hiddenWidth() : 0;
}

void CustoListView::scrollLeft(Object* /*sender*/) {
    turnPage(getScrollPercent(), 1);
}

void CustoListView::scrollRight(Object* /*sender*/) {
    turnPage(std::trunc(getScrollPercent()), -1);
}

void CustoListView::turnPage(float fromPercent, float pages) {
    if (hiddenWidth() <= kLeastHiddenWidth) {
        return;
    }
    // A view of 900 with 1800 hidden steps 45 percent, which is 810 points.
    const float step = contentSize().width / hiddenWidth() * kPagePercent;
    const float target = std::clamp(fromPercent + step * pages, 0.0F, 100.0F);
    if (target != fromPercent) {
        scrollToPercent(target, kScrollSeconds);
    }
}

}  // namespace ZanuApp::Controls
