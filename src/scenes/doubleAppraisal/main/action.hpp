// The two-player treasure appraisal: teams of two reveal boxes on chapter boards and share the lucky pool.
#pragma once

#include "scenes/doubleAppraisal/component/teamAction.hpp"
#include "scenes/doubleAppraisal/main/records.hpp"

namespace doubleAppraisal {

/// All that the hub's views, its reward and shop views and the team dialogs may ask of the hub scene.
struct Action : TeamAction {
    virtual void goBack() = 0;
    /// The team chat's room.
    virtual Json getChatId() = 0;
    /// "【area】name" of the captain or of the first member who is not.
    virtual std::string getTeamInfo(bool isCaptain) = 0;
    virtual void enter() = 0;
    virtual void update() = 0;
    virtual void updateScore() = 0;
    virtual void updateRedPoint() = 0;
    virtual void setRedPoint(const std::string& key, bool value) = 0;
    virtual int getRedPoint(const std::string& key, int key2) = 0;

    virtual void getReward(int type, std::optional<Json> id, Fn<void()> listener) = 0;
    virtual void enterReward(int defaultPage) = 0;
    virtual void enterRank() = 0;
    virtual void enterLuckPool() = 0;
    virtual void enterShop(int defaultPage) = 0;
    virtual void shopCheckBuy(const Gift& gift, int tabPage, Fn<void()> listener) = 0;
    virtual void diamondBuyGift(const Gift& gift, Fn<void(const Json& reply)> listener) = 0;
    virtual void purchaseGiftsWithGolds(const Json& productId, Count buyNum, Count totalCost,
                                        Fn<void(const Awards& rewards)> onSuccess) = 0;
    virtual void openBuyBlindBox(const Json& id, int tabPage, Fn<void()> listener) = 0;
    virtual void getTeamateRewards(const Json& id, Fn<void()> listener) = 0;
    virtual void getSuitAchievementAwards(const Json& suitId, Count curProgress, int page,
                                          Fn<void(const Awards&)> funcCallBack) = 0;
    virtual void quicklyAchievementAwards(const Json& suitId, int page, Fn<void(const Awards&)> onSuccess) = 0;

    virtual void showModifyTeamNameView() = 0;
    virtual void modifyTeamName(const std::string& teamName) = 0;
    virtual void createTeam(const std::string& teamName, int freeJoinState, Fn<void()> funcCallBack) = 0;
    virtual void enterInvite() = 0;
    virtual void enterInviteInfo() = 0;
    virtual void showCheckJoinTeamView(const std::string& name, int areaId, const Json& teamId) = 0;
    virtual void joinTeam(const Json& teamId, Fn<void()> listener) = 0;
    virtual void enterGame() = 0;
    virtual void showCheckSingleView() = 0;
    virtual void getTeamList() = 0;
    virtual void formTeamInfo(int tabIndex, Fn<void()> listener) = 0;
};

}
