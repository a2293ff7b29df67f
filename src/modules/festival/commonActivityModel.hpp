// The festival activities that the server configures: their list, and the state and requests of the one last entered.
//
// Each request takes its `Outcome`. A refusal is told to the player and sends nothing, and calls none of its ends; a
// success calls `onSuccess`, a failed request `onFail` once the pipeline has reported it, and either `onEnd` after.
#pragma once

#include "modules/festival/records.hpp"
#include "net/netParams.hpp"

namespace commonActivityModel {

// ---- All festivals

bool isOpenFunction();
/// The list of all of them.
const Json& getCommonActivity();
/// Absent for an unknown id.
const Json& getCommonActivity(int id);
/// Whether the entry icon of one of them shows now.
bool isTime(const Json& activity);
/// Of the current festival, unless another is named. Empty when the name is not listed.
ImageEntry getImgUrl(std::string_view name, std::optional<int> activityId = {});

/// Makes that festival the current one. Its scene can be opened after this.
void actionEnter(int activityId, Outcome<> outcome = {});
/// Forgets the current festival.
void unload();

// ---- Time

enum class TimeState {
    wait,  ///< before the festival, or before the day's hours
    ok,
    waitReward,  ///< the day's hours are over
    reward,      ///< the festival has ended, and its rewards can be collected
    end,
};

struct Window {
    UnixStamp start;
    UnixStamp end;
};

TimeState getTimeState();
/// Whether the state is `ok`. If it is not, the player is told why.
bool isActivityTime(bool noPrompt = false);
/// The day's hours, as they stood when the festival was entered.
Window getStartEndTimeStamp();
/// "08:00~10:00"
std::string getTimeHoursStr();

struct OneKeyNeed {
    int vipLevel = 0;
    Count power = 0;
};

bool getIsOneKeyTime();
std::string getOneKeyTimeHoursStr();
/// Either is enough.
OneKeyNeed getOnKeyNeed();

// ---- Looks

struct AvatarOffset {
    double x = 0;
    double y = 0;
};

/// The highest threshold that the server-wide points have reached, and its position from 1.
struct Stage {
    int number = 0;
    std::optional<Count> threshold;
};

int getNowActivityId();
std::string getText(std::string_view key);
/// Whether this is the player's first entry.
bool getInit();
AvatarOffset getAvatarOffset();
Stage getState();

// ---- Shop and depot

const std::vector<ShopEntry>& getShopList();
std::vector<ShopEntry> getDepotList();
/// Both are empty for what the shop does not list.
ShopEntry getShopEntry(int index);
ShopEntry getItemData(int itemId);
std::optional<ShopEntry> getSelectItem();
/// Whether the shop sells now; says so when it does not.
bool checkShopIsOpen();

void actionShopEnter(Outcome<> outcome = {});
void actionShopBuy(const ShopEntry& data, Count num, Outcome<> outcome = {});
/// Sends nothing: the entry becomes the selection.
void actionSelectItem(const ShopEntry& data, Outcome<> outcome = {});
void actionUseItem(const ShopEntry& data, Count num = 1, Outcome<UseResult> outcome = {});

// ---- Scores and their rewards

Count getAccumulate();
Count getMaxAccumulate();
const Awards& getAccumulateReward();
/// Whether the day's server-wide reward has been collected.
bool getAccumulate_reward_state();
const PersonAwardList& personAwardList();

/// The claims hand on the reply's `reward`.
void actionGetDayScoreReward(Outcome<Awards> outcome = {});
void actionGetPersonScoreReward(Count score, Outcome<Awards> outcome = {});

// ---- Exchange

Count getMyScore();
const std::vector<ExchangeEntry>& getExchangeList();
ExchangeEntry getExchangeEntry(int index);

void actionExchangeEnter(Outcome<> outcome = {});
void actionExchange(const ExchangeEntry& item, Outcome<> outcome = {});

// ---- Rankings

const RankData& getRankData();
const RankRewardData& getRankRewardData();
bool getRewardRedDot();
void setRewardRedDot(bool isShown);

void actionRankEnter(Outcome<> outcome = {});
void actionRewardEnter(Outcome<> outcome = {});
void actionGetPersonReward(Outcome<Awards> outcome = {});
void actionGetUnionReward(Outcome<Awards> outcome = {});

// ---- Notices. Page 0 asks for the newest page; the older ones count down from its number to 1.

const std::vector<Notice>& getCurrentNotice();
int getNoticePage();

/// Hands on the rows of the page.
void actionGetNotices(int pageIndex, Outcome<std::vector<Notice>> outcome = {});

}
