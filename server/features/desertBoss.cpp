// The desert boss of the day, local and then cross-server. The player's ministers and those of other players join
// one queue; each attack is resolved a few seconds after the one before it, and the boss falls once its blood is
// gone. The ranking takes one `tryAgain` to be ready. The player beats the cross-server boss, plays the cave game,
// and the boxes that the score opens can then be opened by everyone.
#include <algorithm>

#include "server/features/desertBoss.hpp"
#include "server/me.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

constexpr Count resolveSeconds = 2;  ///< between two resolved attacks
constexpr Count otherAttackEvery = 3, othersReplayedSeconds = 600;
constexpr Count localBlood = 400'000'000, crossBlood = 600'000'000;
constexpr Count killerCaveSeconds = 120, boxSeconds = 3600;
constexpr int reviveGold[] = {20, 50, 100};
/// A fallen boss's result: the desert score and gold, twice as much for the cross-server boss.
constexpr Count resultScore = 150, resultGold = 60;
constexpr int boxItemSmall = 67113994, boxItemLarge = 67113995, oldBoxItem = 67113757;

struct Rival {
    const char* name;
    int areaId;
    int ministerId;
    Count fightValue;
};
constexpr Rival rivals[] = {{"沈怀远", 1, 3, 18'000'000}, {"苏听雪", 2, 5, 26'000'000}, {"陆青崖", 3, 7, 31'000'000}};

Json ministers() {
    Json list = Json::array();
    const Count values[] = {62'000'000, 48'000'000, 39'000'000, 27'000'000, 21'000'000, 15'000'000};
    for (int i = 0; i < 6; ++i)
        list.push({{"ministerId", i + 1}, {"fightValue", values[i]}, {"state", 1}, {"reviveTimes", 0}});
    return list;
}

Json& bosses(Call& call) {
    return call.state("desertBoss", {{"local", nullptr},
                                     {"cross", nullptr},
                                     {"rankAsked", 0},
                                     {"boxes", nullptr},
                                     {"oldBox", nullptr},
                                     {"caveEnds", 0}});
}

const char* sideOf(bool isCross) { return isCross ? "cross" : "local"; }

Json& boss(Call& call, bool isCross) {
    Json& all = bosses(call);
    Json& side = all.edit(sideOf(isCross));
    if (!side.isObject()) {
        const Count blood = isCross ? crossBlood : localBlood;
        side = {{"bossIconId", isCross ? desertBoss::crossBossIcon : desertBoss::localBossIcon(call.world.now())},
                {"total", blood},
                {"blood", blood},
                {"queue", Json::array()},
                {"nextId", 1},
                {"lastResolved", 0},
                {"lastOther", call.world.now()},
                {"ministers", ministers()},
                {"damage", 0},
                {"killed", false}};
    }
    return side;
}

bool isCrossCall(Call& call) { return call["isCrossBoss"].boolean() || call["isCrossBoss"].count() == 1; }

/// An attack joins the queue at its own moment: now for the player's, when it came for one of the others'.
void enqueue(Call& call, Json& side, int ministerId, Count fightValue, bool isMine, const Rival* rival,
             Count queuedAt) {
    const Count id = side["nextId"].count();
    side.set("nextId", id + 1);
    side.edit("queue").push({{"queueId", id},
                             {"isExit", false},
                             {"isMyMinister", isMine},
                             {"ministerId", ministerId},
                             {"skinId", 0},
                             {"areaId", rival ? rival->areaId : me(call).areaId},
                             {"userName", rival ? rival->name : me(call).name},
                             {"fightValue", fightValue},
                             {"queuedAt", queuedAt}});
}

