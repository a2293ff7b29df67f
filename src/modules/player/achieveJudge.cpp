/*
 * Finds the counters of one store record by name and marks the achievement tiers that their values
 * have reached. counter gives a pointer to the live field, so a caller can change the count
 * through it, and achieveStrOf ties an achievement's number to the counter it watches.
 * achieveJudge joins the two: it reads the counter once, then walks the achievements that share
 * its name. It sees the value as it stands, so a count has to be updated before the judge is
 * called.
 */
#include "modules/player/achieveJudge.hpp"

#include <array>
#include <utility>

#include "config/gEnum/achieve.hpp"
#include "store/progress.hpp"
#include "store/settings/achievement.hpp"

namespace achieveJudgeMod {
namespace {

using namespace gEnum::Achieve;
using Counters = gConfigure::AchieveJudgeValue;

// The size is part of the type: a further pair does not compile until 33 is raised, while a size
// too large would add pairs with an empty name and a null field. The counters from FIGHT_TIMES on
// are not in keyList, so they can be read and changed here but mark no tier.
constexpr std::array<std::pair<std::string_view, Count Counters::*>, 33> counters{{
    {CONTINUE_LOGIN, &Counters::continueLogin},
    {TOTAL_LOGIN, &Counters::totalLogin},
    {MONEY_VALUE, &Counters::moneyValue},
    {FOOD_VALUE, &Counters::foodValue},
    {SOLDIER_VALUE, &Counters::soldierValue},
    {RECHARGE_VALUE, &Counters::rechargeValue},
    {TURN_LUCK_TIMES, &Counters::turnLuckTimes},
    {PAPER_TIMES, &Counters::paperTimes},
    {LOOK_FOR_TREASURE_TIMES, &Counters::lookForTreasureTimes},
    {GET_TREASURE_VALUE, &Counters::getTreasureValue},
    {ENERGY_DAN_TIMES, &Counters::energyDanTimes},
    {FUN_TIMES, &Counters::funTimes},
    {BEAUTY_VALUE, &Counters::beautyValue},
    {MINISTER_VALUE, &Counters::ministerValue},
    {MINISTER_LV_MAX, &Counters::ministerLvMax},
    {NATIONAL_STRENGTH_VALUE, &Counters::nationalStrengthValue},
    {PRINCE_NUMBER, &Counters::princeNumber},
    {PRINCE_TOTAL_ATTRIBUTE, &Counters::princeTotalAttribute},
    {FIGHT_TIMES, &Counters::fightTimes},
    {YIELD_COUNTRY, &Counters::yieldCountry},
    {"quickTimes", &Counters::quickTimes},
    {"continueLoginMax", &Counters::continueLoginMax},
    {"awardTimes", &Counters::awardTimes},
    {"reviveTimes", &Counters::reviveTimes},
    {"winTimes", &Counters::winTimes},
    {"upGradeToMinister", &Counters::upGradeToMinister},
    {"addTalent", &Counters::addTalent},
    {"giftGold", &Counters::giftGold},
    {"princeRecoverTimes", &Counters::princeRecoverTimes},
    {"princeQuickGrowTimes", &Counters::princeQuickGrowTimes},
    {"foreignOfficeRecoverTimes", &Counters::foreignOfficeRecoverTimes},
    {"activitySpecialSaleTimes", &Counters::activitySpecialSaleTimes},
    {"monthCardBuyTimes", &Counters::monthCardBuyTimes},
}};

/// Achievement by achievement, the counter that it judges.
constexpr std::string_view keyList[] = {CONTINUE_LOGIN,
                                        TOTAL_LOGIN,
                                        MONEY_VALUE,
                                        FOOD_VALUE,
                                        SOLDIER_VALUE,
                                        RECHARGE_VALUE,
                                        TURN_LUCK_TIMES,
                                        PAPER_TIMES,
                                        LOOK_FOR_TREASURE_TIMES,
                                        GET_TREASURE_VALUE,
                                        ENERGY_DAN_TIMES,
                                        FUN_TIMES,
                                        BEAUTY_VALUE,
                                        MINISTER_VALUE,
                                        MINISTER_LV_MAX,
                                        NATIONAL_STRENGTH_VALUE,
                                        PRINCE_NUMBER,
                                        PRINCE_TOTAL_ATTRIBUTE};

}

Count* counter(std::string_view name) {
    auto& values = gConfigure::achieveJudgeValue();
    for (const auto& [counterName, field] : counters) {
        // The member pointer is applied to the store's own record, so writing through the result
        // changes the store.
        if (counterName == name) return &(values.*field);
    }
    return nullptr;
}

std::string_view achieveStrOf(int number) {
    // Achievements count from 1 and the array from 0: number 1 reads keyList[0], 18 reads the last
    // name, and 0 or 19 gives an empty view.
    return number >= 1 && number <= std::ssize(keyList) ? keyList[number - 1] : std::string_view();
}

void achieveJudge(std::string_view achieveStr) {
    const Count* value = counter(achieveStr);
    if (!value) return;
    const auto& table = gSetting::achieve1();
    for (int number = 1; number <= table.length(); ++number) {
        if (achieveStrOf(number) != achieveStr) continue;
        auto& states = gConfigure::achieve1()[number];
        for (int tier = 1; const auto& row : table.get(number).text) {
            // A tier that already has an entry is left alone, so a repeated call changes nothing.
            // With thresholds 10, 50 and 100 and a counter at 60, tiers 1 and 2 become 1 and tier
            // 3 gets no entry.
            if (*value >= row.factor && !states.contains(tier)) states[tier] = 1;
            ++tier;
        }
    }
}

}
