// The dragon-vein treasure hunt's lighting board. Its maps and rewards are in "data/server/dragonVein.json"; the
// player's power, score, strategy, map and reward records are kept per player.
#include <algorithm>
#include <array>

#include "engine/core/dataModules.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/storedReplies.hpp"
#include "server/advertising.hpp"
#include "server/claims.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

constexpr Count skillPower = 10, returnPower = 5;

const Json& design() { return dataModule("server/dragonVein"); }

/// The two hunts keep apart: the team hunt's board answers under its own feature word. Each board belongs to its
/// hunt's round, as the team hunt's teams do: the next round begins him on a board afresh.
Json& hunt(Call& call) {
    const Json initial = {
        {"power", design()["power"]}, {"score", 0}, {"strategy", 0}, {"map", 1}, {"lit", Json::object()},
        {"records", Json::array()}};
    if (!call.cmd().starts_with("TeamDragonVein."))
        return stateOfRound(call, "dragonVein", calendar::dragonVein, initial);
    return stateOfRound(call, "dragonVeinTeam", calendar::dragonVeinTeam, initial, {});
}

/// The hunt of one server lights while its round runs, and pays its ranks on the day of rewards that follows; the team
/// hunt lights from the day after its round is shown to the end of its play, and then pays its ranks.
Period huntRound(const Call& call) { return calendar::roundOf(calendar::dragonVein, call.world.now()); }
bool isLighting(Call& call) {
    const Count now = call.world.now();
    if (!call.cmd().starts_with("TeamDragonVein.")) return now < huntRound(call).end;
    const Period round = calendar::roundOf(calendar::dragonVeinTeam, now);
    return now >= round.begin + calendar::day && now < round.end;
}
/// The board of that emperor in the hunt's round that holds now: none of a round gone by.
Json boardOf(const Call& call, const Emperor& one) {
    const Json& held = stateOf(one, "dragonVein");
    return isOfRound(held, calendar::dragonVein, call.world.now()) ? held : Json::object();
}
/// A command of the hunt of one server that only its days of lighting take.
Handler whileLighting(Json (*handler)(Call&)) {
    return [handler](Call& call) { return isLighting(call) ? handler(call) : refuse("活动已结束"); };
}

const Json& mapDesign(Count number) {
    const Json& maps = design()["maps"];
    return maps.nth((number - 1) % static_cast<Count>(maps.size()) + 1);
}

/// The map as the client reads it: each point with its lit colour, or 0.
Json mapOf(Call& call, Count number) {
    const Json& map = mapDesign(number);
    const Json& lit = number == hunt(call)["map"].count() ? hunt(call)["lit"] : Json::object();
    Json tactic = Json::array();
    for (std::size_t at = 0; at < map["points"].size(); ++at)
        tactic.push(Json::array({map["points"][at], lit[std::to_string(at + 1)].integer()}));
    return {{"tactic", tactic},
            {"tacticLine", map["lines"]},
            {"pointScore", map["pointScore"]},
            {"passScore", map["passScore"]},
            {"godAnimal", map["godAnimal"]}};
}

Json entry(Call& call) {
    const bool isTeam = call.cmd().starts_with("TeamDragonVein.");
    return {{"curMap", mapOf(call, hunt(call)["map"].count())},
            {"power", hunt(call)["power"]},
            {"maxPower", design()["maxPower"]},
            {"myScore", hunt(call)["score"]},
            {"curStrategy", hunt(call)["strategy"]},
            // The first reward's count is the power that a video gives.
            {"advertisingGift", advertisingGift(call, isTeam ? 3 : 2, Json::array({Json::array({1, 1, 0, 50})}))}};
}

// ---- The hub

constexpr Count guardianClicks = 3, wakingPower = 200;

bool hasRewardWaiting(Call& call);
std::vector<Played> othersLighting(Call& call, Count moment);
Json huntAfter(Count lit);

