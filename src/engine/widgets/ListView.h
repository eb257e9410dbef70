#pragma once

#include "engine/widgets/ScrollView.h"

namespace Engine {

/// A scroll view that lines its items up, from left to right or from the top down, and grows to hold them.
class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;

    void addItem(Node* item);
};

}  // namespace Engine
