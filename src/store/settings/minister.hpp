// Design data of the ministers: the roster, levels, group bonuses and skins.
#pragma once

#include "store/attributes.hpp"
#include "store/idTable.hpp"

namespace gSetting {

struct Minister {
    int id = 0;
    std::string name;
    Quadruple talent;
    std::string speciality;  ///< "商业", "商、政", "平衡", "无双" ...
    std::optional<int> ministerSound;

    // What only the ministers of the server configuration have.
    std::string title;
    std::optional<int> specialty;  ///< The code behind `speciality`.
    std::optional<int> soundId;
    Json skillList;
    Json reinforceSkill;
    Json upgrateNaturalGiftSkill;

    // What only ministers with downloadable pictures have.
    std::optional<std::string> ver;
    std::string url1;  ///< Portrait.
    std::string url3;  ///< Title picture.
};

struct MinisterDebris {
    std::string title;
    std::string detail;
    std::string from;
};

struct WorldMinister {
    std::string name;
};

struct MinisterTier {
    int totalLv = 0;  ///< The highest level of a minister of this tier.
};

struct GroupAddition {
    int memberCount = 0;
    double percent = 0;
};

struct MinisterSkin {
    int skinId = 0;
    std::string skinName;
    int quality = 0;
    int isUnlock = 0;
    int lv = 0;
};

/// The shipped roster; the server configuration adds its own ministers at login.
IdTable<Minister>& minister();
const IdTable<MinisterDebris>& ministerDebris();
const IdTable<WorldMinister>& worldMinister();
/// By transformation level.
const IdTable<MinisterTier>& changeMinister();
/// The silver that leaving each level costs; its length + 1 is the highest level that counts.
const IdTable<Count>& upgrade();
const std::vector<GroupAddition>& qingDiAdd();
const std::vector<GroupAddition>& qianGuAdd();
/// Minister id to the animated skin that he owns from the start.
IdTable<int>& defaultOwnSpineSkinMinisterCfg();
/// Minister id, then server skin id. Empty until a reply brings the wardrobe.
IdTable<IdTable<MinisterSkin>>& ministerDressInfo();
/// Treasure-halo kind to its text, in which "%s" stands for the value.
const IdTable<std::string>& ministerTreasureHaloStr();
/// The same by target, then by kind.
const IdTable<IdTable<std::string>>& ministerNewTreasureHaloStr();

}  // namespace gSetting