/// The others' finds of the round, the higher the number the newer: each is dated at its own moment, spread over the
/// round's days of lighting, and none is told before its moment has come. Each tells of what one who had hunted by
/// then had done: the totem of the last map that he had passed, or the treasure of the last point that he had lit.
constexpr int noticesInAll = 40;

Json noticeOf(Call& call, int id) {
    const Count moment = calendar::spreadMoment(huntRound(call), id, noticesInAll);
    const std::vector<Played> hunters = othersLighting(call, moment);
    if (hunters.empty()) return Json();
    const Played& one = hunters[static_cast<std::size_t>(id) % hunters.size()];
    const Json held = huntAfter(one.score);
    const bool tellsOfTotem = held["map"].count() > 1 && (id % 2 == 0 || held["litOnMap"].count() == 0);
    const Json& prizes = design()[tellsOfTotem ? "passRewards" : "pointRewards"];
    const Count prize = tellsOfTotem ? id : std::max<Count>(held["litOnMap"].count(), 1) - 1;
    return {{"name", one.who.name},
            {"type", tellsOfTotem ? 2 : 1},
            {"animal", tellsOfTotem ? mapDesign(held["map"].count() - 1)["godAnimal"] : Json(1)},
            {"award", prizes[static_cast<std::size_t>(prize) % prizes.size()]},
            {"time", inServersZone(moment, "%-m月%-d日 %H:%M")},
            {"moment", moment}};
}

/// The notices told by now, the newest first.
Json noticesOfRound(Call& call) {
    Json notices = Json::array();
    for (int id = calendar::spreadSoFar(huntRound(call), noticesInAll, call.world.now()); id > 0; --id) {
        Json notice = noticeOf(call, id);
        if (notice.exists()) notices.push(std::move(notice));
    }
    return notices;
}

Json hubEnter(Call& call) {
    Json& held = hunt(call);
    const Count now = call.world.now();
    const Count dayStart = calendar::dayStart(now);
    const Json newest = noticesOfRound(call);
    return ok({{"cdTime", dayStart - now},
               {"clickCount", held["clicks"]},
               {"maxClickCount", guardianClicks},
               {"power", held["power"]},
               {"maxPower", design()["maxPower"]},
               {"score", held["score"]},
               {"isFreshMan", held["clicks"].count() < guardianClicks},
               {"notice", newest.empty() ? Json::array() : Json::array({newest[std::size_t{0}]})},
               {"isRedPoint", hasRewardWaiting(call)}});
}

Json clickGuardian(Call& call) {
    Json& held = hunt(call);
    if (held["clicks"].count() >= guardianClicks) return refuse("守护神龙已苏醒");
    held.set("clicks", held["clicks"].count() + 1);
    // The waking guardian fills the power up, never beyond what it can hold.
    if (held["clicks"].count() == guardianClicks) {
        held.set("power", std::min(held["power"].count() + wakingPower, design()["maxPower"].count()));
    }
    return ok({{"power", held["power"]}});
}

/// Notices page down to 1 as the records do; the first page the player sees is the last.
Json notices(Call& call) {
    const Json all = noticesOfRound(call);
    const Count inPage = 30, total = static_cast<Count>(all.size());
    const Count pages = std::max<Count>(1, (total + inPage - 1) / inPage);
    // Page 0 asks for the page that the list starts with.
    const std::optional<Count> asked = askedPage(call["Page"], 0, pages, 0);
    if (!asked) return refuse(wrongFigure);
    const Count page = *asked == 0 ? pages : *asked;
    // The last page holds the newest notices.
    Json rows = Json::array();
    for (Count at = (pages - page) * inPage; at < std::min(total, (pages - page + 1) * inPage); ++at)
        rows.push(all[static_cast<std::size_t>(at)]);
    return ok({{"current", page}, {"rows", rows}, {"total", call["total"].exists() ? call["total"] : Json(total)}});
}

