// The contest's screens, reached by path. Only the hub has a scene id.
#pragma once

#include <string_view>

namespace championChinaNew1 {

// Each value is scenes, the contest's name, one part for the screen, then scene; in mapPath and
// pvePath that part is the folder beside this header. They are plain text, so the compiler accepts
// a misspelt one, and a renamed folder needs its path changed here by hand.
inline constexpr std::string_view entrancePath = "scenes.championChinaNew1.entrance.scene";
inline constexpr std::string_view mapPath = "scenes.championChinaNew1.map.scene";
inline constexpr std::string_view pvePath = "scenes.championChinaNew1.pve.scene";
inline constexpr std::string_view pvpPath = "scenes.championChinaNew1.pvp.scene";
inline constexpr std::string_view hegemonyPath = "scenes.championChinaNew1.hegemony.scene";
// The part for the screen is hegemonyWarReport, longer than the constant's name.
inline constexpr std::string_view warReportPath = "scenes.championChinaNew1.hegemonyWarReport.scene";
inline constexpr std::string_view championshipRankPath = "scenes.championChinaNew1.championshipRank.scene";
inline constexpr std::string_view damageRankPath = "scenes.championChinaNew1.damageRank.scene";
inline constexpr std::string_view achievementPath = "scenes.championChinaNew1.achievement.scene";
inline constexpr std::string_view rewardPath = "scenes.championChinaNew1.reward.scene";
inline constexpr std::string_view shopPath = "scenes.championChinaNew1.shop.scene";

}
