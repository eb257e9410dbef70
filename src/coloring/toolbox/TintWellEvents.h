#pragma once

/// The custom events by which the tool box reaches the coloring page. None carries anything: the page asks the tool box
/// for the new state.
namespace ZanuApp::Common::TintWellEvents {

inline constexpr const char* TintWellEvent_RaiseColorChangeEvent = "TintWellEvent_RaiseColorChangeEvent";
inline constexpr const char* TintWellEvent_RaiseToolChangeEvent = "TintWellEvent_RaiseToolChangeEvent";
inline constexpr const char* TintWellEvent_RaiseBrushSizeChangeEvent = "TintWellEvent_RaiseBrushSizeChangeEvent";
inline constexpr const char* TintWellEvent_RaiseSaveImageEvent = "TintWellEvent_RaiseSaveImageEvent";
inline constexpr const char* TintWellEvent_RaiseClearImageEvent = "TintWellEvent_RaiseClearImageEvent";
inline constexpr const char* TintWellEvent_RaiseUndoEvent = "TintWellEvent_RaiseUndoEvent";
inline constexpr const char* TintWellEvent_RaiseRedoEvent = "TintWellEvent_RaiseRedoEvent";

}  // namespace ZanuApp::Common::TintWellEvents
