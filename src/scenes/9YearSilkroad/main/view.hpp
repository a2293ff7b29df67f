// The Silk Road screen: the frame and its layers, the board with its pool of cells, the walker, the roll controls and
// dials, the bars and side buttons, the step scale, the history strip and the notice ticker.
#pragma once

#include "engine/motion/sprite.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/gameUi/compass.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/myWidget.hpp"
#include "lib/func/calls.hpp"
#include "scenes/9YearSilkroad/main/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace silkRoad {

/// A full refresh of the board on entry, or a re-focus on the first listed cell; without either it only redraws.
struct GridFlags {
    bool isEnter = false;
    bool isRefresh = false;
};

class MainView : public ActivityView<Action> {
public:
    /// The frame, the layers, the shades and the countdown bar: what shows before the entry's reply.
    MainView(Group parent, Delegate<Action> delegate);

    void load();
    void refresh();

    // ---- Frame and furniture
    void updateDate();
    void refreshValue();
    void updateRewardRedPoint();
    void updateExchangeRedPoint();
    void updateShopRedPoint();
    void showBottom(bool isShown);
    bool hasPlayerInfo() const { return static_cast<bool>(gPlayerInfo); }

    // ---- Board
    void refreshGridList(GridFlags flags = {});
    Point getGridPos(Count index, bool isGrid) const;
    void createGridRewardsBox(int propType, const std::vector<PreviewEntry>& list);

    // ---- Walker
    bool hasWalker() const { return static_cast<bool>(gPalyer) && static_cast<bool>(tRole.player); }
    void playerMove(std::vector<Count> indexList, Fn<void()> callBackFunc);
    void createGetGridRewards(const Awards& rewards);

    // ---- Roll controls
    /// In the mask layer, over the whole screen, unless a parent and place are given.
    void createMaskLayer(Group parent = {}, std::optional<Point> at = {}, double anchorY = 0.5);
    void cleanMaskLayer();
    void controlFindPathDisplay(bool isShown);
    void updateMyRes();
    void updateDirectionalRes();
    void playTurntable(Count steps, Fn<void()> onStopped);
    void createDirectionalTurntable();
    void updatePropNums();
    void controlStopDisplay(bool isShown);
    /// Set when a directional move is confirmed, cleared when the walk flow ends.
    bool isCantTouch = false;

    // ---- Widgets
    void updateScale();
    bool hasHistoricalList() const { return static_cast<bool>(gHistoricalList); }
    void showHistoricalList(bool isShown);
    void addProps(Awards rewards);
    void addNotice();

private:
    struct PoolEntry {
        Group display;
        Count gridIndex = 0;
        bool isLast = false;
        Image tiles[3];
        Group content;
    };
    struct CountLine {
        Text unit;
        Text held;
        Widget<myWidget::Button> button;
        bool isDirectional = false;
    };

    // Frame
    void addCountdownBar();
    void addPlayerInfo();
    void addSideButtons();
    void addChatBar();

    // Board
    void createMapView();
    void refreshCell(PoolEntry& entry, Count index);
    void addCellIcon(PoolEntry& entry, const Cell& cell, Group icons);
    void addHeads(Group heads, const std::vector<HeadInfo>& players);
    void sortGridList();
    void recycleCheck();
    void onDrag(const Touch& touch);
    void takeFocus(const Touch& touch);
    void rebase();
    /// The centre of the entry's tile on the screen.
    double tileCentreOf(const PoolEntry& entry) const;
    void controlDisplay(Count index, bool isShown);
    void floatCell(Count index);
    void addArrow();
    void updateShowState();
    void createUserBox(const std::vector<HeadInfo>& players, Point at);
    /// Row `i` of the bubble, with a line under it unless it is the last.
    static Group addHeadRow(Group parent, const std::vector<HeadInfo>& players, std::size_t i, double width);

    // Walker
    void newWalker();
    void follow(Millis time, Fn<void()> onSlid = {});
    void setDir();
    void changeDir(std::optional<std::string> dir = {});
    void createMoveAnimation(Count index, Fn<void()> onComplete);
    void walkFrom(std::shared_ptr<std::vector<Count>> path, std::size_t next, Fn<void()> callBackFunc);

    // Roll controls
    void addRollButtons();
    void addRandomDial();
    void addStopButton();
    void touchNumber(int number);
    void runDirectional(int number, bool isOneKey);
    void createTurntableTip(int number, Fn<void()> onConfirm);
    void createOneKeyTurntableTip(int number, Fn<void()> onConfirm);
    void showCountLine(CountLine& line);

    // Widgets
    void addScale();
    void addHistoricalList();
    void slideInProp(std::shared_ptr<Awards> rewards, int position);
    void growIcon(Object icon, Fn<void()> onDone);
    void showNoticeChain();
    void addBanner(const Notice& notice);

    Widget<gameUiMod::Board> gBg;
    Image imgBottom;
    Group gInfo, gNotice, gMask, gStopBtn;
    Group GridRewardsEffect;
    Group chatBar;

    // Countdown bar and player info
    Group gTop;
    Text topLabel, topValue;
    Widget<myWidget::Button> ruleButton;
    Group gPlayerInfo;
    Text stepValue, rankValue;

    // Side buttons
    Widget<myWidget::Button> rewardBtn, gShopBtn, shopBtn, gRankBtn;

    // Board
    Group bgLayer, boardLayer;
    Container band;
    Shape rect;
    Image bgTiles[2];
    std::vector<PoolEntry> tGridObjPool;
    std::map<Count, Group> tItem;
    std::map<Count, Image> tGrid;
    Count bottomGridIndex = 0, topGridIndex = 0;
    Point bgBase, boardBase;
    double scrollBackLimit = 0;
    double dragStartY = 0;
    bool isDragging = false;
    Image arrowBtn;

    // Walker
    /// Carries the walker; it holds no display objects.
    Group gPalyer;
    struct Walker {
        std::string curDir = "bottom";  ///< the facing towards the cell after the walker's, shown on arrival
        Sprite player;
        Count gridIndex = 0;  ///< the cell it stands on or walks to
    } tRole;

    // Roll controls
    Object maskLayer;
    Widget<myWidget::Button> gBtn, gDirectional;  ///< the random and the directional roll
    CountLine gResourse, gDirectionalResourse;    ///< their count lines
    Widget<gameUiMod::Compass> gTurntable;
    Group gDirectionalOverlay;
    Widget<gameUiMod::CheckBox> oneKeyBox;
    Group gStopOneKey;
    Text stopCount;

    // Widgets
    Group gScale, chestGroup;
    Image targetBox, meMarker, otherMarker;
    Text targetLines[2];
    Text scaleLabels[5];
    Group gHistoricalList;
    Container historicalClip;
    std::vector<Object> historicalIcons;
};

}
