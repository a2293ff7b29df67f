// The tutorial record, and the little that the tutorial's stand-in scenes need: a campaign, and promotions. Each
// stronghold taken in the campaign leaves its fight report in the player's record, which its battle report replays:
// he is shown no fight but those that he fought.
#include <algorithm>
#include <vector>

#include "server/purse.hpp"

namespace server {
namespace {

/// Of the campaign's two battle points.
constexpr int strongholdCounts[] = {3, 1};
/// The ministers who lead the attack, and their blood: a base and more for each level.
constexpr std::size_t attackersSent = 3;
constexpr Count baseBlood = 2000, bloodPerLevel = 200;
/// The garrison of the n-th stronghold of the campaign: two of the enemy's men, of the cast that no player owns,
/// stronger from one stronghold to the next. The border holds a commander and a soldier; the enemy camp, its
/// general and a soldier.
struct Defender {
    int castId;
    Count bloodPerStronghold;
};
constexpr int borderCommander = 9028, soldier = 9015, enemyGeneral = 9101;
constexpr Defender garrisons[][2] = {{{borderCommander, 900}, {soldier, 700}}, {{enemyGeneral, 900}, {soldier, 700}}};
constexpr std::size_t reportsKept = 10;

/// Ministers by id, with their blood.
using Line = std::vector<std::pair<int, Count>>;

Json side(const Line& line) {
    Json list = Json::array();
    for (const auto& [id, blood] : line) list.push({{"ministerId", id}, {"skinId", 0}, {"maxBlood", blood}});
    return list;
}

Json fighter(int ministerId, Count before, Count after) {
    return {{"ministerId", ministerId}, {"beforeBlood", before}, {"afterBlood", after}};
}

/// The fight for the stronghold of that ordinal in the campaign, at that battle point, round by round: the two who
/// stand first fight until one has no blood left, and the next of his side takes his place.
Json fightReport(Call& call, int point, Count ordinal) {
    Line attackers, defenders;
    for (const Json& minister : call.state("ministers", Json::array())) {
        if (attackers.size() == attackersSent) break;
        attackers.emplace_back(minister["id"].integer(), baseBlood + bloodPerLevel * minister["lv"].count());
    }
    for (const Defender& defender : *nth(garrisons, point))
        defenders.emplace_back(defender.castId, defender.bloodPerStronghold * ordinal);
    Line attack = attackers, defend = defenders;
    Json rounds = Json::array();
    for (std::size_t a = 0, d = 0; a < attack.size() && d < defend.size();) {
        auto& [attacker, attackBlood] = attack[a];
        auto& [defender, defendBlood] = defend[d];
        const Count lost = std::min(attackBlood, defendBlood);
        rounds.push({{"attacker", fighter(attacker, attackBlood, attackBlood - lost)},
                     {"defender", fighter(defender, defendBlood, defendBlood - lost)}});
        attackBlood -= lost;
        defendBlood -= lost;
        if (attackBlood == 0) ++a;
        if (defendBlood == 0) ++d;
    }
    const bool isWin = std::ranges::all_of(defend, [](const auto& one) { return one.second == 0; });
    return {{"attackers", side(attackers)},
            {"defenders", side(defenders)},
            {"roundList", rounds},
            {"isWin", isWin},
            {"time", call.world.now()}};
}

/// It comes back as `NoviceGuide` of "Old.Enter", with whatever keys it has.
Json saveRecord(Call& call) {
    call.state("progress").set("NoviceGuide", call["State"]);
    return ok();
}

Json& campaign(Call& call) { return call.state("campaign", {{"fightmap", 1}, {"currentfight", 1}, {"stronghold", 1}}); }

/// How many strongholds of the campaign lie before this one.
Count strongholdsBefore(int point, int stronghold) {
    Count before = stronghold - 1;
    for (int earlier = 1; earlier < point; ++earlier) before += *nth(strongholdCounts, earlier);
    return before;
}

Json fight(Call& call) {
    Json& progress = campaign(call);
    const int point = progress["currentfight"].integer(), stronghold = progress["stronghold"].integer();
    const int* strongholds = nth(strongholdCounts, point);
    if (!strongholds) return refuse("此地已经平定");
    Json& reports = progress.edit("reports");
    if (!reports.isArray()) reports = Json::array();
    reports.push(fightReport(call, point, strongholdsBefore(point, stronghold) + 1));
    if (std::ssize(reports) > Count(reportsKept)) reports.editItems().erase(reports.editItems().begin());
    if (stronghold < *strongholds) return ok(progress.set("stronghold", stronghold + 1));
    return ok(progress.set("currentfight", point + 1).set("stronghold", 1));
}

Json promote(Call& call) {
    for (const Json& minister : call.state("ministers", Json::array())) {
        if (minister["id"] != call["ministerId"]) continue;
        grant(call, ministerLevels(minister["id"].integer(), 1));
        return ok({{"ministerDetailInfo", Json::array({minister})}});
    }
    return refuse("尚未招募这位大臣");
}

const Feature tutorial([] {
    on("Old.NoviceGuide", saveRecord);
    on("Old.UpdateGuide", saveRecord);
    on("Campaign.Enter", [](Call& call) { return ok(campaign(call)); });
    on("Campaign.Fight", fight);
    on("MinisterHall.Promote", promote);
});

}
}
