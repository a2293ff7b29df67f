// The expedition's hub: the two areas, their scores and the way to every other expedition screen.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "modules/navigation/params/crossBattle.hpp"
#include "scenes/crossBattle/animation.hpp"
#include "scenes/crossBattle/views/enter/action.hpp"

namespace crossBattle::enter {

class EnterView;

class HubScene : public SceneBase, public Action {
public:
    void create() override;
    void destroy() override;

    void enter(Fn<void()> errorCallBack) override;
    void updateEnter(Fn<void(const HubRecord&)> onRecord) override;
    void goFight(SortieReload reloadView) override;
    void buyFightNum(SortieReload reloadView) override;
    void goChallenge() override;
    void getNotices(Fn<void(const NoticePage&)> addNoticeView) override;
    void clearNoticePages() override;
    void goRank() override;
    void goBattleSet() override;
    void goActivityAward() override;
    void goBack() override;

private:
    /// The hub shown for these options; `noShowErr` only for the enter that the pre-fight screen asks.
    void enterWith(const CrossBattleHubParams& options, Fn<void()> errorCallBack);
    void goPreFight();

    std::shared_ptr<Model> model = std::make_shared<Model>();
    std::shared_ptr<Animation> animation = std::make_shared<Animation>();
    Ref<EnterView> enterView;
};

}
