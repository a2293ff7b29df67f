/*
 * Works out halo levels from how many members of each minister group are owned, copies those
 * levels into skill records, and sorts ministers by handbook category. One constant descriptor per
 * group backs the public functions of that group, and each call counts the owned members afresh.
 * The level stored in a minister's skill list is a copy, so it follows a change of ownership or of
 * strengthenings only after resetRareSkill has run for that skill.
 */
#include "modules/minister/groups.hpp"

#include <algorithm>

#include "config/handbookCfg.hpp"
#include "engine/core/logging.hpp"
#include "engine/core/search.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/minister/skills.hpp"
#include "store/ministerRules.hpp"

namespace ministerMod {
namespace {

struct HaloGroup {
    // A function rather than a list, so the descriptors can be compile-time constants while the
    // members are read at the moment of each call.
    MinisterGroup& (*members)();
    int haloSkillId = 0;
    // The owned count at which the halo reaches level 1; with fewer it stays at 0.
    int neededForFirstLevel = 1;

    bool has(int id) const { return members().contains(id); }
    // Members without a record and locked ones are not counted.
    int ownedCount() const { return static_cast<int>(std::ranges::count_if(members(), chkMinisterIsOwn)); }
    // With 3 needed, 2 owned give 2 - 3 + 1 = 0, 3 give 1 and 5 give 3. The lower bound keeps
    // small counts from turning negative.
    int haloLv() const { return std::max(ownedCount() - neededForFirstLevel + 1, 0); }
    // A total to own, not the number still missing: with 3 needed, 0 owned give 3, and 3 owned
    // give 4. The size of the group does not cap it.
    int neededForNextLevel() const { return std::max(ownedCount() + 1, neededForFirstLevel); }
};

constexpr HaloGroup xiaGu{gConfigure::xiaGuT, rareSkill::xiaGuHalo};
constexpr HaloGroup qianGu{gConfigure::qianGuT, rareSkill::qianGuHalo};
constexpr HaloGroup qingDi{gConfigure::qingDiT, rareSkill::qingDiHalo, 3};
constexpr HaloGroup zongHeng{gConfigure::zongHengT, rareSkill::zongHengHalo};
constexpr HaloGroup qianQiu{gConfigure::qianQiuT, rareSkill::qianQiuHalo};
constexpr HaloGroup mingYu{gConfigure::mingYuT, rareSkill::mingYuHalo, 2};
// The order matters to getHaloLv, which stops at the first group that holds the minister.
constexpr std::array haloGroups{xiaGu, qianGu, qingDi, zongHeng, qianQiu, mingYu};

/// Their level is the number of times that the minister was strengthened.
constexpr std::array strengtheningSkills{rareSkill::qianGuStrength, rareSkill::xiaGuStrength,
                                         rareSkill::zongHengStrength, rareSkill::qianQiuStrength};

constexpr std::array specialCategories{"xiaGuHongYan",     "qiangu",           "zongHengMouShi",   "uncommon",
                                       "qianqiumingjiang", "dunhuangshuangbi", "mingyushuangjiao", "yurunfengyin",
                                       "yinyangshuangyin", "hanmoliuguang"};
/// Only this one of the category "tianhuangguizhou" is special.
constexpr int specialNoblePosition = 5;
constexpr int strengtheningsOfSpecialKing = 1;
constexpr int strengtheningsOfOrdinaryKing = 30;

// Returns a copy, which privateMinisters relies on when it erases ids from it.
std::vector<int> category(const std::string& key) { return valueOr(handbookCfg::tClassify(), key); }

std::string categoryOf(int id) {
    for (const auto& [key, members] : handbookCfg::tClassify()) {
        // Some ministers are listed as general besides their own category, which says more.
        if (key != "general" && holds(members, id)) return key;
    }
    // Reached both by ministers listed under "general" alone and by ids that no category lists.
    return "general";
}

bool isSpecial(int id) {
    const std::vector<int> nobles = category("tianhuangguizhou");
    const int* specialNoble = nth(nobles, specialNoblePosition);
    // The single noble is tested first, since every category tried after it copies a whole list.
    return (specialNoble && *specialNoble == id) ||
           std::ranges::any_of(specialCategories, [id](const char* key) { return holds(category(key), id); });
}

// An id without a record has no lock state, so it appears in neither the locked nor the unlocked
// list.
std::vector<int> privateMinisters(bool isLock) {
    std::vector<int> ids = category("tPrivateMinister");
    std::erase_if(ids, [isLock](int id) {
        const MinisterRecord* record = lookUp(gConfigure::minister(), id);
        return !record || record->isLock != isLock;
    });
    return ids;
}

void rewriteSkill(int id, int skillId, int lv) {
    // The whole entry is replaced, so nothing else kept in it survives. An id without a record is
    // passed over.
    if (MinisterRecord* record = getMinisterData(id)) record->skillList[skillId] = {.skillId = skillId, .lv = lv};
}

}

// Membership says nothing about ownership: a locked member belongs to the group too.
bool checkIsXiaGu(int id) { return xiaGu.has(id); }
int getXiaGuNum() { return xiaGu.ownedCount(); }
int getXiaGuHaloLv() { return xiaGu.haloLv(); }
int getXiaGuHaloNeedNum() { return xiaGu.neededForNextLevel(); }

bool checkIsQianGu(int id) { return qianGu.has(id); }
int getQianGuNum() { return qianGu.ownedCount(); }
int getQianGuHaloLv() { return qianGu.haloLv(); }
int getQianGuUpgradeNeedNum() { return qianGu.neededForNextLevel(); }

bool checkIsQingDi(int id) { return qingDi.has(id); }
int getQingdingNum() { return qingDi.ownedCount(); }
int getQingdiHaloLv() { return qingDi.haloLv(); }
int getUpgradeNeedNum() { return qingDi.neededForNextLevel(); }

bool checkIsZongHeng(int id) { return zongHeng.has(id); }
int getZongHengNum() { return zongHeng.ownedCount(); }
int getZhongHengHaloLv() { return zongHeng.haloLv(); }
int getZhongHengHaloNeedNum() { return zongHeng.neededForNextLevel(); }

bool checkIsQianQiu(int id) { return qianQiu.has(id); }
int getQianQiuNum() { return qianQiu.ownedCount(); }
int getQianQiuHaloLv() { return qianQiu.haloLv(); }
int getQianQiuHaloNeedNum() { return qianQiu.neededForNextLevel(); }

bool checkIsMingYu(int id) { return mingYu.has(id); }
int getMingYuNum() { return mingYu.ownedCount(); }
int getMingYuHaloLv() { return mingYu.haloLv(); }
int getMingYuHaloNeedNum() { return mingYu.neededForNextLevel(); }

// A member who is not owned still gets his group's level. The result 0 can mean no group, or a
// group with too few owned members.
int getHaloLv(int id) {
    for (const HaloGroup& group : haloGroups) {
        if (group.has(id)) return group.haloLv();
    }
    return 0;
}

void resetRareSkill(int skillId, int id) {
    if (const HaloGroup* group = findBy(haloGroups, &HaloGroup::haloSkillId, skillId)) {
        // Taken once before the loop, because rewriting skills does not change who is owned.
        const int haloLv = group->haloLv();
        // Locked members that have a record are rewritten as well; the id argument plays no part
        // in this branch.
        for (const int member : group->members()) rewriteSkill(member, skillId, haloLv);
    } else if (holds(strengtheningSkills, skillId)) {
        rewriteSkill(id, skillId, getMinisterData(id, &MinisterRecord::strongTimes).value_or(0));
    } else {
        logging::print("error skillId");
    }
}

void resetQingdiSkillList() { resetRareSkill(rareSkill::qingDiHalo); }
void resetZongHengSkillList() { resetRareSkill(rareSkill::zongHengHalo); }
// The skill decides the reach: a halo skill rewrites its whole group and ignores the id, a
// strengthening skill changes only the given minister.
void resetQianGuSkillList(int skillId, int id) { resetRareSkill(skillId, id); }
void resetQianQiuSkillList(int skillId, int id) { resetRareSkill(skillId, id); }

std::string getClassifyName(int id) { return valueOr(handbookCfg::tClassifyName(), categoryOf(id)); }

bool isPrivateMinister(int id) { return holds(category("tPrivateMinister"), id); }
std::vector<int> getUnlockPrivateMinisterList() { return privateMinisters(false); }
std::vector<int> getLockPrivateMinisterList() { return privateMinisters(true); }

int getBecomeKingNeedStrongthTime(int id) {
    // A special minister needs 1 strengthening, any other 30.
    return isSpecial(id) ? strengtheningsOfSpecialKing : strengtheningsOfOrdinaryKing;
}

}
