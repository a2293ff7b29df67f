/*
 * Translates numeric resource codes into the places where their amounts are kept, for adding and
 * for reading. Adding first handles the role's main resources and a few single values by switch,
 * then tries the plain counters, the strength pairs and the code ranges, and finally announces
 * what is left on the event bus. Reading goes through the same two lookup helpers, so a counter or
 * strength value is read from the field that adding changes. The helpers return pointers into the
 * shared store, with null meaning that the code is not theirs, which lets the callers try one
 * after the other.
 */
#include "modules/award/resources.hpp"

#include "lib/func/events.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "store/activities.hpp"
#include "store/contests.hpp"
#include "store/court.hpp"
#include "store/harem.hpp"
#include "store/items.hpp"
#include "store/role.hpp"
#include "store/strength.hpp"
#include "store/union.hpp"

namespace goodsAwardMod {
namespace {

constexpr int unionContribution = 11;
constexpr int festivalPoints = 23;
constexpr int popularSupport = 68;
constexpr int kingsTalentPoint = 71;

// A range of codes with both ends included: {24, 26} holds 24, 25 and 26.
struct Codes {
    int first, last;
    constexpr bool has(int code) const { return code >= first && code <= last; }
};
constexpr Codes cannonballs{18, 20};
constexpr Codes redEnvelopes{24, 26};
// These codes are accepted by `addResource` but neither stored nor announced.
constexpr Codes unused{32, 36};

/// The resources that are one plain number in the store.
Count* counterOf(int code) {
    using namespace gConfigure;
    switch (code) {
        case 10: return &haremFun().integral;
        // The contribution is optional in the store. The pointer leads to the value itself, and is
        // null while there is none.
        case unionContribution: return union_().info.contribut ? &*union_().info.contribut : nullptr;
        case 27: return &chess().dice;
        case 28: return &chess().point;
        case 37: return &hunting().grasslandsTicket;
        case 38: return &hunting().forestTicket;
        case 39: return &hunting().snowTicket;
        case 40: return &hunting().token;
        case 41: return &hunting().score;
        case 42: return &hunting().lowGun;
        case 43: return &hunting().midGun;
        case 44: return &hunting().seniorGun;
        case 51: return &governor().zhuoyue;
        case 54: return &newDrillGround().starNum;
        case 56: return &loulanProp().keyNum;
        case 57: return &loulanProp().jixingfuNum;
        case 58: return &loulanProp().suolonggouNum;
        case 59: return &loulanProp().kunlunPower;
        case 69: return &theWestBusinessMan().greenGem;
        case 70: return &theWestBusinessMan().blueGem;
        case 73: return &myLeaf();
        default: return nullptr;
    }
}

// Returns the whole pair, though adding and reading here use its `delta` alone.
gConfigure::ResourcePair* strengthOf(int code) {
    switch (code) {
        case Resource::business: return &gConfigure::strength().business;
        case Resource::agriculture: return &gConfigure::strength().agriculture;
        case Resource::politics: return &gConfigure::strength().politics;
        case Resource::military: return &gConfigure::strength().military;
        default: return nullptr;
    }
}

void addFestivalPoints(Count points) {
    for (gConfigure::Festival& festival : gConfigure::festival()) {
        auto& configure = festival.configure;
        // A festival must have both totals to take part; with only one of them, neither is
        // changed. All festivals that pass get the full points, not a share.
        if (!configure.integral || !configure.myIntergral) continue;
        *configure.integral += points;
        *configure.myIntergral += points;
    }
}

void addRedEnvelopes(int boxType, Count count) {
    for (gConfigure::Festival& festival : gConfigure::festival()) {
        for (auto& paper : festival.configure.papers) {
            // There is no early exit: each paper of the matching type, in each festival, receives
            // the count.
            if (paper.boxType == boxType) paper.number += count;
        }
    }
}

}

void addResource(int code, double num) {
    // Silver, food, soldiers and the strength pairs take the original `num`; everything else takes
    // this converted count.
    const Count count = toCount(num);
    switch (code) {
        case Resource::silver: return roleRtUtils::addSilverNum(num);
        case Resource::food: return roleRtUtils::addFoodNum(num);
        case Resource::soldiers: return roleRtUtils::addSoldierNum(num);
        case Resource::gold: return roleRtUtils::addGoldNum(count);
        case Resource::diamond: return roleRtUtils::addDiamondNum(count);
        case festivalPoints: return addFestivalPoints(count);
        case popularSupport: gConfigure::popularSupport() += count; return;
        case kingsTalentPoint: gConfigure::kingsTalentPoint() += count; return;
    }
    // The order matters for union contribution: when it is missing from the store, `counterOf`
    // gives null and the code falls through to the last branch, which excludes it so that it is
    // not announced as an item change.
    if (Count* counter = counterOf(code)) {
        *counter += count;
    } else if (auto* strength = strengthOf(code)) {
        strength->delta += num;
    } else if (cannonballs.has(code)) {
        // Only a flag is raised here; the amount is not used.
        gConfigure::crusadeWkCfg().isCallActionSyn = true;
    } else if (redEnvelopes.has(code)) {
        // Turns the code into a box type that starts at 1: code 24 becomes 1, code 26 becomes 3.
        addRedEnvelopes(code - redEnvelopes.first + 1, count);
    } else if (code != unionContribution && !unused.has(code)) {
        func::dispatchEvent(events::roleItemNumChange, {.id = code, .addNum = count});
    }
}

Count getResourceNum(int code) {
    switch (code) {
        case Resource::silver: return roleRtUtils::getSilverNum();
        case Resource::food: return roleRtUtils::getFoodNum();
        case Resource::soldiers: return roleRtUtils::getSoldierNum();
        case Resource::gold: return roleRtUtils::getGoldNum();
        case Resource::diamond: return roleRtUtils::getDiamondNum();
    }
    // Strength is kept as a double, so the result is converted to a count and may differ from the
    // sum of what was added.
    if (const auto* strength = strengthOf(code)) return toCount(strength->delta);
    const Count* counter = counterOf(code);
    // Null covers both a code without a counter and a union contribution that is not there; either
    // reads as 0.
    return counter ? *counter : 0;
}

}