/// The answer that a strategy picks for the next point, from what the board shows, as the player would pick it: one
/// colour, the colour lit on most or on fewest of the board's points so far (the first of equals), or any colour. No
/// strategy knows the point's own colour before it is lit.
int strategyAnswer(Call& call) {
    constexpr int colours = 3;
    const Json& held = hunt(call);
    const int strategy = held["strategy"].integer();
    if (strategy >= 1 && strategy <= colours) return strategy;
    if (strategy != 4 && strategy != 5) return rng::between(1, colours);
    std::array<Count, colours + 1> shown{};
    for (const auto& [point, colour] : held["lit"].members()) {
        const Count each = colour.count();
        if (each >= 1 && each <= colours) ++shown[static_cast<std::size_t>(each)];
    }
    int picked = 1;
    for (int colour = 2; colour <= colours; ++colour) {
        const Count count = shown[static_cast<std::size_t>(colour)], best = shown[static_cast<std::size_t>(picked)];
        if (strategy == 4 ? count > best : count < best) picked = colour;
    }
    return picked;
}

std::string claimKey(const Json& id, const Json& progress) { return id.string() + ":" + progress.string(); }

/// The record of a hunt that has lit that many points, the maps in turn, as the board plays it: each map passed when
/// its last point is lit. What the others have done stands so, and so every score of theirs is one that the maps make.
Json huntAfter(Count lit) {
    Json held = {{"score", 0}, {"map", 1}, {"litPoints", 0}, {"litOnMap", 0}, {"unsealed", Json::object()}};
    for (;;) {
        const Json& map = mapDesign(held["map"].count());
        const Count points = static_cast<Count>(map["points"].size()), step = map["pointScore"].count();
        const Count left = lit - held["litPoints"].count();
        if (points <= 0 || left < points) {
            const Count onMap = std::max<Count>(left, 0);
            return held.set("litPoints", held["litPoints"].count() + onMap)
                .set("litOnMap", onMap)
                .set("score", held["score"].count() + onMap * step);
        }
        const std::string beast = std::to_string(map["godAnimal"].count());
        held.edit("unsealed").set(beast, held["unsealed"][beast].count() + 1);
        held.set("score", held["score"].count() + points * step + map["passScore"].count())
            .set("litPoints", held["litPoints"].count() + points)
            .set("map", held["map"].count() + 1);
    }
}

/// What the others of his server have done in the hunt's round by that moment: the points each has lit, a point at a
/// time, the best of them as far as the design's best score takes one. The hunt is of one server: nobody of another
/// stands on it.
std::vector<Played> othersLighting(Call& call, Count moment) {
    const Count mostLit = [] {
        Count lit = 0;
        while (huntAfter(lit + 1)["score"].count() <= design()["othersMost"].count()) ++lit;
        return lit;
    }();
    std::vector<Played> lighting =
        othersPlayed(call, {.activity = "dragonVein", .round = huntRound(call), .most = mostLit, .step = 1}, moment);
    std::erase_if(lighting, [area = me(call).areaId](const Played& one) { return one.who.areaId != area; });
    return lighting;
}

/// Those by now, each at the score of the points that he has lit.
std::vector<Played> othersHunting(Call& call) {
    std::vector<Played> hunters = othersLighting(call, call.world.now());
    for (Played& one : hunters) one.score = huntAfter(one.score)["score"].count();
    return hunters;
}

/// Whether that emperor hunts on the sender's server.
bool huntsHere(Call& call, const Emperor& one) { return one.me.areaId == me(call).areaId; }

/// The hunt's ranking by score: the others of his server who hunted in its round, and every emperor who plays on it
/// once he has scored.
Ranking rankingOf(Call& call) {
    Json others = Json::array();
    for (const Played& one : othersHunting(call))
        others.push({{"name", one.who.name}, {"score", one.score}, {"title", 0}, {"vip", one.who.vip}});
    return rankWorld(call, others, [&call](const Emperor& one) {
        const Json score = huntsHere(call, one) ? boardOf(call, one)["score"] : Json(0);
        return Json{{"name", one.me.name}, {"score", score}, {"title", 0}, {"vip", one.me.vip}};
    });
}

