// The configurations of unions and families.
#include "lib/common/strings.hpp"
#include "modules/navigation/logicMod.hpp"
#include "net/mappings/configurations/configurations.hpp"
#include "net/routeRtUtils.hpp"
#include "store/court.hpp"
#include "store/settings/union.hpp"
#include "store/union.hpp"

namespace tFuncMappingCfg {
namespace {

// A level that lacks its cost gets 1 instead of 0; the same holds for the king's strength below.
gConfigure::MiracleBuildLevel readMiracleLevel(const Json& row) {
    return {.upgradeExp = row["upgradeExp"].count(1), .addPercent = row["addPercent"].number()};
}

gConfigure::KingStrengthLevel readKingStrengthLevel(const Json& row) {
    return {.upgradeContribution = row["upgradeContribution"].count(1), .addPercent = row["addPercent"].number()};
}

// Shared by the dungeons of unions and of families. The values are kept as they were sent, with no
// conversion of times or blood.
gConfigure::DungeonCfg readDungeon(const Json& dungeon) {
    return {.startTime = dungeon["startTime"],
            .endTime = dungeon["endTime"],
            .boxList = dungeon["boxList"],
            .bossName = dungeon["bossName"],
            .bossTotalBlood = dungeon["bossTotalBlood"]};
}

/// Every boss row with its addition at the end. `additions` holds pairs of a row's position and its addition.
Json withAdditions(Json bosses, const Json& additions) {
    // The pairs may come in any order and leave positions out, so they are sorted by position
    // first; a position sent twice keeps its last addition.
    std::map<int, Json> byPosition;
    for (const Json& pair : additions) byPosition[pair[0].integer()] = pair[1];
    int position = 0;
    // Positions count from 1, and a boss without a pair gets 0, so every row grows by exactly one
    // value. With additions [[1, 30], [3, 50]], three bosses end in 30, 0 and 50. `bosses` is a
    // copy, so the configuration stays as it was.
    for (Json& boss : bosses.editItems()) boss.push(valueOr(byPosition, ++position, 0));
    return bosses;
}

void applyFightRules(const Json& baseInfo) {
    auto& fight = gConfigure::unionFight();
    fight.timeCfg = {.matchTime = baseInfo["matchTime"].string(),
                     .fightTime = baseInfo["fightTime"].string(),
                     .fightWday = baseInfo["fightWDays"].integers()};
    // Comes from the client's switches and not from the configuration.
    fight.switch_ = logicMod::getKgState("newServerUnionFight");
    fight.limitLv = baseInfo["limitLv"].integer();
    fight.limitNum = baseInfo["limitJoinNum"].integer();

    const Json& rules = baseInfo["ruleBookInfo"];
    // The four rules lose their names here, so their order is what tells them apart.
    fight.tRuleValue = {rules["popStarUnionStrength"].number(), rules["popStarUnionRank"].number(),
                        rules["counterattackFightValueLowerPercent"].number(),
                        rules["counterattackPeopleTimesLessThan"].number()};

    const bool isCross = baseInfo["isCross"].integer() == 1;
    // A fight that is not across servers clears the area type, so that none is left over from an
    // earlier configuration.
    fight.AreaType = isCross ? routeRtUtils::getCurRouteData("areaType").optInteger() : std::nullopt;
}

void applyFightAwards(const Json& awardInfo) {
    // Replaces the awards of the levels that were sent and leaves the other levels as they are.
    const auto fill = [](std::map<int, Awards>& byLevel, const Json& rows) {
        for (const Json& row : rows) byLevel[row["level"].integer()] = readAwards(row["award"]);
    };
    auto& fight = gConfigure::unionFight();
    fight.awardLose = awardInfo["awardLose"].number();
    fill(fight.unionAwardListWin, awardInfo["unionAwardListWin"]);
    fill(fight.unionAwardListLose, awardInfo["unionAwardListLose"]);
    fill(fight.awardListWin2, awardInfo["awardListWin2"]);
    fill(fight.awardListLose2, awardInfo["awardListLose2"]);
}

/// The first addition of a position stands.
void applyPositionAdditions(const Json& levels) {
    for (const Json& level : levels) {
        // A row without a level counts as level 1, and the level gets its entry even when
        // `addData` is empty.
        auto& byPosition = gConfigure::unionFight().fightAdd[level["level"].integer(1)];
        for (const Json& add : level["addData"])
            byPosition.try_emplace(add["position"].integer(), add["addition"].number());
    }
}

}  // namespace

// The two lists at the top are replaced even by an empty configuration, which leaves them empty;
// everything after the check keeps its old value in that case.
void unionSettingNew(const Json& cfg) {
    gConfigure::unionMiraclesContributeCfg() = cfg["unionMiraclesContributeCfg"].list(readMiracleLevel);
    gConfigure::kingStrengthCfg() = cfg["kingStrengthCfg"].list(readKingStrengthLevel);
    if (cfg.empty()) return;

    gConfigure::union_().cfgData = {.UnionConstruction = cfg["UnionConstruction"],
                                    .UnionLvInfos = cfg["UnionLvInfos"],
                                    .KefuQQ = cfg["KefuQQ"],
                                    .UnionBuilder = cfg["UnionBuilder"],
                                    .BuildTimes = cfg["BuildTimes"],
                                    .mailConsume = cfg["mailConsume"]};
    gConfigure::nobilityCfg() = cfg["MinisterNobilityLvInfos"];
}

// The bosses and the elite are independent: either can be sent alone, and the missing one keeps
// what the store holds.
void unionInstanceSettingNew(const Json& cfg) {
    if (cfg.has("UnionBossInfo")) {
        // When no additions were sent, each boss row still gets its last value, a 0.
        gConfigure::union_().cfgInstance = withAdditions(cfg["UnionBossInfo"], cfg["UnionBossAdditionInfoStr"]);
    }
    if (const Json& elite = cfg["UnionEliteInfo"]; elite.exists()) {
        // The elite arrives as a bare row, so these positions have to follow the server's order.
        gConfigure::union_().cfgJingYing = {.name = elite[0],
                                            .unionLvRequire = elite[1],
                                            .gold = elite[2],
                                            .wealth = elite[3],
                                            .blood = elite[4],
                                            .contribution = elite[5]};
    }
}

void UnionDungeonSettingNew(const Json& cfg) {
    if (!cfg.empty()) gConfigure::union_().unionDungeon = readDungeon(cfg);
}

void unionFightSetting(const Json& cfg) {
    applyFightRules(cfg["baseInfo"]);
    applyFightAwards(cfg["fightAwardInfo"]);
    applyPositionAdditions(cfg["lossPositionAdd"]);
    // Unlike the awards by level, a row without its key is skipped here, so it cannot end up under
    // 0. The same holds for the contributions below.
    for (const Json& row : cfg["lossMinisterFightValueAdd"]) {
        if (const auto losses = row["lossTime"].optInteger())
            gSetting::unionFight().ArmyBuff.set(*losses, row["addPercent"].number());
    }
    for (const Json& row : cfg["winPersonContribute"]) {
        if (const auto level = row["level"].optInteger())
            gConfigure::unionFight().winPersonContribute[*level] = row["contribute"].count();
    }
}

void FamilySetting(const Json& cfg) {
    if (cfg.empty()) return;
    auto& family = gConfigure::family().cfg;
    family.renameCost = cfg["renameCost"];
    family.limitNum = cfg["limitNum"];
    family.limitDay = cfg["limitDay"];
    family.signConfig = cfg["signConfig"];
    // One text holds several entries: "12;34" is split into "12" and "34".
    family.qq = common::split(cfg["qqStr"].string(), ";");
    // The old levels go only when new ones were sent. Without `lvConfig` the loop below finds
    // nothing, and the levels held so far remain.
    if (cfg.has("lvConfig")) family.lvConfig.clear();
    for (const Json& level : cfg["lvConfig"]) family.lvConfig[level["lv"].integer()] = level;
    if (cfg.has("dungeon")) family.dungeon = readDungeon(cfg["dungeon"]);
}

}  // namespace tFuncMappingCfg
