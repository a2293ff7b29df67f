// The annual hall of the seasons: the years and their rankings as the constant replies have them, with what this
// player has claimed and bought kept: the years' emperor-star awards, the seasons' achievements, star rewards and
// shops, paid from the player's purse.
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/core/dataModules.hpp"
#include "engine/core/storedReplies.hpp"
#include "engine/core/text.hpp"
#include "server/claims.hpp"
#include "server/features/annualSeason.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

constexpr int tierCount = 9;
constexpr Count tierStep = 1000;
constexpr int notOpen = 0, running = 1, ended = 2;

Json stored(std::string_view cmd) { return storedReplies::find(cmd)->envelope["Body"]; }

namespace chrono = std::chrono;
using calendar::zone;

/// The year of the run's day in the servers' zone.
int yearOfRun(Call& call) {
    const auto today = chrono::floor<chrono::days>(chrono::sys_seconds(chrono::seconds(call.world.now() + zone)));
    return static_cast<int>(chrono::year_month_day(today).year());
}

/// The moment at which a month of the servers' zone begins.
Count monthBegins(int year, int month) {
    const chrono::sys_days first{chrono::year(year) / chrono::month(1) / 1 + chrono::months(month - 1)};
    return chrono::sys_seconds(first).time_since_epoch().count() - zone;
}

/// The hall's years as the stored reply lists them, the newest being the year of the run and each before it a year
/// earlier, in the form that the reply writes them. The seasons began the year before the newest, so that a season
/// that has ended stands in the hall on every day of the year.
Json yearsRenamed(Call& call, std::string_view cmd) {
    Json years = stored(cmd)["tabList"];
    const int newest = yearOfRun(call);
    Json seasons;
    for (const Json& entry : years)
        if (entry["seasonList"].isArray()) seasons = entry["seasonList"];
    Count back = std::ssize(years.items());
    for (Json& entry : years.editItems()) {
        const int year = newest - static_cast<int>(--back);
        entry.set("year", entry["year"].isNumber() ? Json(year) : Json(text::cat(year)));
        if (back <= 1 && seasons.isArray() && !entry["seasonList"].isArray()) entry.set("seasonList", seasons);
    }
    return years;
}

/// The seasons of a year are its quarters: spring from January, summer from April, autumn from July and winter from
/// October.
Period seasonPeriod(int year, Count seasonIndex) {
    const int firstMonth = static_cast<int>(3 * (seasonIndex - 1) + 1);
    return {monthBegins(year, firstMonth), monthBegins(year, firstMonth + 3)};
}

int stateOf(Call& call, const Period& season) {
    const Count now = call.world.now();
    return now < season.begin ? notOpen : now < season.end ? running : ended;
}

Json& mine(Call& call) { return call.state("annualSeason", {{"bought", Json::object()}}); }

std::string yearKey(const Json& year) { return year.isNumber() ? text::cat(year.count()) : year.string(); }
int yearNumber(const Json& year) {
    return static_cast<int>(year.isNumber() ? year.count() : text::toNumber(year.string()).value_or(0));
}
/// The season that the command names by its index from 0, or -1, which is none of them, for an index that is not a
/// whole number.
Count seasonIndexOf(const Call& call) { return wholeWithin(call["seasonIndex"], 0).value_or(-1); }
std::string seasonKey(Call& call) { return text::cat(yearKey(call["year"]), "-", seasonIndexOf(call)); }

/// The hall's claims: every year and season that it shows stays open to claim, so that they are of one round that
/// never ends, each entry naming its year and season by their numbers, however the command writes them.
constexpr std::string_view hallClaims = "annualSeason";
constexpr Count everyRound = 0;
std::string yearClaim(const Json& year) { return text::cat("year", yearNumber(year)); }
std::string starClaim(int year, Count seasonIndex) { return text::cat("star", year, "-", seasonIndex); }
std::string tierClaim(int year, Count seasonIndex, Count aim) {
    return text::cat("tier", year, "-", seasonIndex, ":", aim);
}
/// The claim of the asked season's tier of that aim.
std::string tierClaim(Call& call, Count aim) { return tierClaim(yearNumber(call["year"]), seasonIndexOf(call), aim); }
bool isClaimed(Call& call, const std::string& entry) { return claims::isTaken(call, hallClaims, everyRound, entry); }
bool claim(Call& call, const std::string& entry) { return claims::take(call, hallClaims, everyRound, entry); }

/// What that emperor scored in a season of that state: his record tallies his score in each season that has ended
/// and his score so far in the running one; in a season that has not opened nobody has scored.
Count scoreOf(const Emperor& one, int state) {
    if (!one.tallies) return 0;
    const Json& scores = (*one.tallies)["seasonScores"];
    return state == ended ? scores["ended"].count() : state == running ? scores["running"].count() : 0;
}

