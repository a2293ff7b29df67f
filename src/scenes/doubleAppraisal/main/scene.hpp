// The appraisal hub: it polls while the phase needs it, and joins the model to the hub view and its dialogs.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/doubleAppraisal/main/action.hpp"
#include "scenes/doubleAppraisal/main/model.hpp"
#include "scenes/frame/polls.hpp"

namespace doubleAppraisal {

class HubView;

// Implements `Action`, so the views and dialogs reach requests and navigation through this one
// object and need not know the model. Methods return before their reply arrives; results come
// through the callbacks or through a redraw from `model`.
class HubScene : public SceneBase, public Action {
public:
    void create() override;

    void goBack() override;
    // Read from the model at each call, so it follows a change of team.
    Json getChatId() override { return model->teamId; }
    std::string getTeamInfo(bool isCaptain) override;
    // May be called repeatedly: it replaces the tick timer and starts the poll again.
    void enter() override;
    void update() override;
    void updateScore() override;
    void updateRedPoint() override;
    // Does not redraw; call `updateRedPoint` afterwards to show the change.
    void setRedPoint(const std::string& key, bool value) override;
    // Asks the model by key pair and does not read the flags that `setRedPoint` names directly.
    // The shop takes a result of 1 as "show the dot".
    int getRedPoint(const std::string& key, int key2) override { return model->request_redPointData(key, key2); }

    void getReward(int type, std::optional<Json> id, Fn<void()> listener) override;
    void enterReward(int defaultPage) override;
    // The reply body goes to the hub view as it came.
    void enterRank() override;
    void enterLuckPool() override;
    void enterShop(int defaultPage) override;
    // `listener` runs on completion of the purchase, not of the check.
    void shopCheckBuy(const Gift& gift, int tabPage, Fn<void()> listener) override;
    void diamondBuyGift(const Gift& gift, Fn<void(const Json& reply)> listener) override;
    void purchaseGiftsWithGolds(const Json& productId, Count buyNum, Count totalCost,
                                Fn<void(const Awards& rewards)> onSuccess) override;
    void openBuyBlindBox(const Json& id, int tabPage, Fn<void()> listener) override;
    void getTeamateRewards(const Json& id, Fn<void()> listener) override;
    void getSuitAchievementAwards(const Json& suitId, Count curProgress, int page,
                                  Fn<void(const Awards&)> funcCallBack) override;
    void quicklyAchievementAwards(const Json& suitId, int page, Fn<void(const Awards&)> onSuccess) override;

    void showModifyTeamNameView() override;
    void modifyTeamName(const std::string& teamName) override;
    void createTeam(const std::string& teamName, int freeJoinState, Fn<void()> funcCallBack) override;
    void enterInvite() override;
    void enterInviteInfo() override;
    void showCheckJoinTeamView(const std::string& name, int areaId, const Json& teamId) override;
    void joinTeam(const Json& teamId, Fn<void()> listener) override;
    void enterGame() override;
    void showCheckSingleView() override;
    void getTeamList() override;
    void formTeamInfo(int tabIndex, Fn<void()> listener) override;

    void invite(const Json& userId, int type, Fn<void()> listener) override;
    void inviteUnionMember(Fn<void(UnixStamp endTime)> funcCallBack) override;
    void dealApply(const Json& userId, int dealResult, Fn<void()> funcCallBack) override;
    void refreshTeamList() override;
    void changeFreeJoin(int freeJoinState, Fn<void()> funcCallBack) override;
    void queryTeamList(int tipsType) override;
    // On success just one of the two listeners runs, chosen by whether the model's team list is
    // empty.
    void applyJoin(const Json& teamId, Fn<void()> haveTeamListener, Fn<void()> noTeamListener) override;
    void randomJoin(Fn<void()> listener) override;

    // The pointer is fixed but the model behind it is changed by replies and by `setRedPoint`. It
    // exists from construction, before `create`.
    const std::shared_ptr<Model> model = std::make_shared<Model>();

private:
    void tick();
    /// The cleaned name, or nothing after a prompt.
    std::optional<std::string> checkName(const std::string& typed, bool isRename) const;
    void showCongratulation(const Awards& awards);
    /// "成功加入" + the captain + "队伍！", when the team has one.
    void promptJoined();

    // Set in `create`, ahead of the first request, since reply callbacks use it without a test.
    Ref<HubView> hubView;
    // Held so that a repeated `enter` can cancel the running tick.
    Timer timerId;
    /// The hub's poll, `update`: a step every tick, which asks while the phase wants it and 3 whole server seconds
    /// have passed since the last one ended.
    Poll updatePoll{Pace::steady, 500};
    // Server time of the last `enter` success or the last poll's end. While empty it blocks
    // `update`, so no poll precedes the first successful `enter`.
    std::optional<UnixStamp> updateStamp;
};

}