constexpr int notEntitled = -1, claimable = 0, taken = 1;

/// What an achievement counts in one hunt's record: the points lit (55), the totems of each god beast unsealed (56 to
/// 59, by the beast of the passed map), every totem unsealed (60) and the score (61). A server-wide one (62 to 67)
/// counts the same as its personal one, over every emperor's record.
Count achievedIn(const Json& held, int id) {
    if (id >= 62) id -= 7;
    switch (id) {
        case 55: return held["litPoints"].count();
        case 56:
        case 57:
        case 58:
        case 59: return held["unsealed"][std::to_string(id - 55)].count();
        case 60: return std::max<Count>(held["map"].count(1) - 1, 0);
        case 61: return held["score"].count();
        default: return 0;
    }
}

/// A server-wide count is over everyone whom the ranking places: each emperor who plays here by his record, and the
/// ranking's other hunters by the hunt that their scores tell of.
Count achieved(Call& call, int id) {
    if (id < 62) return achievedIn(hunt(call), id);
    Count all = 0;
    for (const Emperor& one : emperors(call))
        if (huntsHere(call, one)) all += achievedIn(boardOf(call, one), id);
    for (const Played& one : othersLighting(call, call.world.now())) all += achievedIn(huntAfter(one.score), id);
    return all;
}

/// The hub's achievements, with what his records count and the levels that this player has claimed: a claim pays the
/// level's own rewards. The rank reward is his rank's band, once.
Json achievements(Call& call) {
    Json body = storedReplies::find("DragonGuardian.FindAchievementReward")->envelope["Body"];
    Json& reward = body.edit("personReward");
    const Count rank = rankingOf(call).myRank;
    const bool isEntitled = !isLighting(call) && rank > 0 && rank <= reward["limitRank"].count() &&
                            bandOf(reward["rewards"], rank).exists();
    reward.set("myRank", rank).set("myPoint", hunt(call)["score"]);
    reward.set("isGet", claims::isTaken(call, "dragonVeinRank", huntRound(call).begin, "rank") ? taken
                        : isEntitled                                                           ? claimable
                                                                                               : notEntitled);
    for (const char* kind : {"persons", "servers"}) {
        for (Json& row : body.edit(kind).editItems()) {
            row.set("currentProgress", achieved(call, row["id"].integer()));
            for (Json& level : row.edit("levels").editItems()) {
                if (claims::isTaken(call, "dragonVeinLevels", huntRound(call).begin,
                                    claimKey(row["id"], level["progress"])))
                    level.set("isGet", 1);
            }
        }
    }
    return body;
}

/// A level reached and not claimed, or the rank reward, waits for him.
bool hasRewardWaiting(Call& call) {
    const Json body = achievements(call);
    if (body["personReward"]["isGet"].integer() == claimable) return true;
    for (const char* kind : {"persons", "servers"})
        for (const Json& row : body[kind])
            for (const Json& level : row["levels"])
                if (level["isGet"].integer() != 1 && row["currentProgress"].count() >= level["progress"].count())
                    return true;
    return false;
}

/// Lights the next point with the answer; gives the entry of the reply.
Json lightNext(Call& call, int answer) {
    Json& held = hunt(call);
    const Json& map = mapDesign(held["map"].count());
    for (std::size_t at = 0; at < map["points"].size(); ++at) {
        const std::string key = std::to_string(at + 1);
        if (held["lit"].has(key)) continue;
        const int solution = map["solutions"][at].integer();
        held.edit("lit").set(key, solution);
        held.set("power", held["power"].count() - skillPower + (answer == solution ? returnPower : 0));
        held.set("score", held["score"].count() + map["pointScore"].count());
        held.set("litPoints", held["litPoints"].count() + 1);
        const Json& prizes = design()["pointRewards"];
        const Json rewards = grant(call, Json::array({prizes[at % prizes.size()]}));
        held.edit("records").push(
            {{"time", "第" + std::to_string(held["records"].size() + 1) + "次点脉"}, {"award", rewards}});
        return {{"index", static_cast<Count>(at + 1)},
                {"answer", answer},
                {"solution", solution},
                {"rewards", rewards},
                {"curScore", held["score"]},
                {"curPower", held["power"]}};
    }
    return {};
}

