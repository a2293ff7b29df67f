// The duel with one grade of beast: its power and count above, the player's minister below, a strike a press.
#pragma once

#include "host/kit/gameUiMod.hpp"
#include "scenes/catastrophe/buyAndFight/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace catastrophe {

struct FightViewOptions {
    int goblinId = 0;
    int ministerId = 0;
    Count remainNums = 0;
    Count enemyPower = 0;
    Count ministerPower = 0;
};

class FightView : public ActivityView<FightAction> {
public:
    FightView(Group parent, Delegate<FightAction> delegate, const FightViewOptions& options);

    void drawRole();
    void updateMyInfo();
    /// -1 changes nothing.
    void setRemainNums(Count nums);

    int goblinId = 0;

private:
    void addBeast();
    void addHead();
    void showSelect();
    void hideSelectBtn();
    void updateMinister(int id);
    void openMinisterList();
    void fight();
    void strike(Fn<void()> onDone);
    void showResult(Count addScore);
    void close(bool isRefreshed);

    int ministerId = 0;
    Count ministerPower = 0;
    Count enemyPower = 0;
    Count remainNums = 0;
    /// The count shown when the fight was sent: the one the result is judged by.
    Count remainAtFight = 0;
    Group contentG;
    Group myInfoG;
    Text countLine;
    Image beastPicture;
    Widget<gameUiMod::ProgressBar> enemyBar;
    Widget<gameUiMod::ProgressBar> myBar;
    Group head;
    Group figure;
    Group selectHolder;
    Widget<myWidget::Button> replaceButton;
    Widget<myWidget::Button> btnFight;
};

}
