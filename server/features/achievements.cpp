// The legacy achievements: "4011" sends the player's counters and the tier states he has claimed, and
// "hanlin.GetAchievement" accepts each tier once, in order. The client works out what a tier pays.
#include <algorithm>
#include <cmath>

#include "engine/core/text.hpp"
#include "server/me.hpp"

namespace server {
namespace {

/// The counters by position. Those that the rest of the record holds are read from it, so that the tab agrees with
/// the header, the ministers and the harem; the others only this tab counts, in the player's `tallies`.
constexpr std::array<std::string_view, 34> counterNames = {
    "continueLogin",
    "quickTimes",
    "totalLogin",
    "money",
    "food",
    "soldier",
    "yieldCountry",
    "rechargeValue",
    "turnLuckTimes",
    "paperTimes",
    "lookForTreasureTimes",
    "getTreasureValue",
    "fightTimes",
    "energyDanTimes",
    "funTimes",
    "beauties",
    "ministers",
    "ministerLvMax",
    "strength",
    "continueLoginMax",
    "awardTimes",
    "reviveTimes",
    "winTimes",
    "upGradeToMinister",
    "addTalent",
    "princes",
    "princeAttributes",
    "giftGold",
    "princeRecoverTimes",
    "princeQuickGrowTimes",
    "foreignOfficeRecoverTimes",
    "activitySpecialSaleTimes",
    "monthCardBuyTimes",
    "historyBeautyShows",
};

std::optional<Count> fromRecord(Call& call, std::string_view name) {
    const Json& role = call.player()["role"];
    const Json& progress = call.player()["progress"];
    if (name == "money" || name == "food" || name == "soldier") return role[name].count();
    if (name == "totalLogin" || name == "rechargeValue" || name == "paperTimes" || name == "getTreasureValue" ||
        name == "funTimes" || name == "historyBeautyShows")
        return progress[name].count();
    if (name == "beauties") return std::ssize(role["beautyList"].items());
    if (name == "ministers") return std::ssize(call.player()["ministers"].items());
    if (name == "ministerLvMax") {
        Count most = 0;
        for (const Json& minister : call.player()["ministers"].items()) most = std::max(most, minister["lv"].count());
        return most;
    }
    if (name == "strength") return me(call).power;
    if (name == "princes") return progress["prince"]["totalMember"].count();
    if (name == "princeAttributes") return progress["prince"]["totalAttribute"].count();
    return std::nullopt;
}

/// Of the tab, each with a ladder of tiers.
constexpr double achievementsInAll = 18;

Json counters(Call& call) {
    Json values = Json::array();
    for (const std::string_view name : counterNames) {
        values.push(fromRecord(call, name).value_or(call.player()["tallies"][name].count()));
    }
    return values;
}

Json enter(Call& call) {
    Json list = Json::array();
    for (const auto& [number, claimed] : call.state("achievements").members()) {
        Json states = Json::array();
        for (Count tier = 0; tier < claimed.count(); ++tier) states.push(2);
        list.push({{"ListIndex", std::stoi(number)}, {"Value", states.dump()}});
    }
    return okLegacy({{"AchieveList", list}, {"Achievement", counters(call)}});
}

/// The claimed tier is the last of `Value`, and must follow the one claimed before it.
Json claim(Call& call) {
    const std::string number = call["ListIndex"].string();
    const std::optional<double> index = text::toNumber(number);
    if (!index || *index < 1 || *index > achievementsInAll || *index != std::floor(*index)) return refuse("成就不存在");
    const Count tier = std::ssize(text::split(call["Value"].string(), ","));
    Json& claimed = call.state("achievements");
    if (tier != claimed[number].count() + 1) return refuse("奖励已领取");
    claimed.set(number, tier);
    return ok();
}

const Feature achievements([] {
    on("4011", enter);
    on("hanlin.GetAchievement", claim);
});

}
}
