// The drill-ground hub: the send, restore, pursuit and challenge flows, the opponent dialog and every road out.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/enter/action.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/enter/signupView.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/ministerLists.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/params.hpp"
#include "scenes/frame/polls.hpp"

namespace drillGround::enter {

inline constexpr char hubPath[] = "scenes.drillGroundCrossServiceUnionNew.enter.scene";

// A forward declaration is enough for the Ref member below; scene.cpp includes the full type,
// which it needs to create the view and call it.
class EnterView;

// The scene passes itself to its views as their delegate, so buttons come back here through Action
// and SignupAction. The getters answer from the model at the time of the call, which lets a view
// see changes made by a reply after the view was built.
class HubScene : public SceneBase, public Action, public SignupAction {
public:
    void create() override;
    void destroy() override;

    void enter() override { enterWith(params<DrillHubParams>()); }
    void goBack() override;
    void goRank() override;
    void goPursuit(std::optional<int> state) override;
    void enterReward() override;
    void goVisitInfo() override;
    void goWanter() override;
    void goGradeDetail() override;
    void fightAction(Fn<void()> updateContent) override;
    void signup(Fn<void()> onSigned) override;
    // Returns a reference into the model, so it shows later changes to the candidates;
    // getBeastList and fightMinister return copies, which do not.
    const std::vector<Candidate>& getChallenge() const override { return model->getChallenge(); }
    void selectChallenge(Fn<void()> onSuccess) override;
    void goChallenge(const Json& roleId) override;
    void giveUpChallenge(Fn<void()> onSuccess) override;
    void setFightState(int state) override { model->setFightState(state); }
    std::vector<Beast> getBeastList() const override { return model->baseInfo.beastList; }
    std::optional<FightMinister> fightMinister() const override { return model->baseInfo.fightMinister; }
    int getFightState() const override { return model->getFightState(); }
    int getFightingMinisterId() const override { return model->getFightingMinisterId(); }
    std::optional<Count> getFightMinister(std::string_view key) const override { return model->getFightMinister(key); }
    void chooseMinister(int id) override;
    void giveup(Fn<void()> updateContent) override;
    void recover(const RecoverOption& tItemData, Group target1, Fn<void()> updateContent) override;
    /// The poster, while the union may sign up.
    void createSignupView();

private:
    void enterWith(const DrillHubParams& options);
    void tick();
    void startPoll();
    // isFree decides whether the local free count drops by one. popUp is removed on success and is
    // empty when no dialog has to close.
    void mathEnemy(bool isFree, Fn<void()> updateContent, Group popUp = {});
    void showEnemyViewNew(const Json& body, Fn<void()> updateContent);
    void pursuit(const std::optional<Json>& roleId);
    void showBuyPop(Fn<void()> updateContent);
    void goPreFight();
    // Fights under the challenge type, whereas goPreFight uses the send type; either argument may
    // be left out.
    void gotoFight(std::optional<Json> roleId = {}, std::optional<int> ministerId = {});
    void goPath(const std::string& path);
    std::vector<component::ListMinister> challengeMinisters(const std::vector<commonModel::MinisterUpdate>& updates);

    // Created with the scene and emptied by create, so the flows can use it without a null check.
    std::shared_ptr<Model> model = std::make_shared<Model>();
    Ref<EnterView> enterView;
    /// Both belong to one visit. The start poll, once begun, stays on: it is not begun again.
    static constexpr Millis pollEvery = 3000;
    // Doubles as the flag that polling has begun: tick tests it before calling startPoll, which
    // keeps a second poll from starting beside the first.
    Poll isStartRefresh{Pace::afterReply, pollEvery};
    /// The pending step of the start poll.
    Timer refreshTimerId() const { return isStartRefresh.pending(); }
    // True until the battle button has had its one refresh after the contest's end.
    bool isInitUpdateBtnFight = true;
};

}
