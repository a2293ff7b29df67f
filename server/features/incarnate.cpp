// The avatar challenge of the rank races. The personal race's rank reply carries the challenger's block: the gift,
// then the avatar bought, sent and its challenge decided by the player's own score in that race against the first
// two of the server it challenges; the beauty race's carries the defenders' block, with the avatars of that race that
// came to this server and their defence boxes, which the first five of that race may claim where the server held.
// Each race is the one ranking of it that its own screen shows. Buying for diamonds pays from the purse; buying in the
// app store is the payments' own, after which the match sends the avatar.
#include <algorithm>
#include <map>

#include "engine/core/text.hpp"
#include "server/claims.hpp"
#include "server/features/storedRankings.hpp"
#include "server/features/wholeRun.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

using storedRankings::beautyRace;
using storedRankings::personalRace;

/// The kinds of the two races, as their rank replies name them and the challenge sends them back.
constexpr int personalKind = 8;
constexpr int beautyKind = 14;
/// The kinds of race by which the challenge names their scores: 国力 and 亲密.
constexpr int personalScore = 1;
constexpr int beautyScore = 3;
constexpr const char* productId = "incarnate_gift";
/// The recharge tier of ¥ 30 in the app store, and as many diamonds in diamond-recharge mode.
constexpr int reuseId = 2;
/// The server that the avatar challenges, one of the world's, whose players race the week as the world has them.
constexpr int targetArea = 3;
/// When the server holds against an avatar, each of the first five of the beauty race may claim its defence box.
constexpr Count boxHolders = 5;

/// The challenged server's personal race of the week, as its ranking shows it.
std::vector<Played> targetsRace(Call& call) {
    return storedRankings::racersOn(call, personalRace, targetArea, call.world.now());
}

/// What the first two of a race have gained together.
Count firstTwo(const std::vector<Played>& race) {
    Count sum = 0;
    for (std::size_t at = 0; at < race.size() && at < 2; ++at) sum += race[at].score;
    return sum;
}

/// The challenge succeeds when the race score passes the first two places of the server challenged together.
Count aimValue(Call& call) { return firstTwo(targetsRace(call)); }

enum State { notBought = 0, bought = 1, sent = 2, rewarded = 3 };
/// How a challenger's avatar fares against this server.
enum Result { undecided = 1, heldOff = 2, brokeThrough = 3 };

/// His avatar of the week's race, whose end its countdown shows: each week's race begins him with none.
Json& mine(Call& call) {
    return stateOfRound(call, "incarnate", calendar::ordinaryWeek, {{"state", notBought}, {"checked", false}},
                        {"ordersUsed"});
}

/// The week's claims: the challenge's reward, and the boxes of the avatars held off, each by its number.
constexpr std::string_view challengeClaim = "avatarChallenge", defenceClaim = "avatarDefence";
Count week(Call& call) { return calendar::roundOf(calendar::ordinaryWeek, call.world.now()).begin; }

/// His score in the personal race, the gain that its ranking shows him: what his strength gained.
Count raceScore(Call& call) {
    const Count self = me(call).userId;
    for (const Emperor& one : emperors(call))
        if (one.record && one.me.userId == self) return rankRaces::strengthGainedThisWeek(call, one);
    return 0;
}

/// 1 while his sent avatar has not passed the target, 2 once it has, 3 once its reward is claimed.
int challengeState(Call& call) {
    if (claims::isTaken(call, challengeClaim, week(call), "challenge")) return 3;
    return raceScore(call) > aimValue(call) ? 2 : 1;
}

/// What a successful challenge pays: the gift box shows it as the challenge's reward, the board lists it, the claim
/// gives it.
Json successRewards() {
    return Json::array({title(31), item(101, 2), item(102, 5), gold(300), diamonds(100), item(103, 1)});
}

/// What the first two of his server's beauty race have gained together by now, as the board that lists the avatars
/// shows them.
Count defenceOf(Call& call) {
    return firstTwo(storedRankings::racersOn(call, beautyRace, me(call).areaId, call.world.now()));
}

/// The first five of the beauty race may claim the boxes of the avatars that the server held off.
bool holdsBoxes(Call& call) {
    const Count place = storedRankings::placeOf(call, "sprint.EnterBeautyRank");
    return place >= 1 && place <= boxHolders;
}

/// The cast of the servers whose avatars may come to his: neither his own nor the one that his avatar challenges, in
/// the cast's own order.
std::vector<std::string_view> visitingCast(Call& call) {
    const int mine = me(call).areaId;
    std::vector<int> areas;
    for (const int area : areasOfTheWorld(call))
        if (area != mine && area != targetArea) areas.push_back(area);
    return castOfAreas(areas);
}

/// The avatars of the week that came to his server: one of each of the other servers' players who runs the beauty
/// race, each by what he has gained in it against the first two of this server's beauty race together. One who passes
/// them has broken the defence; one who has run his race without passing them is held off, and each held one carries
/// a box; the others are still undecided. Each is numbered by his place in the cast, which the week does not change.
Json challengers(Call& call) {
    const bool holds = holdsBoxes(call);
    const std::vector<std::string_view> cast = visitingCast(call);
    const Count weekEnd = calendar::roundOf(calendar::ordinaryWeek, call.world.now()).end;
    const std::vector<Played> came = storedRankings::castRacing(call, beautyRace, cast, call.world.now());
    const Count defence = defenceOf(call);
    std::map<std::string, Count> whole;
    for (const Played& one : storedRankings::castRacing(call, beautyRace, cast, weekEnd))
        whole[one.who.name] = one.score;
    Json list = Json::array();
    for (const Played& one : came) {
        const auto place = std::ranges::find(cast, one.who.name);
        const Count id = place - cast.begin() + 1;
        const int result = one.score > defence ? brokeThrough : one.score >= whole[one.who.name] ? heldOff : undecided;
        const std::string key = text::cat(id);
        const int box = result != heldOff || !holds ? 0 : claims::isTaken(call, defenceClaim, week(call), key) ? 3 : 2;
        list.push({{"id", id},
                   {"roleId", one.who.userId},
                   {"headId", one.who.headId},
                   {"headWearId", 0},
                   {"areaId", one.who.areaId},
                   {"name", one.who.name},
                   {"kingLv", castMember(one.who.name)["kingLv"].count(1)},
                   {"score", one.score},
                   {"resultState", result},
                   {"state", box},
                   {"activityType", beautyKind}});
    }
    return list;
}

