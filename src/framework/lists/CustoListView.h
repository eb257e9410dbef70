#pragma once

#include "engine/widgets/ListView.h"

namespace ZanuApp::Controls {

/// A horizontal list that two buttons can page through, nine tenths of its width at a time.
class CustoListView : public Engine::ListView {
public:
    static CustoListView* create(Engine::Size viewSize) { return Engine::makePooled<CustoListView>(viewSize); }
    explicit CustoListView(Engine::Size viewSize) : ListView(viewSize, Engine::ScrollDirection::Horizontal) {}

    /// From 0 at the left end to 100 at the right; 0 for a list that fits.
    float getScrollPercent() const;
    // Named for the way that the items move.
    void scrollLeft(Object* sender);
    void scrollRight(Object* sender);

private:
    float hiddenWidth() const { return container()->contentSize().width - contentSize().width; }
    void turnPage(float fromPercent, float pages);
};

}  // namespace ZanuApp::Controls
