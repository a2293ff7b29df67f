// The rankings of players and areas, the area's star, the battle reports and the notices.
#include "server/features/expedition/expedition.hpp"

namespace server::expedition {

Json notice(Call& call, int index, Count now) {
    const int type = index % 3 + 1;
    const bool isMine = index % 2 == 0;
    const int actor = isMine ? myAreaId(call) : enemyAreaId;
    Json row = {{"noteType", type},          {"strArea", areaName(actor)}, {"name", "远征将军" + std::to_string(index)},
                {"areaType", actor},         {"wintimes", 2 + index % 5},  {"noteTime", now - index * 600},
                {"isMyArea", isMine ? 1 : 0}};
    // A streak is ended by a general of the other side.
    if (type == 2)
        row.set("strArea2", areaName(isMine ? enemyAreaId : myAreaId(call)))
            .set("name2", bestGeneral(call, !isMine)["name"]);
    return row;
}
namespace {

/// The areas of the expedition: the player's, the one set against it and three more pairs, few enough that the area
/// lists show every one of them, both of his battle among them, on one page.
constexpr Count rankedPlayers = 10, rankedAreas = 8;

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
        const Json& held = stateOf(one, "anabasis");
        const bool isThisRound = held.has("joinStart") && held["joinStart"].count() == round;
        const bool veteran = one.record && isVeteran(*one.record);
        const Count score = !isThisRound ? (veteran ? veteransScore : 0)
                            : held["signedUp"].boolean() || held["isEnter"].integer() != 0
                                ? held["personalScore"].count()
                                : 0;
        return Json{{"name", one.me.name},
                    {"headId", one.me.headId},
                    {"areaStr", areaName(one.me.areaId)},
                    {"grade", "甲"},
                    {"score", score}};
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

/// The areas by their battle score: the player's and his enemy's as the hub shows them, among others.
Json areaRanking(Call& call) {
    const Json& war = areaBattle(call);
    std::vector<std::pair<std::string, Count>> areas = {{areaName(myAreaId(call)), war["myScore"].count()},
                                                        {areaName(enemyAreaId), war["enemyScore"].count()}};
    for (int other = 1; std::ssize(areas) < rankedAreas; ++other) {
        if (other != myAreaId(call) && other != enemyAreaId) areas.emplace_back(areaName(other), 150 * other);
    }
    std::vector<Ranked> rows;
    for (const auto& [name, score] : areas)
        rows.push_back(
            {{{"areaStr", name}, {"score", score}, {"isMyArea", name == areaName(myAreaId(call)) ? 1 : 0}}, score});
    return {{"myAreaStr", areaName(myAreaId(call))}, {"rankList", ranked(std::move(rows)).rows}};
}

/// The last battles of the ranked areas, two by two as they stand: each names its winner first, with the winner's
/// best general, and the player's own battle, against the area that the hub sets him against, comes first. Until the
/// round's battle is over, the last battle is the round's before, whose result stays as it was.
Json lastBattleReport(Call& call) {
    const std::string myAreaName = areaName(myAreaId(call)), enemyAreaName = areaName(enemyAreaId);
    const Json ranked = areaRanking(call)["rankList"];
    std::vector<std::pair<std::string, Count>> others;
    for (const Json& row : ranked)
        if (row["areaStr"].string() != myAreaName && row["areaStr"].string() != enemyAreaName)
            others.emplace_back(row["areaStr"].string(), row["score"].count());
    const Json& war = areaBattle(call);
    const bool isOver = call.world.now() >= cycle(call)["end"].count();
    const bool hasWon = isOver ? war["myScore"].count() >= war["enemyScore"].count() : !war["hasLostTheLast"].boolean();
    Json rows = Json::array();
    const auto add = [&rows](const std::string& winner, const std::string& loser, const std::string& mvp) {
        rows.push({{"firstAreaStr", winner},
                   {"secondAreaStr", loser},
                   {"winType", 0},
                   {"mvpAreaStr", winner},
                   {"mvpName", mvp}});
    };
    add(hasWon ? myAreaName : enemyAreaName, hasWon ? enemyAreaName : myAreaName,
        bestGeneral(call, hasWon)["name"].string());
    for (std::size_t first = 0; first + 1 < others.size(); first += 2) {
        const auto& [one, oneScore] = others[first];
        const auto& [other, otherScore] = others[first + 1];
        add(oneScore >= otherScore ? one : other, oneScore >= otherScore ? other : one,
            text::cat("远征骁将", rows.size() + 1));
    }
    return {{"rankList", rows}};
}

}

const Feature expeditionRankings([] {
    on("Anabasis.AreaLeaderBorad", [](Call& call) { return ok(personalRanking(call, true)); });
    on("Anabasis.AreaStar", [](Call& call) { return ok(personalRanking(call, false)); });
    on("Anabasis.Worship", worship);
    on("Anabasis.IntergralLeaderBoard", [](Call& call) { return ok(areaRanking(call)); });
    on("Anabasis.LastBattleReport", [](Call& call) { return ok(lastBattleReport(call)); });
    on("Anabasis.RecordLeaderBoard", [](Call& call) {
        // The same areas as the score list, by their own names, each with its wins, the most first.
        const Json stored = storedReplies::find("Anabasis.RecordLeaderBoard")->envelope["Body"]["rankList"];
        std::vector<Count> wins;
        for (const Json& row : stored) wins.push_back(row["winTimes"].count());
        std::ranges::sort(wins, std::greater<>());
        const Json areas = areaRanking(call)["rankList"];
        Json rows = Json::array();
        for (std::size_t i = 0; i < areas.size() && i < wins.size(); ++i)
            rows.push({{"areaStr", areas[i]["areaStr"]}, {"winTimes", wins[i]}});
        return ok({{"rankList", rows}, {"myAreaStr", areaName(myAreaId(call))}});
    });
    on("Anabasis.GetNotices", [](Call& call) {
        const int totalPage = (noticesInAll + noticesPerPage - 1) / noticesPerPage;
        const std::optional<Count> asked = askedPage(call["pageIndex"], 1, totalPage);
        if (!asked) return refuse(wrongFigure);
        const int page = static_cast<int>(*asked);
        Json notices = Json::array();
        for (int index = (page - 1) * noticesPerPage + 1; index <= std::min(page * noticesPerPage, noticesInAll);
             ++index)
            notices.push(notice(call, index, call.world.now()));
        return ok({{"totalPage", totalPage}, {"currentPage", page}, {"notices", notices}});
    });
});

}
