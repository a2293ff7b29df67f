// Store sections: recharging, cards and gift packs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "lib/timelib/stamps.hpp"
#include "store/award.hpp"
#include "store/section.hpp"

namespace gConfigure {

struct RechargeTime {
    double money = 0;
    std::string productId = "0";
    std::string sBtnPressTime;
    std::string sBackViewTime;
    int newRechargeOpen = 1;
};
inline RechargeTime& tRechargeTime() { return section<RechargeTime>(); }

struct RechargeInfo {
    Count maxRecharge = 0;  ///< Above 0 when the player has hit a spending limit.
};
inline RechargeInfo& tRechargeInfo() { return section<RechargeInfo>(); }

/// The real-name registration as buying sees it: 1 verified, 2 submitted, anything else still to be made.
inline int& authentic() { return field<int, authentic>(1); }

/// The player's recharge orders, each a list by position: order id, time (text), amount, verified (1), paid by
/// card, product id, test order (1).
inline Json& orderInfo() { return field<Json, orderInfo>(Json::array()); }

/// The gold amounts of the recharge tiers whose doubled first purchase is spent.
inline std::vector<Count>& doubleList() { return field<std::vector<Count>, doubleList>(); }

struct MonthCardState {
    int isActivation = 0;
    int daysRemaining = 0;
    int isReceive = 0;
    Count extraVitality = 0;
    UnixStamp expireDate;
};
inline MonthCardState& tMonthCard() { return section<MonthCardState>(); }

struct MonthCard {
    bool isGet = false;
    int day = 0;
};
inline MonthCard& monthCard() { return section<MonthCard>(); }

struct Gift {
    Stamp2010 time1;
    double RMB = 0;
    bool isClose = false;
    std::vector<int> status;  ///< One for each limited gift of the static settings.
};
inline Gift& gift() { return section<Gift>(); }
inline int& giftVersion() { return field<int, giftVersion>(); }
inline Json& randomGift() { return field<Json, randomGift>(); }

struct NewGift {
    Json getState = Json::array();
};
inline NewGift& newGift() { return section<NewGift>(); }

struct Purchase {
    std::string receipt;
    int id = 0;
};
inline Purchase& purchase() { return section<Purchase>(); }

struct SalesPackage {
    Json specialGift;  ///< A list with the offer's start and end (2010 stamps) in second and third place.
    Json firstGift, rechargeGift, rechargeDayGift, recharge, dayRecharges, PK;
    Json SinglePackageStr, WeekRechargeRewardStr, dayBuy, daySingleBuy;
    Awards newBindingGift;
    Awards newRealNameGift;
    Json first;  ///< The first-purchase pack, as sent.
    std::optional<Stamp2010> startTime, endTime;
    std::optional<Count> times, specialTimes, dayRecharge;
};
inline SalesPackage& salesPackage() { return section<SalesPackage>(); }

enum class AccountAward { notDone = 0, claimable = 1, claimed = 2 };

struct AwardPackageState {
    AccountAward bindingAward = AccountAward::claimed;
    AccountAward realNameAward = AccountAward::claimed;
    AccountAward newBindAward = AccountAward::claimed;
};
inline AwardPackageState& awardPackageState() { return section<AwardPackageState>(); }
inline bool& isPromptToBinding() { return field<bool, isPromptToBinding>(); }

struct UpdateVersionAward {
    double receivesVersion = 0;
    double newVersion = 0;
    Awards updateVersionGift;
};
inline UpdateVersionAward& updateVersionAward() { return section<UpdateVersionAward>(); }

struct QuestionnaireInfo {
    std::optional<int> status;
    std::optional<ServerStamp> beginTime, endTime;
};
inline QuestionnaireInfo& tQuestionnaireInfo() { return section<QuestionnaireInfo>(); }

inline int& isShowRecoup() { return field<int, isShowRecoup>(); }

}  // namespace gConfigure
