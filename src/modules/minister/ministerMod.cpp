/*
 * Finds minister records by id and answers questions about names, levels and ownership from them.
 * Most lookups go through getMinisterData, which turns to the crown prince when the minister table
 * has no record and the id lies in his range. Ownership checks, lists and refreshTotalLv read the
 * minister table alone, so the prince is left out there unless a function adds him. The pointers
 * handed out lead into the shared store, so a write through them changes the record itself.
 */
#include "modules/minister/ministerMod.hpp"

#include <algorithm>

#include "config/dialogCfg.hpp"
#include "config/gEnum/ministerSkill.hpp"
#include "config/handbookCfg.hpp"
#include "modules/navigation/logicMod.hpp"
#include "store/settings/minister.hpp"

namespace ministerMod {
namespace {

constexpr int lastIdBeforeNpcs = 9000;
constexpr int wuyiAvatarId = -42;

// One prince answers for every id of the range. Null means either an id outside it or no prince
// yet.
CrownPrince* crownPrinceFor(int id) {
    auto& prince = gConfigure::crownPrince();
    return isCrownPrinceId(id) && prince ? &*prince : nullptr;
}

// The order of the tests decides: dialogue cast first, then another player's prince under his
// generic title, and last the player's own prince, whose name is empty while he does not exist.
std::string nameInPrinceRange(const NameOptions& options) {
    if (options.isNPC && options.id > lastIdBeforeNpcs) return dialogCfg::npcs().get(options.id).name;
    if (!options.isMe) return "皇太子";
    const CrownPrince* prince = crownPrinceFor(options.id);
    return prince ? prince->name : "";
}

std::string titledName(const NameOptions& options) {
    // Folds an avatar onto its minister, so -42 reads the name and strengthenings of 42.
    const int id = std::abs(options.id);
    const MinisterCfg cfg = getMinisterCfg(id).value_or(MinisterCfg{});
    const int strongTimes =
        options.isMe ? getMinisterData(id, &MinisterRecord::strongTimes).value_or(0) : options.minStrongTimes;
    // The title appears only if it is asked for, exists, and the minister was strengthened at
    // least once.
    const bool hasTitle = options.needTitle && strongTimes > 0 && !cfg.title.empty();
    return hasTitle ? cfg.title + "·" + cfg.name : cfg.name;
}

}

MinisterRecord* getMinisterData(int id) {
    MinisterRecord* record = lookUp(gConfigure::minister(), id);
    return record ? record : crownPrinceFor(id);
}

std::optional<int> getMinisterData(int id, std::optional<int> MinisterRecord::*field) {
    const MinisterRecord* record = lookUp(gConfigure::minister(), id);
    // A record that lacks the field does not end the search; the prince is still asked if the id
    // is in his range.
    if (record && record->*field) return record->*field;
    const CrownPrince* prince = crownPrinceFor(id);
    if (!prince) return std::nullopt;
    return field == &MinisterRecord::totalLv ? std::optional{prince->lv} : prince->*field;
}

std::optional<BaseSkill> getMinisterData(int id, std::optional<BaseSkill> MinisterRecord::*field) {
    const MinisterRecord* record = lookUp(gConfigure::minister(), id);
    if (record && record->*field) return record->*field;
    const CrownPrince* prince = crownPrinceFor(id);
    if (!prince) return std::nullopt;
    if (field != &MinisterRecord::baseSkill) return prince->*field;
    // Built on the spot, so changing the result does not touch the prince's record.
    return BaseSkill{.skillId = prince->baseSkillId.value_or(gEnum::MinisterBaseSkill::BASE_SKILL),
                     .lv = prince->baseSkillLv.value_or(1)};
}

void refreshTotalLv(int id) {
    MinisterRecord* record = lookUp(gConfigure::minister(), id);
    // With the switch off, the old total stays as it is. With it on, levels 200 and 30 give 230.
    if (record && logicMod::isKgOn("dufuSystem")) record->totalLv = record->lv + record->zyLv;
}

void setMinisterDebris(int id, Count count) {
    // Replaces the amount, unlike setMinisterGrowPoint, which adds to it.
    if (MinisterRecord* record = getMinisterData(id)) record->debris.num = count;
}

std::optional<MinisterCfg> getMinisterCfg(int id) {
    if (const gSetting::Minister* entry = gSetting::minister().find(id)) {
        return MinisterCfg{entry->name, entry->title, entry->speciality, entry->talent};
    }
    if (const CrownPrince* prince = crownPrinceFor(id)) {
        // The prince's title stays empty.
        return MinisterCfg{.name = prince->name, .speciality = prince->speciality, .talent = prince->talent};
    }
    return std::nullopt;
}

std::optional<MinisterInfo> getMinisterInfo(int id) {
    const auto cfg = getMinisterCfg(id);
    if (!cfg) return std::nullopt;

    MinisterInfo info{.name = cfg->name, .speciality = cfg->speciality};
    // Without a record the info still comes back with its static half, so level 0 can mean that
    // there is no record.
    if (const MinisterRecord* record = getMinisterData(id)) {
        info.lv = record->lv;
        info.totalLv = getMinisterData(id, &MinisterRecord::totalLv);
        info.contribution = record->contribution;
    }
    return info;
}

std::string getMinisterName(const NameOptions& options) {
    if (isCrownPrinceId(options.id)) return nameInPrinceRange(options);
    // The suffix goes to this one avatar; other negative ids show the plain name of their
    // minister.
    return titledName(options) + (options.id == wuyiAvatarId ? "(化身)" : "");
}

std::optional<int> judgeIsUseDefaultSpine(int id, std::optional<int> skinId) {
    const int* defaultSkin = gSetting::defaultOwnSpineSkinMinisterCfg().find(id);
    // An absent skinId equals neither value, so it gives no default skin, whereas 0 does.
    if (defaultSkin && (skinId == *defaultSkin || skinId == 0)) return *defaultSkin;
    return std::nullopt;
}

const handbookCfg::RecruitCond* getRecruitInfo(int id) { return handbookCfg::tRecruitCond().find(id); }

std::optional<int> getMinisterSkillLv(int id, Attribute attribute) {
    const MinisterRecord* record = getMinisterData(id);
    return record ? std::optional{record->talentTb[attribute].skillLv} : std::nullopt;
}

std::optional<int> getMinisterSkillStarLv(int id, Attribute attribute) {
    const MinisterRecord* record = getMinisterData(id);
    return record ? std::optional{record->talentTb[attribute].skillStarLv} : std::nullopt;
}

void setMinisterGrowPoint(int id, Attribute attribute, Count points) {
    // As in awards, the crown prince's range has no upper end here.
    if (MinisterRecord* record = getMinisterData(std::min(id, firstCrownPrinceId))) {
        record->talentTb[attribute].points += points;
    }
}

// Locked ministers are included.
int getAllMinisterNum() { return static_cast<int>(gConfigure::minister().size()); }

int getMinisterListNum() { return static_cast<int>(getMinisterList().size()); }

int getMinisterOwnNum(bool isNotPrince) {
    // Stops at the first gap in the ids: with 1, 2 and 4 owned and no record 3, this counts 2
    // where getMinisterListNum gives 3.
    const auto owned = std::ranges::count(getRoster(), false, &MinisterRecord::isLock);
    return static_cast<int>(owned) + (!isNotPrince && gConfigure::crownPrince() ? 1 : 0);
}

std::map<int, MinisterRecord*> getMinisterList() {
    std::map<int, MinisterRecord*> owned;
    for (auto& [id, record] : gConfigure::minister()) {
        if (!record.isLock) owned[id] = &record;
    }
    return owned;
}

bool chkMinisterIsOwn(int id) {
    const MinisterRecord* record = lookUp(gConfigure::minister(), id);
    return record && !record->isLock;
}

// A missing record gives an empty value, which does not equal false, so it counts as not unlocked.
// Unlike chkMinisterIsOwn, this also reaches the crown prince.
bool isMinisterUnlockById(int id) { return getMinisterData(id, &MinisterRecord::isLock) == false; }

std::vector<MinisterRecord*> getRoster() {
    std::vector<MinisterRecord*> roster;
    // The next id is the size plus 1, so entry 0 holds id 1 and the position always follows from
    // the id.
    while (MinisterRecord* next = lookUp(gConfigure::minister(), static_cast<int>(roster.size()) + 1)) {
        roster.push_back(next);
    }
    return roster;
}

}
