// The battle preparation of the drill ground: the fighting minister against one matched opponent, fight by fight or
// all at once, and back to the hub with the account of the send.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "modules/navigation/params/pvp.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/params.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/preFight/action.hpp"

namespace drillGround::preFight {

class PreFightView;

class PreFightScene : public SceneBase, public Action, public PvpUnderlay {
public:
    void create() override;
    void destroy() override;

    void goBack() override { goHub({}); }
    void fight(std::optional<int> id, int fightType, int isAutoBuy, const std::string& name) override;
    void oneKeyFight(const std::string& name) override;
    void updateEnemy() override;
    void showTempAttr() override;
    void saveQuickFight(bool isOn, Fn<void()> onSaved) override;
    /// The replay has been played: the finish step of the last fight, if there is one.
    void fightFinish() override;

private:
    DrillFightParams fightParams() const;
    void enter(const DrillFightParams& options);
    void sendUpdateEnemy();
    void buyTempAttr(const Json& serverIndex);
    void sendFight(std::optional<int> id, int fightType, int isAutoBuy, const std::string& name);
    void showPVP(int isWin);
    void finish(const std::string& name);
    void goHub(const DrillHubParams& options);
    /// Every failure ends on the hub, without an account.
    Fn<void()> leave() {
        return guard([this] { goHub({}); });
    }

    std::shared_ptr<Model> model = std::make_shared<Model>();
    Ref<PreFightView> preFightView;
    Group tempAttrView;
    /// The fighting minister as the match named him, handed back to the hub.
    int fightId = 0;
    Fn<void()> finishStep;
};

}