Count scoreOf(Call& call, const Json& season) {
    const Json& tallies = call.player()["tallies"];
    return scoreOf(Emperor{.tallies = &tallies}, season["state"].integer());
}

/// How the others play a season: the best of them reaches this much 霸榜值 by its end.
OthersPlay seasonPlay(int year, Count seasonIndex) {
    return {.activity = "annualSeason", .round = seasonPeriod(year, seasonIndex), .most = 12'000, .step = 10};
}

/// A season's ranking of the world, the same whoever asks: the others by what each has scored in it, and every
/// emperor who plays here by his own season score.
Ranking seasonStanding(Call& call, int year, Count seasonIndex, Count places = std::numeric_limits<Count>::max()) {
    const int state = stateOf(call, seasonPeriod(year, seasonIndex));
    Json others = playedRows(othersPlayed(call, seasonPlay(year, seasonIndex)));
    for (Json& row : others.editItems()) row.set("headFrameId", 0);
    return rankWorld(
        call, others,
        [state](const Emperor& one) {
            return Json{{"userId", one.me.userId},     {"name", one.me.name},         {"areaId", one.me.areaId},
                        {"headId", one.me.headId},     {"headMark", one.me.headMark}, {"headFrameId", 0},
                        {"score", scoreOf(one, state)}};
        },
        places);
}

/// An emperor's 霸榜值 of a year: what he scored in its four seasons.
Count yearScoreOf(Call& call, const Emperor& one, int year) {
    Count score = 0;
    for (Count index = 1; index <= 4; ++index) {
        const OthersPlay play = seasonPlay(year, index);
        if (one.record) {
            score += scoreOf(one, stateOf(call, play.round));
        } else {
            for (const Played& played : othersPlayed(call, play))
                if (played.who.userId == one.me.userId) score += played.score;
        }
    }
    return score;
}

/// The players who top a season that has ended, as its poster shows them.
constexpr Count seasonChampions = 3;

/// The seasons of a year on the days of its quarters: their dates, whether they have opened, run or ended, and the
/// best players of those that have ended; one that has not ended has none yet.
void datePeriods(Call& call, int year, Json& seasons) {
    const auto dated = [](Count at) { return inServersZone(at, "%Y.%-m.%-d"); };
    for (Count index = 0; Json & season : seasons.editItems()) {
        const Period period = seasonPeriod(year, ++index);
        const int state = stateOf(call, period);
        season.set("state", state);
        season.set("activityTime", dated(period.begin) + "-" + dated(period.end - 1));
        if (season.has("topList"))
            season.set("topList",
                       state == ended ? seasonStanding(call, year, index, seasonChampions).rows : Json::array());
    }
}

/// The season of the newer reply that the command names, dated; null when there is none.
Json seasonOf(Call& call, const Json& year, Count seasonIndex) {
    Json years = yearsRenamed(call, "Annual.EnterNew");
    for (Json& entry : years.editItems()) {
        if (yearKey(entry["year"]) != yearKey(year) || !entry["seasonList"].isArray()) continue;
        datePeriods(call, yearNumber(year), entry.edit("seasonList"));
        return entry["seasonList"].nth(seasonIndex);
    }
    return {};
}

/// The season that the command names by its year and index.
Json askedSeason(Call& call) { return seasonOf(call, call["year"], seasonIndexOf(call)); }

Count endOf(Call& call, Count seasonIndex) { return seasonPeriod(yearNumber(call["year"]), seasonIndex).end; }

Json tierRewards(int tier) { return Json::array({item(tier, 1), gold(tier * 10)}); }

Json achievementOf(Call& call, int year, Count seasonIndex, const Json& season) {
    const Count score = scoreOf(call, season);
    Json list = Json::array();
    for (int tier = 1; tier <= tierCount; ++tier) {
        const Count aim = tier * tierStep;
        const int state = isClaimed(call, tierClaim(year, seasonIndex, aim)) ? 2 : score >= aim ? 1 : 0;
        list.push({{"maxProgress", aim}, {"rewards", tierRewards(tier)}, {"state", state}});
    }
    return {{"currentProgress", score}, {"list", list}};
}

/// How many top places of a season are its stars.
constexpr Count starPlaces = 20;

/// The season's ranking: the players of its page, and the sender by his season score, among its stars.
struct SeasonRanking : Ranking {
    Count myScore = 0;
};

SeasonRanking rankingOf(Call& call, int year, Count seasonIndex, const Json& season) {
    return {seasonStanding(call, year, seasonIndex, starPlaces), scoreOf(call, season)};
}

/// The star reward is for the season's stars, once the season is over.
int starStateOf(Call& call, int year, Count seasonIndex, const Json& season) {
    if (isClaimed(call, starClaim(year, seasonIndex))) return 2;
    const Count rank = rankingOf(call, year, seasonIndex, season).myRank;
    return season["state"].integer() == ended && rank >= 1 && rank <= starPlaces ? 1 : 0;
}

/// A year's champions are the world's emperors by their 霸榜值 of the year, highest first, in as many places as the
/// year's list holds: the player stands where his score puts him, or nowhere; one who scored nothing stands nowhere.
Json championsOf(Call& call, const std::vector<Emperor>& reigning, const Json& year, const Json& places) {
    std::vector<Ranked> champions;
    for (const Emperor& emperor : reigning) {
        const Me& one = emperor.me;
        const Count score = yearScoreOf(call, emperor, yearNumber(year));
        if (score <= 0) continue;
        champions.push_back({.row = {{"userId", text::cat(one.userId)},
                                     {"name", one.name},
                                     {"areaId", one.areaId},
                                     {"headId", one.headId}},
                             .score = score});
    }
    Json rows = ranked(std::move(champions), "rank", static_cast<Count>(places.size())).rows;
    for (Json& row : rows.editItems()) row = Json(places[static_cast<std::size_t>(row["rank"].count() - 1)]).merge(row);
    return rows;
}

/// A year's emperor-star award is for its emperor-stars, the champions that its page lists, until he has claimed it.
bool canExchange(Call& call, const Json& year) {
    if (isClaimed(call, yearClaim(year))) return false;
    const std::string self = text::cat(me(call).userId);
    const std::vector<Emperor> reigning = emperors(call);
    for (const char* cmd : {"Annual.Enter", "Annual.EnterNew"})
        for (const Json& entry : yearsRenamed(call, cmd)) {
            if (yearKey(entry["year"]) != yearKey(year) || !entry["canAward"].boolean()) continue;
            for (const Json& champion : championsOf(call, reigning, entry["year"], entry["topList"]))
                if (champion["userId"].string() == self) return true;
        }
    return false;
}

/// A year's award poster, one for both halls: the first that the stored replies give the year, the newer hall's
/// being the one that announces the running year's award.
Json posterOf(Call& call, const Json& year) {
    for (const char* cmd : {"Annual.Enter", "Annual.EnterNew"})
        for (const Json& entry : yearsRenamed(call, cmd))
            if (yearKey(entry["year"]) == yearKey(year) && !entry["displayList"].empty()) return entry["displayList"];
    return Json::array();
}

/// What a year's poster shows as its award, which is what claiming the year gives.
Json posterAwards(Call& call, const Json& year) {
    constexpr int awardShown = 1;
    Json awards = Json::array();
    for (const Json& shown : posterOf(call, year))
        if (shown["displayType"] == awardShown) awards.push(shown["props"]);
    return awards;
}

/// How many times a trophy's condition says he came first: "第一名五次", "第一名两次".
Count firstsOf(std::string_view condition) {
    constexpr std::string_view numerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    const std::size_t after = condition.find("名");
    const std::string_view count = after == std::string_view::npos ? condition : condition.substr(after + 3);
    if (count.starts_with("两")) return 2;
    for (Count at = 0; at < Count(std::size(numerals)); ++at)
        if (count.starts_with(numerals[at])) return at + 1;
    return 0;
}

/// A champion's honours as his card shows them: the trophies that his record holds (another's, those that every
/// card of the others shows), each first place that it counts, and none for one who has won none.
Json honoursOf(const Emperor& champion) {
    const Json& trophies = champion.record ? (*champion.record)["profile"]["honorTrophy"]
                                           : dataModule("server/otherPlayers")["profile"]["honorTrophy"];
    Json records = Json::array(), shown = Json::array();
    for (const Json& trophy : trophies) {
        if (const Count times = firstsOf(trophy["condition"].string()); times > 0)
            records.push({{"activiteName", trophy["name"]}, {"times", times}});
        if (trophy["level"].count() > 0) shown.push({{"id", trophy["id"]}, {"lv", trophy["level"]}});
    }
    return {{"recordList", records}, {"honorTrophy", shown}};
}

Json visit(Call& call) {
    Json body = stored("Annual.Visit");
    const std::vector<Emperor> reigning = emperors(call);
    for (const char* cmd : {"Annual.Enter", "Annual.EnterNew"})
        for (const Json& entry : yearsRenamed(call, cmd)) {
            if (yearKey(entry["year"]) != yearKey(call["year"])) continue;
            for (const Json& row : championsOf(call, reigning, entry["year"], entry["topList"])) {
                if (row["userId"].string() != call["userId"].string()) continue;
                const auto champion = std::ranges::find(reigning, row["userId"].count(),
                                                        [](const Emperor& one) { return one.me.userId; });
                const Me& one = champion->me;
                return ok(body.merge({{"year", call["year"]},
                                      {"userId", call["userId"]},
                                      {"name", one.name},
                                      {"areaId", one.areaId},
                                      {"headId", one.headId},
                                      {"headMark", text::cat(one.headId)},
                                      {"score", yearScoreOf(call, *champion, yearNumber(entry["year"]))}})
                              .merge(honoursOf(*champion)));
            }
        }
    return refuse("该帝星不在榜上");
}

/// The years as stored, named and dated by the run's clock, with the world's champions and the claims and red points
/// of this player. The newer hall opens on the running season.
Json yearsOf(Call& call, std::string_view cmd) {
    Json body = stored(cmd);
    body.set("tabList", yearsRenamed(call, cmd));
    Json& years = body.edit("tabList");
    if (body.has("showYear")) body.set("showYear", yearOfRun(call)).set("showIndex", 0);
    const std::vector<Emperor> reigning = emperors(call);
    for (Json& entry : years.editItems()) {
        entry.set("displayList", posterOf(call, entry["year"]));
        if (entry["canAward"].boolean()) entry.set("canAward", canExchange(call, entry["year"]));
        if (entry["topList"].isArray())
            entry.set("topList", championsOf(call, reigning, entry["year"], entry["topList"]));
        if (!entry["seasonList"].isArray()) continue;
        datePeriods(call, yearNumber(entry["year"]), entry.edit("seasonList"));
        Count index = 0;
        for (Json& season : entry.edit("seasonList").editItems()) {
            ++index;
            const int year = yearNumber(entry["year"]);
            bool isClaimable = false;
            for (const Json& tier : achievementOf(call, year, index, season)["list"])
                isClaimable |= tier["state"].integer() == 1;
            season.set("rewardRedPoint", isClaimable ? 1 : 0);
            season.set("starRedPoint", starStateOf(call, year, index, season) == 1 ? 1 : 0);
            if (season["state"] == running && body["showYear"] == entry["year"]) body.set("showIndex", index);
        }
    }
    return body;
}

const Json* productOf(const Json& shop, const Json& id) {
    for (const Json& entry : shop["rewardList"])
        for (const Json& product : entry["products"])
            if (product["id"].string() == id.string()) return &product;
    return nullptr;
}

/// The constant shop, with this season's score and what the player has bought of it: nothing but what his record
/// holds. Each product goes by its tab and its place there, so that buying one counts for it alone.
Json shopOf(Call& call, const std::string& key, const Json& season) {
    Json body = stored("XuanYuanSeason.Shop");
    body.set("currentProgress", scoreOf(call, season));
    const Json& bought = mine(call)["bought"][key];
    int tab = 0;
    for (Json& entry : body.edit("rewardList").editItems()) {
        ++tab;
        int place = 0;
        for (Json& product : entry.edit("products").editItems()) {
            const std::string id = text::cat(tab, "-", ++place);
            product.set("id", id).set("hasBuy", bought[id].count());
        }
    }
    return body;
}

}

