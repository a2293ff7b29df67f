// The crown-prince duel: one opponent at a time, sorties that come back by the hour, arrows, defence messages from
// other servers' princes, notices of streaks, and a win-streak award at every fifth straight win.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/dataModules.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

constexpr int arrowsPerMessage = 1;
constexpr int challengeBook = 82;
constexpr int winsPerDraw = 5;
enum { matched = 0, challenging = 1, sortie = 2 };

/// The princes whom the duel matches him against, each the son of one of the cast of the other servers, in turn.
struct Rival {
    const char* prince;
    int imageNum;
    Count blood;
};
constexpr Rival rivals[] = {
    {"顾氏承乾", 1001, 48000}, {"萧氏景曜", 1002, 52000}, {"沈氏怀瑾", 1003, 45000}, {"陆氏安澜", 1004, 50000}};

/// The fathers of the princes matched against his: the cast of the servers that are not his, in the cast's order.
std::vector<std::pair<std::string, int>> fathers(Call& call) {
    const int mine = me(call).areaId;
    std::vector<std::pair<std::string, int>> all;
    for (const auto& [name, cast] : dataModule("server/otherPlayers")["elsewhere"].members())
        if (cast["areaId"].integer() != mine) all.emplace_back(name, cast["areaId"].integer());
    return all;
}

Count stamp2010(Call& call) { return calendar::on2010Clock(call.world.now()); }
Count sortieCap() { return dataModule("server/configurations/CrownPrinceFight")["totalFightTimes"].count(); }

Json rival(Call& call, int index, int state) {
    const Rival& next = rivals[index % std::size(rivals)];
    const std::vector<std::pair<std::string, int>> all = fathers(call);
    const auto& [father, area] = all.empty() ? std::pair<std::string, int>{} : all[std::size_t(index) % all.size()];
    return Json::array({next.blood, 0, 3 + index % 4, Json::array({150, 172, 160, 179}), father, area, next.prince, 0,
                        20 + index % 5, next.imageNum, state});
}

/// The duel as the player begins it: what his record says that his prince has done before (a streak, arrows, the
/// defences that others' princes fought against him), or nothing yet.
Json& duel(Call& call) {
    Json& state = call.state("royalWar");
    if (!state.has("my")) {
        const Json& past = call.player()["princeDuel"];
        // His crown prince's blood is the combat that his record gives him; one with no prince has none.
        const Count fullBlood = crownPrinceCombat(call.player());
        state.set("my", Json::array({past["streak"].count(), fullBlood, fullBlood, past["arrows"].count(),
                                     past["defences"].count(), 2, stamp2010(call) - 600, Json::array(),
                                     past["unread"].count()}));
        state.set("rivalIndex", 0);
        state.set("enemy", rival(call, 0, matched));
        state.set("messages", past["messages"].isArray() ? past["messages"] : Json::array());
    }
    return state;
}

Json& my(Call& call) { return duel(call).edit("my"); }

/// The sorties that came back by the hour while he had none, as his screen counts them when it shows his duel: one
/// for each full hour past the last one's moment, up to the cap, that moment moving on by those hours.
Json& sortiesBack(Call& call) {
    Json& mine = my(call);
    const Count since = stamp2010(call) - mine[6].count();
    if (mine[5].count() > 0 || since <= calendar::hour) return mine;
    const Count hours = since / calendar::hour;
    mine.editItems().at(5) = std::min(hours, sortieCap());
    mine.editItems().at(6) = mine[6].count() + hours * calendar::hour;
    return mine;
}

void put(Json& list, std::size_t position, Json value) { list.editItems().at(position) = std::move(value); }