Json lightingReply(Call& call, const Json& lit) {
    Json& held = hunt(call);
    const Count number = held["map"].count();
    Json body = {{"curMap", mapOf(call, number)}, {"lightingResult", lit}};
    if (held["lit"].size() >= mapDesign(number)["points"].size()) {
        held.set("score", held["score"].count() + mapDesign(number)["passScore"].count());
        const std::string beast = std::to_string(mapDesign(number)["godAnimal"].count());
        held.edit("unsealed").set(beast, held["unsealed"][beast].count() + 1);
        held.set("map", number + 1).set("lit", Json::object());
        body.set("nextMap", mapOf(call, number + 1));
        body.set("passRewards", grant(call, design()["passRewards"]));
    }
    body.set("myScore", held["score"]).set("power", held["power"]);
    return ok(body);
}

Json lightVein(Call& call) {
    const std::optional<Count> answer = wholeWithin(call["answer"], 1, 3);
    if (!answer) return refuse("请选择脉色");
    if (hunt(call)["power"].count() < skillPower) return refuse("真龙之力不足");
    return lightingReply(call, Json::array({lightNext(call, static_cast<int>(*answer))}));
}

Json selectStrategy(Call& call) {
    const std::optional<Count> strategy = wholeWithin(call["strategy"], 1, 6);
    if (!strategy) return refuse("策略不存在");
    hunt(call).set("strategy", *strategy);
    return ok();
}

Json autoLightVein(Call& call) {
    Json& held = hunt(call);
    if (held["strategy"].integer() == 0) return refuse("未选择策略");
    const Json& map = mapDesign(held["map"].count());
    if (held["power"].count() < static_cast<Count>(map["points"].size()) * skillPower) return refuse("真龙之力不足");
    Json lit = Json::array();
    for (std::size_t at = 0; at < map["points"].size(); ++at) {
        if (held["lit"].has(std::to_string(at + 1))) continue;
        lit.push(lightNext(call, strategyAnswer(call)));
    }
    return lightingReply(call, lit);
}

/// Pages count down: the first page that the player sees is the newest, the last one is page 1.
Json rewardRecord(Call& call) {
    const Json& records = hunt(call)["records"];
    const Count inPage = design()["recordsInPage"].count(30);
    const Count total = static_cast<Count>(records.size());
    const Count pages = std::max<Count>(1, (total + inPage - 1) / inPage);
    const std::optional<Count> asked = askedPage(call["Page"], pages, pages);
    if (!asked) return refuse(wrongFigure);
    const Count page = *asked;
    Json rows = Json::array();
    for (Count at = (page - 1) * inPage; at < std::min(total, page * inPage); ++at)
        rows.push(records[static_cast<std::size_t>(at)]);
    return ok({{"current", page}, {"rows", rows}, {"total", call["total"].exists() ? call["total"] : Json(total)}});
}

Json lightingReplyOfTeam(Json reply, Call& call) {
    if (reply["Stat"] == Stat::success) reply.edit("Body").set("myPassed", hunt(call)["map"].count() - 1);
    return reply;
}

