// The weekly union war: matches, formations, the territory grid and its fights.
#include "engine/core/clocks.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

Json stored(std::string_view name) { return sample("WeekUnionWar", name); }
/// This war counts from the device's clock.
Count inSeconds(int seconds) { return clocks::now() + seconds; }
// `chances` must be at least 1; `oneIn(1)` is always true.
bool oneIn(int chances) { return between(1, chances) == 1; }

// ---- Matches

Json during(Json body, int stage, int secondsLeft) {
    // Replaces the sample's whole `activityData`, so a field needed there must be listed here. The
    // honor period began 10 seconds ago and ends in ten hours, which keeps it running at whatever
    // moment the reply is built; only the stage and its end differ between callers.
    return body.set("activityData", {{"activityStage", stage},
                                     {"stageEndStamp", inSeconds(secondsLeft)},
                                     {"isJoinedHonor", true},
                                     {"seasonNum", 1},
                                     {"honorStartTime", inSeconds(-10)},
                                     {"honorEndTime", inSeconds(36'000)}});
}

Reply enter() {
    Json body = during(stored("#enter"), 1, 1200);
    // `edit` reaches into the sample's `config` and changes one field; setting `config` on the
    // body would drop the rest of it.
    body.edit("config").set("honorStatTime", inSeconds(3000));
    return ok(body);
}

Reply rankGame() { return ok(during(stored("#rankGame"), 1, 1200)); }
Reply honorGame() { return ok(during(stored("#honorGame"), 5, 20)); }

// ---- Formations

enum class RoleType { member = 1, defender = 2 };
// The 24 slots fall into four runs: 1 to 9 are held by members, 10 to 19 have no role, 20 is held
// by one fixed role, and 21 to 24 belong to defenders.
constexpr int lastTakenSlot = 9, lastMemberSlot = 20, slotCount = 24;

Json defenderSlot(int id) {
    return {{"territoryId", id},
            {"name", cat("npc名称", id)},
            {"headId", 9000 + id},
            {"isActivate", false},
            {"roleType", RoleType::defender},
            {"power", 1000},
            {"isHaveTreasureBox", oneIn(10)}};
}

Json slot(int id) {
    // Defenders have a record of their own, without `roleId`, `headWearId` or `remainScore`, so
    // the steps below deal with ids up to 20 only.
    if (id > lastMemberSlot) return defenderSlot(id);
    // The numbers grow with the id, which makes a slot easy to recognise on screen: slot 5 has
    // head 1006, power 2500 and a remaining score of 500, and is the one member slot with a
    // treasure box.
    Json row = {{"territoryId", id},
                {"name", cat("玩家名称", id)},
                {"headId", 1001 + id},
                {"headWearId", 10 + id},
                {"isActivate", id <= 2},
                {"power", 500 * id},
                {"isHaveTreasureBox", id == 5},
                {"remainScore", 100 * id}};
    // Slots 10 to 19 pass both conditions by and keep their name and power, but get neither
    // `roleId` nor `roleType`.
    if (id <= lastTakenSlot) row.merge({{"roleId", id}, {"roleType", RoleType::member}});
    if (id == lastMemberSlot) row.merge({{"roleId", 1085}, {"roleType", RoleType::member}});
    return row;
}

Json battleFieldSlot(int id) {
    Json row = slot(id);
    // Runs after `slot`, so these values win over the fixed ones. The nine taken slots all become
    // the player's own, while slot 20 keeps role 1085. The remaining score becomes a draw: slot 3
    // gets 1 to 300 in place of 300.
    if (id <= lastTakenSlot) row.set("roleId", roleRtUtils::getRoleId());
    if (id <= lastMemberSlot) row.merge({{"remainScore", between(1, 100 * id)}, {"isOpenBox", oneIn(3)}});
    return row;
}

// The box is drawn anew for each slot, so slot 5 loses its certain one, and a defender's first
// draw is overwritten.
Json changedSlot(int id) { return slot(id).erase("name").set("isHaveTreasureBox", oneIn(10)); }

Json formationMap(int typeId, const Fn<Json(int)>& makeSlot) {
    return {{"lv", 1}, {"typeId", typeId}, {"territoryList", rows(slotCount, makeSlot)}};
}

Reply enterBattleField() {
    return ok({{"SettingUpPlayerInfo", Json::object()},
               {"formationMap", formationMap(1, battleFieldSlot)},
               {"isCanSetUp", true},
               {"formationState", 0}});
}

Reply editFormation() {
    return ok({{"status", 0}, {"settingUpPlayerInfo", Json::object()}, {"formationMap", formationMap(1, slot)}});
}
Reply saveFormation() { return ok({{"status", 0}, {"activityStage", 2}, {"stageEndStamp", inSeconds(360)}}); }
Reply changeFormation() { return ok({{"formationMap", formationMap(2, changedSlot)}}); }

// ---- The territory grid

constexpr int cellCount = 60;

Json attacker(int id) {
    // Attacker 4, for example, has power 1200, head 1005 and king level 4.
    return {{"ministerId", id},    {"power", 300 * id},     {"roleId", id},
            {"headId", 1001 + id}, {"headWearId", 10 + id}, {"kingLv", id}};
}

Json defender(int id) { return {{"ministerId", 1}, {"skinMark", "0"}, {"curPower", 50 * id}, {"maxPower", 2000}}; }

Json cell(int id) {
    // Cells 1 to 5 have no defender and score 100; the others score 10. Cells 1 to 34 have a full
    // attacker, 35 to 49 an attacker without `ministerId`, and 50 to 60 no `attackInfo` at all, so
    // one reply shows each combination.
    constexpr int firstDefended = 6, lastWithMinister = 34, lastAttacked = 49;
    const bool isDefended = id >= firstDefended;
    // Built for every cell but used from cell 6 on. The fields laid over it replace the fixed
    // minister 1: cell 10 gets fighter and minister 10, with power 500 of 2010.
    const Json guard = with(defender(id), {{"fighterId", id}, {"ministerId", id}, {"maxPower", 2000 + id}});
    Json row = {{"gridId", id},
                {"state", 0},
                {"treasureScore", between(0, 1)},
                {"score", isDefended ? 10 : 100},
                {"isExistBox", coinToss()},
                {"defendInfo", isDefended ? guard : Json::object()}};
    if (id <= lastAttacked)
        row.set("attackInfo", id <= lastWithMinister ? attacker(id) : attacker(id).erase("ministerId"));
    return row;
}

Json updatedCell(int id) {
    // The bounds differ from those of `cell`, so an update visibly changes the grid: cell 6 loses
    // its defender, cells 1 to 40 lose their attackers, and 50 to 60 gain one. An absent side is
    // sent as an empty object, not left out.
    constexpr int firstDefended = 7, firstAttacked = 41;
    return {
        {"gridId", id},
        {"defendInfo", id >= firstDefended ? defender(id) : Json::object()},
        {"attackInfo", id >= firstAttacked ? with(attacker(id), {{"score", oneIn(3) ? 10 : 100}}) : Json::object()}};
}

// Meant to be laid over a fighter's record, where it replaces the idle `state` 0 and
// `recoveryEndOn` 0.
Json recovering(int seconds) { return {{"state", 1}, {"recoveryEndOn", inSeconds(seconds)}}; }

Json fighter(int id) {
    // Fighters 22 to 26 reuse ministers 12 to 16, so `fighterId` is unique in the list and
    // `ministerId` is not.
    const Json row = {{"fighterId", id}, {"ministerId", id <= 21 ? id : id - 10},
                      {"blood", 500},    {"power", 300},
                      {"state", 0},      {"recoveryEndOn", 0}};
    // Fighter 1 is back after 30 seconds and fighter 2 after an hour, which gives both a short
    // wait and a long one; the rest are ready.
    return id <= 2 ? with(row, recovering(id == 1 ? 30 : 3600)) : row;
}

Reply enterTerritory() {
    return ok(with(stored("#territory"),
                   {{"territoryContentMap", rows(cellCount, cell)}, {"attackMinisterList", rows(26, fighter)}}));
}

Reply updateTerritory() {
    return ok(with(stored("#territoryUpdate"), {{"territoryContentMap", rows(cellCount, updatedCell)}}));
}

// ---- Fights

Reply battle() {
    const Json again = {
        {"useItemDeductPercent", 30}, {"againBattleCountStamp", inSeconds(30)}, {"pursueConsumeCount", 1}};
    // A lost fight: the player's power is down to 0 and the enemy has 10 left. The recovery and
    // the stamp for fighting again both lie 30 seconds ahead.
    const Json result = {{"enemyCurPower", 10},
                         {"ministerStateInfo", with(recovering(30), {{"myCurPower", 0}, {"myMaxPower", 100}})},
                         {"againBattleInfo", again},
                         {"scoreCountStamp", inSeconds(10)},
                         {"extraScore", 6},
                         {"treasureScore", 120},
                         {"isDropKey", true},
                         {"dropItem", Json::array({item(2229)})}};
    return ok(with(stored("#battle"), {{"battleResult", result}}));
}

Reply giveUpBattleAgain() { return ok({{"status", 0}, {"ministerStateInfo", recovering(60)}}); }

Json viewedFighter(int number) {
    // Falls from 10 to 1 as the number rises, so the strongest comes first. Number 3 has might 8:
    // power 800, attack 808, blood 816, and a recovery that ends in 90 seconds.
    const int might = 11 - number;
    return {{"fighterId", 1},
            {"ministerId", 1},
            {"power", might * 100},
            {"attack", might * 101},
            {"blood", might * 102},
            {"state", between(0, 1)},
            {"recoveryEndOn", inSeconds(30 * number)}};
}

Reply viewMinisters() { return ok({{"ministerList", rows(10, viewedFighter)}}); }

Reply enterScoreBox() {
    return ok({{"priceCfg", {{"price", 10}, {"timeLimit", 10}}},
               {"effectEndOn", inSeconds(80)},
               {"remainNum", 12},
               {"todayScore", 12'255},
               {"isBuyDouble", false}});
}

Json victory(int gridId, int fighterId, int enemyMaxPower) {
    // An `enemyCurPower` of 0 is what makes this a win. One id serves as fighter and minister,
    // which agrees with `fighter` up to id 21.
    return {{"gridId", gridId},
            {"battleResult",
             {{"enemyCurPower", 0},
              {"enemyMaxPower", enemyMaxPower},
              {"fighterId", fighterId},
              {"ministerId", fighterId}}}};
}

Reply quickAttack() {
    // Fighters 1 to 4 each take one cell. The ranges 1 to 2, 3 to 4, 5 and 6 do not overlap, so no
    // cell is won twice in a queue.
    const Json queue = Json::array(
        {victory(between(1, 2), 1, 100), victory(between(3, 4), 2, 100), victory(5, 3, 200), victory(6, 4, 100)});
    return ok(with(stored("#quickAttack"), {{"battleQueue", queue}}));
}

// None of these functions takes the request, and nothing is kept between calls: a saved formation
// or a battle leaves no trace in later replies. Setting up and cancelling a formation share one
// answer.
const Module weeklyWar("WeekUnionWar", {
                                           {"WeekUnionWar.Enter", enter},
                                           {"WeekUnionWar.EnterRankGame", rankGame},
                                           {"WeekUnionWar.EnterHonorGame", honorGame},
                                           {"WeekUnionWar.EnterBattleField", enterBattleField},
                                           {"WeekUnionWar.SetUpFormation", editFormation},
                                           {"WeekUnionWar.CancelFormation", editFormation},
                                           {"WeekUnionWar.SaveFormation", saveFormation},
                                           {"WeekUnionWar.ChangeFormation", changeFormation},
                                           {"WeekUnionWar.EnterTerritory", enterTerritory},
                                           {"WeekUnionWar.UpdateTerritory", updateTerritory},
                                           {"WeekUnionWar.Battle", battle},
                                           {"WeekUnionWar.GiveUpBattleAgain", giveUpBattleAgain},
                                           {"WeekUnionWar.ViewMinister", viewMinisters},
                                           {"WeekUnionWar.EnterScoreBox", enterScoreBox},
                                           {"WeekUnionWar.QuickAttack", quickAttack},
                                       });

}
}
