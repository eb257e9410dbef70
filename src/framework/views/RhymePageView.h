#pragma once

#include "framework/blocks/ViewBlock.h"

namespace ZanuApp::Controls {

/// The picture of a `RhymePageSchema` on white. Rendering silences everything else and loops the rhyme's music, which
/// is the page's whole point and so plays whatever the music switch says.
class RhymePageView : public ViewBlock {
public:
    Node* render(const Storage::AnyObject& data) override;
};

}  // namespace ZanuApp::Controls
