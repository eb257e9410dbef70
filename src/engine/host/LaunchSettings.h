#pragma once

/// The environment variables in which the launcher hands the engine what a device would supply. Arguments would pass
/// through Java's strings, which spoil any path that the locale cannot spell.
namespace Engine::LaunchSettings {

inline constexpr const char* kTitle = "ENGINE_TITLE";
inline constexpr const char* kWidth = "ENGINE_WIDTH";
inline constexpr const char* kHeight = "ENGINE_HEIGHT";
inline constexpr const char* kAssetRoot = "ENGINE_ASSET_ROOT";
inline constexpr const char* kDataFolder = "ENGINE_DATA_FOLDER";
inline constexpr const char* kAddress = "ENGINE_ADDRESS";

}  // namespace Engine::LaunchSettings
