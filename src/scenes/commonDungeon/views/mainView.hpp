// The dungeon's main screen: the boss with its box progress in two colours, the day's countdown, today's fighter,
// and the fight, replayed hit by hit, with its settlement.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/display/image.hpp"
#include "engine/display/text.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/myWidget.hpp"
#include "scenes/commonDungeon/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace commonDungeon {

class MainView : public ActivityView<Action> {
public:
    /// It reads the model that the scene keeps and writes nothing into it.
    MainView(Group parent, Delegate<Action> delegate, std::shared_ptr<const Model> model, Json configDetail);

    /// Clears the content and builds the screen from the model.
    void reload();
    /// Draws the damage on the bars and, where its level changed or `canOpen`, the box.
    void hurt(double damage, Fn<void()> onComplete = {}, bool canOpen = false);

private:
    struct Head {
        Group group;
        Group info;
        void hideInfo() const { info.setVisible(false); }
    };

    void addBossDetail();
    void addCountdown();
    void tickCountdown();
    Head createHead(Group parent, int id, double combat, bool isFight);
    void addFighter();
    void addButtons();
    void drawBox(int level, bool canOpen);
    void showBoxPopup();
    void showBoxLevels();
    void startFight();
    void playFight(const FightResult& result);
    void fightStep();
    void endFight();
    void showSettlement(const Awards& awards);

    std::shared_ptr<const Model> model;
    Json configDetail;
    Json boxList;
    Group gContent;
    Rect area;
    Group cdBar;
    Text cdText;
    Timer countdown;
    bool isEnd = false;
    Image bossImage;
    Widget<gameUiMod::ProgressBar> redBar;
    Widget<gameUiMod::ProgressBar> yellowBar;
    bool isBehindHidden = false;
    Group boxGroup;
    int drawnLevel = -1;
    Head fighter;
    Widget<myWidget::Button> btnAchieve;
    Widget<myWidget::Button> btnFight;
    Shape fightMask;

    // The fight show.
    std::vector<Hit> hits;
    std::size_t nextHit = 0;
    double runningDamage = 0;
    double startDamage = 0;
    Timer stepTimer;
    Timer pendingBar;
    Awards fightAwards;
};

}
