// The festival's requests, with the checks that come before them.
#include "engine/core/search.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/recharge.hpp"
#include "lib/func/shortage.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/festival/state.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/dataNetMod.hpp"
#include "scenes/frame/activityModel.hpp"
#include "store/activities.hpp"

namespace commonActivityModel {
namespace {

// Stands in for a countdown that the reply leaves out.
constexpr Count usualWaitSeconds = 100;
// Used as a whole when the reply of `actionEnter` has no `accumulate_state`.
const std::vector<Count> usualThresholds = {0, 1, 10'000, 30'000, 50'000};

using BodyHandler = Fn<void(const Json& body)>;

/// For the current festival, unless the fields name another. The state lives in the module, so a reply that comes
/// after the player has left still reaches it.
template <class... Results>
void request(std::string_view cmd, const Json& fields, const Outcome<Results...>& outcome, BodyHandler onReply) {
    // The caller's fields are merged last, so an `activityId` among them replaces the current one.
    // `actionEnter` depends on this, because the state still names the previous festival at that
    // time.
    NetParams params{.data = command(cmd, {{"activityId", getNowActivityId()}}).merge(fields),
                     .isSend = true,
                     .funcCallBack = [onReply](const Json& reply) { onReply(reply["Body"]); }};
    // A success is not reported from here: each handler calls `outcome.onSuccess` itself as its
    // last step, after it has updated the state. A new handler must do the same.
    endWith(params, outcome);
    dataNetMod::callNewServer(std::move(params));
}

/// A request whose reply holds a `reward`; `markClaimed` notes the claim in the state.
void claim(std::string_view cmd, const Json& fields, Fn<void()> markClaimed, Outcome<Awards> outcome) {
    // The claim is noted only when the reply arrives, so a failed request leaves the reward open.
    // It is noted before the award is shown and before the caller is told, so both find the state
    // up to date.
    request(cmd, fields, outcome, [markClaimed, outcome](const Json& body) {
        const Awards reward = readAwards(body["reward"]);
        markClaimed();
        goodsAwardMod::Award(reward);
        func::tryCall(outcome.onSuccess, reward);
    });
}

// Only prompts. It suits a check such as `checkNotExpired`, which has no outcome at hand and
// leaves the failure to its caller.
void refuse(const std::string& reason) { func::prompt(reason); }
/// A check has stopped the request before it was sent: the player has read why, and its caller sees a failure.
template <class... Results>
void refuse(const std::string& reason, const Outcome<Results...>& outcome) {
    refuse(reason);
    outcome.failUnsent();
}

// On false the player has already been told, but the caller still has to call `failUnsent` itself.
// Only the ended state is refused; any other passes.
bool checkNotExpired() {
    if (getTimeState() != TimeState::end) return true;
    refuse("活动已过期");
    return false;
}

// An entry whose date equals the present second already counts as expired.
bool hasExpired(const ShopEntry& entry) { return entry.date <= timelib::getUTCStamp(); }

// Takes an entry that is in stock and not expired. When there is none the selection is cleared, so
// `selectedIndex` may be empty afterwards.
void selectFirstUsable() {
    const auto isUsable = [](const ShopEntry& entry) { return entry.num > 0 && !hasExpired(entry); };
    const ShopEntry* first = findBy(state().shop, isUsable, true);
    state().selectedIndex = first ? std::optional(first->index) : std::nullopt;
}

// A selection with stock left stays as it is, so the player's choice survives a refresh. Call this
// after the shop list or its counts have changed, never before.
void replaceSpentSelection() {
    const std::optional<ShopEntry> selected = getSelectItem();
    if (!selected || selected->num <= 0) selectFirstUsable();
}

// A reply without the list keeps the notices already held, whereas an empty list clears them.
void takeNoticesIfSent(const Json& body) {
    if (body.has("noticeList")) state().notices = body["noticeList"].list(readNotice);
}

// ---- Entering

void overwriteRecordTimes(int activityId, const Json& activityInfo) {
    // The times are written into the shared configuration record, so whatever reads that record
    // afterwards gets the server's values. The first record with the id is changed and the search
    // ends; a record without an id never matches.
    for (Json& record : gConfigure::CommonActivity().editItems()) {
        if (record["id"].optInteger() != activityId) continue;
        for (const char* field : {"picShowTime", "picHideTime", "beginTime", "endTime", "beginHour", "endHour"}) {
            // A field that the server leaves out keeps its configured value.
            if (activityInfo.has(field)) record.set(field, activityInfo[field]);
        }
        return;
    }
}

// The hours count in minutes, the countdown in seconds. With a `cdTime` of 60 and hours from 600
// to 660, the window opens 60 seconds from now and lasts 3600 seconds. Without a `cdTime` it opens
// in 100 seconds.
Window windowAfter(const Json& cdTime, DailyHours hours) {
    const UnixStamp start = timelib::getUTCStamp() + cdTime.count(usualWaitSeconds);
    return {start, start + (hours.end - hours.begin) * secondsPerMinute};
}

// `festival.activityId` must be set before this call, because it picks the record to overwrite.
// Likewise `oneKeyHours` is filled before `oneKeyWindow`, which takes its length from them.
void takeTimes(State& festival, const Json& body) {
    overwriteRecordTimes(festival.activityId, body["activityInfo"]);
    festival.today = windowAfter(body["cdTime"], openingHours());
    festival.oneKeyHours = {body["oneKeyDailyBeginedOn"].count(), body["oneKeyDailyEndedOn"].count()};
    festival.oneKeyWindow = windowAfter(body["oneKeyCdTime"], festival.oneKeyHours);
    festival.oneKeyNeed = {body["oneKeyVIPRequired"].integer(), body["oneKeyPowerRequired"].count()};
}

void takeScores(State& festival, const Json& body) {
    festival.accumulate = body["accumulate"].count();
    festival.maxAccumulate = body["max_accumulate"].count();
    festival.accumulateReward = readAwards(body["accumulate_reward"]);
    festival.isDayRewardCollected = body["accumulate_reward_state"].integer() == 1;
    // Only a missing field brings in the usual thresholds. A list that is sent is taken as it is,
    // even when empty.
    festival.stageThresholds = body.has("accumulate_state") ? body["accumulate_state"].counts() : usualThresholds;
    festival.personAwardList = readPersonAwardList(body["personAwardList"]);
    festival.hasRewardRedDot = body["rewardRedDot"].integer() == 1;
}

}

// The id travels in the request, and the state takes it over only with the reply. A failed entry
// therefore leaves the previous festival's state untouched.
void actionEnter(int activityId, Outcome<> outcome) {
    request("CommonActivity.Enter", {{"activityId", activityId}}, outcome, [activityId, outcome](const Json& body) {
        State& festival = state();
        festival.activityId = activityId;
        festival.isFirstEntry = body["isFirstEntry"].isTruthy();
        festival.texts = body["textList"];
        festival.avatarOffset = {body["festivalOffsetX"].number(), body["festivalOffsetY"].number()};
        festival.shop = body["shop"].list(readShopEntry);
        takeTimes(festival, body);
        takeScores(festival, body);
        takeNoticesIfSent(body);
        // Comes after the new shop list is in place, since the old selection may have no stock in
        // it.
        replaceSpentSelection();
        func::tryCall(outcome.onSuccess);
    });
}

// ---- Shop and depot

void actionShopEnter(Outcome<> outcome) {
    if (!checkNotExpired()) return outcome.failUnsent();
    request("CommonActivity.ShopEnter", {}, outcome, [outcome](const Json& body) {
        state().shop = body["shop"].list(readShopEntry);
        func::tryCall(outcome.onSuccess);
    });
}

// Nothing is sent until the shop is open, the money suffices and the limit is not reached. The
// same `cost` serves the check here and the deduction after the reply.
void actionShopBuy(const ShopEntry& data, Count num, Outcome<> outcome) {
    const Count cost = data.priceOf(num);
    if (!checkShopIsOpen()) return outcome.failUnsent();
    // Short of gold or silver, the player is led to where he gets more, and the purchase has failed.
    if (data.costs(Resource::gold) && cost > roleRtUtils::getGoldNum()) {
        func::goRecharge();
        return outcome.failUnsent();
    }
    if (data.costs(Resource::silver) && cost > roleRtUtils::getSilverNum()) {
        func::goDillgence({.label = "银两不足！", .isUseItem = true, .useType = Resource::silver});
        return outcome.failUnsent();
    }
    if (data.hasBuy >= data.limit) return refuse("限购次数已达上限", outcome);

    const Json order = {{"index", data.index}, {"costType", data.costType}, {"num", num}};
    request("CommonActivity.ShopBuy", order, outcome, [data, num, cost, outcome](const Json&) {
        // The entry is looked up afresh by its index, because the list may have been replaced
        // while the request was under way. If it is gone, the counts are left alone but the money
        // is still deducted.
        if (ShopEntry* entry = findBy(state().shop, &ShopEntry::index, data.index)) {
            entry->num += num;
            entry->hasBuy += num;
        }
        if (data.costs(Resource::silver)) roleRtUtils::addSilverNum(-cost);
        if (data.costs(Resource::gold)) roleRtUtils::addGoldNum(-cost);
        // A purchase moves the selection to the first usable entry, which need not be the one just
        // bought.
        selectFirstUsable();
        func::tryCall(outcome.onSuccess);
    });
}

void actionSelectItem(const ShopEntry& data, Outcome<> outcome) {
    if (!isActivityTime()) return outcome.failUnsent();
    if (data.num <= 0) return refuse("物品数量不足", outcome);
    if (hasExpired(data)) return refuse("道具已过期", outcome);
    // The choice is the client's own: it succeeds without a request.
    state().selectedIndex = data.index;
    outcome.succeedUnsent();
}

// The checks run on the caller's copy of the entry, while the reply works on the entry in the
// state.
void actionUseItem(const ShopEntry& data, Count num, Outcome<UseResult> outcome) {
    if (!isActivityTime()) return outcome.failUnsent();
    if (hasExpired(data)) return refuse("道具已过期", outcome);
    if (data.num <= 0 || num <= 0) return refuse("物品不足", outcome);

    // The server is told the item's id, not the entry's `index`, which the reply handler uses to
    // find the entry again.
    const Json order = {{"ListIndex", data.itemId()}, {"Num", num}};
    request("CommonActivity.UseItem", order, outcome, [data, num, outcome](const Json& body) {
        State& festival = state();
        ShopEntry* entry = findBy(festival.shop, &ShopEntry::index, data.index);
        if (entry) entry->num -= num;
        // Copied after the deduction, so the result shows the stock that is left. If the entry has
        // vanished, the caller's copy takes its place with its count unreduced.
        const ShopEntry used = entry ? *entry : data;
        const UseResult result{.useItem = used,
                               .rewards = readAwards(body["GetContent"]),
                               .score = used.scoreOf(num),
                               .accumulate = used.accumulateOf(num),
                               .useItemEffect = body["useItemEffect"].as(UseEffect::flash)};
        // The server's total replaces the local one, and a missing field keeps the old value: a
        // held 500 stays 500. The personal score below follows the same rule, but `myScore` is
        // raised by the score computed here.
        festival.accumulate = body["accumulate"].count(festival.accumulate);
        festival.personAwardList.currentPersonScore =
            body["personScore"].count(festival.personAwardList.currentPersonScore);
        festival.myScore += result.score;
        goodsAwardMod::Award(result.rewards);
        takeNoticesIfSent(body);
        // The used entry is selected first and replaced only when spent. Using 2 of 3 keeps it
        // selected; using all 3 leaves 0, and the first usable entry takes over.
        festival.selectedIndex = used.index;
        replaceSpentSelection();
        func::tryCall(outcome.onSuccess, result);
    });
}

// ---- Scores and their rewards

void actionGetDayScoreReward(Outcome<Awards> outcome) {
    if (!checkNotExpired()) return outcome.failUnsent();
    claim(
        "CommonActivity.GetDayScoreReward", {}, [] { state().isDayRewardCollected = true; }, outcome);
}

void actionGetPersonScoreReward(Count score, Outcome<Awards> outcome) {
    // The band is sought when the reply arrives, not when the claim is made, so no pointer into
    // the list is held meanwhile. A score that the list no longer has marks nothing.
    const auto markClaimed = [score] {
        if (ScoreReward* band = findBy(state().personAwardList.scoreList, &ScoreReward::score, score))
            band->isGet = true;
    };
    claim("CommonActivity.GetPersonScoreReward", {{"score", score}}, markClaimed, outcome);
}

// ---- Exchange

void actionExchangeEnter(Outcome<> outcome) {
    if (!checkNotExpired()) return outcome.failUnsent();
    request("CommonActivity.ExchangeEnter", {}, outcome, [outcome](const Json& body) {
        // The server's figure replaces the running score, which `actionUseItem` and
        // `actionExchange` adjust locally in between.
        state().myScore = body["myScore"].count();
        state().exchangeList = body["list"].list(readExchangeEntry);
        func::tryCall(outcome.onSuccess);
    });
}

// The purchase limit is tested before the score, so a used-up entry gives that reason even to a
// player who is also short of points. A score equal to the price is enough.
void actionExchange(const ExchangeEntry& item, Outcome<> outcome) {
    if (item.isUsedUp()) return refuse("购买已达上限", outcome);
    if (getMyScore() < item.price()) return refuse("活动积分不足", outcome);
    // One piece is exchanged at a time, which is why the reply handler deducts a single price and
    // raises `hasBuy` by one. A larger number would need both to change.
    const Json order = {{"index", item.index}, {"num", 1}};
    request("CommonActivity.Exchange", order, outcome, [item, outcome](const Json&) {
        state().myScore -= item.price();
        if (ExchangeEntry* entry = findBy(state().exchangeList, &ExchangeEntry::index, item.index)) ++entry->hasBuy;
        // The award shown comes from the entry itself, since the reply's body is not read.
        goodsAwardMod::Award({item.item});
        func::tryCall(outcome.onSuccess);
    });
}

// ---- Rankings

void actionRankEnter(Outcome<> outcome) {
    // There is no time check here, so the ranking can be requested after the festival has ended,
    // unlike the ranking rewards below.
    request("CommonActivity.Rank", {}, outcome, [outcome](const Json& body) {
        state().rankData = readRankData(body);
        func::tryCall(outcome.onSuccess);
    });
}

void actionRewardEnter(Outcome<> outcome) {
    if (!checkNotExpired()) return outcome.failUnsent();
    request("CommonActivity.RankReward", {}, outcome, [outcome](const Json& body) {
        state().rankRewardData = readRankRewardData(body);
        func::tryCall(outcome.onSuccess);
    });
}

void actionGetPersonReward(Outcome<Awards> outcome) {
    // Touches the personal status alone; the union's reward has its own status and its own
    // command.
    const auto markClaimed = [] { state().rankRewardData.personRewardStatus = RewardStatus::collected; };
    claim("CommonActivity.GetReward", {}, markClaimed, outcome);
}

void actionGetUnionReward(Outcome<Awards> outcome) {
    const auto markClaimed = [] { state().rankRewardData.unionRewardStatus = RewardStatus::collected; };
    claim("CommonActivity.GetUnionReward", {}, markClaimed, outcome);
}

// ---- Notices

void actionGetNotices(int pageIndex, Outcome<std::vector<Notice>> outcome) {
    // Ends without a prompt, unlike `checkNotExpired`, so the caller alone learns of the failure.
    if (getTimeState() == TimeState::end) return outcome.failUnsent();
    const auto takePage = [outcome](const Json& body) {
        state().noticeTotal = body["total"];
        state().noticePage = body["current"].integer();
        // Each page replaces the notices held before, so a list that grows page by page has to be
        // gathered by the caller.
        state().notices = body["rows"].list(readNotice);
        func::tryCall(outcome.onSuccess, state().notices);
    };
    // `noticeTotal` is kept just as the server sent it and goes back with later pages. Page 0
    // sends an empty array and stores the reply's `total`; page 1 then returns that value. Page 0
    // should thus be fetched first.
    const Json total = pageIndex == 0 ? Json::array() : state().noticeTotal;
    request("CommonActivity.Notice", {{"total", total}, {"Page", pageIndex}}, outcome, takePage);
}

}
