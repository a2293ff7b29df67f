// The festival's main screen. It follows the clock, and holds every view that is opened from it.
#pragma once

#include "host/kit/gameUi/billboard.hpp"
#include "host/kit/gameUi/board.hpp"
#include "scenes/commonActivity/views/centerView.hpp"
#include "scenes/commonActivity/views/scoreBar.hpp"
#include "scenes/commonActivity/views/stateBox.hpp"

namespace commonActivity {

class MainView : public ActivityView<Action> {
public:
    MainView(Group parent, Delegate<Action> delegate);

private:
    void addFrame();
    void addHeader();
    void addCenter();
    void addBottomButtons();

    void tick();
    void layOutFor(model::TimeState state);

    void openShop(ShopTab tab);
    void openRewards();
    void showRewardRedDot() const;

    void showUse(const model::UseResult& result);
    void skipUseEffect();
    void showUseSuccess();
    void updateAccumulate() const;

    Widget<gameUiMod::Board> frame;
    Group header;
    Text countdown;
    Ref<ScoreBar> gTop;
    Ref<CenterView> gCenter;
    Ref<StateBox> gTipView;
    Widget<gameUiMod::Billboard> gBillBoard;
    Widget<myWidget::Button> rewardButton;
    /// Keeps a second use from starting while one is shown.
    Shape mask;

    std::optional<model::TimeState> shownState;
    model::UseResult lastUse;
    Group useEffect;
};

}
