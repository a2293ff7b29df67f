// The player's ministers and the crown prince, who serves as one more of them.
#pragma once

#include "engine/core/json.hpp"
#include "lib/timelib/stamps.hpp"
#include "store/attributes.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

inline constexpr int firstCrownPrinceId = 1000;
inline constexpr int lastCrownPrinceId = 9999;

/// Every id of this range stands for the crown prince.
constexpr bool isCrownPrinceId(int id) { return id >= firstCrownPrinceId && id <= lastCrownPrinceId; }

/// How far one attribute has been trained, by breakthroughs and by its own skill.
struct TalentTraining {
    double breakthrough = 0;  ///< Qualification gained, one for each successful breakthrough.
    Count points = 0;         ///< Collected towards the next breakthrough.
    int failures = 0;
    int skillLv = 1;
    int skillStarLv = 0;
    Count skillExp = 0;
};

/// A rare, halo or strengthening skill.
struct MinisterSkill {
    int skillId = 0;
    int lv = 0;
    bool inUse = true;
    bool operator==(const MinisterSkill&) const = default;
};

struct BaseSkill {
    int skillId = 0;
    int lv = 1;
    int starLv = 0;
    bool inUse = false;
    Count experience = 0;
};

/// An addition of `base × ratio + flat`.
struct Bonus {
    double ratio = 0;
    double flat = 0;

    double on(double base) const { return base * ratio + flat; }
    void add(const Bonus& other) {
        ratio += other.ratio;
        flat += other.flat;
    }
    bool operator==(const Bonus&) const = default;
};

/// What reiki treasures add, to one minister or to the empire.
struct ReikiEffect {
    PerAttribute<Bonus> attributes;
    Bonus attack, blood;
};

/// Flat additions to the two combat values.
struct CombatAdd {
    double attack = 0;
    double blood = 0;
};

struct KingsTalentAdd {
    double attack = 0;
    double blood = 0;
    Quadruple attributes;
};

struct SkillEffect {
    std::string effectStr;  ///< The text that leads the value.
    double effectValue = 0;
    bool isRatio = false;
    int effectType = 0;
};

/// A natural gift that can be upgraded, with its effects at three levels and their texts.
struct NaturalGiftSkill {
    int skillId = 0;
    std::vector<SkillEffect> initEffects, curLvEffects, nextLvEffects;
    std::string initDetail, curLvDetail, nextLvDetail;
    Json asSent;
};

/// Books read, by attribute and star. Stars count from 1 here, one below the star level that the player sees.
using BookTable = PerAttribute<std::map<int, Count>>;

/// The fragments that recruit a minister.
struct MinisterDebris {
    struct Texts {
        std::string title, detail, from;
    };
    Texts temp;
    Count num = 0;
};

struct MinisterRecord {
    static constexpr int noTreasure = -1;

    int ministerIndex = 0;
    bool isLock = true;  ///< Until the player owns the minister.
    int lv = 1;
    int zyLv = 0;                ///< Extra levels.
    std::optional<int> totalLv;  ///< `lv` + `zyLv`, kept only while "dufuSystem" is on.
    Count experience = 0;
    int starLv = 0;
    std::optional<int> specialty;  ///< A code of `MinisterSpecialtyEnum`.

    /// The born qualification with every fixed addition; breakthroughs stay in `talentTb`.
    Quadruple talent;
    PerAttribute<TalentTraining> talentTb;
    /// Parts of `talent`, kept for display.
    Quadruple talentZy, talentSkin, talentKingstalent, talentTreasure, rebornTalentFixAdd;
    Quadruple talentGreyWolf;
    Quadruple rebornTalentPercentAdd;  ///< In whole percent.
    std::optional<int> talentGrade;
    Count freeTalent = 0;
    bool setPoint = false;

    std::optional<BaseSkill> baseSkill;
    std::map<int, MinisterSkill> skillList;
    std::map<int, NaturalGiftSkill> upgrateNaturalGiftSkill;
    int rebirthSkillLevel = 0;
    BookTable book;

    int changeMinister = 1;  ///< Transformation level.
    bool isToChange = false;
    int strongTimes = 0;
    int nobilityMinister = 0;
    std::string kingName;
    bool isMaxJazz = false;
    Count maxJazzExp = 0, curJazzExp = 0;
    int officeLv = 0;
    Quadruple officeAttr;
    Count exploit = 0, contribution = 0;

    int skinId = 0;
    std::string skinMark = "0";
    MinisterDebris debris;
    int treasureLv = noTreasure;
    Count treasureDebrisNum = 0;

    KingsTalentAdd kingsTalentAdd;
    ReikiEffect reikiTreasureEffect;
    CombatAdd swordsmanEffect;
    std::map<std::string, double, std::less<>> spiritAdd;
    PerAttribute<Bonus> dressCollectEffect;

    bool isBanish = false;
    Stamp2010 banishTime;  ///< When the banishment ends.
    int noonFightNum = 0, nightFightNum = 0, unionFightNum = 0, MaxWinTimes = 0, WinTimes = 0;

    /// The level that the formulas count.
    int level() const { return totalLv.value_or(lv); }
    double trainedTalent(Attribute attribute) const { return talent[attribute] + talentTb[attribute].breakthrough; }
};

/// The minister accessors answer with this record for every crown-prince id. It has no `totalLv` and is not owned
/// in the sense of `isLock`.
struct CrownPrince : MinisterRecord {
    static constexpr int assessed = 2;

    int isAssessment = assessed;
    std::string name;
    int imageNum = 1000;
    int mommy = 1;
    int talentType = 1;
    std::string speciality;  ///< The name of `talentType`.
    Quadruple attribute;     ///< What he brought from his studies.
    /// His base skill as his own block gives it; the accessors answer from these, with defaults.
    std::optional<int> baseSkillId, baseSkillLv;
};

/// A skill of a reply: its `skillId`, and level, star level, open flag and experience in `infos`.
BaseSkill readBaseSkill(const Json& skill);
ReikiEffect readReikiEffect(const Json& effects);
CombatAdd readCombatAdd(const Json& effects);

namespace gConfigure {

/// By id: a record for every minister of the game, owned or not.
std::map<int, MinisterRecord>& minister();
std::optional<CrownPrince>& crownPrince();

}  // namespace gConfigure
