// The single-player board: the frame with its name plate, the 5 by 6 cells, the boss over them, the player's blood
// bar, and the boxes of the game (exit, time over, not enough blood).
#pragma once

#include "host/kit/gameUi/board.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "scenes/desertDungeon/arabTheme/game/action.hpp"
#include "scenes/desertDungeon/common/grid.hpp"
#include "scenes/frame/activityView.hpp"

namespace desertDungeon::arabGame {

class GameView : public ActivityView<Action>, public eventHandle::EventBoard {
public:
    GameView(Group parent, Delegate<Action> delegate, int curChapterId, int curMapIndex);

    /// The board and the bottom bar.
    void load(const baseLogic::RoleData& roleData);
    void updateMap(const baseLogic::MapData& mapData, const baseLogic::RoleData& roleData);
    void updateAllGrid(const baseLogic::MapData& mapData, std::optional<Pos> curPos, bool isUpdateCurPos);
    void updateMapName(int curChapterId, int curMapIndex);
    void updateMyBlood(double blood, double maxBlood, bool init);
    void updateBossBlood(double blood, Fn<void()> onComplete);
    void killMonsterRewardsEffect(std::optional<Pos> pos, const Awards& rewards);
    /// The screen goes dark and light again; the map is redrawn while it is covered.
    void nextMapEffect(Fn<void()> onCovered);
    void createBloodNotEnoughView();
    void createTimeEndView();
    void createCheckExitView();
    void createTeamOriginPos(Pos pos);
    grid::Grid* cell(Pos pos) const;

    Group boardGroup() const override { return gView ? Group(gView) : Group(); }
    grid::Grid* cellAt(Pos pos) const override { return cell(pos); }
    Group bossGroup() const override { return gBoss; }
    Object bossPicture() const override { return imgBoss; }

private:
    void addBoss(const baseLogic::GridBossData& boss, double roleBlood);

    Widget<gameUiMod::Board> gView;
    grid::GridList tMapGridList;
    Widget<gameUiMod::ProgressBar> bloodProgress;
    Group gGridLayer;
    Size layerSize;
    Text txtMapName;
    Group gTimeEndView;
    Group gBloodNotEnoughView;
    Group gBoss;
    Image imgBoss;
    Widget<gameUiMod::ProgressBar> bossProgress;
    bool isBossTriggered = false;
    Group bottomBar;
};

}
