// The team board: a map of 10 by 8 cells that scrolls sideways at 0.9, or the boss on the last layer; the layer's name
// and goal at the top, the three members with their blood at the bottom, the heal button, the day's end countdown
// and the close button; and the game's pop-ups.
#pragma once

#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "scenes/desertDungeon/common/grid.hpp"
#include "scenes/desertDungeon/gobiTheme/game/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace desertDungeon::gobiGame {

/// The map's scroll position that shows column `x`, clamped to the map's ends.
double scrollXForColumn(int x, double screenWidth);

class GameView : public ActivityView<Action>, public eventHandle::EventBoard {
public:
    GameView(Group parent, Delegate<Action> delegate);

    void load(const std::vector<Member>& members, int mapDiff, const Json& matchingTeamId, const Json& roomId);
    void updateMap(const baseLogic::MapData& mapData, const std::vector<Member>& members);
    /// Another team or a continued map: a new chat bar for the team's id, then the map and the members afresh.
    void newLoad(const std::vector<Member>& members, const baseLogic::MapData& mapData, const Json& roomId);
    void updateAllGrid(const baseLogic::MapData& mapData, std::optional<Pos> curPos, bool isUpdateCurPos);
    void updateTeamList(const std::vector<Member>& members, bool init);
    void updateTopInfo(const baseLogic::MapData& mapData, int killEliteMonster, int allEliteMonster);
    void updateEliteTip(int killEliteMonster, int allEliteMonster);
    void updateBossBlood(double blood, Fn<void()> onComplete);
    void moveToGridVisualAngle(Pos pos);
    void updateCountDown(UnixStamp endGameStamp);
    void setTreatmentVisible(bool visible);
    void flyTreatmentEffect(double blood);

    void createCheckTreatmentView(double needGold, double percent, int treatment, int allTreatment);
    void createTimeEndView();
    /// The observer's own box when the scene says it watches.
    void createCheckExitView();
    void createObserveExit();
    void createFailView();
    Group createPassView(const Awards& rewards, Fn<void()> onClose);
    void createBossPlotView(const BossPlot& plot);
    void removeBossPlotView();
    /// All elites are dead: a 3 s countdown, in the open elite view when there is one, then the listener.
    void createNextMapView(int allEliteMonster, Fn<void()> nextMapListener);
    /// The screen goes dark; `onComplete` redraws it while it is covered.
    void nextMapEffect(Fn<void()> onComplete);
    void createShareBloodEffect(double shareBlood, int curMapIndex);
    void createKillEliteMonsterView(const Awards& rewards);
    void removeKillEliteMonsterView();
    void killMonsterRewardsEffect(std::optional<Pos> pos, const Awards& rewards);

    // Watching.
    /// The chest where the heal button stood: closed, open, and its two labels.
    void addObserveChest();
    /// State 1 shows the closed chest, any other the open one; 2 is "已领取", 3 "已抢光". None on a boss map.
    void updateButtonState(int treasureChestState, bool isBossMap);
    void setChestVisible(bool visible);
    void addObserveListButton();
    /// Three markers of the members, hidden until placed.
    void createPlayerCurPos();
    /// Each member's marker 50 above the cell it stands on, side by side when several share one; none on a boss map.
    void updatePlayerPos(const std::vector<Member>& members, bool isBossMap);

    grid::Grid* cell(Pos pos) const;
    Group panel() const { return gView ? gView->content : Group(); }
    void removeBoss();
    Group boardGroup() const override { return gView ? Group(gView) : Group(); }
    grid::Grid* cellAt(Pos pos) const override { return cell(pos); }
    Group bossGroup() const override { return gBoss; }
    Object bossPicture() const override { return imgBoss; }

private:
    /// A slot of the members bar: built once, then filled or emptied in place.
    struct Slot {
        Group group;
        Image vacancy;
        Group filled;
        Widget<headMod::RoleHead> head;
        Widget<gameUiMod::ProgressBar> bar;
        Text name, area;
        int headId = 1001, headWearId = 1;
        Json roleId{}, areaType{};
        int areaId = 0;
    };
    /// An observer's marker of one member: its frame tells the player's own from the others.
    struct Marker {
        Group group;
        Image frame;
        Group head;
        Json roleId{};
        int headId = -1;
    };
    void addTeamSlot(int k);
    void fillSlot(Slot& slot, const Member& entry, bool animate, int myArea);
    void addBoss(const baseLogic::GridBossData& boss);
    /// The note of the open chest: all chests are taken.
    void createChestGoneNote();
    /// The centre of a cell in the marker layer's coordinates; none without the cell.
    std::optional<Point> cellPointInMarkerLayer(Pos pos) const;
    void startNextLayerCountdown(Group view, Group under, Fn<void()> nextMapListener);
    /// The open elite view takes the next layer's countdown; a closed one calls the listener at once.
    void updateNextMap(Fn<void()> nextMapListener);

    Widget<gameUiMod::Board> gView;
    Ref<ScrollView> scrollView;
    bool isLockScroll = false;
    Group gMap;
    Group gPlayerPosLayer;
    Group gGridLayer;
    grid::GridList tMapGridList;
    std::map<int, Slot> tTeamItemList;
    Group teamBar;
    Group chatPlace;
    Group chatBar;
    Text txtGoal;
    Image imgTip;
    Text txtMapName;
    Text txtTitle;
    Group gEndTime;
    Text txtTime;
    Object btnTreatment;
    Group gBoss;
    Image imgBoss;
    Widget<gameUiMod::ProgressBar> bossProgress;
    double lastBlood = 0;
    std::optional<int> lastKilled;
    Group gTimeEndView;
    Group gKillEliteMonsterView;
    Widget<gameUiMod::RewardView> killEliteView;
    bool isNextLayerCounting = false;
    Group gText;  ///< the title of the next layer's countdown
    Group gBossPlotView;
    Image arrowLeft, arrowRight;
    Group chestGroup;
    Object chestClosed, chestOpen, chestTaken, chestGone;
    /// By members slot 1 to 3, in `gPlayerPosLayer`.
    std::map<int, Marker> tPlayerPosList;
};

}
