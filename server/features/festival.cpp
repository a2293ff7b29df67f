// The festivals of "data/server/festivals.json". They are open all day and run for their week of the world's calendar;
// the shared block "festivalEndTime", once set, moves their end. Each round begins afresh: the player's score, goods,
// purchases, points and claims, and the lights that all lit and their notices, are those of the round that holds now.
// The lights that win the server's reward are those of the day, and each day's reward is claimed once.
#include <algorithm>
#include <map>

#include "engine/core/dataModules.hpp"
#include "engine/core/search.hpp"
#include "engine/core/text.hpp"
#include "server/claims.hpp"
#include "server/features/festival.hpp"
#include "server/festivalArt.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

constexpr Count minutesPerDay = 24 * 60;
constexpr int noticesPerPage = 30;
/// The others' uses that the board tells over a round: one an hour.
constexpr int othersNotices = 7 * 24 - 1;
constexpr int notCollectable = 0, ready = 1, collected = 2;
constexpr std::string_view picturesPath = "/festival/";

const Json& config() { return dataModule("server/festivals"); }

const Json* rowWith(const Json& rows, std::string_view key, const Json& value) {
    return findBy(
        rows, [key](const Json& row) { return row[key]; }, value);
}

/// A festival runs for the calendar's week of festivals and leaves a day of claims after its end; then another comes
/// round. An end that the shared state holds moves the rounds to it.
calendar::Timed roundsOf(const Call& call) {
    calendar::Timed rounds = calendar::festival;
    const Json& moved = call.world.shared["festivalEndTime"];
    if (moved.exists()) rounds.offset = moved.count() - rounds.runs - calendar::origin;
    return rounds;
}
Period roundOf(const Call& call) { return calendar::roundOf(roundsOf(call), call.world.now()); }
/// The round's days of hanging, from its first moment to its end, when the claims begin. The calendar's last second of
/// them is the first of the claims, so that the end that the screens are sent, which they take as the first moment of
/// the claims, is also the last second that a poster dates by its last day.
Period playOf(const Call& call) { return inclusive(roundOf(call)); }
Count endTime(const Call& call) { return playOf(call).end; }
Count secondOfDay(const World& world) { return world.now() - calendar::dayStart(world.now()); }

Json timesOf(Call& call) {
    const Period round = roundOf(call);
    return {{"picShowTime", round.begin},
            {"picHideTime", round.end + calendar::festival.claims},
            {"beginTime", round.begin},
            {"endTime", endTime(call)},
            {"beginHour", 0},
            {"endHour", minutesPerDay}};
}

Json recordOf(Call& call, const Json& festival) {
    Json downloadList;
    for (const auto& [name, painter] : festivalPictures(festival, config()["stages"])) {
        const std::string file = text::cat(picturesPath, festival["id"].count(), "/", name, ".png");
        downloadList.push({{"id", name}, {"download", call.world.url(file)}, {"path", file.substr(1)}});
    }
    return timesOf(call).merge({{"id", festival["id"]}, {"downloadList", downloadList}});
}

Response picture(World&, const Request& request) {
    for (const Json& festival : config()["festivals"]) {
        for (const auto& [name, painter] : festivalPictures(festival, config()["stages"])) {
            if (request.path == text::cat(picturesPath, festival["id"].count(), "/", name, ".png"))
                return {.body = painter(), .contentType = "image/png"};
        }
    }
    return Response::notFound();
}

void raise(Json& counter, Count amount) { counter = counter.count() + amount; }

Json multiplied(const Json& awards, Count factor) {
    return awards.list([factor](const Json& award) {
        return Json{award[0], award[1], award[2], award[3].count() * factor};
    });
}

Json notice(const Json& name, const Json& goods, Count num, Count moment) {
    return {{"name", name},
            {"useItem", goods["item"]},
            {"item", multiplied(goods["gift"], num)},
            {"time", inServersZone(moment, "%Y-%m-%d %H:%M:%S")}};
}

