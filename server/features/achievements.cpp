// The legacy achievements: "4011" sends the player's counters and the tier states he has claimed, and
// "hanlin.GetAchievement" accepts each tier once, in order. The client works out what a tier pays and shows it; the
// stand-in gives the same from its own copy of the tiers, taking from the claim only the two choices that are the
// client's: the beauty drawn by lot and the minister who comes.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/dataModules.hpp"
#include "engine/core/text.hpp"
#include "server/claims.hpp"
#include "server/me.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

/// The counters by position. Those that the rest of the record holds are read from it, so that the tab agrees with
/// the header, the ministers and the harem; the others only this tab counts, in the player's `tallies`. The silver,
/// food and soldiers are what his levies brought in, which the levy tallies there: not what his purse holds now.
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

/// The counter that each achievement judges, by its number from 1.
constexpr std::array<std::string_view, 18> judgedCounters = {
    "continueLogin",
    "totalLogin",
    "money",
    "food",
    "soldier",
    "rechargeValue",
    "turnLuckTimes",
    "paperTimes",
    "lookForTreasureTimes",
    "getTreasureValue",
    "energyDanTimes",
    "funTimes",
    "beauties",
    "ministers",
    "ministerLvMax",
    "strength",
    "princes",
    "princeAttributes",
};

/// What the player's record counts of that counter, as "4011" sends it.
Count counted(Call& call, std::string_view name) {
    return fromRecord(call, name).value_or(call.player()["tallies"][name].count());
}

Json counters(Call& call) {
    Json values = Json::array();
    for (const std::string_view name : counterNames) {
        values.push(counted(call, name));
    }
    return values;
}

/// Each tier of an achievement is his once and for good, by the achievement's number however a command writes it.
constexpr std::string_view tierClaim = "achievements";
constexpr Count everyRound = 0;
std::string tierOf(Count number, Count tier) { return text::cat(number, ":", tier); }
/// How many of the achievement's tiers he has claimed, which he claims in their order.
Count tiersClaimed(Call& call, Count number) {
    Count tiers = 0;
    while (claims::isTaken(call, tierClaim, everyRound, tierOf(number, tiers + 1))) ++tiers;
    return tiers;
}

Json enter(Call& call) {
    Json list = Json::array();
    for (Count number = 1; number <= achievementsInAll; ++number) {
        const Count claimed = tiersClaimed(call, number);
        if (claimed == 0) continue;
        Json states = Json::array();
        for (Count tier = 0; tier < claimed; ++tier) states.push(2);
        list.push({{"ListIndex", number}, {"Value", states.dump()}});
    }
    return okLegacy({{"AchieveList", list}, {"Achievement", counters(call)}});
}

// ---- What a tier pays, by the kinds of its `awardType`

constexpr int newMinister = 1, beautyCard = 2, treasure = 3, energyPill = 4, silverKind = 5, foodKind = 6,
              soldiersKind = 7, treasureMap = 8, talentFruit = 9;
constexpr int energyPillId = 2, treasureMapId = 1, talentFruitId = 20;
constexpr int beautiesToDraw = 10, ministersToUnlock = 20;

/// The factor that the claim sent for the kind at that position of the tier.
std::optional<int> claimedFactor(Call& call, std::size_t position) {
    const std::vector<std::string> factors = text::split(call["factor1"].string(), ";");
    if (position >= factors.size()) return std::nullopt;
    const std::optional<double> factor = text::toNumber(factors[position]);
    const std::optional<Count> whole =
        factor ? wholeWithin(Json(*factor), std::numeric_limits<int>::min(), std::numeric_limits<int>::max())
               : std::nullopt;
    if (!whole) return std::nullopt;
    return static_cast<int>(*whole);
}

/// The awards of one kind of a tier, with its own factor; nothing when the claim's choice is out of bounds.
std::optional<Json> awardsOf(int kind, Count factor, std::optional<int> chosen) {
    const auto resource = [&](int id) { return Json::array({{1, id, 0, factor}}); };
    switch (kind) {
        case beautyCard:
            if (!chosen || *chosen < 1 || *chosen > beautiesToDraw) return std::nullopt;
            return Json::array({{3, *chosen, 1, 1}});
        case treasure: return Json::array({item(static_cast<int>(factor), 1)});
        case energyPill: return Json::array({item(energyPillId, 1)});
        case silverKind: return resource(1);
        case foodKind: return resource(2);
        case soldiersKind: return resource(3);
        case treasureMap: return Json::array({item(treasureMapId, 1)});
        case talentFruit: return Json::array({item(talentFruitId, factor)});
        default: return Json::array();
    }
}

/// The claimed tier is the last of `Value`, and must follow the one claimed before it.
Json claim(Call& call) {
    const std::optional<double> index = text::toNumber(call["ListIndex"].string());
    if (!index || *index < 1 || *index > achievementsInAll || *index != std::floor(*index)) return refuse("成就不存在");
    const std::string number = text::cat(static_cast<Count>(*index));
    const Count tier = std::ssize(text::split(call["Value"].string(), ","));
    if (tier != tiersClaimed(call, static_cast<Count>(*index)) + 1) return refuse("奖励已领取");
    const Json& entry = dataModule("settings/achievement")["achieve1"][number]["text"][tier - 1];
    if (!entry.exists()) return refuse("奖励已领取");
    // A tier pays once the counter of its achievement has reached its threshold, the first of its factors.
    const Json& threshold = entry["factor"].isArray() ? entry["factor"][0] : entry["factor"];
    if (counted(call, judgedCounters[static_cast<std::size_t>(*index) - 1]) < threshold.count())
        return refuse("成就未达成");

    // The claim leaves out the new minister while a switch keeps him from the tiers, and the factors follow suit.
    const std::vector<std::string> sentKinds = text::split(call["awardType"].string(), ";");
    const bool isMinisterSent = std::ranges::find(sentKinds, std::to_string(newMinister)) != sentKinds.end();
    Json awards = Json::array();
    std::optional<int> minister;
    std::size_t position = 0;
    for (std::size_t i = 0; i < entry["awardType"].size(); ++i) {
        const int kind = entry["awardType"][Count(i)].integer();
        if (kind == newMinister && !isMinisterSent) continue;
        const std::optional<int> chosen = claimedFactor(call, position++);
        if (kind == newMinister) {
            minister = chosen;
            continue;
        }
        const std::optional<Json> paid = awardsOf(kind, entry["factor1"][Count(i)].count(), chosen);
        if (!paid) return refuse("奖励不存在");
        for (const Json& award : *paid) awards.push(award);
    }
    if (minister && (*minister < 1 || *minister > ministersToUnlock)) return refuse("奖励不存在");
    if (!claims::take(call, tierClaim, everyRound, tierOf(static_cast<Count>(*index), tier)))
        return refuse("奖励已领取");
    if (minister) recruitMinister(call, *minister);
    return ok({{"awards", grant(call, awards)}});
}

const Feature achievements([] {
    on("4011", enter);
    on("hanlin.GetAchievement", claim);
});

}
}