/// Streaks of the hours before the servers' day began, newest first: the same whoever looks first, and new each day.
/// Their holders are three of those who reign in the world, each by the name and area that the roster gives his id;
/// the one streak that was ended was ended by the first of the other servers' cast.
Json notices(Call& call) {
    const Count since = calendar::dayStart(call.world.now());
    const auto day = [since](Count hoursAgo) { return inServersZone(since - hoursAgo * calendar::hour, "%Y-%m-%d"); };
    const auto time = [since](Count hoursAgo) { return inServersZone(since - hoursAgo * calendar::hour, "%H:%M:%S"); };
    const auto holder = [&call](Count userId) {
        for (const Me& one : othersOfTheWorld(call))
            if (one.userId == userId) return one;
        return Me{.userId = userId};
    };
    const std::vector<std::pair<std::string, int>> enders = fathers(call);
    const auto [ender, enderArea] = enders.empty() ? std::pair<std::string, int>{} : enders.front();
    const Me reached = holder(30102), ended = holder(30103), held = holder(30104);
    return Json::array(
        {Json::array({"", 0, reached.name, day(2), time(2), reached.userId, 0, reached.areaId, 0, 1, 6}),
         Json::array({ender, 0, ended.name, day(1), time(1), ended.userId, enderArea, ended.areaId, 1, 0, 4}),
         Json::array({"", 0, held.name, day(14), time(14), held.userId, 0, held.areaId, 0, 2, 6})});
}

Json dn(Call& call) { return Json::array({my(call)[4], notices(call)[0]}); }

Json nextRival(Call& call) {
    Json& state = duel(call);
    const int index = state["rivalIndex"].integer() + 1;
    state.set("rivalIndex", index);
    state.set("enemy", rival(call, index, matched));
    return state["enemy"];
}

/// The streaks of one board: its name, the place in a duel record of the streak that it ranks, and how the others'
/// princes run theirs. The live streaks are those of the servers' day, the history's those of the run's weeks since
/// the calendar began.
struct Board {
    std::string_view activity;
    std::size_t position;
    bool isHistory;
};
constexpr Board attackBoard{"royalWarAttack", 0, false}, defenceBoard{"royalWarDefence", 4, false},
    historyBoard{"royalWarHistory", 0, true};
constexpr Count boardPlaces = 30;

/// A board of the world, the same whoever asks: the others who reign here by the streak that each prince has run by
/// now, and every emperor who plays here by his own duel record's, once he has one; the sender's place on it, 0 while
/// he is not on it, and his own streak.
Json board(Call& call, const Board& kind) {
    const Count now = call.world.now();
    const Count today = calendar::dayStart(now);
    const Period round = kind.isHistory ? Period{calendar::origin, calendar::origin + 52 * calendar::week}
                                        : Period{today, today + calendar::day};
    const OthersPlay play{.activity = kind.activity, .round = round, .most = 40};
    // A prince's best streak is at least the one that he runs today.
    std::map<Count, Count> live;
    if (kind.isHistory)
        for (const Played& one : othersPlayed(
                 call, {.activity = attackBoard.activity, .round = {today, today + calendar::day}, .most = play.most}))
            live[one.who.userId] = one.score;
    std::vector<Ranked> entries;
    for (const Played& one : othersPlayed(call, play)) {
        const Count streak = std::max(one.score, live[one.who.userId]);
        entries.push_back({Json::array({one.who.name, streak, one.who.areaId}), streak});
    }
    const Count self = me(call).userId;
    for (const Emperor& one : emperors(call)) {
        if (!one.record) continue;
        // His record's duel, as it begins him until he has opened it here.
        const Json& held = stateOf(one, "royalWar");
        const Json& past = (*one.record)["princeDuel"];
        const Count streak = held.has("my")       ? held["my"][Count(kind.position)].count()
                             : kind.position == 0 ? past["streak"].count()
                                                  : past["defences"].count();
        if (streak > 0)
            entries.push_back({Json::array({one.me.name, streak, one.me.areaId}), streak, one.me.userId == self});
    }
    const Ranking ranking = ranked(std::move(entries), {}, boardPlaces);
    return Json::array(
        {ranking.rows, ranking.myRank <= boardPlaces ? ranking.myRank : 0, my(call)[Count(kind.position)]});
}

