// Store sections: the player's union and family.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "store/award.hpp"
#include "store/section.hpp"

namespace gConfigure {

/// By position, from 1.
inline constexpr std::array unionPositionNames{"盟主", "副盟主", "精英", "成员"};

struct UnionInfo {
    Count id = 0;  ///< Above 0 when the player is in a union.
    std::string name;
    int position = 0;
    std::optional<Count> contribut;
};

/// The boss dungeon of a union or a family.
struct DungeonCfg {
    Json startTime, endTime, boxList, bossName, bossTotalBlood;
};

struct Union {
    /// Both go by building type, which is the attribute that the building raises.
    struct BuildInfo {
        std::map<int, int> lev;
        std::map<int, double> adds;
    };
    struct CfgData {
        Json UnionConstruction, UnionLvInfos, KefuQQ, UnionBuilder, BuildTimes, mailConsume;
    };
    struct EliteBoss {
        Json name, unionLvRequire, gold, wealth, blood, contribution;
    };
    std::optional<int> switch_;  ///< 0 while unions are closed.
    UnionInfo info;
    BuildInfo buildInfo;
    CfgData cfgData;
    Json cfgInstance;
    EliteBoss cfgJingYing;
    DungeonCfg unionDungeon;
};
inline Union& union_() { return section<Union>(); }

struct UnionFirstGift {
    Awards awards;
    int state = 0;  ///< 0 while the gift for joining a first union is still to be had.
};
inline UnionFirstGift& unionFirstGift() { return section<UnionFirstGift>(); }

struct UnionMuggle {
    bool isUnion1 = true;
    bool isUnion2 = true;
    bool isUnion3 = true;
};
inline UnionMuggle& unionMuggle() { return section<UnionMuggle>(); }
inline bool& unionFameScheduleTip() { return field<bool, unionFameScheduleTip>(true); }
inline int& unionFameStage() { return field<int, unionFameStage>(1); }

struct MiracleBuild {
    int id = 1;
    int lv = 0;
    int maxLv = 1;
    Count curExp = 0;
};
inline std::map<int, MiracleBuild>& miracleBuildData() {
    return field<std::map<int, MiracleBuild>, miracleBuildData>();
}

struct MiracleBuildLevel {
    Count upgradeExp = 1;
    double addPercent = 0;
};
/// Level 0 first.
inline std::vector<MiracleBuildLevel>& unionMiraclesContributeCfg() {
    return field<std::vector<MiracleBuildLevel>, unionMiraclesContributeCfg>();
}

struct KingStrength {
    int id = 1;
    std::string name;
    int lv = 0;
    int maxLv = 1;
};
inline std::map<int, KingStrength>& kingStrengthData() {
    return field<std::map<int, KingStrength>, kingStrengthData>();
}

struct KingStrengthLevel {
    Count upgradeContribution = 1;
    double addPercent = 0;
};
/// Level 0 first.
inline std::vector<KingStrengthLevel>& kingStrengthCfg() {
    return field<std::vector<KingStrengthLevel>, kingStrengthCfg>();
}

/// The maps go by union level.
struct UnionFight {
    struct TimeCfg {
        std::string matchTime;
        std::string fightTime;
        std::vector<int> fightWday;
    };
    int switch_ = 0;
    TimeCfg timeCfg;
    int limitLv = 0;
    int limitNum = 0;
    std::array<double, 4> tRuleValue{};
    std::optional<int> AreaType;  ///< Only when the fight is across servers.
    double awardLose = 0;
    std::map<int, Awards> unionAwardListWin, unionAwardListLose;
    std::map<int, Awards> awardListWin1, awardListWin2, awardListLose1, awardListLose2;
    std::map<int, std::map<int, double>> fightAdd;  ///< Then by position.
    std::map<int, Count> winPersonContribute;
};
inline UnionFight& unionFight() { return section<UnionFight>(); }

struct UnionAcmeWar {
    struct Round {
        Count cheerStartTime = 0;
        Count cheerEndTime = 0;
        Count battleStartTime = 0;
        Count awardStartTime = 0;
        Count awardEndTime = 0;
    };
    struct Activity {
        int activityState = -1;
        Count joinStartTime = 0;
        Count joinEndTime = 0;
        int index = 0;
        std::vector<Round> roundList;
        int startHour = 0;
        int endHour = 0;
    };
    Activity activity;
};
inline UnionAcmeWar& unionAcmeWar() { return section<UnionAcmeWar>(); }

struct Family {
    struct Config {
        Json renameCost, limitNum, limitDay, taskTopicNum, signConfig;
        std::vector<std::string> qq;
        std::map<int, Json> lvConfig;
        DungeonCfg dungeon;
    };
    int sync = 0;
    std::string syncInfo;  ///< Why the family is locked; "&" separates the lines.
    int familyLock = 0;
    Config cfg;
};
inline Family& family() { return section<Family>(); }

}  // namespace gConfigure
