// The pre-fight screen of a sortie or a challenge: duels one by one, or all at once.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "modules/navigation/params/crossBattle.hpp"
#include "modules/navigation/params/pvp.hpp"
#include "scenes/crossBattle/views/preFight/action.hpp"

namespace crossBattle::preFight {

class PreFightView;
class AttributeView;

// Controller of the screen: as Action it takes the view's calls, and through fightFinish() it
// learns that the replay has ended. The view gets this object as its delegate and shares its
// model.
class PreFightScene : public SceneBase, public Action, public PvpUnderlay {
public:
    void create() override;

    void goEnter(std::optional<int> dialogType) override;
    void goBack() override;
    void chooseMinister(int id, Fn<void()> reloadFight) override;
    void updateEnemy(Fn<void()> reloadEnemyView) override;
    void showAttrPop() override;
    void autoShowAttrPop() override;
    void buyAttr(const Json& serverIndex, Fn<void()> onSucess) override;
    void fight(int enemyMinisterId) override;
    void onekeyFight() override;
    void hideAttr(bool isSelected) override;
    void quickCheck(bool wantsOn, Fn<void(bool isOn)> onChecked) override;
    /// The replay is over: the settlements of its duel.
    void fightFinish() override;

private:
    void showPVP(int isWin);
    void startFight(int enemyMinisterId);
    void buyChecked(const Json& index, int position);
    Fn<void()> leave();

    std::shared_ptr<Model> model = std::make_shared<Model>();
    Ref<PreFightView> preFightView;
    // Set anew by each showAttrPop(); a successful purchase uses it to refresh the pop-up and then
    // close it.
    Ref<AttributeView> attrView;
    // Filled by startFight() before a replay and emptied by fightFinish(); a quick fight does not
    // use it.
    std::optional<Settlements> pendingSettlements;
};

}
