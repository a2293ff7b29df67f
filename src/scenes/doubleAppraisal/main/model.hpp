// The appraisal hub's state for one visit, and every request of the hub.
#pragma once

#include "scenes/doubleAppraisal/main/records.hpp"
#include "scenes/frame/activityModel.hpp"

namespace doubleAppraisal {

/// The keys of `request_redPointData`.
inline constexpr char gemGifts[] = "gemGifts", keysGifts[] = "keysGifts", teammateGifts[] = "teammateGifts",
                      rankAwards[] = "rankAwards", suitsGem[] = "suitsGem", suits[] = "suits";

struct TeamListChange {
    bool teamMemberChange = false;
};

class Model : public ActivityModel {
public:
    // ---- State: what the last replies said
    Team teamList;
    int state = 1;      ///< 1 team forming, 2 appraising, 3 the reward period
    int timeState = 1;  ///< the countdown: 1 to the start, 2 to the end, 3 to the end of the reward period
    UnixStamp endStamp{};
    std::string teamName;
    Count todayChapter = 0;
    Count myScore = 0;
    Count myRank = 0;
    bool vipCard = false;
    Count luckPoolDailyBeginedOn = 0;  ///< minutes after midnight
    Count modifyTeamNameGold = 0;
    bool isModifyTeamName = false;
    Json teamId = 0;  ///< also the team chat's room
    int appraisalState = 0;
    int freeJoinState = 0;
    bool rewardRedPoint = false;
    bool shopRedPoint = false;
    bool inviteInfoRedPoint = false;
    bool applyInfoRedPoint = false;
    bool isPool = false;
    /// The shop and reward views keep and change these very records.
    std::shared_ptr<ShopData> shopData = std::make_shared<ShopData>();
    std::shared_ptr<RewardData> activityAwardsData = std::make_shared<RewardData>();

    // ---- The hub's own
    /// `isUpdate`: a silent poll, with no mask, no pop-up and no trace. `onSuccess` hears whether the phase changed;
    /// `onFail` runs at once on a refusal or no reply at all, quiet ones included.
    void request_enter(bool isUpdate, Outcome<bool> outcome);
    bool getIsCaptain() const;
    /// The captain, or the first member who is not.
    const Member* getTeamInfo(bool isCaptain) const;
    /// 0 or 1, from the cached shop and reward replies; sends nothing.
    int request_redPointData(std::string_view key, int key2 = 1) const;

    // ---- Team forming
    void request_createTeam(const std::string& teamName, int freeJoinState, Outcome<> outcome);
    void request_formTeamInfo(Outcome<Json> outcome);
    void request_inviteUnionMember(Outcome<UnixStamp> outcome);
    void request_dealApply(const Json& userId, int dealResult, Outcome<> outcome);
    void request_changeFreeJoin(int freeJoinState, Outcome<> outcome);
    void request_queryTeamList(Outcome<TeamListChange> outcome);
    void request_getTeamList(Outcome<Json> outcome);
    void request_applyJoin(const Json& teamId, Outcome<> outcome);
    void request_randomJoin(Outcome<> outcome);
    void request_modifyTeamName(const std::string& teamName, Outcome<> outcome);
    void request_enterInvite(Outcome<Friends> outcome);
    void request_invite(const Json& userId, int type, Outcome<> outcome);
    void request_enterInviteInfo(Outcome<std::vector<Invitation>> outcome);
    /// `onFail` follows the error pop-up's OK.
    void request_joinTeam(const Json& teamId, Outcome<> outcome);

    // ---- Board, rewards, shop, rank, lucky pool
    void request_enterGame(Outcome<Json> outcome);
    void request_enterReward(Outcome<std::shared_ptr<RewardData>> outcome);
    void request_getReward(int type, std::optional<Json> id, Outcome<Awards> outcome);
    void request_enterAchievement(Outcome<std::vector<Suit>, std::vector<SuitRule>> outcome);
    void request_achievementAwards(const Json& suitId, Count curProgress, int page, Outcome<Awards> outcome);
    void request_quicklyAchievementAwards(const Json& suitId, int page, Outcome<Awards> outcome);
    void request_enterShop(Outcome<std::shared_ptr<ShopData>> outcome);
    void request_shopCheckBuy(const Json& id, Outcome<> outcome);
    void request_openBlindBox(const Json& id, int tabPage, Outcome<Awards> outcome);
    void request_GoldBuy(const Json& productId, Count buyNum, Count totalCost, Outcome<Awards> outcome);
    void request_getTeamateRewards(const Json& id, Outcome<Json> outcome);
    void request_enterRank(Outcome<Json> outcome);
    void request_enterLuckPool(Outcome<LuckPoolEntry> outcome);

private:
    /// The model's road: a refusal runs the failure at once, as the hub's rules have it (a lost connection shows
    /// only the pop-up), and the end runs after any outcome. The model's `isDebug` reaches only the commands marked
    /// `debug`, so the record goes by `endWith`, with the end alone.
    template <class... Results>
    void send(NetParams params, const Outcome<Results...>& outcome) {
        params.isSend = true;
        if (outcome.onFail) params.errorCallBack = [onFail = outcome.onFail](const Json&) { onFail(); };
        ::endWith(params, endAlone(outcome));
        dataNetMod::callNewServer(std::move(params));
    }
    template <class... Results>
    void send(Json data, const Outcome<Results...>& outcome, BodyHandler onReply, bool debug = false) {
        send({.data = std::move(data), .isDebug = debug && isDebug, .funcCallBack = onBody(std::move(onReply))},
             outcome);
    }
    void setTeamFrom(const Json& body);
};

}