const Feature dragonVein([] {
    on("DragonGuardian.EnterV86", hubEnter);
    on("DragonGuardian.ClickGuardian", whileLighting(clickGuardian));
    on("DragonGuardian.GetNotices", notices);
    on("DragonGuardian.RankV86", [](Call& call) {
        const Ranking ranking = rankingOf(call);
        return ok({{"person",
                    {{"myRank", ranking.myRank},
                     {"limitRank", 100},
                     {"myScore", hunt(call)["score"]},
                     {"ranks", ranking.rows}}}});
    });
    on("DragonGuardian.FindAchievementReward", [](Call& call) { return ok(achievements(call)); });
    on("DragonGuardian.GetAchieveReward", [](Call& call) {
        const std::string key = claimKey(call["id"], call["Progress"]);
        const Json body = achievements(call);
        for (const char* kind : {"persons", "servers"}) {
            for (const Json& row : body[kind]) {
                if (row["id"].string() != call["id"].string()) continue;
                for (const Json& level : row["levels"]) {
                    if (level["progress"].string() != call["Progress"].string()) continue;
                    if (level["isGet"].integer() == 1) return refuse("奖励已领取");
                    if (row["currentProgress"].count() < level["progress"].count()) return refuse("未达成条件");
                    claims::take(call, "dragonVeinLevels", huntRound(call).begin, key);
                    return ok({{"rewards", grant(call, level["rewards"])}});
                }
            }
        }
        return refuse("成就不存在");
    });
    on("DragonGuardian.GetRankReward", [](Call& call) {
        const Json hub = achievements(call);
        const Json& reward = hub["personReward"];
        if (reward["isGet"].integer() == taken) return refuse("奖励已领取");
        if (isLighting(call)) return refuse("活动结束后方可领取排名奖励");
        if (reward["isGet"].integer() != claimable) return refuse("未上榜，无排名奖励");
        claims::take(call, "dragonVeinRank", huntRound(call).begin, "rank");
        return ok({{"rewards", grant(call, bandOf(reward["rewards"], reward["myRank"].count())["award"])}});
    });
    // Every level of the personal (1) or server-wide (2) achievements that is reached and not yet claimed.
    on("DragonGuardian.OneKeyAchievementReward", [](Call& call) {
        const std::optional<Count> getType = wholeWithinOr(call["getType"], 1, 1, 2);
        if (!getType) return refuse(wrongFigure);
        const Json body = achievements(call);
        Json rewards = Json::array();
        for (const Json& row : body[*getType == 2 ? "servers" : "persons"]) {
            for (const Json& level : row["levels"]) {
                if (level["isGet"].integer() == 1 || row["currentProgress"].count() < level["progress"].count())
                    continue;
                claims::take(call, "dragonVeinLevels", huntRound(call).begin, claimKey(row["id"], level["progress"]));
                for (const Json& reward : level["rewards"]) rewards.push(reward);
            }
        }
        return ok({{"rewards", grant(call, rewards)}});
    });
    // The team hunt's board is the same board.
    on("TeamDragonVein.EnterVeinMap", [](Call& call) {
        Json body = entry(call);
        body.set("myPassed", hunt(call)["map"].count() - 1);
        return ok(body);
    });
    on("TeamDragonVein.LightVein",
       whileLighting([](Call& call) { return lightingReplyOfTeam(lightVein(call), call); }));
    on("TeamDragonVein.AutoLightVein",
       whileLighting([](Call& call) { return lightingReplyOfTeam(autoLightVein(call), call); }));
    on("TeamDragonVein.SelectStrategy", selectStrategy);
    on("TeamDragonVein.UserRewardHistory", rewardRecord);
    on("TeamDragonVein.PreviewMapRewards", [](Call&) {
        return ok({{"passRewards", design()["passRewards"]}, {"lightingRewards", design()["pointRewards"]}});
    });
    on("DragonGuardian.EnterGame", [](Call& call) { return ok(entry(call)); });
    on("DragonGuardian.LightVein", whileLighting(lightVein));
    on("DragonGuardian.AutoLightVein", whileLighting(autoLightVein));
    on("DragonGuardian.SelectStrategy", selectStrategy);
    on("DragonGuardian.GetRewardRecord", rewardRecord);
    on("DragonGuardian.PreviewMapRewards", [](Call&) {
        return ok({{"passRewards", design()["passRewards"]}, {"lightingRewards", design()["pointRewards"]}});
    });
});

}
}
