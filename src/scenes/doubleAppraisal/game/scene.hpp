// The appraisal board's scene: the reveal flow, the chapter pass and the next chapter.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/doubleAppraisal/game/action.hpp"

namespace doubleAppraisal::game {

class BoardView;

// Owns the model and the view, and implements the Action calls the view makes. The view sees the
// model as const, so a tap that should change it has to come through here.
class BoardScene : public SceneBase, public Action {
public:
    void create() override;

    void goBack() override;
    // The view hands this to the chat bar as its channel, so the chat follows the team.
    Json getChatId() override { return model->teamId; }
    void appraisal(int posX, int posY) override;
    void reveal(int posX, int posY, std::optional<int> useType) override;
    void showBuyAppraisalView(int posX, int posY) override;
    void buyAppraisal(int posX, int posY, int useType) override;
    void showAppraisalPreviewView() override;
    void getVipCardEffect() override;
    void awardsFriendKeys(Fn<void(Count keysNum)> onSuccess) override;
    void enterKeysShop() override;
    void formTeamInfo(int tabIndex, Fn<void()> listener) override;
    std::string getTeamInfo(bool isCaptain) override;
    // These three flags are only stored in the model, where appraisal and reveal read them.
    void setSecondTipState(bool value) override { model->setSecondTipState(value); }
    void setKeyCostTipState(bool value) override { model->setKeyCostTipState(value); }
    void setGoldCostTipState(bool value) override { model->setGoldCostTipState(value); }

    void invite(const Json& userId, int type, Fn<void()> listener) override;
    void inviteUnionMember(Fn<void(UnixStamp endTime)> funcCallBack) override;
    void dealApply(const Json& userId, int dealResult, Fn<void()> funcCallBack) override;
    void refreshTeamList() override;
    void changeFreeJoin(int freeJoinState, Fn<void()> funcCallBack) override;
    void queryTeamList(int tipsType) override;

    // The view keeps a reference to this object, so a new chapter refills it through init and does
    // not replace it.
    const std::shared_ptr<BoardModel> model = std::make_shared<BoardModel>();

private:
    void send(int posX, int posY, int useType, bool isFee);
    void afterReveal(int posX, int posY, const RevealResult& result, Millis passDelay);
    void nextChapter();

    // Empty until create has run; the reveal flow uses it without a check.
    Ref<BoardView> boardView;
};

}
