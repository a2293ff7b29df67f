// Store sections: where the player left a screen, so that it opens there again.
#pragma once

#include <optional>

#include "store/section.hpp"

namespace gConfigure {

struct MainCity {
    // Empty until a position is stored; a plain 0 could not say that, being a position itself.
    std::optional<double> scrollPos;
};
inline MainCity& mainCity() { return section<MainCity>(); }
// The accessor passes itself as the second template argument, which keeps this bool apart from the
// other bool fields here. The sections need no such key, as each struct is a type of its own.
inline bool& mainSceneButtonOpenStatus() { return field<bool, mainSceneButtonOpenStatus>(true); }
inline bool& isFirstToMainScene() { return field<bool, isFirstToMainScene>(); }
inline bool& lastIsInSkirt() { return field<bool, lastIsInSkirt>(); }

inline std::optional<int>& lastThroneRoomOrMainMapSceneId() {
    return field<std::optional<int>, lastThroneRoomOrMainMapSceneId>();
}
inline std::optional<double>& exchangeSkinTableViewScrollViewY() {
    return field<std::optional<double>, exchangeSkinTableViewScrollViewY>();
}

struct HaremSceneCfg {
    double mapViewPosX = 0;
    // Optional so that having left no scene yet stays distinct from every scene id, while
    // `mapViewPosX` simply starts at 0.
    std::optional<int> lastLeaveMapSceneId;
};
inline HaremSceneCfg& haremSceneCfg() { return section<HaremSceneCfg>(); }

struct TerritorySceneCfg {
    double mapViewPosX = 0;
    double mapViewPosY = 0;
};
inline TerritorySceneCfg& territorySceneCfg() { return section<TerritorySceneCfg>(); }

struct QianQingPalace {
    int beautyListSortType = 0;
};
inline QianQingPalace& qianQingPalace() { return section<QianQingPalace>(); }

struct GirlFriend {
    double listPosY = 0;
};
inline GirlFriend& girlFriend() { return section<GirlFriend>(); }

inline bool& isEnterOfficeFeast() { return field<bool, isEnterOfficeFeast>(); }
inline bool& isShowRebornTip() { return field<bool, isShowRebornTip>(); }

}  // namespace gConfigure