Period yearOfSeasons(Call& call) {
    const int year = yearOfRun(call);
    return {seasonPeriod(year, 1).begin, seasonPeriod(year, 4).end};
}

Count seasonScoreOfYear(Call& call) {
    Count score = 0;
    for (Count index = 1; index <= 4; ++index) {
        const Json season = seasonOf(call, Json(yearOfRun(call)), index);
        if (season.exists()) score += scoreOf(call, season);
    }
    return score;
}

namespace {

const Feature annualSeason([] {
    on("Annual.Enter", [](Call& call) { return ok(yearsOf(call, "Annual.Enter")); });
    on("Annual.EnterNew", [](Call& call) { return ok(yearsOf(call, "Annual.EnterNew")); });
    on("Annual.Visit", visit);
    on("Annual.Exchange", [](Call& call) {
        if (!canExchange(call, call["year"]) || !claim(call, yearClaim(call["year"])))
            return refuse(isClaimed(call, yearClaim(call["year"])) ? "奖励已领取" : "圣上不在帝星榜上");
        return ok({{"rewards", grant(call, posterAwards(call, call["year"]))}});
    });

    on("XuanYuanSeason.EnterAchievement", [](Call& call) {
        const Json season = askedSeason(call);
        if (!season.exists()) return refuse("赛季未开启");
        return ok({{"endStamp", endOf(call, seasonIndexOf(call))},
                   {"achievement", achievementOf(call, yearNumber(call["year"]), seasonIndexOf(call), season)}});
    });
    on("XuanYuanSeason.GetAchievement", [](Call& call) {
        const Json achievement = achievementOf(call, yearNumber(call["year"]), seasonIndexOf(call), askedSeason(call));
        for (const Json& tier : achievement["list"]) {
            if (wholeWithin(call["maxProgress"]) != tier["maxProgress"].count()) continue;
            if (tier["state"].integer() != 1) return refuse(tier["state"].integer() == 2 ? "奖励已领取" : "霸榜值不足");
            if (!claim(call, tierClaim(call, tier["maxProgress"].count()))) return refuse("奖励已领取");
            return ok({{"rewards", grant(call, tier["rewards"])}});
        }
        return refuse("没有该成就");
    });
    on("XuanYuanSeason.GetAchievementOneKey", [](Call& call) {
        const Json season = askedSeason(call);
        Json rewards = Json::array();
        for (const Json& tier : achievementOf(call, yearNumber(call["year"]), seasonIndexOf(call), season)["list"]) {
            if (tier["state"].integer() != 1 || !claim(call, tierClaim(call, tier["maxProgress"].count()))) continue;
            for (const Json& award : grant(call, tier["rewards"])) rewards.push(award);
        }
        return ok({{"rewards", rewards},
                   {"achievement", achievementOf(call, yearNumber(call["year"]), seasonIndexOf(call), season)}});
    });

    on("XuanYuanSeason.EnterStar", [](Call& call) {
        const Json season = askedSeason(call);
        if (!season.exists()) return refuse("赛季未开启");
        Json body = stored("XuanYuanSeason.EnterStar");
        const SeasonRanking ranking = rankingOf(call, yearNumber(call["year"]), seasonIndexOf(call), season);
        body.set("endStamp", endOf(call, seasonIndexOf(call)));
        body.set("state", starStateOf(call, yearNumber(call["year"]), seasonIndexOf(call), season));
        body.set("starCount", starPlaces);
        body.set("rankList", ranking.rows);
        body.set("myInfo", {{"rank", ranking.myRank}, {"score", ranking.myScore}});
        body.set("starRewards", Json::array({item(201, 1), diamonds(500)}));
        return ok(body);
    });
    on("XuanYuanSeason.GetStarRewards", [](Call& call) {
        const Json season = askedSeason(call);
        if (starStateOf(call, yearNumber(call["year"]), seasonIndexOf(call), season) != 1)
            return refuse("赛季之星奖励不可领取");
        if (!claim(call, starClaim(yearNumber(call["year"]), seasonIndexOf(call)))) return refuse("奖励已领取");
        return ok({{"rewards", grant(call, Json::array({item(201, 1), diamonds(500)}))}});
    });

    on("XuanYuanSeason.Shop", [](Call& call) {
        const Json season = askedSeason(call);
        if (!season.exists()) return refuse("赛季未开启");
        return ok(shopOf(call, seasonKey(call), season));
    });
    on("XuanYuanSeason.Buy", [](Call& call) {
        const std::string key = seasonKey(call);
        const Json shop = shopOf(call, key, askedSeason(call));
        const Json* product = productOf(shop, call["id"]);
        const Count buyCount = wholeWithin(call["buyCount"]).value_or(0);
        if (!product || buyCount <= 0) return refuse("商品不存在");
        if ((*product)["unlockCount"].count() > shop["currentProgress"].count()) return refuse("霸榜值不足");
        const Count hasBuy = (*product)["hasBuy"].count();
        if (hasBuy + buyCount > (*product)["limit"].count()) return refuse("已达购买上限");
        const Json& cost = (*product)["costInfo"]["item"];
        const double discount = (*product)["discount"].number(1);
        const Count unit = discount < 1 ? static_cast<Count>(std::ceil(cost[3].number() * discount)) : cost[3].count();
        if (!pay(call, Json::array({cost[0], cost[1], cost[2], unit * buyCount})))
            return refuse(cost[1].integer() == 4 ? "元宝不足" : "钻石不足");
        Json& bought = mine(call).edit("bought");
        if (!bought.has(key)) bought.set(key, Json::object());
        bought.edit(key).set((*product)["id"].string(), hasBuy + buyCount);
        Json rewards = Json::array();
        for (const Json& award : (*product)["items"])
            rewards.push(Json::array({award[0], award[1], award[2], award[3].count() * buyCount}));
        return ok({{"rewards", grant(call, rewards)}});
    });
});

}
}
