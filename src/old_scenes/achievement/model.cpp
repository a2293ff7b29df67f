#include "old_scenes/achievement/model.hpp"

#include "lib/func/calls.hpp"
#include "modules/player/achieveJudge.hpp"
#include "net/dataNetMod.hpp"
#include "net/netModule.hpp"
#include "scenes/frame/activityModel.hpp"
#include "store/progress.hpp"
#include "store/settings/achievement.hpp"

namespace achievement {
namespace {

/// The counters of the reply's `Achievement`, by position from 1.
constexpr std::string_view counterAt[] = {"continueLogin",
                                          "quickTimes",
                                          "totalLogin",
                                          "moneyValue",
                                          "foodValue",
                                          "soldierValue",
                                          "yieldCountry",
                                          "rechargeValue",
                                          "turnLuckTimes",
                                          "paperTimes",
                                          "lookForTreasureTimes",
                                          "getTreasureValue",
                                          "fightTimes",
                                          "energyDanTimes",
                                          "funTimes",
                                          "beautyValue",
                                          "ministerValue",
                                          "ministerLvMax",
                                          "nationalStrengthValue",
                                          "continueLoginMax",
                                          "awardTimes",
                                          "reviveTimes",
                                          "winTimes",
                                          "upGradeToMinister",
                                          "addTalent",
                                          "princeNumber",
                                          "princeTotalAttribute",
                                          "giftGold",
                                          "princeRecoverTimes",
                                          "princeQuickGrowTimes",
                                          "foreignOfficeRecoverTimes",
                                          "activitySpecialSaleTimes",
                                          "monthCardBuyTimes",
                                          "historyBeautyShows"};

}

void mappingTable_achieve(const Json& reply) {
    const Json& values = reply["Achievement"];
    for (int position = 1; position <= std::ssize(counterAt); ++position) {
        const Count value = values.nth(position).count();
        if (counterAt[position - 1] == "historyBeautyShows") {
            gConfigure::achieveJudgeValue().historyBeautyShows = value;
        } else if (Count* kept = achieveJudgeMod::counter(counterAt[position - 1])) {
            *kept = value;
        }
    }
    for (const Json& entry : reply["AchieveList"]) {
        std::map<int, int> states;
        const Json sent = netModule::parseSent(entry["Value"].string()).value_or(Json::array());
        for (int tier = 1; const Json& state : sent) {
            if (state.isNumber()) states[tier] = state.integer();
            ++tier;
        }
        gConfigure::achieve1()[entry["ListIndex"].integer()] = states;
    }
    for (int number = 1; number <= gSetting::achieve1().length(); ++number)
        achieveJudgeMod::achieveJudge(achieveJudgeMod::achieveStrOf(number));
}

void doAction4011(Outcome<> outcome) {
    NetParams params{.data = roleCommand("4011"),
                     .isSend = true,
                     .funcCallBack = [onSuccess = outcome.onSuccess](const Json& reply) {
                         mappingTable_achieve(reply);
                         func::tryCall(onSuccess);
                     }};
    endWith(params, outcome);
    dataNetMod::callFunc(std::move(params));
}

FilteredTable getFilteredAchieveTable() {
    FilteredTable table;
    const auto& states = gConfigure::achieve1();
    for (int number = 1; number <= gSetting::achieve1().length(); ++number) {
        const auto held = states.find(number);
        if (held == states.end()) {
            table.nonGetedTable.index.push_back(number);
            table.nonGetedTable.openNum.push_back(0);
            continue;
        }
        int claimable = 0, claimed = 0, length = 0;
        for (const auto& [tier, state] : held->second) {
            length = std::max(length, tier);
            if (state == 1) ++claimable;
            if (state == 2) ++claimed;
        }
        if (claimable > 0) {
            table.getedTable.index.push_back(number);
            table.getedTable.scope.push_back({length - claimed, length});
        } else {
            table.nonGetedTable.index.push_back(number);
            table.nonGetedTable.openNum.push_back(claimed);
        }
    }
    return table;
}

}
