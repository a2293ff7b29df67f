// The avatar challenge of the rank races. The personal race's rank reply carries the challenger's block: the gift,
// then the avatar bought, sent and its challenge decided by the player's own score in that race against the first
// two of the server it challenges; the beauty race's carries the defenders' block, with the avatars that came to
// this server and their defence boxes, which the first five of that race may claim where the server held. Buying
// for diamonds pays from the purse; buying in the app store is the payments' own, after which the match sends the
// avatar.
#include "engine/core/dataModules.hpp"
#include "engine/core/text.hpp"
#include "server/features/storedRankings.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

constexpr int personalRace = 8;
constexpr int beautyRace = 12;
constexpr const char* productId = "incarnate_gift";
/// The recharge tier of ¥ 30 in the app store, and as many diamonds in diamond-recharge mode.
constexpr int reuseId = 2;
/// The server that the avatar challenges, one of the world's, whose players race the week as the world has them.
constexpr int targetArea = 3;
/// When the server holds against an avatar, each of the first five of the beauty race may claim its defence box.
constexpr Count boxHolders = 5;

/// The challenged server's race of the week: its players, each by what he has gained in the race by now.
std::vector<Played> targetsRace(Call& call) {
    return castPlayed(castOfAreas({{targetArea}}),
                      {.activity = "incarnate",
                       .round = calendar::roundOf(calendar::ordinaryWeek, call.world.now()),
                       .most = 85'000,
                       .step = 100},
                      call.world.now());
}

/// The challenge succeeds when the race score passes the first two places of the server challenged together.
Count aimValue(Call& call) {
    const std::vector<Played> race = targetsRace(call);
    Count aim = 0;
    for (std::size_t at = 0; at < race.size() && at < 2; ++at) aim += race[at].score;
    return aim;
}

enum State { notBought = 0, bought = 1, sent = 2, rewarded = 3 };

/// His avatar of the week's race, whose end its countdown shows: each week's race begins him with none.
Json& mine(Call& call) {
    return stateOfRound(call, "incarnate", calendar::ordinaryWeek,
                        {{"state", notBought}, {"checked", false}, {"defended", Json::object()}});
}

/// His score in the personal race, the gain that its ranking shows him.
Count raceScore(Call& call) { return call.player()["tallies"]["sprintGains"]["personal"].count(); }

/// 1 while his sent avatar has not passed the target, 2 once it has, 3 once its reward is claimed.
int challengeState(Call& call) {
    if (mine(call)["state"].integer() == rewarded) return 3;
    return raceScore(call) > aimValue(call) ? 2 : 1;
}

Json giftRewards() {
    return Json::array({title(31), item(101, 2), item(102, 5), gold(300), diamonds(100), item(103, 1)});
}
Json challengeRewards() { return Json::array({item(201, 1), diamonds(300), gold(500)}); }

/// The avatars that came: two held, one fell, one undecided; the held ones carry a box.
bool holdsBoxes(Call& call) {
    const Count place = storedRankings::placeOf(call, "sprint.EnterBeautyRank");
    return place >= 1 && place <= boxHolders;
}

Json challengers(Call& call) {
    const Json& claimed = mine(call)["defended"];
    const bool holds = holdsBoxes(call);
    const struct {
        const char* name;
        int area;
        int result;
        Count score;
    } rows[] = {{"赵破虏", 10103, 2, 210000},
                {"孙惊鸿", 10104, 2, 188000},
                {"钱不语", 10105, 3, 420000},
                {"李长歌", 10106, 1, 96000}};
    Json list = Json::array();
    int id = 0;
    for (const auto& row : rows) {
        ++id;
        const std::string key = text::cat(id);
        const int box = row.result != 2 || !holds ? 0 : claimed.has(key) ? 3 : 2;
        list.push({{"id", id},
                   {"roleId", 5000 + id},
                   {"headId", 1000 + id},
                   {"headWearId", 0},
                   {"areaId", row.area},
                   {"name", row.name},
                   {"kingLv", 20 + id},
                   {"score", row.score},
                   {"resultState", row.result},
                   {"state", box},
                   {"activityType", beautyRace}});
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
             {{"rewards", giftRewards()},
              {"productId", productId},
              {"reuseId", reuseId},
              {"price", 30},
              {"giftName", "化身礼包"}}},
            {"challengeList", Json::array()},
            {"iconId", 1},
            {"activityType", personalRace}};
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
            {"iconId", 2},
            {"activityType", beautyRace}};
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
            {"rewards", challengeRewards()},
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
        // An avatar paid in the app store has passed the check first.
        if (state != bought && !(state == notBought && record["checked"].boolean())) return refuse("请先购买化身");
        record.set("state", sent);
        return ok();
    });
    on("Incarnate.GetChallengeRank", [](Call& call) {
        if (mine(call)["state"].integer() < sent) return refuse("化身尚未派遣");
        return ok(challengeRank(call));
    });
    on("Incarnate.ReceiveChallengeReward", [](Call& call) {
        if (mine(call)["state"].integer() != sent || challengeState(call) != 2) return refuse("挑战失败无法领取宝箱");
        mine(call).set("state", rewarded);
        return ok({{"rewards", grant(call, challengeRewards())}});
    });
    on("Incarnate.GetIncarnateList", [](Call& call) { return ok({{"challengeList", challengers(call)}}); });
    on("Incarnate.ReceiveDefendRewards", [](Call& call) {
        for (const Json& row : challengers(call)) {
            if (row["id"] != call["id"]) continue;
            if (row["state"].integer() != 2) return refuse("守卫宝箱不可领取");
            mine(call).edit("defended").set(text::cat(row["id"].count()), true);
            return ok({{"rewards", grant(call, Json::array({item(104, 1), gold(200)}))}});
        }
        return refuse("没有该化身");
    });
});

}
}
