// A count, an index or an amount that a command brings is taken only as a whole number within what the feature's rule
// allows: a negative one, a zero where one is the least, a fraction, an overflowing one and one beyond the rule are
// refused in the feature's words, and nothing of the player's or the world's record moves; a sound one still passes.
#include <gtest/gtest.h>

#include "engine/core/text.hpp"
#include "server/dispatch.hpp"
#include "server/feature.hpp"
#include "server/gains.hpp"
#include "server/periods.hpp"
#include "support/sandbox.hpp"
#include "support/testServer.hpp"

using namespace server;

namespace {

// The account that a `Player` logs in as, and the key of its record in `world.players`.
constexpr const char* mark = "established";

// One logged-in player in a world of his own. A new one starts from the fixture's state again, so
// a stock spent or a reward claimed by one leaves nothing behind for the next.
struct Player {
    Player() {
        // The session stands at the top of the login's reply, not in its `Body`. `play` sends it
        // with every command that follows.
        session = execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}})["Session"];
        // Plenty of both, so that a refusal comes from the figure asked and not from an empty
        // purse.
        world.players[mark].edit("role").set("gold", 100'000).set("diamond", 100'000);
    }
    // Takes the fields by value and adds the command and the session to that copy, so a caller's
    // own fields stay as they were and can be played again.
    Json play(const std::string& cmd, Json fields = Json::object()) {
        return execute(world, fields.set("cmd", cmd).set("Session", session));
    }
    /// All that the stand-in keeps, of this player and of everybody.
    std::string record() { return world.players[mark].dump() + world.shared.dump(); }

    // Made before the constructor's body runs, which needs it to log in.
    World world = TestServer().world();
    Json session;
};

// One case of the table: a command, how a figure is put among its fields, a figure that passes and
// those that don't. The cases fill it by position, so the order of the members carries their
// meaning, and a new member belongs at the end with a default. The members from `prepare` on have
// defaults that suit an ordinary command which changes the record; `looking`, `legacy` and
// `reaching` set the others.
struct Asked {
    // Names the case in the trace of a failure.
    const char* what;
    std::string cmd;
    /// The command's fields with the figure in its place.
    Fn<Json(const Json& figure)> fields;
    // Its JSON type counts too: some cases give a text such as "1", which must pass as the number
    // does.
    Json sound;
    /// Refused, besides a negative figure, a fraction and an overflowing one.
    std::vector<Json> alsoRefused;
    // The exact message expected for every refused figure of the case, whether it is negative, a
    // fraction or beyond the rule.
    std::string words;
    /// What the player must have first, such as a stock of his own.
    Fn<void(Player&)> prepare = [](Player&) {};
    /// A sound figure changes what is kept; a look changes nothing.
    bool isLook = false;
    /// A command of the numeric kind refuses with `State` 2 beside a successful `Stat`.
    bool isLegacy = false;
    /// Where a sound figure goes on to a check that the fixture leaves unmet: that check's words.
    std::string soundWords;
};

// Marks a case whose sound figure must leave the record as it was. Like the two below it takes a
// case and hands it back changed, so they can be nested: `reaching(words, legacy(field(...)))`
// sets both marks on one case.
Asked looking(Asked asked) {
    asked.isLook = true;
    return asked;
}

// Has the replies judged by `State` as well, 2 for a refusal and 1 for a success, because `Stat`
// alone reads as a success in both.
Asked legacy(Asked asked) {
    asked.isLegacy = true;
    return asked;
}

// For a sound figure that passes the figure's own check and is then stopped by a later one. Words
// other than those of the refusal prove that the figure was read; whether the record moved isn't
// asked of such a case.
Asked reaching(std::string words, Asked asked) {
    asked.soundWords = std::move(words);
    return asked;
}

/// A field of a command that holds the figure alone.
Asked field(
    const char* what, std::string cmd, const char* key, Json others, Json sound, std::vector<Json> alsoRefused,
    std::string words, Fn<void(Player&)> prepare = [](Player&) {}) {
    // The closure keeps its own `others` and copies them again at each call, so one figure never
    // stays behind for the next. It keeps `key` as a bare pointer, which the string literals given
    // by the cases outlive.
    return {what,
            std::move(cmd),
            [key, others](const Json& figure) { return Json(others).set(key, figure); },
            std::move(sound),
            std::move(alsoRefused),
            std::move(words),
            std::move(prepare)};
}

/// A race result in which the figure is the count of one tool, beside the free tool's 60.
Json raceOf(int tool, const Json& count) {
    // The free tool stands at the 60 that a race allows it, so the result is judged by the other
    // tool's count alone.
    return Json::array({{{"type", tool}, {"num", count}}, {{"type", 7}, {"num", 60}}});
}