/// One command of one festival.
class Visit {
public:
    Visit(Call& call, const Json& festival)
        : call(call),
          festival(festival),
          mine(
              stateOfRound(call, "festival" + festival["id"].string(), roundsOf(call), Json::object(), {"hasEntered"})),
          everybody(
              call.sharedOfRound("festival" + festival["id"].string(), roundOf(call).begin, {{"uses", Json::array()}})),
          points(stateOfRound(call, "festivalPoints", roundsOf(call), {{"points", 0}}).edit("points")) {}

    Json enter() {
        const bool isFirstEntry = !mine.has("hasEntered");
        mine.set("hasEntered", true);
        Json scoreList = Json::array();
        for (Json band : festival["scoreList"])
            scoreList.push(band.set("isGet", isClaimed(band["score"].string()) ? 1 : 0));
        return ok({{"activityInfo", timesOf(call)},
                   {"cdTime", -secondOfDay(call.world)},
                   {"oneKeyCdTime", -secondOfDay(call.world)},
                   {"oneKeyDailyBeginedOn", 0},
                   {"oneKeyDailyEndedOn", minutesPerDay},
                   {"oneKeyVIPRequired", 2},
                   {"oneKeyPowerRequired", 100'000},
                   {"isFirstEntry", isFirstEntry},
                   {"festivalOffsetY", config()["festivalOffsetY"]},
                   {"textList", festival["textList"]},
                   {"shop", shop()},
                   {"accumulate", lights()},
                   {"max_accumulate", config()["max_accumulate"]},
                   {"accumulate_state", config()["stages"]},
                   {"accumulate_reward", config()["accumulate_reward"]},
                   {"accumulate_reward_state", isClaimed(today()) ? 1 : 0},
                   {"noticeList", newestNotices()},
                   {"rewardRedDot", hasRankClaim() ? 1 : 0},
                   {"personAwardList", {{"currentPersonScore", score()}, {"scoreList", scoreList}}}});
    }

    Json shopEnter() { return ok({{"shop", shop()}}); }

    Json buy() {
        const Json* goods = rowWith(festival["shop"], "index", call["index"]);
        const Count num = wholeWithin(call["num"]).value_or(0);
        if (hasEnded()) return refuse("活动已结束");
        if (!goods || num < 1 || num > (*goods)["limit"].count() - tally("bought", *goods).count())
            return refuse("限购次数已达上限");
        const Json& currency = (*goods)["biZhong"];
        if (!pay(call, {currency[0], currency[1], 0, (*goods)["price"].count() * num})) return refuse("元宝不足");
        raise(tally("bought", *goods), num);
        raise(tally("held", *goods), num);
        return ok();
    }

    Json use() {
        const Json* goods = findBy(
            festival["shop"], [](const Json& row) { return row["item"][1]; }, call["ListIndex"]);
        const Count num = wholeWithin(call["Num"]).value_or(0);
        if (hasEnded()) return refuse("活动已结束");
        if (!goods || num < 1 || num > tally("held", *goods).count()) return refuse("物品不足");
        raise(tally("held", *goods), -num);
        raise(mine.edit("score"), (*goods)["score"].count() * num);
        raise(points, (*goods)["score"].count() * num);
        raise(mine.edit("litByDay").edit(today()), (*goods)["accumulate"].count() * num);
        everybody.edit("uses").push(
            notice(role()["name"], *goods, num, call.world.now()).set("moment", call.world.now()));
        return ok({{"accumulate", lights()},
                   {"personScore", score()},
                   {"GetContent", grant(call, multiplied((*goods)["gift"], num))},
                   {"useItemEffect", festival["useItemEffect"]},
                   {"noticeList", newestNotices()}});
    }

    Json exchangeEnter() {
        const auto withCount = [this](Json offer) { return offer.set("hasBuy", tally("exchanged", offer).count()); };
        return ok({{"myScore", points}, {"list", config()["exchange"].list(withCount)}});
    }

    Json exchange() {
        const Json* offer = rowWith(config()["exchange"], "index", call["index"]);
        const Json price = offer ? (*offer)["priceDangWei"][tally("exchanged", *offer).count()] : Json();
        if (!price.exists()) return refuse("购买已达上限");
        if (points.count() < price.count()) return refuse("活动积分不足");
        raise(points, -price.count());
        raise(tally("exchanged", *offer), 1);
        grant(call, Json::array({(*offer)["item"]}));
        return ok();
    }

    Json rank() {
        const Ranking unions = unionRanking();
        Count myUnionScore = 0;
        if (unions.myRank > 0) myUnionScore = unions.rows.nth(unions.myRank)["Score"].count();
        return ok(standing().merge({{"personRank", numbered(ranking().rows, "rank")},
                                    {"unionRank", unions.rows},
                                    {"myUnionScore", myUnionScore},
                                    {"unionSettled", 1}}));
    }

    Json rankReward() {
        return ok(standing().merge({{"personRankReward", config()["personRankReward"]},
                                    {"unionRankReward", config()["unionRankReward"]},
                                    {"personRewardStatus", status("person", myRank())},
                                    {"unionRewardStatus", status("union", myUnionRank())}}));
    }

    Json claimPersonReward() {
        return claim("person", status("person", myRank()) == ready, band("personRankReward", myRank())["award"]);
    }

    Json claimUnionReward() {
        constexpr int leader = 1;
        const Json shares = band("unionRankReward", myUnionRank())["rewards"];
        const Json& share = shares[role()["myUnionInfo"]["position"] == leader ? 0 : 1];
        return claim("union", status("union", myUnionRank()) == ready, share["award"]);
    }

    /// The day's reward, once the day's lights have reached their most.
    Json claimDayReward() { return claim(today(), isDayLit(), config()["accumulate_reward"]); }

    Json claimScoreReward() {
        const std::optional<Count> asked = wholeWithin(call["score"]);
        const Json* chest = asked ? rowWith(festival["scoreList"], "score", *asked) : nullptr;
        return claim(std::to_string(asked.value_or(0)), chest && score() >= *asked, chest ? (*chest)["award"] : Json());
    }

    /// Whether anything waits for the player to claim: a ranking's reward, the day's lights, a chest of his points.
    bool hasClaim() {
        return hasRankClaim() || (isDayLit() && !isClaimed(today())) ||
               std::ranges::any_of(festival["scoreList"].items(), [this](const Json& chest) {
                   return score() >= chest["score"].count() && !isClaimed(chest["score"].string());
               });
    }

    Json notices() {
        // Page 0 asks for the newest page.
        const Json all = told();
        const std::optional<Count> asked = askedPage(call["Page"], 0, pagesOf(all), 0);
        if (!asked) return refuse(wrongFigure);
        const Count page = *asked == 0 ? pagesOf(all) : *asked;
        return ok({{"total", all.size()}, {"current", page}, {"rows", pageOf(all, page)}});
    }

private:
    const Json& role() { return call.player()["role"]; }
    Count score() const { return mine["score"].count(); }
    bool hasEnded() { return call.world.now() >= endTime(call); }
    std::string today() const { return text::cat("day", calendar::dayOf(call.world.now())); }
    /// One of the player's counts for a row of the shop or the exchange.
    Json& tally(std::string_view kind, const Json& row) { return mine.edit(kind).edit(row["index"].string()); }

    bool hasRankClaim() { return status("person", myRank()) == ready || status("union", myUnionRank()) == ready; }

    Json shop() {
        return festival["shop"].list([this](Json goods) {
            return goods.erase("gift").merge({{"num", tally("held", goods).count()},
                                              {"hasBuy", tally("bought", goods).count()},
                                              {"date", endTime(call)}});
        });
    }

    /// What the others have done in this festival's round, by now or by a moment of it.
    std::vector<Played> others() { return others(call.world.now()); }
    std::vector<Played> others(Count moment) {
        return othersPlayed(call,
                            {.activity = "festival" + festival["id"].string(),
                             .round = playOf(call),
                             .most = config()["mostOfOthers"].count(),
                             .step = 10},
                            moment);
    }

    /// Everyone who has used this festival's goods, by his own score: the others, and every emperor who plays here.
    Ranking ranking() {
        const std::string block = "festival" + festival["id"].string();
        const calendar::Timed rounds = roundsOf(call);
        const Count now = call.world.now();
        return rankWorld(call, playedRows(others()), [&](const Emperor& one) {
            const Json& held = stateOf(one, block);
            return Json{{"name", one.me.name},
                        {"unionName", one.me.unionName},
                        {"score", isOfRound(held, rounds, now) ? held["score"].count() : 0}};
        });
    }

    Count myRank() { return ranking().myRank; }

    /// The lights that the whole server has lit today: what each of the ranking's players lit with the goods that made
    /// up his score since the day began. The others' goods light as many as they score, and each emperor who plays here
    /// lit what his record of the round counts for the day.
    Count lights() {
        const std::string block = "festival" + festival["id"].string();
        const calendar::Timed rounds = roundsOf(call);
        const Count now = call.world.now();
        Count lit = totalOf(others()) - totalOf(others(std::max(calendar::dayStart(now), playOf(call).begin)));
        for (const Emperor& one : emperors(call)) {
            const Json& held = stateOf(one, block);
            if (one.record && isOfRound(held, rounds, now)) lit += held["litByDay"][today()].count();
        }
        return lit;
    }

    bool isDayLit() { return lights() >= config()["max_accumulate"].count(); }

    /// Each union by what its members have scored in the personal ranking.
    Ranking unionRanking() {
        std::vector<Ranked> unions;
        const std::string mine = role()["myUnionInfo"]["unionName"].string();
        for (const Json& row : ranking().rows) {
            const std::string name = row["unionName"].string();
            if (name.empty()) continue;
            auto known = std::ranges::find_if(unions, [&](const Ranked& one) { return one.row["UnionName"] == name; });
            if (known == unions.end()) {
                unions.push_back({{{"UnionName", name}, {"Score", 0}}, 0, name == mine});
                known = std::prev(unions.end());
            }
            known->score += row["score"].count();
            known->row.set("Score", known->score);
        }
        return ranked(std::move(unions));
    }

    Count myUnionRank() { return unionRanking().myRank; }

    Json standing() {
        return {{"myRank", myRank()},
                {"myScore", score()},
                {"myUnion", role()["myUnionInfo"]["unionName"].string()},
                {"myUnionRank", myUnionRank()}};
    }

    static Json band(std::string_view table, Count rank) { return bandOf(config()[table], rank); }

    /// Each festival's claims are its own, of its own round.
    std::string claimName() const { return "festival" + festival["id"].string(); }
    bool isClaimed(std::string_view prize) { return claims::isTaken(call, claimName(), roundOf(call).begin, prize); }

    int status(std::string_view prize, Count rank) {
        if (isClaimed(prize)) return collected;
        return hasEnded() && rank > 0 ? ready : notCollectable;
    }

    Json claim(std::string_view prize, bool isEarned, const Json& awards) {
        if (!isEarned || !claims::take(call, claimName(), roundOf(call).begin, prize)) return refuse("奖励不可领取");
        return ok({{"reward", grant(call, awards)}});
    }

    /// One of the others' uses of the round, told at its own moment: one who lit something since the moment before
    /// hung one of the goods that make up what he scored meanwhile. None while nobody lit anything.
    Json othersNotice(int id) {
        const Count moment = calendar::spreadMoment(roundOf(call), id, othersNotices);
        std::map<Count, Count> before;
        for (const Played& one : others(calendar::spreadMoment(roundOf(call), id - 1, othersNotices)))
            before[one.who.userId] = one.score;
        std::vector<std::pair<const Played*, Count>> lit;
        const std::vector<Played> now = others(moment);
        for (const Played& one : now)
            if (const Count gained = one.score - before[one.who.userId]; gained > 0) lit.emplace_back(&one, gained);
        if (lit.empty()) return Json();
        const auto& [who, gained] = lit[std::size_t(id) % lit.size()];
        const Json::Array& goods = festival["shop"].items();
        for (std::size_t tried = 0; tried < goods.size(); ++tried) {
            const Json& row = goods[(std::size_t(id) + tried) % goods.size()];
            if (row["score"].count() > 0 && row["score"].count() <= gained)
                return notice(Json(who->who.name), row, 1, moment).set("moment", moment);
        }
        return Json();
    }

    /// The round's uses that have been told by now, the oldest first: the others' and those of every emperor here.
    Json told() {
        std::vector<Json> uses;
        const int made = calendar::spreadSoFar(roundOf(call), othersNotices, call.world.now());
        for (int id = 1; id <= made; ++id)
            if (Json one = othersNotice(id); one.exists()) uses.push_back(std::move(one));
        for (const Json& one : everybody["uses"]) uses.push_back(one);
        std::ranges::stable_sort(uses, std::less<>(), [](const Json& one) { return one["moment"].count(); });
        Json rows = Json::array();
        for (Json& one : uses) rows.push(std::move(one.erase("moment")));
        return rows;
    }

    static Count pagesOf(const Json& all) { return (Count(all.size()) + noticesPerPage - 1) / noticesPerPage; }

    /// Newest first. The highest page is the newest and is full, so that only page 1 can be short.
    static Json pageOf(const Json& all, Count page) {
        const Count newest = Count(all.size()) - (pagesOf(all) - page) * noticesPerPage;
        Json rows = Json::array();
        for (Count position = newest; position > std::max<Count>(0, newest - noticesPerPage); --position)
            rows.push(all.nth(position));
        return rows;
    }

    Json newestNotices() {
        const Json all = told();
        return pageOf(all, pagesOf(all));
    }

    Call& call;
    const Json& festival;
    Json& mine;
    Json& everybody;
    Json& points;  ///< to spend in the exchange; common to all festivals of the round
};

constexpr std::pair<std::string_view, Json (Visit::*)()> commands[] = {
    {"CommonActivity.Enter", &Visit::enter},
    {"CommonActivity.ShopEnter", &Visit::shopEnter},
    {"CommonActivity.ShopBuy", &Visit::buy},
    {"CommonActivity.UseItem", &Visit::use},
    {"CommonActivity.ExchangeEnter", &Visit::exchangeEnter},
    {"CommonActivity.Exchange", &Visit::exchange},
    {"CommonActivity.Rank", &Visit::rank},
    {"CommonActivity.RankReward", &Visit::rankReward},
    {"CommonActivity.GetReward", &Visit::claimPersonReward},
    {"CommonActivity.GetUnionReward", &Visit::claimUnionReward},
    {"CommonActivity.GetDayScoreReward", &Visit::claimDayReward},
    {"CommonActivity.GetPersonScoreReward", &Visit::claimScoreReward},
    {"CommonActivity.Notice", &Visit::notices},
};

std::string awardName(const Json& award) {
    constexpr int resource = 1, item = 2;
    const Json& settings = dataModule("settings/treasure");
    const std::string id = award[1].string();
    if (award[0] == resource) return settings["baseAttr"][id]["title"].string();
    return award[0] == item ? settings["treasure"][id]["title"].string() : "";
}

/// What each of the festival's goods gives when it is used: its points, its share of the festival's lights and its
/// gift, each for certain.
Json dropRates(Call& call) {
    constexpr int sure = 1;
    const Json* festival = rowWith(config()["festivals"], "id", call["Type"]);
    if (!festival) return ok({{"randomProduct", Json::array()}});
    const auto rates = [&](const Json& goods) {
        Json rows =
            Json::array({text::cat("活动积分×", goods["score"].count(), "  100%"),
                         text::cat((*festival)["pointsCaption"].string(), "×", goods["accumulate"].count(), "  100%")});
        for (const Json& gift : goods["gift"].items())
            rows.push(text::cat(awardName(gift), "×", gift[3].count(), "  100%"));
        return Json{{"label", "使用" + goods["name"].string()},
                    {"content", Json::array({{{"type", sure}, {"item", rows}}})}};
    };
    return ok({{"randomProduct", (*festival)["shop"].list(rates)}});
}

}

bool festival::hasClaim(Call& call, const Json& activityId) {
    const Json* festival = rowWith(config()["festivals"], "id", activityId);
    return festival && Visit(call, *festival).hasClaim();
}

namespace {

const Feature festivals([] {
    extend("Old.Enter", [](Call& call, Json& body) {
        body.set("CommonActivity", config()["festivals"].list([&](const Json& row) { return recordOf(call, row); }));
    });
    for (const auto& command : commands) {
        on(command.first, [handler = command.second](Call& call) {
            const Json* festival = rowWith(config()["festivals"], "id", call["activityId"]);
            return festival ? (Visit(call, *festival).*handler)() : refuse("活动不存在");
        });
    }
    on("CommonActivity.Probability", dropRates);
    onHttp(picturesPath, picture);
});

}
}
