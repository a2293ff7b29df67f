// The legacy achievements: "4011" sends the player's counters and the tier states he has claimed, and
// "hanlin.GetAchievement" accepts each tier once, in order. The client works out what a tier pays.
#include "engine/core/text.hpp"
#include "server/feature.hpp"

namespace server {
namespace {

/// By position: login streak, speed-ups, login days, silver, food, soldiers, yield, recharge, luck, papers,
/// searches, treasures, fights, energy pills, talks, beauties, ministers, best minister level, strength, and the
/// counters of other screens.
Json counters() {
    Json values =
        Json::array({7,   3,       32, 6000000, 4500000, 800000, 2, 40000, 12, 260,  35, 18, 40, 9, 55, 6, 14,
                     120, 5510000, 12, 4,       1,       8,      2, 3,     3,  5200, 0,  1,  0,  2, 0,  1, 4});
    return values;
}

Json enter(Call& call) {
    Json list = Json::array();
    for (const auto& [number, claimed] : call.state("achievements").members()) {
        Json states = Json::array();
        for (Count tier = 0; tier < claimed.count(); ++tier) states.push(2);
        list.push({{"ListIndex", std::stoi(number)}, {"Value", states.dump()}});
    }
    return okLegacy({{"AchieveList", list}, {"Achievement", counters()}});
}

/// The claimed tier is the last of `Value`, and must follow the one claimed before it.
Json claim(Call& call) {
    const std::string number = call["ListIndex"].string();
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