// The same result in the form of the overlay race: pairs in place of objects, and the whole sent
// as a text. Tool 5 with a count of 8 gives the text of [[5,8],[7,60]].
std::string pairsOf(int tool, const Json& count) {
    return Json::array({Json::array({tool, count}), Json::array({7, 60})}).dump();
}

}

TEST(AskedCounts, AreRefusedOutsideTheRuleAndMoveNothing) {
    // The one refusal of every race case below, whichever part of the result is wrong.
    const std::string raceWords = "数据异常，请重新比赛";
    // The couple banquet that the player holds, once he has held it.
    const auto couple = std::make_shared<Json>();
    // Handed to the cases that need the banquets entered before their command is played.
    const auto enterBanquets = [](Player& player) { player.play("Banquet.Enter"); };
    // The first who asks to join the appraisal team that the player makes.
    const auto applicant = std::make_shared<Json>();
    // Each case is played in a sandbox and a world of its own, so their order has no meaning and a
    // case can be added anywhere. `alsoRefused` needs only what the shared list in the loop below
    // lacks, above all the figures at the edges of the feature's own rule. The other fields of a
    // command have to be sound, or the refusal wouldn't be the figure's.
    const std::vector<Asked> cases = {
        // A race may spend 7 of tool 4, of which the player starts with 5.
        {"a race result's tool count",
         "DragonBoat.Calculate",
         [](const Json& figure) {
             // 3 is within both the limit of 7 and the stock of 5, and 8 is beyond both.
             return Json({{"Version", 1}, {"encouraging", raceOf(4, figure)}});
         },
         3,
         {8, 0.5},
         raceWords},
        {"a race result's tool of no kind",
         "DragonBoat.Calculate",
         [](const Json& figure) {
             // Here the figure is the tool's kind and the count stays at 1. The other cases use
             // the kinds 4 to 7, and 3 and 8 are the nearest on either side of them.
             return Json({{"Version", 1}, {"encouraging", Json::array({{{"type", figure}, {"num", 1}}})}});
         },
         5,
         {3, 8, 4.5},
         raceWords},
        {"a race result's free tool beyond its 60",
         "DragonBoat.Calculate",
         [](const Json& figure) {
             // The edge itself: 60 of the free tool pass and 61 don't.
             return Json({{"Version", 1}, {"encouraging", Json::array({{{"type", 7}, {"num", figure}}})}});
         },
         60,
         {61},
         raceWords},
        {"a race result's tool counted twice beyond the race's limit",
         "DragonBoat.Calculate",
         [](const Json& figure) {
             // One tool listed twice: 20 and 0 pass, 20 and 11 don't. 11 is less than the 20 that
             // passes, so it is the sum of 31 that is refused; a check of each entry by itself
             // would let it through.
             return Json({{"Version", 1},
                          {"encouraging", Json::array({{{"type", 6}, {"num", 20}}, {{"type", 6}, {"num", figure}}})}});
         },
         0,
         {11},
         raceWords},
        {"the overlay race's tool count",
         "45415",
         [](const Json& figure) {
             // The counts arrive inside a text here, so a fraction or an overflowing figure has to
             // be caught after that text is parsed.
             return Json({{"Version", 1}, {"ShenqiNum", pairsOf(5, figure)}});
         },
         8,
         {13, 2.5},
         raceWords},
        field("a diamond pack's pieces", "Mall.Buy", "buyCount", {{"productId", "mall.diamond.1"}}, 2, {0, 100, 1.5},
              "已达购买上限"),
        field("a like tier's aim", "AnnivLike.Award", "aimLaud", Json::object(), 5000, {5000.5, 0, 4999},
              "奖励不可领取"),
        field("battle-pass levels", "Boisterous.Buy", "num", Json::object(), 1, {0, 1.5, 1000}, "购买等级超出上限"),
        field("a banquet exchange", "Banquet.Exchange", "buyCount", {{"id", 2}}, 1, {0, 1.5}, "商品不存在",
              [](Player& player) {
                  // The exchange mall is entered first, and the coins are then written straight
                  // into the record, so that a sound exchange doesn't fail for want of them.
                  player.play("Banquet.EnterExchangeMall");
                  player.world.players[mark].edit("banquet").set("exchangeCoin", 100'000);
              }),
        field("a banquet pack", "Banquet.BuyPackage", "buyCount", {{"id", "YHLB-2"}}, 1, {0, 4, 1.5}, "已达限购次数"),
        field("a fairyland pack for gold", "Fairyland.GoldBuy", "buyNum", {{"productId", "fairyland_pack_gold"}}, 1,
              {0, 1.5}, "礼包不存在"),
        field("an appraisal gift for gold", "DoubleAppraisal.goldBuyGifts", "buyNum", {{"productId", "11"}}, 2,
              {0, 1.5}, "参数错误"),
        field("an appraisal gift for diamonds", "DoubleAppraisal.BuyPackage", "buyCount", {{"id", "12"}}, 1, {0, 1.5},
              "参数错误"),
        field("the arrows shot at a prince", "RoyalWar.UsingArrow", "Number", Json::object(), 1, {0, 10, 1.5},
              "无法再射箭", [](Player& player) { player.play("RoyalWar.Enter"); }),
        field("a festival's goods", "CommonActivity.ShopBuy", "num", {{"activityId", 1}, {"index", 2}}, 1, {0, 51, 1.5},
              "限购次数已达上限"),
        field("a silk-road exchange", "SilkRoad.Exchange", "nums", {{"index", 1}}, 1, {0, 1.5}, "商品不存在"),
        field("a silk-road pack", "SilkRoad.Buy", "buyNum", {{"productId", "silk.gold"}}, 1, {0, 11, 1.5},
              "已达购买上限"),
        field("golden eggs bought", "SyntheticActivity.Buy", "buyNum", Json::object(), 1, {0, 1.5}, "购买数量有误"),
        field("resource tickets used", "Treasure.UseUniversal", "Num", {{"ListIndex", 26}}, 1, {0, 21, 1.5},
              "道具不足"),
        field("a recipe's count", "Treasure.combineItem", "synthesisCount", {{"synthesisId", 2}}, 1, {0, 1.5},
              "配方不存在"),
        field("a fairyland pack for diamonds", "Fairyland.BuyPackage", "buyCount", {{"id", "fairyland_pack_diamond"}},
              1, {0, 1.5}, "礼包不存在"),
        field("a zombie exchange", "Desert.ZombieExchange", "Num", {{"PropsID", 237}, {"Integral", 100}}, 1,
              {0, 6, 1.5}, "今日兑换次数已达上限!"),
        field("explore points bought", "Throne.Relax", "buyNums", {{"tripodId", 5}}, 1, {0, 21, 1.5}, "购买数量有误"),
        field("the tripod explored", "Throne.Relax", "tripodId", {{"buyNums", 1}}, 5, {0, 10, 1.5, "pve"},
              "州鼎不存在"),
        field("flowers sent to a friend", "YouBang.SendFlower", "num", {{"friendId", "30002"}, {"flowerId", 178}}, 1,
              {0, 1.5}, "参数错误"),
        // He holds red envelopes (166) and flowers of each kind from 178 to 180.
        field("the flower sent to a friend", "YouBang.SendFlower", "flowerId", {{"friendId", "30002"}, {"num", 1}}, 179,
              {178.5, 166, 177, 184, "桃花"}, "参数错误"),
        field("the treasure maps that a team's next runs may spend", "Desert.Proceed", "maxUseValue", {{"isEnable", 1}},
              3, {0}, "宝图不足",
              [](Player& player) {
                  // Puts the team's state and five of item 237 straight into the record, without
                  // playing up to them. The sound figure of 3 is within that stock.
                  player.world.players[mark].edit("desert").set("state", 4);
                  player.world.players[mark].edit("items").set("237", 5);
              }),
        field("a co-host's seat at a mentor banquet held", "Banquet.Hold", "seatList",
              {{"banquetCfgId", 8}, {"invateList", Json::array({"30001"})}}, Json::array({2}),
              {Json::array({1}), Json::array({4}), Json::array({0})}, "参数错误",
              [](Player& player) { player.world.players[mark].edit("items").set("105", 5); }),
        {"a co-host's seat that a running couple banquet lacks",
         "Banquet.HandelInvite",
         [couple](const Json& figure) {
             // The id is read through the shared pointer when the fields are built, not when the
             // table is: the banquet exists only once `prepare` has held it.
             return Json({{"banquetId", *couple}, {"userId", "30002"}, {"type", 1}, {"seatType", figure}});
         },
         1,
         {2, 3, 0},
         "参数错误",
         [couple](Player& player) {
             // Gives the player a stock to hold the banquet with, then holds it and keeps its id
             // for the fields. This runs before the first figure is played. The seat 1 is then the
             // sound one, while 2 and 3, which other banquets may have, are refused.
             player.world.players[mark].edit("items").set("104", 5);
             *couple = player.play("Banquet.Hold", {{"banquetCfgId", 7}})["Body"]["banquet"]["id"];
         }},
        // A banquet, a moment and a notice are named by whole numbers: 101.5 names no banquet, and a negative moment
        // or notice no place in a banquet's logs.
        field("the banquet updated", "Banquet.Update", "banquetId", Json::object(), 101, {101.5, "101x", 0},
              "宴会不存在"),
        field("the moment that a banquet's update follows", "Banquet.Update", "timestamp", {{"banquetId", 101}},
              1'767'225'600, {}, "参数错误"),
        looking(field("the notice that a banquet's new notices follow", "Banquet.NewNotice", "noticeId",
                      {{"banquetId", 101}}, 0, {}, "参数错误", enterBanquets)),
        looking(field("the banquet that the next one follows", "Banquet.EnterBanquet", "banquetId", {{"isNext", true}},
                      101, {}, "参数错误", enterBanquets)),
        field("the luck of the killer's cave game", "DesertBoss.ChooseTreasureBox", "score", Json::object(), 10, {9001},
              "参数错误", [](Player& player) { player.world.shared.merge(gains::crossBossKilledByTheEstablished); }),
        field("the exploration of the killer's cave game", "DesertBoss.SubmitScore", "score", Json::object(), 100,
              {9001}, "参数错误",
              [](Player& player) { player.world.shared.merge(gains::crossBossKilledByTheEstablished); }),
        looking(field("a silk-road cell looked at", "SilkRoad.Preview", "index", Json::object(), 3, {}, "参数错误")),
        field("a drill-ground buff", "JiaoChangUnion.BuyBuff", "index", Json::object(), 1, {0, 5}, "没有这个加成"),
        field("an expedition buff", "Anabasis.BuyTemporaryBuff", "serverIndex", Json::object(), 1, {0, 100},
              "加成不存在"),
        field("the silk-road goods exchanged", "SilkRoad.Exchange", "index", {{"nums", 1}}, 1, {0, 1000}, "商品不存在"),
        // A page is a whole number from 1, or from 0 where 0 or no page asks for the page that the list starts with;
        // one beyond the last is the last.
        field("a page of the expedition's defence records", "Anabasis.GetDefendList", "pageIndex", Json::object(), 1,
              {0}, "参数错误"),
        looking(field("a page of the expedition's notices", "Anabasis.GetNotices", "pageIndex", Json::object(), 3, {0},
                      "参数错误")),
        looking(
            field("a page of a banquet's notices", "Banquet.Notice", "page", {{"banquetId", 1}}, 1, {0}, "参数错误")),
        looking(field("a page of the battle pass's notices", "Boisterous.Notice", "page", Json::object(), 1, {0},
                      "参数错误")),
        looking(field("a page of the dragon vein's notices", "DragonGuardian.GetNotices", "Page", Json::object(), 0,
                      {-1}, "参数错误")),
        looking(field("a page of the dragon vein's rewards", "DragonGuardian.GetRewardRecord", "Page", Json::object(),
                      1, {0}, "参数错误")),
        looking(field("a page of the drill ground's rivals", "JiaoChangUnion.arrestdetails", "page", {{"nType", 1}}, 3,
                      {0}, "参数错误")),
        looking(field("a page of the drill ground's visits", "JiaoChangUnion.defend", "page", Json::object(), 1, {0},
                      "参数错误")),
        looking(field("a page of the drill ground's notices", "JiaoChangUnion.notice", "page", Json::object(), 3, {0},
                      "参数错误")),
        looking(
            field("a page of the fairyland's notices", "Fairyland.Notice", "page", Json::object(), 1, {0}, "参数错误")),
        looking(field("the notice that the board game's next page follows", "Checkerboard.GetAllNotices", "Id",
                      Json::object(), 0, {}, "参数错误")),
        looking(field("a page of a festival's notices", "CommonActivity.Notice", "Page", {{"activityId", 1}}, 0, {-1},
                      "参数错误")),
        // An id or an index names one thing only as a whole number: 237.5 is no 237.
        field("the zombie goods exchanged", "Desert.ZombieExchange", "PropsID", {{"Num", 1}, {"Integral", 100}}, 237,
              {237.5, 0}, "道具不存在"),
        field("the points that a zombie exchange costs", "Desert.ZombieExchange", "Integral",
              {{"PropsID", 237}, {"Num", 1}}, 100, {100.5, 99}, "积分不足"),
        field("the kind of resource ticket used", "Treasure.UseUniversal", "ListIndex", {{"Num", 1}}, 26, {26.5, 25},
              "该道具无法使用"),
        field("the recipe combined", "Treasure.combineItem", "synthesisId", {{"synthesisCount", 1}}, 2, {0},
              "配方不存在"),
        field("the area of a tripod explored", "Throne.Explore", "areaType", {{"tripodId", 5}}, 1, {0, 4, 1.5},
              "区域不存在"),
        field("a page of the desert's chapters", "Desert.EnterArab", "page", Json::object(), 1, {0, 1000},
              "页码不存在"),
        field("the drill ground's union reward claimed", "JiaoChangUnion.AwardDevote", "getType", Json::object(), 1,
              {0, 3}, "参数错误"),
        field("the dragon vein's strategy", "DragonGuardian.SelectStrategy", "strategy", Json::object(), 2, {0, 7},
              "策略不存在"),
        field("the union dungeon's boxes opened", "UnionDungeon.OneKeyAward", "awardType", Json::object(), 1, {0, 3},
              "奖励不存在",
              [](Player& player) { player.world.players[mark].edit("unionDungeon").set("earlierLv", 6); }),
        field("the season of an annual hall's achievement", "XuanYuanSeason.GetAchievement", "seasonIndex",
              {{"year", 2025}, {"maxProgress", 1000}}, 2, {}, "霸榜值不足"),
        // A kind, a flag or a marker names one of those that the feature knows, and only as a whole number.
        field("the battle pass's level claimed", "Boisterous.Exchange", "level", {{"isPay", false}}, 1,
              {0, 1.5, 31, -2}, "奖励不存在", [](Player& player) { player.play("Boisterous.Buy", {{"num", 2}}); }),
        // The pass's fourth level pays two tickets.
        field("the battle pass's spin", "Boisterous.Wager", "spinType", Json::object(), 1, {0, 3, 1.5}, "参数错误",
              [](Player& player) {
                  // The levels are bought before the fourth is claimed, and the claim brings the
                  // tickets without which even the sound spin would have nothing to spend.
                  player.play("Boisterous.Buy", {{"num", 4}});
                  player.play("Boisterous.Exchange", {{"level", 4}});
              }),
        looking(field("the battle pass's newest notice seen", "Boisterous.NewNotice", "noticeId", Json::object(), 0, {},
                      "参数错误")),
        looking(field("the artifacts' newest notice seen", "Artifact.NewNotice", "noticeId", Json::object(), 0, {},
                      "参数错误")),
        field("the fairyland's draw", "Fairyland.Lottery", "isTen", Json::object(), 1, {2, 0.5, "十连"}, "参数错误",
              [](Player& player) { player.world.players[mark].edit("items").set("2212", 20); }),
        looking(field("the fairyland's newest notice seen", "Fairyland.NewNotice", "lastNoticeId", Json::object(), "",
                      {true}, "参数错误")),
        field("the Silk Road's move", "SilkRoad.Move", "moveType", {{"step", 3}}, 2, {0, 3, 1.5}, "参数错误"),
        looking(field("the Silk Road's bulletin since", "SilkRoad.Bulletin", "noticeTime", Json::object(), 0, {0.5},
                      "参数错误")),
        field("the Silk Road's milestone claimed", "SilkRoad.GetAchieveAward", "step", Json::object(), 5,
              {5.5, 0, 6, 40}, "奖励不可领取",
              [](Player& player) { player.play("SilkRoad.Move", {{"moveType", 2}, {"step", 6}}); }),
        field("the kind levied", "QinZheng.Collect", "LevyType", Json::object(), 1, {0, 5, 1.5}, "参数错误"),
        field("the levy hastened", "QinZheng.Quicken", "QuickenType", Json::object(), 1, {0, 5, 1.5}, "参数错误",
              [](Player& player) {
                  // There must be a levy under way to hasten, so the kind that the sound figure
                  // names, 1, is collected first.
                  player.play("QinZheng.Collect", {{"LevyType", 1}});
              }),
        field("the warehouse enlarged", "QinZheng.Upgrade", "UpgradeType", {{"CostType", 2}}, 1, {0, 3, 1.5},
              "没有这座仓库"),
        field("what enlarges a warehouse", "QinZheng.Upgrade", "CostType", {{"UpgradeType", 1}}, 2, {0, 3, 1.5},
              "参数错误"),
        field("the store of a diamond pack", "Mall.Buy", "serviceType",
              {{"productId", "mall.diamond.1"}, {"buyCount", 1}}, 1, {0, 2, 143, 144.5}, "礼包不存在"),
        field("the store of a gold pack", "Mall.Purchase", "storeType", {{"productId", "bp.gold.1"}}, 144,
              {0, 2, 143, 144.5}, "礼包不存在"),
        field("the boss that ministers are sent to", "DesertBoss.Send", "isCrossBoss", {{"isOneKey", true}}, false,
              {2, 0.5, "true"}, "参数错误"),
        // The first look at a boss sets up its day.
        field("the boss whose queue is shown", "DesertBoss.Refresh", "isCrossBoss", Json::object(), 0, {2, 0.5},
              "参数错误"),
        looking(field("the attack after which the boss's queue is shown", "DesertBoss.Refresh", "clientFoughtQueueId",
                      {{"isCrossBoss", false}}, 0, {0.5}, "参数错误")),
        looking(field("the union whose members' scores are shown", "JiaoChangUnion.rankSearch", "unionId",
                      Json::object(), 7, {0, 99, 11, 7.5}, "参数错误")),
        // The season's boards, by activity type and id.
        looking(field("the kind of activity whose areas are ranked", "RankScore.AreaRank", "activityType",
                      {{"id", 79}}, 3, {2, 4, 3.5}, "参数错误")),
        looking(field("the activity whose areas are ranked", "RankScore.AreaRank", "id", {{"activityType", 3}}, 79,
                      {80, 112, 79.5}, "参数错误")),
        field("an appraisal team's free join when made", "DoubleAppraisal.CreateTeam", "freeJoinState",
              {{"teamName", "玉堂"}}, 1, {2, 0.5}, "参数错误"),
        field("an appraisal team's free join changed", "DoubleAppraisal.ChangeFreeJoin", "freeJoinState",
              Json::object(), 1, {2, 0.5}, "参数错误",
              [](Player& player) { player.play("DoubleAppraisal.CreateTeam", {{"teamName", "玉堂"}}); }),
        {"the answer to one who asks to join an appraisal team",
         "DoubleAppraisal.DealApply",
         [applicant](const Json& figure) { return Json({{"userId", *applicant}, {"dealResult", figure}}); },
         1,
         {2, 0.5},
         "参数错误",
         [applicant](Player& player) {
             // The player makes the team himself, so that he is the one entitled to answer those
             // who ask to join it.
             player.play("DoubleAppraisal.CreateTeam", {{"teamName", "玉堂"}});
             // Those who ask to join come with time, so the world's clock is put on an hour before
             // the list is read. The first of them is the one that the fields name.
             player.world.clockOffset += calendar::hour;
             *applicant = player.play("DoubleAppraisal.FormTeamInfo")["Body"]["applyList"][Count{0}]["userId"];
         }},
        field("the channel of a red envelope looked at", "RedEnvelope.FindGrabDetails", "chatId",
              {{"RedBoxId", "welcome-1"}}, 1, {0, 1.5, 30}, "红包已过期"),
        // A look at a room names its channel, which way it looks, from which moment, and the client's time; a moment
        // is a message's, in thousandths, so that only a negative or a text is no moment.
        field("the way that a look at a room goes", "Chat.ReceivePub", "Type", {{"ChatId", 1}}, 3,
                      {0, 4, 1.5}, "参数错误"),
        field("the client's time of a look at a room", "Chat.ReceivePub", "Time", {{"ChatId", 1}}, 1'767'240'000,
                      {}, "参数错误"),
        field("the channel shared to", "chat.Share", "chatId", {{"msg", "众卿平身"}}, 1, {1.5, 0, 30}, "圣上尚未加入联盟"),
        field("a shield added or relieved", "Chat.AddOrRelieveShield", "type",
              {{"userList", Json::array({{{"roleId", "30002"}, {"areaId", 1}}})}}, 1, {0, 3, 1.5}, "参数错误"),
        {"the area of one shielded",
         "Chat.AddOrRelieveShield",
         [](const Json& figure) {
             // The wrong area stands in the second entry, behind a sound one. A command that
             // stored each user as it read him would have moved the record before it refused, so
             // the whole list has to be judged first.
             return Json({{"type", 1},
                          {"userList", Json::array({{{"roleId", "30003"}, {"areaId", 1}},
                                                    {{"roleId", "30002"}, {"areaId", figure}}})}});
         },
         1,
         {0},
         "参数错误"},
        field("a shield added on the numeric route", "4552", "type", {{"sideUserId", "30002"}}, 1, {0, 3, 1.5},
              "参数错误"),
        field("an option's value", "Old.SetUserOneKeyRecord", "IsOpen", {{"OneKeyTypeName", "LOOKFOR_LUCK"}}, 2,
              {0.5}, "参数错误"),
        reaching("圣上不是队长", field("the answer to one who asks to row", "DragonBoat.Audit", "agree",
                                         {{"userId", "30002"}}, 1, {2, 0.5}, "参数错误")),
        reaching("奖励不存在", field("the race's rewards claimed", "DragonBoat.Award", "type", {{"progress", -1}}, 146,
                                       {144, 147, 145.5}, "参数错误")),
        reaching("圣上不是队长", legacy(field("the overlay's answer to one who asks to row", "4544", "Status",
                                                {{"RequestID", "30002"}}, 2, {0, 3, 1.5}, "参数错误"))),
        legacy(field("the race's version", "DragonBoat.Calculate", "Version", {{"encouraging", raceOf(4, 3)}}, "1",
                     {2, 1.5}, "比赛已更新，本场成绩作废")),
        field("the chest of a festival's points claimed", "CommonActivity.GetPersonScoreReward", "score",
              {{"activityId", 1}}, "100", {100.5, 99, 150}, "奖励不可领取",
              [](Player& player) {
                  // Two lamps of the shop give the points of the first chest.
                  player.play("CommonActivity.ShopBuy", {{"activityId", 1}, {"index", 2}, {"num", 2}});
                  // The use follows the purchase, which puts the two lamps in stock. The chest is
                  // then named by its exact points: the text "100" passes, and 99, 150 and 100.5
                  // are refused.
                  player.play("CommonActivity.UseItem", {{"activityId", 1}, {"ListIndex", 10102}, {"Num", 2}});
              }),
        field("a team's continuation switched", "Desert.Proceed", "isEnable", {{"maxUseValue", 3}}, 1, {2, 0.5},
              "参数错误",
              [](Player& player) {
                  // The same state and stock as in the case of the treasure maps above, with the
                  // parts changed over: there `isEnable` stays at 1 and the maps vary, here the
                  // maps stay at 3 and the switch varies.
                  player.world.players[mark].edit("desert").set("state", 4);
                  player.world.players[mark].edit("items").set("237", 5);
              }),
        field("the minister recruited", "hanlin.recruit", "ministerId", Json::object(), 31, {31.5, 32}, "参数错误"),
        reaching("奖励不可领取", field("the tripod reward claimed", "Throne.RegionExchange", "getType", Json::object(),
                                         2, {0, 3, 1.5}, "参数错误")),
        field("a tripod pack looked at", "Throne.CheckBuyState", "productId", Json::object(), 1, {1.5, 4},
              "礼包不存在"),
        field("whom a feast is for", "ImperialEdict.OpenFeast", "PriviteType",
              {{"BanquetType", 1}, {"TalkContent", "同乐"}}, 2, {0, 3, 1.5}, "参数错误"),
        // A text of whole digits counts as its number, the same under every rule.
        looking(field("the captcha's verdict", "Basic.VerifySumCaptcha", "IsVerify", Json::object(), "1", {0, 2, 1.5},
                      "验证失败，请重试")),
        // Diamonds are sold at the prices of the recharge list, and at no other.
        field("the price of diamonds recharged", "Iap.Pay", "price", {{"productId", "diamonds"}}, 6,
              {0, 6.5, 7, 100000}, "参数错误"),
        {"an invitation to a seat made or taken back",
         "Banquet.HandelInvite",
         [couple](const Json& figure) {
             // The reverse of the seat case above: the seat stays at 1 and the kind of the
             // invitation varies. 2 isn't among the refused figures, since an invitation can be
             // made or taken back.
             return Json({{"banquetId", *couple}, {"userId", "30002"}, {"type", figure}, {"seatType", 1}});
         },
         1,
         {0, 3, 1.5},
         "参数错误",
         [couple](Player& player) {
                  // `couple` is shared with the seat case. That does no harm, because each case's
                  // `prepare` writes it anew for its own world before any fields are built.
                  player.world.players[mark].edit("items").set("104", 5);
                  *couple = player.play("Banquet.Hold", {{"banquetCfgId", 7}})["Body"]["banquet"]["id"];
         }},
        // 0 draws the arrows of every message, and -0.5 or 0.5 is no 0.
        field("the prince's message whose arrows are drawn", "RoyalWar.OneKeyToDraw", "Type", Json::object(), 0,
              {0.5, -0.5}, "参数错误", [](Player& player) { player.play("RoyalWar.Enter"); }),
        field("the board game's achievements claimed at once", "Checkerboard.OneKeyAchievementReward", "getType",
              Json::object(), 1, {0, 3, 1.5}, "参数错误"),
        looking(field("the kind of the board game's notices", "Checkerboard.GetAllNotices", "Type", Json::object(), 3,
                      {1, 4, 2.5}, "参数错误")),
    };
    // Within a case the order counts: `prepare`, a round of refused figures that nobody checks, a
    // second round that is checked one by one, and the sound figure last, as it is the one that
    // may spend, claim or move something.
    for (const Asked& asked : cases) {
        SCOPED_TRACE(asked.what);
        // Made before the player and so destroyed after him: his world begins and ends within the
        // sandbox.
        Sandbox box;
        Player player;
        asked.prepare(player);
        // Tried on every case: a negative, a fraction, two figures beyond what 64 bits hold (about
        // 9.2e18), one of each sign, and two texts that a lenient reading would take for numbers.
        // With the 8 and 0.5 of the first case that makes eight figures, played twice each.
        std::vector<Json> refused = {-5, 2.5, 1e21, -3.3e21, "-2", "1e21"};
        refused.insert(refused.end(), asked.alsoRefused.begin(), asked.alsoRefused.end());
        // What the feature makes of the player on his first visit is his before any figure is judged; a figure that
        // moves a stock moves it again.
        for (const Json& figure : refused) player.play(asked.cmd, asked.fields(figure));
        // The second round, where the feature is already set up, so that any change to the record
        // is the refused figure's doing.
        for (const Json& figure : refused) {
            SCOPED_TRACE(figure.dump());
            // Taken anew for each figure, so a failure points at the figure that moved the record
            // and not at those after it.
            const std::string before = player.record();
            const Json reply = player.play(asked.cmd, asked.fields(figure));
            if (asked.isLegacy) {
                // `Stat` isn't looked at here, as a refusal of this kind comes with a successful
                // one.
                EXPECT_EQ(reply["State"], 2);
            } else {
                EXPECT_EQ(reply["Stat"], Stat::refused);
            }
            EXPECT_EQ(reply["Message"].string(), asked.words);
            // Compared as a truth value, so that a failure prints these few words and not two
            // dumps of the whole record.
            EXPECT_TRUE(player.record() == before) << "the record moved";
        }
        const std::string before = player.record();
        const Json reply = player.play(asked.cmd, asked.fields(asked.sound));
        // The later check stops the command, so neither a success nor a change of the record can
        // be asked for, and the loop goes on to the next case.
        if (!asked.soundWords.empty()) {
            EXPECT_EQ(reply["Message"].string(), asked.soundWords) << "a sound figure is read";
            continue;
        }
        // The figure is printed with a failure, since one rule for all figures can as easily be
        // too strict as too lax.
        EXPECT_EQ(reply["Stat"], Stat::success) << asked.sound.dump();
        if (asked.isLegacy) {
            // For this kind `Stat` would be a success after a refusal too, so this is the check
            // that tells them apart.
            EXPECT_EQ(reply["State"], 1) << asked.sound.dump();
        }
        // Works both ways. A look must leave the record equal, and any other command must leave it
        // different, so a command that answers with a success and does nothing fails here as well.
        EXPECT_EQ(player.record() == before, asked.isLook) << "a sound figure counts";
    }
}

TEST(AskedCounts, APageBeyondTheListIsAnsweredEmptyAtOnce) {
    Sandbox box;
    Player player;
    // Unlike the pages in the table above, a wrong page isn't refused here but answered with no
    // rows. -1e18 still fits in 64 bits, but ten times as much doesn't, so a page multiplied by
    // its length has to be guarded too; 100 is an ordinary number beyond the list.
    for (const Json& page : std::vector<Json>{-1e18, 1e21, 2.5, 100}) {
        SCOPED_TRACE(page.dump());
        const Json reply = player.play("Artifact.Notice", {{"page", page}});
        EXPECT_EQ(reply["Stat"], Stat::success);
        // An empty array, not a missing field.
        EXPECT_EQ(reply["Body"]["rows"], Json::array());
    }
    // With no page asked for there are rows, which proves that the empty answers above came from
    // the page and not from an empty list.
    EXPECT_FALSE(player.play("Artifact.Notice")["Body"]["rows"].empty()) << "the last page";
}

// Compares a page far beyond the end with the last one. The two bodies have to be equal as a
// whole, so any page number in the body must be the last page's and not the 1000 asked for.
TEST(AskedCounts, APageBeyondTheLastIsTheLast) {
    Sandbox box;
    Player player;
    struct Paged {
        const char* cmd;
        const char* key;
        Json others;
        // The number of the last page in a fresh world, so it has to follow when the lists that
        // the world starts with grow or shrink.
        Json last;
    };
    for (const Paged& paged : std::vector<Paged>{{"Anabasis.GetNotices", "pageIndex", Json::object(), 3},
                                                 {"JiaoChangUnion.notice", "page", Json::object(), 3},
                                                 {"JiaoChangUnion.arrestdetails", "page", {{"nType", 1}}, 3},
                                                 {"Banquet.Notice", "page", {{"banquetId", 1}}, 1}}) {
        SCOPED_TRACE(paged.cmd);
        const Json beyond = player.play(paged.cmd, Json(paged.others).set(paged.key, 1000));
        EXPECT_EQ(beyond["Stat"], Stat::success);
        // The second look is played after the first by the same player. The table above lists
        // these four commands as looks, so the first can't have changed what the second shows.
        EXPECT_EQ(beyond["Body"], player.play(paged.cmd, Json(paged.others).set(paged.key, paged.last))["Body"]);
    }
}

// A look at a room goes on from a message's moment, which counts thousandths: a fraction is a moment, and a negative, a
// text or an overflowing figure is none.
TEST(AskedCounts, ALookAtARoomGoesOnOnlyFromAMoment) {
    Sandbox box;
    Player player;
    for (const char* cmd : {"Chat.ReceivePub", "Chat.SendPub"}) {
        // -0.5 must be judged before any rounding, which would make it 0. "5" is refused although
        // a text of whole digits counts as its number in the table above, and `true` mustn't pass
        // as 1.
        for (const Json& moment : std::vector<Json>{-1, -0.5, "5", 1e21, -3.3e21, true}) {
            SCOPED_TRACE(text::cat(cmd, " ", moment.dump()));
            const std::string before = player.record();
            // One set of fields serves both the look and the sending, so a message with a wrong
            // moment must not be sent either: the record is compared just below.
            const Json reply = player.play(cmd, {{"ChatId", 1}, {"LastTime", moment}, {"Msg", "众卿平身"}});
            EXPECT_EQ(reply["Message"].string(), wrongFigure);
            EXPECT_TRUE(player.record() == before) << "the record moved";
        }
        // The fraction is a moment in thousandths, here half a second past the whole one, and it
        // passes where a whole number would be asked for elsewhere.
        EXPECT_EQ(player.play(cmd, {{"ChatId", 1}, {"LastTime", 1'767'240'000.5}, {"Msg", "众卿平身"}})["Stat"],
                  Stat::success);
    }
}