/// Resolves what is due, and lets the other players attack.
void advance(Call& call, Json& side) {
    const Count now = call.world.now();
    if (side["killed"].boolean()) return;
    const Rival* rival = nullptr;
    // Of a long absence only the last minutes' attacks are played: the boss falls to far fewer.
    const Count from = std::max(side["lastOther"].count(), now - othersReplayedSeconds);
    for (Count at = from + otherAttackEvery; at <= now; at += otherAttackEvery) {
        rival = &rivals[static_cast<std::size_t>(at / otherAttackEvery) % std::size(rivals)];
        enqueue(call, side, rival->ministerId, rival->fightValue, false, rival, at);
        side.set("lastOther", at);
    }
    Count at = side["lastResolved"].count();
    for (Json& entry : side.edit("queue").editItems()) {
        if (entry["isExit"].boolean() || side["killed"].boolean()) continue;
        const Count due = std::max(at, entry["queuedAt"].count()) + resolveSeconds;
        if (due > now) break;
        entry.set("isExit", true);
        at = due;
        side.set("lastResolved", at);
        const Count hit = entry["fightValue"].count();
        side.set("blood", std::max<Count>(0, side["blood"].count() - hit));
        if (entry["isMyMinister"].boolean()) {
            side.set("damage", side["damage"].count() + hit);
            for (Json& minister : side.edit("ministers").editItems()) {
                if (minister["ministerId"] != entry["ministerId"]) continue;
                minister.set("state", minister["reviveTimes"].count() >= std::ssize(reviveGold) ? 4 : 3);
            }
        }
        if (side["blood"].count() == 0) side.set("killed", true);
    }
}

Json queueFrom(Json& side, const Json& after) {
    Json shown = Json::array();
    const Count from = after.count();
    for (const Json& entry : side["queue"].items()) {
        if (entry["queueId"].count() <= from) continue;
        if (side["killed"].boolean() && !entry["isExit"].boolean()) continue;
        Json row = entry;
        row.erase("queuedAt");
        shown.push(row);
    }
    return shown;
}

Json queueBody(Call& call, Json& side) {
    advance(call, side);
    const Json shown = queueFrom(side, call["clientFoughtQueueId"]);
    return {{"ministerQueue", shown},
            {"isBossFightEnd", side["killed"]},
            {"curQueueMinisterNum", static_cast<Count>(shown.size())}};
}

Json killData(Call& call, bool isCross) {
    return isCross ? Json{{"userName", me(call).name}, {"headMark", me(call).headMark}}
                   : Json{{"userName", rivals[1].name}, {"headMark", "1005_0"}};
}

/// The other players' damage, beside the rivals.
constexpr Count theirs[] = {900'000'000, 420'000'000, 150'000'000};

/// The damage ranking of one side: the rivals, and every emperor who plays here by the damage that he has done.
Ranking damageRanking(Call& call, bool isCross) {
    Json others = Json::array();
    for (std::size_t i = 0; i < std::size(rivals); ++i)
        others.push({{"areaId", rivals[i].areaId}, {"name", rivals[i].name}, {"score", theirs[i]}});
    Ranking ranking = rankWorld(call, others, [isCross](const Emperor& one) {
        return Json{{"areaId", one.me.areaId},
                    {"name", one.me.name},
                    {"score", stateOf(one, "desertBoss")[sideOf(isCross)]["damage"].count()}};
    });
    for (Count place = 1; Json & row : ranking.rows.editItems()) row.set("rank", place++);
    return ranking;
}

Json rankSide(Call& call, bool isCross, bool isOld) {
    Json& side = boss(call, isCross);
    advance(call, side);
    const Count mine = side["damage"].count();
    const Ranking ranking = damageRanking(call, isCross);
    Json record = {{"rankList", ranking.rows},
                   {"myRankData",
                    {{"rank", ranking.myRank}, {"areaId", me(call).areaId}, {"name", me(call).name}, {"score", mine}}}};
    if (side["killed"].boolean()) record.set("killData", killData(call, isCross));
    if (isCross) {
        record.set("isMyBoss", side["killed"]);
        Json& all = bosses(call);
        if (side["killed"].boolean() && all["caveEnds"].count() == 0)
            all.set("caveEnds", call.world.now() + killerCaveSeconds);
        record.set("killerOpenEndCd", std::max<Count>(0, all["caveEnds"].count() - call.world.now()));
        if (!isOld && all["boxes"].isArray()) record.set("boxList", all["boxes"]);
        if (isOld && all["oldBox"].isObject()) record.set("boxData", all["oldBox"]);
    }
    return record;
}