Json challengerBlock(Call& call) {
    const int state = mine(call)["state"].integer();
    return {{"buttonType", 1},
            {"buttonDisplay", 1},
            {"state", state},
            {"redPoint", state == sent && challengeState(call) == 2 ? 1 : 0},
            {"id", "incarnate_1"},
            {"buyCfg",
             {{"rewards", successRewards()},
              {"productId", productId},
              {"reuseId", reuseId},
              {"price", 30},
              {"giftName", "化身礼包"}}},
            {"challengeList", Json::array()},
            {"iconId", personalScore},
            {"activityType", personalKind}};
}

Json defenderBlock(Call& call) {
    const Json list = challengers(call);
    bool hasBox = false;
    for (const Json& row : list) hasBox = hasBox || row["state"].integer() == 2;
    return {{"buttonType", 2},
            {"buttonDisplay", 1},
            {"state", 0},
            {"redPoint", hasBox ? 1 : 0},
            {"challengeList", list},
            {"iconId", beautyScore},
            {"activityType", beautyKind}};
}

Json challengeRank(Call& call) {
    Json list = Json::array();
    Json tops = Json::array();
    const Json rows = numbered(playedRows(targetsRace(call)), "rank");
    for (const Json& row : rows) {
        list.push({{"roleId", row["userId"]},
                   {"rank", row["rank"]},
                   {"name", row["name"]},
                   {"score", row["score"]},
                   {"areaId", row["areaId"]}});
        if (row["rank"].count() <= 3) tops.push({{"headMark", row["headMark"]}, {"roleId", row["userId"]}});
    }
    return {{"areaId", targetArea},
            {"activityState", 1},
            {"countdown", calendar::roundOf(calendar::ordinaryWeek, call.world.now()).end - call.world.now()},
            {"aimValue", aimValue(call)},
            {"currentScore", raceScore(call)},
            {"state", challengeState(call)},
            {"rewards", successRewards()},
            {"rankTopInfo", tops},
            {"rankList", list}};
}

const Feature incarnate([] {
    // The payment service needs a name for every product.
    extend("SendOut.Enter", [](Call&, Json& body) {
        body.edit("productList").push({{"productId", productId}, {"productName", "化身礼包"}});
    });
    extend("sprint.EnterRank", [](Call& call, Json& body) { body.set("avatarChallenge", challengerBlock(call)); });
    extend("sprint.EnterBeautyRank", [](Call& call, Json& body) { body.set("avatarChallenge", defenderBlock(call)); });

    on("Incarnate.CheckBuyState", [](Call& call) {
        if (mine(call)["state"].integer() != notBought) return refuse("化身已购买");
        mine(call).set("checked", true);
        return ok();
    });
    on("Incarnate.Buy", [](Call& call) {
        if (mine(call)["state"].integer() != notBought) return refuse("化身已购买");
        if (!pay(call, diamonds(reuseId))) return refuse("钻石不足");
        mine(call).set("state", bought);
        return ok();
    });
    on("Incarnate.Match", [](Call& call) {
        Json& record = mine(call);
        const int state = record["state"].integer();
        // An avatar paid in the app store has passed the check first, and is sent out once for each order paid.
        const Count ordersUsed = record["ordersUsed"].count();
        const bool isPaidInStore = state == notBought && record["checked"].boolean() &&
                                   call.state("paidOrders")[productId].count() > ordersUsed;
        if (state != bought && !isPaidInStore) return refuse("请先购买化身");
        if (state != bought) record.set("ordersUsed", ordersUsed + 1);
        record.set("state", sent);
        return ok();
    });
    on("Incarnate.GetChallengeRank", [](Call& call) {
        if (mine(call)["state"].integer() < sent) return refuse("化身尚未派遣");
        return ok(challengeRank(call));
    });
    on("Incarnate.ReceiveChallengeReward", [](Call& call) {
        if (mine(call)["state"].integer() != sent || challengeState(call) != 2 ||
            !claims::take(call, challengeClaim, week(call), "challenge"))
            return refuse("挑战失败无法领取宝箱");
        mine(call).set("state", rewarded);
        return ok({{"rewards", grant(call, successRewards())}});
    });
    on("Incarnate.GetIncarnateList", [](Call& call) { return ok({{"challengeList", challengers(call)}}); });
    on("Incarnate.ReceiveDefendRewards", [](Call& call) {
        for (const Json& row : challengers(call)) {
            if (row["id"] != call["id"]) continue;
            if (row["state"].integer() != 2 ||
                !claims::take(call, defenceClaim, week(call), text::cat(row["id"].count())))
                return refuse("守卫宝箱不可领取");
            return ok({{"rewards", grant(call, Json::array({item(104, 1), gold(200)}))}});
        }
        return refuse("没有该化身");
    });
});

}
}
