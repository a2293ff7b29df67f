// What other features read of the rankings that keep the form of their stored replies.
#pragma once

#include "server/feature.hpp"
#include "server/me.hpp"

namespace server::storedRankings {

/// The sender's place on that ranking, "sprint.EnterBeautyRank", as its `myRank` tells him: 0 while he is not on it.
Count placeOf(Call& call, std::string_view rankingCmd);

/// The rank races of the week that the avatar challenge rides on: the personal race, which ranks an emperor by what his
/// strength gained, and the beauty race, by his `sprintGains` of it.
inline constexpr std::string_view personalRace = "personal", beautyRace = "beauty";
/// Who runs that race of the week on one server, each by what he has gained in it by `moment`: the others of the world
/// and the cast who play there, and every emperor of that server who plays here by his own record; highest first, and
/// none who has gained nothing. Every ranking of that race, on every screen, is this one.
std::vector<Played> racersOn(Call& call, std::string_view race, int areaId, Count moment);
/// The same over another span of that race's measure, such as a rank race's round: intimacy and strength, which the
/// two races count, are each one gain of each person over any span, whichever race counts it.
/// An emperor who plays here stands by `emperorsGain` of him where it is given, as a rank race of that round counts it.
std::vector<Played> racersOver(Call& call, std::string_view race, int areaId, const Period& span, Count moment,
                               const Fn<Count(const Emperor&)>& emperorsGain = {});
/// The same of the named cast alone, as they stand at `moment`.
std::vector<Played> castRacing(Call& call, std::string_view race, std::span<const std::string_view> names,
                               Count moment);

}
