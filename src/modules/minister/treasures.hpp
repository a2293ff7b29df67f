// The ministers' own treasures: their strength levels, their halos and what those add.
#pragma once

#include "store/ministerRules.hpp"

#include <span>

namespace ministerMod {

bool isMinisterHaveTreasure(int id);

/// The rows of the last strength group that names the minister. Spans last until the next reply.
std::span<const TreasureStrengthRow> getMinisterTreasureStrengthData(int id);
/// The rows that the minister's `treasureLv` has reached.
std::span<const TreasureStrengthRow> getReachedTreasureStrengthData(int id);
double getTreasureAddTalentByLv(int lv, int id);
int getTreasureEffectUnlockLv(int effectIdx, int id);
/// -1 without a treasure.
int getTreasureMaxStrengthLv(int id);

struct TreasureUpgrade {
    int ministerId = 0;
    std::optional<int> upgradeToLv;  ///< The next level, unless given.
};
Count getNeedMinisterTreasureDebrisNum(const TreasureUpgrade& upgrade);

std::span<const TreasureHaloStep> getTreasureHaloEffectList(int id);
/// The first effects of the steps that show as unlocked, added up.
double getTreasureHaleEffectAdd(int id);

struct UnlockedHalo {
    int maxHaloIdx = 0;
    std::span<const TreasureHaloStep> unlockHaloList;
};
UnlockedHalo getUnlockMaxTreasureHalo(int id);

/// The text of one effect; empty when the settings have none for it.
std::string getTreasureEffect(const TreasureHaloEffect& effect);

struct HaloStepQuery {
    int effectIdx = 0;
    int treasureId = 0;
};
std::string getEffectStrNew(const HaloStepQuery& query);

struct TreasureValueQuery {
    int ministerId = 0;
    double baseValue = 0;
    gEnum::MinisterTreasureHalo valueEnumType{};
    gEnum::MinisterTreasureHalo percentValueEnumType{};
};
/// What the latest unlocked step of every treasure adds of a flat and a percent kind.
double getMinisterTreasureAddValue(const TreasureValueQuery& query);

struct TreasureAttributeQuery {
    int ministerId = 0;
    double baseValue = 0;
    Attribute talentIndex = Attribute::business;
};
/// What treasure halos and reiki treasures together add to an attribute.
double getMinisterTreasureAddByTalentIdx(const TreasureAttributeQuery& query);

struct TreasureKindQuery {
    int ministerId = 0;
    gEnum::MinisterTreasureHalo haloType{};
    bool isPercent = false;  ///< Turns whole percents into a ratio.
};
/// One kind over all unlocked steps of every treasure; a later step of a treasure replaces an earlier one.
double getAllMinisterTreasureAdd(const TreasureKindQuery& query);

}  // namespace ministerMod
