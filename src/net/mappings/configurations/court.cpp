// The configurations of life at court: the calendar, princes, immortals, feasts, chat and journeys.
#include <limits>
#include <utility>

#include "config/openConditionCfg.hpp"
#include "launch/rt.hpp"
#include "net/mappings/configurations/configurations.hpp"
#include "store/activities.hpp"
#include "store/beauty.hpp"
#include "store/chat.hpp"
#include "store/immortals.hpp"
#include "store/prince.hpp"
#include "store/settings/prince.hpp"

namespace tFuncMappingCfg {
namespace {

// Serves both as the default for a missing interval and as the replacement for a sent one that is
// zero or negative.
constexpr int chatPollSeconds = 15;

/// The chat polls do not wait for their replies, so an interval of none would ask the server every frame.
int pollSeconds(const Json& seconds) {
    // A missing value already becomes 15 here, so the test below only has to catch numbers that
    // were really sent: 0 and -5 give 15, while 3 stays 3.
    const int sent = seconds.integer(chatPollSeconds);
    return sent > 0 ? sent : chatPollSeconds;
}

// `sceneId` and `smallIconId` stay optional, so a row without one can be told from a row that
// sends 0. `serviceScope` is the one number here whose default is not zero: a row without it
// counts as 1.
gConfigure::ActivityPreview readPreview(const Json& row) {
    return {.name = row["name"].string(),
            .sceneId = row["sceneId"].optInteger(),
            .activityId = row["activityId"].integer(),
            .activityType = row["activityType"].integer(),
            .colorType = row["colorType"].integer(),
            .tabType = row["tabType"].integer(),
            .posterPath = row["posterPath"].string(),
            .openCycle = row["openCycle"].string(),
            .sortIndex = row["sortIndex"].integer(),
            .details = row["details"],
            .rewards = readAwards(row["rewards"]),
            .serviceScope = row["serviceScope"].integer(1),
            .isShow = row["isShow"].isTruthy(),
            .smallIconId = row["smallIconId"].optInteger(),
            .rankScoreList = row["rankScoreList"].items(),
            .jiuzhoulist = row["jiuzhoulist"].items()};
}

/// The levels from `level` up to the next gap move one place back.
void insertLevel(std::map<int, Count>& expByLevel, int level, Count exp) {
    // Each swap puts the carried value in place and picks up the one it displaced. With {1:10,
    // 2:20, 4:40}, inserting 5 at level 1 gives {1:5, 2:10, 3:20, 4:40}: the gap at 3 takes the
    // last carried value, and level 4 does not move. The limit check keeps `++level` from
    // overflowing.
    for (; expByLevel.contains(level) && level < std::numeric_limits<int>::max(); ++level)
        std::swap(expByLevel[level], exp);
    // Fills the gap, or a level that did not exist at all, in which case nothing has moved.
    expByLevel[level] = exp;
}

gConfigure::LuXingLevel readLuXing(const Json& row) {
    return {.lv = row["lv"].integer(),
            .talent = row["talent"].number(),
            .growth = row["growth"].number(),
            .breakChance = row["breakChance"].number(),
            .consume = row["consume"].number()};
}

gConfigure::FuXingLevel readFuXing(const Json& row) {
    return {.lv = row["lv"].integer(),
            .talent = row["talent"].number(),
            .extraQinFan = row["extraQinFan"].number(),
            .extraWanShou = row["extraWanShou"].number(),
            .consume = row["consume"].number()};
}

// Like the numbers of the immortals' configuration, its texts default to a zero.

gConfigure::BlessConfig readBlessing(const Json& row) {
    return {.blessId = row["blessId"].integer(),
            .price = row["price"].count(),
            .days = row["days"].integer(),
            .desc = row["desc"].string("0")};
}

// Several server names differ from the store's: `certificationUnit` becomes `MiracleMark`,
// `miracleId` becomes `EffectID` and `dailyTimes` becomes `dayLimitTimes`. `AsgardSetting` uses
// `EffectID` as the key.
gConfigure::MiracleConfig readMiracle(const Json& row) {
    return {.MiracleName = row["name"].string("0"),
            .MiracleMark = row["certificationUnit"].string("Ostrevald"),
            .EffectID = row["miracleId"].integer(),
            .EffectValue = row["effectValue"].number(),
            .dayLimitTimes = row["dailyTimes"].integer(),
            .remark = row["remark"].string("0"),
            .desc = row["desc"].string("0")};
}

// The default price of {1, 1, 1, 1} applies only when `needProp` is missing; one that is present
// goes through `readAward` whatever it holds.
gConfigure::PlayerFeast::Banquet readBanquet(const Json& row) {
    return {.id = row["id"].integer(),
            .needProp = row.has("needProp") ? readAward(row["needProp"]) : AwardTuple{1, 1, 1, 1},
            .award = readAwards(row["award"]),
            .num = row["num"].integer(),
            .times = row["times"].count(),
            .pName = row["pName"].string(),
            .inviteNum = row["inviteNum"].integer()};
}

// A ready `TrainOneKey` is taken whole and wins over `trainOneKeyCfg`. Otherwise an array of the
// same use is built, with the start time third and the end time fourth, behind two zeros; each
// missing hour gets its own default.
Json readTrainOneKey(const Json& cfg) {
    if (cfg.has("TrainOneKey")) return cfg["TrainOneKey"];
    const Json& hours = cfg["trainOneKeyCfg"];
    return Json::array({0, 0, hours["startTimeStr"].string("21:00:00"), hours["endTimeStr"].string("23:59:59")});
}

}  // namespace

// Rows join the end of the list in the order sent.
void activityPreview(const Json& cfg) {
    for (const Json& row : cfg["activityList"]) gConfigure::activityList().push_back(readPreview(row));
}

void princeSetting(const Json& cfg) {
    // Without this return an empty configuration would put the crown prince's levels back to the
    // shipped ones.
    if (cfg.empty()) return;
    if (cfg.has("nobilitys")) {
        Json byType = Json::object();
        for (const Json& nobility : cfg["nobilitys"]) byType.set(nobility["nbltType"].string(), nobility);
        // Both positions start with the same table, keyed by the text of `nbltType`.
        rt->nobilitys = Json::array({byType, byType});
    }

    const IdTable<Count>& shipped = gSetting::eastPalace().crownPrinceExp;
    auto& expByLevel = gConfigure::eastPalace().crownPrinceExp;
    // Starts again from the shipped levels because `insertLevel` shifts instead of overwriting.
    // With shipped {1:100, 2:200}, a row of 50 for level 1 gives {1:50, 2:100, 3:200}; applied
    // again to that result, it would push everything up once more.
    expByLevel = {shipped.begin(), shipped.end()};
    for (const Json& row : cfg["crownPrinceLvExp"]) {
        // Rows are inserted in the order sent, so a later row meets the levels as the earlier ones
        // have shifted them. A row without `lv` reads as 0 and is skipped.
        if (const int level = row["lv"].integer(); level >= 1) insertLevel(expByLevel, level, row["exp"].count());
    }
}

// There is no check for an empty configuration: it sets the cap and `isDouble` to zero and leaves
// no combo awards, while the open mark is set to 1 whatever arrives.
void crownPrinceFightSetting(const Json& cfg) {
    constexpr int isOpenPosition = 2, sortieCapPosition = 5;
    auto& fight = gConfigure::princeFight();
    fight.info[isOpenPosition] = 1;
    fight.info[sortieCapPosition] = cfg["totalFightTimes"].count();
    fight.awardT = readAwards(cfg["comboAwardInfo"]);
    fight.isDouble = cfg["isDouble"].integer();
}

void AsgardSetting(const Json& cfg) {
    if (cfg.empty()) return;
    auto& asgard = gConfigure::Asgard();
    // Replaces the whole value, earlier miracles included, so the miracles have to be filled in
    // after it. An `EffectID` sent twice keeps its last row.
    asgard = {.luXing = cfg["luXing"].list(readLuXing),
              .fuXing = cfg["fuXing"].list(readFuXing),
              .blessConfig = cfg["blessConfig"].list(readBlessing)};
    for (const auto& miracle : cfg["miracleConfig"].list(readMiracle)) asgard.miracleConfig[miracle.EffectID] = miracle;
}

void ImperialEdictSetting(const Json& cfg) {
    if (!cfg.empty()) gConfigure::playerFeast().banquetCfg = cfg["actItemList"].list(readBanquet);
}

// An empty configuration is applied too and leaves usable defaults: both chat intervals at 15
// seconds and the training hours from 21:00:00 to 23:59:59.
void conditionSetting(const Json& cfg) {
    auto& conditions = gConfigure::conditionCfg();
    conditions.oneKeyPaperVIP = cfg["oneKeyPaperVIP"].integer();
    conditions.newChat = {.strengthForLocalChat = cfg["strengthForLocalChat"].number(),
                          .chatViewUpdateTime = pollSeconds(cfg["chatViewUpdateTime"]),
                          .chatBarUpdateTime = pollSeconds(cfg["chatBarUpdateTime"]),
                          .shareCD = {cfg["shareRefCd"]["marry"].count(), cfg["shareRefCd"]["feast"].count()}};
    conditions.trainOneKey = readTrainOneKey(cfg);
    gConfigure::settingCfg().qqQun = cfg["qqQun"];
    // Gets the whole configuration, since the opening conditions are read from it elsewhere.
    openConditionCfg::applyServerConditions(cfg);
}

void visitWorldSetting(const Json& cfg) {
    const Json& visit = cfg["visitWorldCfg"];
    // Each hour has its own default, so the pair is complete even when `openHour` is missing or
    // holds one entry.
    const std::array openHour{visit["openHour"][0].string("00:00"), visit["openHour"][1].string("00:00")};
    gConfigure::visitWorld().cfg = {.nDailyMaxTimes = visit["dayMaxTime"].integer(),
                                    .nMinMaid = visit["minMaid"].integer(),
                                    .defFactorSmall = visit["defFactorSmall"].number(),
                                    .defFactorBig = visit["defFactorBig"].number(),
                                    .defVisitTimesFactor = visit["defVisitTimesFactor"].number(),
                                    .nResetGold = visit["resetSkillGold"].count(),
                                    .tOpenHour = {openHour}};
}

}  // namespace tFuncMappingCfg