Json result(Call& call, bool isCross) {
    Json& side = bosses(call).edit(sideOf(isCross));
    if (!side.isObject()) return {};
    advance(call, side);
    if (!side["killed"].boolean() || side["damage"].count() <= 0 || side["resultShown"].boolean()) return {};
    side.set("resultShown", true);
    const Count scale = isCross ? 2 : 1;
    return {{"isCrossBoss", isCross},
            {"bossIconId", side["bossIconId"]},
            {"isMyBoss", isCross},
            {"rank", damageRanking(call, isCross).myRank},
            {"score", side["damage"]},
            {"rewards", grant(call, {{1, 66, 0, resultScore * scale}, gold(resultGold * scale)})}};
}

Json rankBody(Call& call, bool isOld) {
    Json& all = bosses(call);
    const Count asked = all["rankAsked"].count() + 1;
    all.set("rankAsked", asked);
    if (asked % 2 == 1) return {{"tryAgain", true}};
    Json body = {{"localBossData", rankSide(call, false, isOld)}};
    if (boss(call, false)["killed"].boolean()) body.set("crossBossData", rankSide(call, true, isOld));
    if (Json unseen = desertBoss::takeResult(call); unseen.exists()) body.set("myBossRankData", std::move(unseen));
    return body;
}

Json thresholds() {
    return Json::array({{{"needScore", 0}, {"boxIconId", boxItemSmall}},
                        {{"needScore", 60}, {"boxIconId", boxItemSmall}},
                        {{"needScore", 150}, {"boxIconId", boxItemLarge}},
                        {{"needScore", 260}, {"boxIconId", boxItemLarge}}});
}

Json boxAwards(int icon) {
    return icon == boxItemLarge ? Json::array({gold(300), item(237, 1)}) : Json::array({gold(100)});
}

}

desertBoss::Standing desertBoss::standingOf(Call& call, bool isCross) {
    Json& side = boss(call, isCross);
    advance(call, side);
    return {damageRanking(call, isCross).myRank, side["damage"].count()};
}

Json desertBoss::takeResult(Call& call) {
    for (const bool isCross : {false, true}) {
        if (Json unseen = result(call, isCross); unseen.exists()) return unseen;
    }
    return {};
}

