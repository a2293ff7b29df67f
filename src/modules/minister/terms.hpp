// The terms that the attribute formulas have in common. None is rounded: each formula does that in its own way.
#pragma once

#include "store/minister.hpp"

namespace globalFunction::terms {

/// What the halos and strengthening skills of his groups add to a minister's base attribute.
struct GroupAdds {
    double qingdi = 0, qiangu = 0, qianguSkill = 0, xiagu = 0, xiaguSkill = 0, zongHeng = 0, qianQiu = 0;
};
GroupAdds groupAdds(int id, double base);

/// What three ministers get from a skill of their own.
struct OwnSkillAdds {
    double luBan = 0, yudalong = 0, liangHongYu = 0;
};
OwnSkillAdds ownSkillAdds(int id, Attribute attribute, double base);

double starAttribute(const MinisterRecord& record);
double upgradedGiftAdd(int id, double base);
/// Of several combination skills, only the one with the lowest id counts.
double combinationSkillAdd(int id, double base);
double conditionHaloAdd(int id, double base);
double beastAdd(int id, Attribute attribute, double base);
double schoolBuffAdd(double base);

/// What the first palace that feeds this kind of bonus gives at its level.
double haremUpgradeAdd(int kind);
/// Under the adjusted rules banished ministers still count, and the crown prince starts with twice his talent.
bool isStrengthAdjusted();

}
