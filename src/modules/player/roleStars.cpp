/*
 * Serves the player's immortal data from two sources: xianGongData holds his own state, such as
 * star levels, blessings and extra miracle times, and Asgard holds the configured tables. An
 * effect is found by matching the star's current level against the rows of its table.
 */
#include "modules/player/roleRtUtils.hpp"
#include "store/immortals.hpp"

namespace roleRtUtils {

using gConfigure::xianGongData;

Count getBlessStatus(int blessId) { return valueOr(xianGongData().blessData, blessId).expiredOn; }

void setBlessStatus(int blessId, Count expiredOn) {
    if (auto* blessing = lookUp(xianGongData().blessData, blessId)) blessing->expiredOn = expiredOn;
}

void setMiracle(Count extraTimes) {
    // The number replaces the earlier extra times and is not added to them.
    for (auto& [id, miracle] : xianGongData().miracleList) miracle.extraTimes = extraTimes;
}

const std::map<int, gConfigure::MiracleConfig>& getMiracleCfg() { return gConfigure::Asgard().miracleConfig; }

void setAsgard(int kind, int level) {
    // After setAsgard(1, 5) it is getAsgardLv(2) that returns 5.
    if (kind == 1) xianGongData().immortal.luXingLv = level;
    if (kind == 2) xianGongData().immortal.fuXingLv = level;
}

int getAsgardLv(int kind) {
    if (kind == 1) return xianGongData().immortal.fuXingLv;
    if (kind == 2) return xianGongData().immortal.luXingLv;
    return gConfigure::starNotOwned;
}

// Of two rows for one level, the last counts for fuXing and the first for luXing.

double getfuXingEffect(double gConfigure::FuXingLevel::*effect) {
    // Stays 0 when no row has the star's level. The loop runs to the end so that a later row can
    // replace an earlier one.
    double value = 0;
    for (const auto& level : gConfigure::Asgard().fuXing) {
        if (level.lv == xianGongData().immortal.fuXingLv) value = level.*effect;
    }
    return value;
}

double getluXingEffect(double gConfigure::LuXingLevel::*effect) {
    for (const auto& level : gConfigure::Asgard().luXing) {
        if (level.lv == xianGongData().immortal.luXingLv) return level.*effect;
    }
    return 0;
}

}  // namespace roleRtUtils
