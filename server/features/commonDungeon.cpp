// The union's boss dungeon: open all day, one fight a day by a row of the player's ministers, box levels by the
// day's damage, and stage rewards by the total box level, the player's own and the union's.
#include <algorithm>

#include "engine/core/text.hpp"
#include "server/claims.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

constexpr Count boxNeeds[] = {20'000, 60'000, 120'000, 250'000, 500'000, 1'000'000};
constexpr int hitsPerFight = 18;
constexpr Count stages[] = {5, 10, 15, 20, 30, 40};

using calendar::dayOf;
Count dayEnd(Count now) { return calendar::dayStart(now) + calendar::day; }

/// His dungeon: today's fight, and in `earlierLv` the box levels that his fights of the days before reached.
Json& dungeon(Call& call) {
    Json& state = call.state("unionDungeon", {{"day", -1}});
    if (state["day"].count() != dayOf(call.world.now())) {
        state.set("earlierLv", state["earlierLv"].count() + state["boxLv"].count())
            .set("day", dayOf(call.world.now()))
            .set("fought", false)
            .set("boxLv", 0)
            .set("boxProgress", 0);
    }
    return state;
}

/// Today's fighter, the first of his row: his crown prince, whose combat is the sum of the four attributes that his
/// record gives him, or, with none, his minister of the highest level, with an even share of his strength.
struct Fighter {
    int id = 0;
    Count combat = 0;
};
Fighter fighterOf(Call& call) {
    const Json& prince = call.player()["progress"]["crownPrinceInfo"];
    if (prince.isObject()) return {prince["imageNum"].integer(1000), crownPrinceCombat(call.player())};
    const Json& ministers = call.player()["ministers"];
    const auto best =
        std::ranges::max_element(ministers.items(), {}, [](const Json& one) { return one["lv"].count(); });
    if (best == ministers.items().end()) return {};
    return {(*best)["id"].integer(), powerOf(call.player()["role"]) / std::ssize(ministers.items())};
}

/// The ministers of his row after the fighter: his first ones.
std::vector<int> rowOf(Call& call) {
    std::vector<int> row = {fighterOf(call).id};
    for (const Json& minister : call.player()["ministers"]) {
        if (row.size() == 6) break;
        if (minister["id"].integer() != row.front()) row.push_back(minister["id"].integer());
    }
    return row;
}

int levelOf(Count damage) {
    int level = 0;
    for (std::size_t i = 0; i < std::size(boxNeeds); ++i) {
        if (boxNeeds[i] <= damage) level = static_cast<int>(i) + 1;
    }
    return level;
}

/// What each box level gives, as the client's dungeon table lists it in the box level list and the box pop-up.
Json boxAward(int level) {
    switch (level) {
        case 1: return Json::array({item(1, 1)});
        case 2: return Json::array({item(1, 2), gold(100)});
        case 3: return Json::array({item(1, 3), gold(200)});
        case 4: return Json::array({item(1, 4), gold(300)});
        case 5: return Json::array({item(1, 5), gold(500), item(237, 1)});
        case 6: return Json::array({item(1, 6), gold(800), item(237, 2)});
        default: return Json::array();
    }
}

/// The reply carries one total, which both stage lists are shown against, so both are judged by it.
Count totalOf(Call& call) { return dungeon(call)["earlierLv"].count() + dungeon(call)["boxLv"].count(); }

/// The stage rewards, which his box levels of every day reach: each is paid once, in a round that never ends.
constexpr std::string_view stageClaim = "unionDungeonStages";
constexpr Count everyRound = 0;
std::string stageKey(int awardType, Count progress) { return text::cat(awardType, ":", progress); }

bool isClaimed(Call& call, int awardType, Count progress) {
    return claims::isTaken(call, stageClaim, everyRound, stageKey(awardType, progress));
}

Json stageAward(int awardType, Count progress) {
    return Json::array({gold(awardType == 1 ? 20 * progress : 10 * progress), item(237, 1)});
}

/// The boxes that a command names: the single (1) or the group (2) ones.
std::optional<int> askedAwardType(const Call& call) {
    const std::optional<Count> type = wholeWithin(call["awardType"], 1, 2);
    return type ? std::optional(static_cast<int>(*type)) : std::nullopt;
}

Json stageList(Call& call, int awardType) {
    Json list = Json::array();
    const Count total = totalOf(call);
    for (const Count progress : stages) {
        const int state = isClaimed(call, awardType, progress) ? 1 : progress <= total ? 0 : -1;
        list.push({{"progress", progress}, {"state", state}, {"awards", stageAward(awardType, progress)}});
    }
    return list;
}

bool hasClaimable(Call& call) {
    for (int type : {1, 2}) {
        const Json rows = stageList(call, type);
        for (const Json& row : rows.items()) {
            if (row["state"].integer() == 0) return true;
        }
    }
    return false;
}

Json claim(Call& call, int awardType, Count progress) {
    if (!claims::take(call, stageClaim, everyRound, stageKey(awardType, progress))) return Json::array();
    return grant(call, stageAward(awardType, progress));
}

}

