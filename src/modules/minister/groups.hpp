// The groups whose halo grows with the members owned, and the categories of the handbook.
#pragma once

#include <string>
#include <vector>

namespace ministerMod {

// For each group: who belongs, how many are owned, the halo's level, and how many the next level needs.

bool checkIsXiaGu(int id);
int getXiaGuNum();
int getXiaGuHaloLv();
int getXiaGuHaloNeedNum();

bool checkIsQianGu(int id);
int getQianGuNum();
int getQianGuHaloLv();
int getQianGuUpgradeNeedNum();

bool checkIsQingDi(int id);
int getQingdingNum();
int getQingdiHaloLv();
int getUpgradeNeedNum();

bool checkIsZongHeng(int id);
int getZongHengNum();
int getZhongHengHaloLv();
int getZhongHengHaloNeedNum();

bool checkIsQianQiu(int id);
int getQianQiuNum();
int getQianQiuHaloLv();
int getQianQiuHaloNeedNum();

bool checkIsMingYu(int id);
int getMingYuNum();
int getMingYuHaloLv();
int getMingYuHaloNeedNum();

/// The halo level of the first of the groups above that holds the minister, or 0.
int getHaloLv(int id);

/// Rewrites a halo skill in every member of its group, or a strengthening skill in the given minister.
void resetRareSkill(int skillId, int id = 0);
void resetQingdiSkillList();
void resetZongHengSkillList();
void resetQianGuSkillList(int skillId, int id = 0);
void resetQianQiuSkillList(int skillId, int id = 0);

std::string getClassifyName(int id);
bool isPrivateMinister(int id);
std::vector<int> getUnlockPrivateMinisterList();
std::vector<int> getLockPrivateMinisterList();
/// The strengthenings that the minister needs before he can be made a king.
int getBecomeKingNeedStrongthTime(int id);

}  // namespace ministerMod