/// The strikes of a fight: the sides alternate from the player's prince, and the one struck last loses. Each strike
/// takes a share of the struck side's HP at the start, never all that is left, but the last one takes what the loser
/// has left, so that he falls at 0 and the winner stands.
Json strikes(bool isWon, Count enemyBlood, Count myBlood) {
    const int count = isWon ? 5 : 4;
    const Count start[] = {enemyBlood, myBlood};
    Count left[] = {enemyBlood, myBlood};
    Json list = Json::array();
    for (int entry = 1; entry <= count; ++entry) {
        const int attribute = (entry * 3) % 4 + 1;
        const bool isLast = entry == count;
        const int struck = entry % 2 == 1 ? 0 : 1;
        const Count share = std::min(start[struck] / 5 + entry * 17, left[struck] - 1);
        const Count damage = isLast ? left[struck] : std::max<Count>(share, 0);
        left[struck] -= damage;
        list.push(Json::array({attribute, isLast ? 1 : 0, damage}));
    }
    return list;
}

const Feature royalWar([] {
    on("RoyalWar.Enter", [](Call& call) {
        sortiesBack(call);
        Json& state = duel(call);
        return ok({{"My", state["my"]}, {"Enemy", state["enemy"]}, {"Notice", notices(call)[0]}});
    });

    on("RoyalWar.Leaderboard", [](Call& call) {
        return ok({{"Attack", board(call, attackBoard)},
                   {"Defend", board(call, defenceBoard)},
                   {"History", board(call, historyBoard)},
                   {"DN", dn(call)}});
    });

    on("RoyalWar.Allow", [](Call& call) {
        sortiesBack(call);
        Json& enemy = duel(call).edit("enemy");
        if (!enemy.isArray() || enemy.empty()) return ok({{"Status", 2}, {"DN", dn(call)}});
        if (my(call)[5].count() <= 0) return ok({{"Status", 0}, {"DN", dn(call)}, {"Enemy", enemy}});
        put(enemy, 10, sortie);
        return ok({{"Status", 1}, {"DN", dn(call)}, {"Enemy", enemy}});
    });

    on("RoyalWar.UsingArrow", [](Call& call) {
        Json& mine = my(call);
        Json& enemy = duel(call).edit("enemy");
        const Count shot = wholeWithinOr(call["Number"], 1).value_or(0);
        if (shot < 1 || mine[3].count() < shot || enemy[1].count() + shot > 9) return refuse("无法再射箭");
        put(mine, 3, mine[3].count() - shot);
        put(enemy, 1, enemy[1].count() + shot);
        return ok(Json::object());
    });

    on("RoyalWar.Fight", [](Call& call) {
        sortiesBack(call);
        Json& state = duel(call);
        Json& mine = state.edit("my");
        Json& enemy = state.edit("enemy");
        if (!enemy.isArray() || enemy.empty()) return refuse("暂无可匹配太子");
        if (mine[2].count() <= 0) return refuse("圣上尚无太子");
        // A fight is a sortie that he allowed, which takes one of his sorties, or a challenge that he took up: the
        // opponent matched after it waits for the next one.
        const bool isChallenge = enemy[10].integer() == challenging;
        if (!isChallenge && enemy[10].integer() != sortie) return refuse("太子尚未出使");
        if (!isChallenge) put(mine, 5, std::max<Count>(mine[5].count() - 1, 0));
        // The prince wins two fights of three; the arrows that hit count for him.
        const int fights = state["fights"].integer() + 1;
        state.set("fights", fights);
        const bool isWon = fights % 3 != 0 || enemy[1].count() >= 5;
        const Count streak = isWon ? mine[0].count() + 1 : 0;
        put(mine, 0, streak);
        Json award = Json::array();
        if (isWon && streak % winsPerDraw == 0) {
            const Json& pool = dataModule("server/configurations/CrownPrinceFight")["comboAwardInfo"];
            award = pool[static_cast<std::size_t>(streak / winsPerDraw - 1) % pool.size()];
            state.set("pendingAward", award);
            put(mine, 7, award);  // still waiting at the next entry if the draw is left undone
        }
        const Count enemyBlood = enemy[0].count() * (10 - enemy[1].count()) / 10;
        const Count bloodAfter = isWon ? mine[1].count() : mine[1].count() / 2;
        put(mine, 1, bloodAfter);
        const Json next = nextRival(call);
        return ok({{"My", Json::array({bloodAfter, award, mine[8], mine[4]})},
                   {"AttackStr", Json::array({mine[2], enemyBlood, 1, strikes(isWon, enemyBlood, mine[2].count())})},
                   {"EM", Json::array({0, 0, 0, 0, 3, 0, Json::array({2, 5, 3, 6})})},
                   {"Enemy", next},
                   {"Notice", notices(call)[0]}});
    });

    on("RoyalWar.ChangeReward", [](Call& call) {
        Json& state = duel(call);
        if (!state.has("pendingAward") && my(call)[7].empty()) return refuse("暂无连胜奖励");
        const Json award = state.has("pendingAward") ? state["pendingAward"] : my(call)[7];
        grant(call, Json::array({award}));
        state.erase("pendingAward");
        put(my(call), 7, Json::array());
        return ok(Json::object());
    });

    on("RoyalWar.DefendMessage", [](Call& call) {
        put(my(call), 8, 0);
        return ok({{"Log", duel(call)["messages"]}, {"DN", dn(call)}});
    });

    on("RoyalWar.OneKeyToDraw", [](Call& call) {
        // A message by its id, or 0 for all of them.
        const std::optional<Count> type = wholeWithin(call["Type"], 0);
        if (!type) return refuse(wrongFigure);
        Json& messages = duel(call).edit("messages");
        Count received = 0;
        for (Json& message : messages.editItems()) {
            const bool isWanted = *type == 0 || message[0].count() == *type;
            if (!isWanted || message[2].integer() != 1 || message[3].integer() == 1) continue;
            put(message, 3, 1);
            received += arrowsPerMessage;
        }
        if (received == 0) return refuse("暂无可领取的弓箭");
        put(my(call), 3, my(call)[3].count() + received);
        return ok({{"N", received}});
    });

    // The hour's sortie comes back an hour after the last one did, once he has none left; asking sooner brings none.
    // It is the one that his screen's count-down asks for, so the hours are not counted before it.
    on("RoyalWar.GetEnemy", [](Call& call) {
        Json& mine = my(call);
        if (mine[5].count() > 0 || stamp2010(call) < mine[6].count() + calendar::hour)
            return refuse("出使次数尚未恢复");
        put(mine, 6, stamp2010(call));
        put(mine, 5, std::min(mine[5].count() + 1, sortieCap()));
        return ok({{"Time", mine[6]}, {"Enemy", nextRival(call)}});
    });

    on("RoyalWar.FindNewestNoticeResponses", [](Call& call) { return ok({{"All", notices(call)}, {"DN", dn(call)}}); });

    // The holder of the oldest streak has lost it since his notice (2); one that no notice names is gone (0).
    on("RoyalWar.Challenge", [](Call& call) {
        const Json& holder = call["EnemyUserID"];
        if (holder == notices(call)[2][5]) return ok({{"Fight", 2}});
        for (const Json& notice : notices(call)) {
            if (notice[5] != holder || notice[8].integer() != 0) continue;
            if (!pay(call, Json::array({item(challengeBook, 1)}))) return refuse("挑战书不足");
            Json enemy = rival(call, duel(call)["rivalIndex"].integer() + 1, challenging);
            put(enemy, 4, notice[2]);
            put(enemy, 5, notice[7]);
            put(enemy, 2, notice[10]);
            duel(call).set("enemy", enemy);
            return ok({{"Fight", 1}, {"Enemy", enemy}});
        }
        return ok({{"Fight", 0}});
    });
});

}
}