/// The dungeon is the union's: one in no union has none to enter.
void onUnion(std::string_view cmd, Handler handler) { on(cmd, unionOnly(std::move(handler))); }

const Feature commonDungeonFeature([] {
    onUnion("UnionDungeon.Enter", [](Call& call) {
        Json& state = dungeon(call);
        return ok({{"isOpen", 1},
                   {"endStamp", dayEnd(call.world.now())},
                   {"boxLv", state["boxLv"]},
                   {"boxProgress", state["boxProgress"]},
                   {"ministerId", state["fought"].boolean() ? 0 : fighterOf(call).id},
                   {"ministerCombat", state["fought"].boolean() ? 0 : fighterOf(call).combat},
                   {"achievementRed", hasClaimable(call) ? 1 : 0}});
    });
    onUnion("UnionDungeon.Fight", [](Call& call) {
        Json& state = dungeon(call);
        if (state["fought"].boolean()) return refuse("今日已战斗");
        Json hits = Json::array();
        Count damage = 0;
        const std::vector<int> row = rowOf(call);
        const Fighter first = fighterOf(call);
        for (int i = 0; i < hitsPerFight; ++i) {
            const int minister = row[static_cast<std::size_t>(i) % row.size()];
            const Count blow = 10'000 + 2'500 * (i % 6);
            hits.push({{"ministerId", minister},
                       {"combat", minister == first.id ? first.combat : blow * 8},
                       {"damage", blow}});
            damage += blow;
        }
        const int level = levelOf(damage);
        state.set("fought", true).set("boxLv", level).set("boxProgress", damage);
        return ok({{"boxLv", level},
                   {"boxProgress", damage},
                   {"achievementRed", hasClaimable(call) ? 1 : 0},
                   {"boxAwards", grant(call, boxAward(level))},
                   {"fightInfo", hits}});
    });
    onUnion("UnionDungeon.Rank", [](Call& call) {
        // The union's other members fight the boss of the day as the world has them; those who play here stand by
        // the damage that their own record dealt today.
        const std::string myUnion = me(call).unionName;
        const Count today = dayOf(call.world.now());
        const Count dayBegins = calendar::dayStart(call.world.now());
        Json others = Json::array();
        for (const Played& one : othersPlayed(call, {.activity = "unionDungeon",
                                                    .round = {dayBegins, dayBegins + calendar::day},
                                                    .most = 1'500'000,
                                                    .step = 1'000}))
            if (one.who.unionName == myUnion) others.push({{"name", one.who.name}, {"score", one.score}});
        const Ranking ranking = rankWorld(call, others, [&](const Emperor& one) {
            const Json& theirs = stateOf(one, "unionDungeon");
            const bool counts = one.me.unionName == myUnion && theirs["day"].count() == today;
            return Json{{"name", one.me.name}, {"score", counts ? theirs["boxProgress"].count() : 0}};
        });
        Json list = Json::array();
        for (const Json& row : ranking.rows) list.push({{"memberName", row["name"]}, {"value", row["score"]}});
        return ok({{"rankList", list}});
    });
    onUnion("UnionDungeon.AwardList", [](Call& call) {
        return ok(
            {{"singleAward", stageList(call, 1)}, {"groupAward", stageList(call, 2)}, {"totalLv", totalOf(call)}});
    });
    onUnion("UnionDungeon.Award", [](Call& call) {
        const std::optional<int> type = askedAwardType(call);
        const std::optional<Count> progress = wholeWithin(call["progress"]);
        if (!type || !progress) return refuse("奖励不存在");
        const Json rows = stageList(call, *type);
        for (const Json& row : rows.items()) {
            if (row["progress"].count() != *progress) continue;
            if (row["state"].integer() != 0)
                return refuse(row["state"].integer() == 1 ? "奖励已领取" : "宝箱总等级未达到");
            return ok({{"awards", claim(call, *type, *progress)}});
        }
        return refuse("奖励不存在");
    });
    onUnion("UnionDungeon.OneKeyAward", [](Call& call) {
        const std::optional<int> type = askedAwardType(call);
        if (!type) return refuse("奖励不存在");
        Json awards = Json::array();
        const Json rows = stageList(call, *type);
        for (const Json& row : rows.items()) {
            if (row["state"].integer() != 0) continue;
            const Json granted = claim(call, *type, row["progress"].count());
            for (const Json& award : granted.items()) awards.push(award);
        }
        return ok({{"awards", awards}});
    });
});

}
