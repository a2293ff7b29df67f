// The final battle as the server last described it: the tripods and their roles, the round's result, the skills,
// the aura offers and the disasters. Ids count from 1; a missing field stays missing.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/basics.hpp"

namespace championChinaNew1::hegemony {

enum ReadyState { COUNT_DOWN = 1, PREPARATION = 2, ROUNDS = 3, ENDED = 4 };
enum StageState { DECISION = 1, RELEASE = 2 };
/// `targetType` of a skill, the view's `Enum_Skill_Type`.
enum Enum_Skill_Type { RANDOM_SINGLE = 1, APPOINT_SINGLE = 2, ALL = 3 };

/// The holder of one tripod; every field is missing for a tripod without one.
struct RoleInfo {
    std::optional<int> isMe;
    std::optional<int> headId;
    std::optional<std::string> name;
    std::optional<Count> curBlood;
    std::optional<bool> isDie;  ///< Computed: the blood that counts is 0.
    std::optional<int> isCure;  ///< Computed: the blood rose since the previous reply.
    // The player's own role only.
    std::optional<Count> aura;
    std::optional<int> limitCureNums;
    std::optional<int> curCureNums;
    std::optional<int> isContinueAura;
    std::optional<int> curSkillStyle;
    std::optional<std::vector<int>> appointTripodIds;
    std::optional<int> giftRemainRounds;
};

struct Hit {
    std::optional<int> defenderTripodId;
    std::string defender;
    std::optional<Count> damage;
    std::optional<Count> remainBlood;
};

struct DieInfo {
    std::optional<int> fightRounds;
    Count causeDamage = 0;
    Count takeDamage = 0;
};

/// One attacker's part of a round.
struct RoundEntry {
    int tripodId = 0;
    int isDisaster = 0;
    std::optional<Count> disasterDamage;
    int skillStyle = 0;
    int targetType = 0;
    int targetValue = 0;
    std::optional<Count> curBlood;  ///< At the end of the round, after the disaster.
    std::vector<Hit> requence;
    DieInfo dieInfo;  ///< Empty unless the role died and the winner is not the player.
};

struct WinRoleInfo {
    std::string name;  ///< Empty: nobody won.
    int areaId = 0;
    std::string headMark;
    int fightRounds = 0;
    int tripodId = 0;
    int headId = 0;
    int isMe = 0;
};

/// A skill is cast in one of a few ways, each a button of its box; of a longer list, no more than these are kept.
inline constexpr std::size_t mostCastWaysKept = 10;

struct CastWay {
    double multiples = 0;
    std::string describe;
    Count costValue = 0;
};

struct Skill {
    int skillStyle = 0;
    std::string skillName;
    std::string details;  ///< Two "%s" places: the minimum and the maximum damage.
    std::string effectDesc;
    int isAppoint = 0;
    std::optional<Count> minDamage;
    std::optional<Count> maxDamage;
    int maxCd = 0;
    std::optional<int> curCd;
    int targetType = 0;
    int targetValue = 0;
    std::vector<CastWay> damageMultiple;
};

struct AuraOffer {
    int index = 0;
    std::string title;
    Count nextCost = 0;
    Count nextAddValue = 0;
    int buyNums = 0;
    int limitBuyNums = 0;  ///< -1: no limit.
    int continuedRounds = 0;
};

struct DisasterStep {
    std::optional<int> round;
    std::optional<Count> damage;
};

struct EnterData {
    int continueErrorCount = 0;
    std::optional<int> isAudience;
    std::optional<int> readyState;
    std::optional<int> stageState;
    std::optional<Count> cdTime;
    std::optional<int> curRound;
    std::optional<int> remainDisasterRound;
    std::optional<Count> finalActiveCd;
    std::optional<Count> unitBlood;
    std::optional<Count> decisionDuration;
    std::optional<Count> animationDuration;
    std::optional<double> auraGrowthRate;
    std::optional<double> auraGrowthTime;
    std::optional<int> isCanRecover;
    int isTip = 0;
    std::map<int, RoleInfo> mapInfo;                          ///< By tripod id.
    std::optional<std::map<int, RoundEntry>> curRoundResult;  ///< By attacker tripod id.
    std::optional<WinRoleInfo> winRoleInfo;
    std::vector<AuraOffer> auraCfg;
    std::vector<DisasterStep> disasterCfg;  ///< By round.
    std::map<int, Skill> skillList;         ///< By skill style.

    bool isDecision() const { return readyState == ROUNDS && stageState == DECISION; }
    bool isRelease() const { return readyState == ROUNDS && stageState == RELEASE; }
};

/// What `getSkillDetail` gives out.
struct SkillDetail {
    std::string name;
    std::string details;
    int isAppoint = 0;
    std::vector<CastWay> damageMultiple;
    std::optional<Count> minDamage;
    std::optional<Count> maxDamage;
    int maxCd = 0;
    std::optional<int> curCd;
    int targetType = 0;
    int targetValue = 0;
};

/// A living rival, as the target list shows it.
struct OtherRole {
    int tripodId = 0;
    int headId = 0;
    std::string name;
    Count curBlood = 0;
};

}
