// The rankings of players and areas, the area's star, the battle reports and the notices.
#include "server/features/expedition/expedition.hpp"

namespace server::expedition {

namespace {

/// The moment of the battle's notice `id`, the higher the newer: the notices are spread over the days of the battle.
Count noticeMoment(Call& call, int id) {
    const Period battle = battleOf(call.world.now());
    return battle.begin + id * ((battle.end - battle.begin) / (noticesInAll + 1));
}

/// A feat of one who had fought by the notice's moment, on either side of the player's battle, and of a general of the
/// other side for the streak that he ended; none while nobody had fought yet.
Json notice(Call& call, int id) {
    const Count moment = noticeMoment(call, id);
    bool isMine = id % 2 == 0;
    std::vector<Played> side = generalsOf(call, isMine, moment), other = generalsOf(call, !isMine, moment);
    if (side.empty()) {
        std::swap(side, other);
        isMine = !isMine;
    }
    if (side.empty()) return Json();
    // A streak is ended by a general of the other side.
    const int type = other.empty() && id % 3 == 1 ? 1 : id % 3 + 1;
    const Me& actor = side[std::size_t(id) % side.size()].who;
    Json row = {{"noteType", type},          {"strArea", areaName(actor.areaId)},           {"name", actor.name},
                {"areaType", actor.areaId},  {"wintimes", 2 + (actor.userId + 3 * id) % 7}, {"noteTime", moment},
                {"isMyArea", isMine ? 1 : 0}};
    if (type == 2) {
        const Me& ended = other[std::size_t(id) % other.size()].who;
        row.set("strArea2", areaName(ended.areaId)).set("name2", ended.name);
    }
    return row;
}

}

namespace {

/// The notices told by now, the newest first.
std::vector<Json> told(Call& call) {
    std::vector<Json> notices;
    for (int id = noticesInAll; id > 0; --id)
        if (noticeMoment(call, id) <= call.world.now())
            if (Json row = notice(call, id); row.exists()) notices.push_back(std::move(row));
    return notices;
}

}

int noticesTold(Call& call) { return static_cast<int>(told(call).size()); }

Json noticesOfBattle(Call& call, int skipped, int count) {
    const std::vector<Json> notices = told(call);
    Json page = Json::array();
    for (std::size_t at = std::size_t(std::max(skipped, 0)); at < notices.size() && std::ssize(page.items()) < count;
         ++at)
        page.push(notices[at]);
    return page;
}

namespace {

constexpr Count rankedPlayers = 10;

/// The other areas of the expedition, lowest first, set against each other two by two: those on which the world's
/// people play, beside the two of the player's battle.
std::vector<int> otherAreas(Call& call) {
    std::vector<int> areas = areasOfTheWorld(call);
    std::erase_if(areas, [mine = myAreaId(call)](int area) { return area == mine || area == enemyAreaId; });
    return areas;
}

}

/// The personal ranking: the ten highest of the stand-ins and every emperor by his own record's score, of whom the
/// first ten are listed; the player's rank is his place, listed or not. With `areaStr`, only the players of that area,
/// ranked among themselves.
Ranking personalStanding(Call& call, std::optional<std::string> area) {
    const std::string myArea = areaName(myAreaId(call)), enemyArea = areaName(enemyAreaId);
    Json others = Json::array();
    for (const bool isOfMyArea : {true, false})
        for (const Played& one : generalsOf(call, isOfMyArea))
            others.push({{"name", one.who.name},
                         {"headId", one.who.headId},
                         {"areaStr", isOfMyArea ? myArea : enemyArea},
                         {"grade", "甲"},
                         {"score", one.score}});
    // Only those who take part are ranked, each by what he scored: one who has not yet looked at the battlefield in
    // this round stands at the score that his hub begins with.
    const Count round = calendar::roundOf(calendar::expedition, call.world.now()).begin;
    const Ranking ranking = rankWorld(call, others, [round](const Emperor& one) {
        return Json{{"name", one.me.name},
                    {"headId", one.me.headId},
                    {"areaStr", areaName(one.me.areaId)},
                    {"grade", "甲"},
                    {"score", scoreInRound(one, round)}};
    });
    if (!area) return {numbered(ranking.rows, "rank", rankedPlayers), ranking.myRank};
    Ranking within;
    for (Count at = 0; at < Count(ranking.rows.size()); ++at) {
        if (ranking.rows[at]["areaStr"].string() != *area) continue;
        within.rows.push(ranking.rows[at]);
        if (at + 1 == ranking.myRank) within.myRank = Count(within.rows.size());
    }
    within.rows = numbered(std::move(within.rows), "rank", rankedPlayers);
    return within;
}

/// A place as the rankings tell it: -1 for one who is not ranked.
Count shownRank(Count rank) { return rank > 0 ? rank : -1; }

/// The personal ranking's reward brackets.
Json rankBrackets() {
    Json brackets = Json::array();
    for (const auto& [first, last, gain] :
         {std::tuple{1, 1, 500}, std::tuple{2, 3, 300}, std::tuple{4, 10, 200}, std::tuple{11, 50, 100}})
        brackets.push({{"firstRank", first}, {"lastRank", last}, {"award", {gold(gain), item(82, 1)}}});
    return brackets;
}
namespace {

/// The worship of the area's first star pays once a day, and the player's record keeps that he has paid it.
Json& worshipped(Call& call) { return call.state("anabasisWorship", {{"day", 0}}); }
bool hasWorshippedToday(Call& call) { return worshipped(call)["day"].count() == calendar::dayOf(call.world.now()); }
/// How the star list shows the worship.
constexpr int mobDone = 1, mobOpen = 0, mobUnavailable = -1;

/// The players of the whole battle, or the stars of the player's own area alone.
Json personalRanking(Call& call, bool isWholeBattle) {
    Ranking standing = isWholeBattle ? personalStanding(call) : personalStanding(call, areaName(myAreaId(call)));
    Json body = {
        {"myRank", shownRank(standing.myRank)}, {"myScore", cycle(call)["personalScore"]}, {"rankList", standing.rows}};
    const std::string myArea = areaName(myAreaId(call));
    for (Json& row : body.edit("rankList").editItems()) {
        // The whole battle's list marks the players of the other side.
        if (isWholeBattle)
            row.set("isMyArea", row["areaStr"].string() == myArea ? 1 : 0);
        else
            row.erase("areaStr");
    }
    if (!isWholeBattle)
        body.set("mobFlag", hasWorshippedToday(call) ? mobDone : standing.rows.empty() ? mobUnavailable : mobOpen);
    return body;
}

Json worship(Call& call) {
    if (hasWorshippedToday(call)) return refuse("今日已膜拜");
    const Ranking stars = personalStanding(call, areaName(myAreaId(call)));
    if (stars.rows.empty()) return refuse("本服暂无明星");
    worshipped(call).set("day", calendar::dayOf(call.world.now()));
    const Json& first = stars.rows[0];
    return ok(
        {{"name", first["name"]}, {"headId", first["headId"]}, {"headWearId", 0}, {"award", grant(call, gold(1))}});
}

/// The areas by their battle score, the player's and his enemy's among the others.
Json areaRanking(Call& call) {
    const Count now = call.world.now();
    const int mine = myAreaId(call);
    std::vector<int> areas = {mine, enemyAreaId};
    std::ranges::copy(otherAreas(call), std::back_inserter(areas));
    std::vector<Ranked> rows;
    for (const int area : areas) {
        const Count score = areaScore(call, area, now);
        rows.push_back({{{"areaStr", areaName(area)}, {"score", score}, {"isMyArea", area == mine ? 1 : 0}}, score});
    }
    return {{"myAreaStr", areaName(mine)}, {"rankList", ranked(std::move(rows)).rows}};
}

/// One battle of a round, its winner first.
struct Fought {
    int winner = 0;
    int loser = 0;
};

/// The battles of the round that holds `moment` as they stood then, each won by the higher score: the player's own,
/// against the area that the hub sets him against, and then the others' two by two.
std::vector<Fought> battlesAt(Call& call, Count moment) {
    std::vector<Fought> battles;
    const auto fight = [&](int one, int other) {
        const bool isFirstAhead = areaScore(call, one, moment) >= areaScore(call, other, moment);
        battles.push_back(isFirstAhead ? Fought{one, other} : Fought{other, one});
    };
    fight(myAreaId(call), enemyAreaId);
    const std::vector<int> others = otherAreas(call);
    for (std::size_t first = 0; first + 1 < others.size(); first += 2) fight(others[first], others[first + 1]);
    return battles;
}

/// The first round of this world: the one that ran when it began. No battle before it was fought here.
Count firstRound(Call& call) { return calendar::roundOf(calendar::expedition, call.world.began).begin; }

/// The last battles of the areas, each naming its winner first, with the winner's best general in it. Until the
/// round's battle is over, the last battle is the round's before, which stands as it ended; while the world's first
/// battle runs, none has been fought here.
Json lastBattleReport(Call& call) {
    const Count now = call.world.now();
    const bool isOver = now >= cycle(call)["end"].count();
    const Count round = calendar::roundOf(calendar::expedition, now).begin;
    if (!isOver && round <= firstRound(call)) return {{"rankList", Json::array()}};
    // A moment after the last battle's end, from which its generals are read as they ended it.
    const Count ended = isOver ? now : round - 1;
    Json rows = Json::array();
    for (const auto& [winner, loser] : battlesAt(call, ended)) {
        Json row = {{"firstAreaStr", areaName(winner)}, {"secondAreaStr", areaName(loser)}, {"winType", 0}};
        const std::vector<Played> best = generalsOfArea(call, winner, ended);
        if (!best.empty()) row.set("mvpAreaStr", areaName(winner)).set("mvpName", best.front().who.name);
        rows.push(row);
    }
    return {{"rankList", rows}};
}

/// The areas by the battles that each has won in this world, the most first: those of every round since the one that
/// ran when the world began, once it was over.
Json winRanking(Call& call) {
    const Count now = call.world.now();
    std::map<std::string, Count> wins;
    for (Count round = firstRound(call);; round += calendar::expedition.every) {
        const Count end = battleOf(round).end;
        if (end > now) break;
        for (const Fought& battle : battlesAt(call, end - 1)) ++wins[areaName(battle.winner)];
    }
    std::vector<Ranked> rows;
    for (const Json& area : areaRanking(call)["rankList"]) {
        const Count won = wins[area["areaStr"].string()];
        rows.push_back({{{"areaStr", area["areaStr"]}, {"winTimes", won}}, won});
    }
    return {{"rankList", ranked(std::move(rows)).rows}, {"myAreaStr", areaName(myAreaId(call))}};
}

}

const Feature expeditionRankings([] {
    on("Anabasis.AreaLeaderBorad", [](Call& call) { return ok(personalRanking(call, true)); });
    on("Anabasis.AreaStar", [](Call& call) { return ok(personalRanking(call, false)); });
    on("Anabasis.Worship", worship);
    on("Anabasis.IntergralLeaderBoard", [](Call& call) { return ok(areaRanking(call)); });
    on("Anabasis.LastBattleReport", [](Call& call) { return ok(lastBattleReport(call)); });
    on("Anabasis.RecordLeaderBoard", [](Call& call) { return ok(winRanking(call)); });
    on("Anabasis.GetNotices", [](Call& call) {
        const int totalPage = (noticesTold(call) + noticesPerPage - 1) / noticesPerPage;
        const std::optional<Count> asked = askedPage(call["pageIndex"], 1, totalPage);
        if (!asked) return refuse(wrongFigure);
        // Before the battle has told anything, the board has nothing to page.
        if (totalPage == 0) return ok({{"totalPage", 0}, {"currentPage", 0}, {"notices", Json::array()}});
        const int page = static_cast<int>(*asked);
        return ok({{"totalPage", totalPage},
                   {"currentPage", page},
                   {"notices", noticesOfBattle(call, (page - 1) * noticesPerPage, noticesPerPage)}});
    });
});

}
