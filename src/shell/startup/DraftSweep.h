#pragma once

/// Clears, once a launch, what writes that a kill cut short left in the app's own folders. It runs on a thread of its
/// own, so that a folder full of drafts holds up neither the first frame nor quitting, and the locks on drafts keep it
/// from taking one of a write that goes on meanwhile.
namespace ZanuApp::Common::DraftSweep {

/// Starts the sweep, the first time only. Call it once the first frame shows.
void start();

/// Waits until the sweep has ended, for a caller that needs the folders swept. It does nothing before `start`.
void finish();

}  // namespace ZanuApp::Common::DraftSweep
