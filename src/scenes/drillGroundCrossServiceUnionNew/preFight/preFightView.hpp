// The battle preparation's screen: the opponent with his strength and his ministers on offer, the player's fighting
// minister with his bonuses, blood and streak, and the controls. It decides nothing: every tap goes to the scene.
#pragma once

#include "host/kit/gameUiMod.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/preFight/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace drillGround::preFight {

/// A bonus fraction as the screen writes it: 0.035 is "3.5%".
std::string percent(double fraction);

class PreFightView : public ActivityView<Action> {
public:
    PreFightView(Group parent, Delegate<Action> delegate);

    void load(const BaseInfo& data);
    /// Redraws the enemy and the own minister from the new data, or from what it holds.
    void updateContet(const std::optional<BaseInfo>& newData = {});
    void updateEnemy(const std::optional<Enemy>& newEnemy = {});
    void updateMyView(const std::optional<BaseInfo>& newData = {});
    void updateGold(std::optional<Count> price = {});

private:
    void addBackground();
    void addQuickFight();
    void addEnemyPanel();
    void addOwnPanel();
    void addRefreshButton();
    void addOneKeyButton();
    void addGrade(Group parent, std::optional<int> gradeId, double y);

    Widget<gameUiMod::Board> board;
    Group gBg, gContent;
    BaseInfo data;
    Group gEnemyFigures, gMyLower;
    Text enemyCount;
    Widget<gameUiMod::ProgressBar> strengthBar;
    Widget<gameUiMod::CheckBox> quickBox;
    Text goldText;
    /// The count keeps the total it was built with.
    Count builtMaxMinister = 0;
};

}