const Feature desertBossFeature([] {
    on("DesertBoss.Enter", [](Call& call) {
        const bool isCross = isCrossCall(call);
        Json& side = boss(call, isCross);
        Json body = queueBody(call, side);
        Json costs = Json::array();
        for (std::size_t i = 0; i < std::size(reviveGold); ++i)
            costs.push({{"reviveTimes", static_cast<int>(i) + 1}, {"consumeGold", reviveGold[i]}});
        body.set("bossIconId", side["bossIconId"])
            .set("ministerReviveGoldCfg", costs)
            .set("requestInterval", 2)
            .set("bossTotalBlood", side["total"])
            .set("bossCurBlood", std::to_string(side["blood"].count()))
            .set("ministerList", side["ministers"])
            .set("curTotalGold", owned(call, gold(1)))
            .set("serverFoughtQueueId", std::max<Count>(0, side["nextId"].count() - 4));
        return ok(body);
    });
    on("DesertBoss.Refresh", [](Call& call) { return ok(queueBody(call, boss(call, isCrossCall(call)))); });
    on("DesertBoss.Send", [](Call& call) {
        Json& side = boss(call, isCrossCall(call));
        if (side["killed"].boolean()) return refuse("首领已被击败");
        std::vector<Json*> chosen;
        for (Json& minister : side.edit("ministers").editItems()) {
            if (minister["state"].count() != 1) continue;
            if (!call["isOneKey"].boolean() && minister["ministerId"] != call["ministerId"]) continue;
            chosen.push_back(&minister);
        }
        if (chosen.empty()) return refuse("无可出战大臣");
        if (call["isAscendingDispatch"].boolean()) std::reverse(chosen.begin(), chosen.end());
        for (Json* minister : chosen) {
            minister->set("state", 2);
            enqueue(call, side, (*minister)["ministerId"].integer(), (*minister)["fightValue"].count(), true, nullptr,
                    call.world.now());
        }
        return ok();
    });
    on("DesertBoss.Revive", [](Call& call) {
        Json& side = boss(call, isCrossCall(call));
        for (Json& minister : side.edit("ministers").editItems()) {
            if (minister["ministerId"] != call["ministerId"]) continue;
            const Count times = minister["reviveTimes"].count();
            if (minister["state"].count() != 3 || times >= std::ssize(reviveGold)) return refuse("无法复活");
            if (!pay(call, gold(reviveGold[times]))) return refuse("元宝不足");
            minister.set("reviveTimes", times + 1).set("state", 1);
            return ok({{"curTotalGold", owned(call, gold(1))}});
        }
        return refuse("大臣不存在");
    });
    on("DesertBoss.EnterRank", [](Call& call) { return ok(rankBody(call, false)); });
    on("DesertBoss.DamageRank", [](Call& call) { return ok(rankBody(call, true)); });
    on("DesertBoss.EnterKillerPlayCaves", [](Call&) { return ok({{"boxScoreCfg", thresholds()}}); });
    on("DesertBoss.SubmitScore", [](Call& call) {
        Json& all = bosses(call);
        if (all["boxes"].isArray()) return refuse("宝箱已开启");
        const Count score = call["score"].count();
        Json boxes = Json::array(), opened = Json::array(), awards = Json::array();
        const Json levels = thresholds();
        for (const Json& row : levels.items()) {
            if (score < row["needScore"].count()) break;
            const int icon = row["boxIconId"].integer();
            boxes.push(
                {{"boxIconId", icon}, {"isOpen", false}, {"cdTime", boxSeconds}, {"leftNum", 20}, {"totalNum", 20}});
            opened.push({{"boxIconId", icon}, {"boxNum", 1}});
            const Json inBox = boxAwards(icon);
            for (const Json& award : inBox.items()) awards.push(award);
        }
        all.set("boxes", boxes);
        return ok({{"openBoxList", opened}, {"awardList", grant(call, awards)}});
    });
    on("DesertBoss.OpenBox", [](Call& call) {
        Json& all = bosses(call);
        const Count index = call["boxId"].count() - 1;
        if (!all["boxes"].isArray() || index < 0 || index >= static_cast<Count>(all["boxes"].size()))
            return refuse("宝箱不存在");
        Json& box = all.edit("boxes").editItems()[static_cast<std::size_t>(index)];
        if (box["isOpen"].boolean()) return refuse("圣上已领取过宝箱！");
        Json left = Json::array();
        Json body = {{"name", box["boxIconId"].integer() == boxItemLarge ? "金色秘境宝箱" : "银色秘境宝箱"}};
        if (box["leftNum"].count() > 0) {
            box.set("leftNum", box["leftNum"].count() - 1).set("isOpen", true);
            body.set("awardList", grant(call, boxAwards(box["boxIconId"].integer())));
        }
        for (const Json& each : all["boxes"].items()) left.push(each["leftNum"]);
        return ok(body.set("leftNumList", left));
    });
    on("DesertBoss.ChooseTreasureBox", [](Call& call) {
        Json& all = bosses(call);
        if (all["oldBox"].isObject()) return refuse("宝箱已开启");
        const Json award = grant(call, Json::array({gold(100 + call["score"].count())}));
        all.set(
            "oldBox",
            {{"boxIconId", oldBoxItem}, {"isOpen", true}, {"cdTime", boxSeconds}, {"leftNum", 29}, {"totalNum", 30}});
        return ok({{"name", "幸运宝箱"},
                   {"award", award},
                   {"leftNum", 29},
                   {"totalNum", 30},
                   {"boxIconId", oldBoxItem},
                   {"cdTime", boxSeconds}});
    });
    on("DesertBoss.RecieveTreasureBox", [](Call& call) {
        Json& box = bosses(call).edit("oldBox");
        if (!box.isObject()) return refuse("宝箱不存在");
        if (box["isOpen"].boolean()) return refuse("圣上已领取过宝箱！");
        if (box["leftNum"].count() <= 0) return ok({{"name", "幸运宝箱"}, {"leftNum", 0}});
        box.set("leftNum", box["leftNum"].count() - 1).set("isOpen", true);
        return ok({{"name", "幸运宝箱"}, {"award", grant(call, Json::array({gold(80)}))}, {"leftNum", box["leftNum"]}});
    });
});

}
