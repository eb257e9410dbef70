#pragma once

#include <string_view>

/// The "type" of an item, which names the template that builds its tile.
namespace ZanuApp::Schema::TemplateNames {

// Cluster files and `TemplateFactory` both know these.
inline constexpr std::string_view kLargeImageTile = "largeImgTileTemplate";
inline constexpr std::string_view kSmallTile = "smallTileTemplateV2";
inline constexpr std::string_view kModuleTileV2 = "homePageModuletilev2";
inline constexpr std::string_view kMoreTile = "moreButtonTileTemplateV5";
inline constexpr std::string_view kGenericChartTile = "genericChartTemplate";
inline constexpr std::string_view kAlphabetChartTile = "alphabetsChartTemplate";
inline constexpr std::string_view kNumberChartTile = "numberChartTemplate";
inline constexpr std::string_view kNumberCard = "numbersBigObjectTemplate";
inline constexpr std::string_view kAlphabetCard = "alphabetBigObjectTemplate";
inline constexpr std::string_view kWideHeader = "wideHeaderTemplate";
inline constexpr std::string_view kAdTile = "adTile300x250";

// Read, but never shown.
inline constexpr std::string_view kModuleTile = "homePageModuletile";
inline constexpr std::string_view kPromoTile = "promoTileTemplate";

// Shown, but never read from a file.
inline constexpr std::string_view kAbsolutePositionTile = "AbsolutePositionTemplateSchema";
inline constexpr std::string_view kClusterWrapper = "ClusterWrapperTemplate";
inline constexpr std::string_view kClusterWrapperV2 = "ClusterWrapperTemplateV2";

}  // namespace ZanuApp::Schema::TemplateNames
