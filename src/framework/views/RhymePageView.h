#pragma once

#include "framework/blocks/ViewBlock.h"

namespace ZanuApp::Controls {

/// The picture of a `RhymePageSchema` on white. Rendering stops all other sound and loops the rhyme's music, without
/// asking the settings. The mixer's volume and paused state stay as they are, so a muted app stays quiet.
class RhymePageView : public ViewBlock {
public:
    Node* render(const Storage::AnyObject& data) override;
};

}  // namespace ZanuApp::Controls
