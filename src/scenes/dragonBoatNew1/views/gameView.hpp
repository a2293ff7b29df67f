// The race screen: the princes, the speed figures and the prediction, the cheering tools for the next race, and the
// race itself, which ends in its result.
#pragma once

#include "engine/motion/sprite.hpp"
#include "host/kit/gameUiMod.hpp"
#include "scenes/dragonBoatNew1/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace dragonBoatNew1 {

/// floor(B x (60 x A x 0.01 + 72 + 30 u4 + 18 u5 + 4.8 u6)), summed left to right. Without the tools it is the
/// figure that the screen shows first.
Count predictDistance(double baseSpeed, double artifactAdd, const ToolCounts* toolUse);

/// The tools in the order of their `addition`, largest first; equal ones keep the order of the settings.
std::vector<gSetting::DragonTool> sortedTools();

class GameView : public ActivityView<Action> {
public:
    GameView(Group parent, Delegate<Action> delegate);

private:
    struct ToolRow {
        int listIndex = 0;
        Text stock;
        Text value;
        Widget<gameUiMod::ValueSlider> slider;
        Count maximum = 0;
    };

    void princeView();
    void createAwardButton();
    void createShopButton();
    void createToolPanel();
    void createStartControl();
    void startRace();
    void gamingView();
    void endRace(Stamp2010 at);
    void showPrediction(bool withTools);
    void refreshSpeedData();
    void refreshToolNum();

    Widget<gameUiMod::Board> board;
    Group middle;
    Group toolPanel;
    Image water1;
    Image water2;
    Text baseSpeedText;
    Text bonusText;
    Text predictionText;
    std::vector<ToolRow> rows;
    Count myScore = 0;
    Widget<myWidget::Button> awardButton;
    // The race.
    std::vector<Image> boats;
    Sprite glow;
    Sprite splash;
    Text countdown;
    Group skipStrip;
    Timer racing;
    Stamp2010 endSecond;
    bool hasEnded = false;
};

}
