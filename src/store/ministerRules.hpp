// What the server has configured about ministers: groups, treasures, natural gifts and skill costs.
#pragma once

#include "config/gEnum/treasureHalo.hpp"
#include "engine/core/json.hpp"
#include "store/attributes.hpp"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// The ids of the ministers who share a halo.
using MinisterGroup = std::set<int>;

struct TreasureHaloEffect {
    gEnum::MinisterTreasureHaloEffectTarget target{};  ///< May be a later one, which only has a text.
    gEnum::MinisterTreasureHalo haloType{};
    double value = 0;  ///< Percent kinds are in whole percent.
};

/// A step of a treasure's halo. It comes in two forms, and the switch "optimize8_5" says which one counts.
struct TreasureHaloStep {
    int lv = 0;
    std::vector<TreasureHaloEffect> effect;  ///< The newer form.
    TreasureHaloEffect single;               ///< The older form, in which the step is itself the effect.
};

struct TreasureHalo {
    int ministerId = 0;
    std::vector<TreasureHaloStep> effectList;
};

struct TreasureStrengthRow {
    int strengthLv = 0;
    double addMilitaryTalent = 0;
    int unlockHaloEffectIdx = 0;  ///< How many halo steps are unlocked at this level.
    Count needPieceNum = 0;
};

struct TreasureStrengthGroup {
    std::vector<int> ministerIds;
    std::vector<TreasureStrengthRow> configs;
};

struct StarGift {
    int naturalGiftId = 2001;
    double allAttribute = 0;
    Json needItem;
    std::optional<double> allSpecial;
    Json precondition;  ///< A list of pairs; null without one.
};

struct MinisterNaturalGifts {
    std::vector<StarGift> starLvTemp;  ///< In star order, from star level 1.
    std::optional<std::vector<int>> specialNaturalGift;
};

struct RareMinisterCfg {
    /// By minister, then by the level held: what the next level costs, as the server sent it.
    std::map<int, std::map<int, Json>> tSkillUpNeed;
    /// By minister: the qualification that a strengthening adds.
    std::map<int, Json> tUpdateAddTalent;
};

/// A minister whom the server's configuration defines.
struct AlmightyMinister {
    int id = 1;
    std::string name;
    Quadruple talent;
    std::string speciality;
    int specialty = 0;
    int soundId = 1;
    std::string title;
    Json skillList, reinforceSkill, upgrateNaturalGiftSkill;
};

std::vector<TreasureHalo> readTreasureHalos(const Json& list);
std::vector<TreasureStrengthGroup> readTreasureStrengthGroups(const Json& list);

namespace gConfigure {

MinisterGroup& qingDiT();
MinisterGroup& qianGuT();
MinisterGroup& xiaGuT();
MinisterGroup& zongHengT();
MinisterGroup& qianQiuT();
MinisterGroup& dunHuangT();
MinisterGroup& mingYuT();
MinisterGroup& hanmoT();

std::vector<TreasureHalo>& ministerTreasureHaloInfo();
std::vector<TreasureStrengthGroup>& ministerTreasureStrengthInfo();
std::map<int, MinisterNaturalGifts>& ministerNaturalGiftCfg();
RareMinisterCfg& tRareMinisterCfg();
std::map<int, AlmightyMinister>& almightyMinister();

}  // namespace gConfigure
