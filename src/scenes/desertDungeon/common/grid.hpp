// One cell of a desert board: its cover, obstacle and forbid marks, its event picture with a trap text and a
// monster's blood bar, and the two taps it turns into requests (open it, trigger its event).
#pragma once

#include "engine/display/view.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "scenes/desertDungeon/baseLogic.hpp"
#include "store/award.hpp"

namespace desertDungeon::grid {

/// The distance between neighbouring columns and rows. Covers are 142 high, so rows overlap by 10.
inline constexpr double width = 143, height = 132;
inline constexpr double coverSize = 142;

struct GridOptions {
    baseLogic::GridCell data{};
    int skinId = 0;  ///< 0 the team game's, 1 the single-player game's
    Fn<void()> openListener{};
    Fn<void(baseLogic::Pos pos)> checkEventListener{};
};

class Grid : public View {
public:
    Grid(Group parent, GridOptions options);

    void update(const baseLogic::GridCell& data);
    /// The picture of the cell's event; with `isGridEventDisappear` it plays once and takes no taps.
    void createEvent(const baseLogic::GridEventData& gridEventData, bool isGridEventDisappear = false);
    /// A blow on the cell's monster; nothing, and no callback, without a blood bar.
    void updateBlood(double blood, Fn<void()> onComplete = {});
    /// Removes the event picture.
    void removeEvent();

    const baseLogic::GridCell& getData() const { return data; }
    Group gEvent;
    /// The picture inside `gEvent`.
    Object imgEvent;
    Widget<gameUiMod::ProgressBar> progress;

private:
    void tapCover();
    void playOpening();
    void addTrapText(double percent);

    GridOptions options;
    baseLogic::GridCell data;
    Group eventLayer;
    Group cover;
    Image coverTouchable;
    Image coverUntouchable;
    Image obstructBg;
    Image obstruct;
    Image forbid;
    bool wasOpen = false;
    bool isFirstUpdate = true;
    int builtEventId = 0;
};

using GridRef = Ref<Grid>;

Ref<Grid> newGrid(Group parent, GridOptions options);

/// The cell widgets of a board by column, then row, as both games' views keep them.
class GridList {
public:
    /// Throws the earlier cells away and lays one for each record of the map in `layer`, at `place`(x, y), cells
    /// of lower rows over those above them. `listen` gives each cell its two taps.
    void layCells(Group layer, const baseLogic::MapData& map, int skinId, const Fn<Point(int x, int y)>& place,
                  const Fn<void(GridOptions& cell)>& listen);
    Grid* cell(baseLogic::Pos pos) const;
    /// Every cell whose record the map holds takes it again, but the cell at `curPos` unless `isUpdateCurPos`.
    void updateAllGrid(const baseLogic::MapData& map, std::optional<baseLogic::Pos> curPos, bool isUpdateCurPos);
    /// A killed monster's rewards rise from its cell into `layer`, the first at once and each next 500 ms later,
    /// while `owner` and the cell live. `isOwnRiseCut` stops the flying item's own rise in favour of this one.
    void flyRewards(Group layer, Owner owner, baseLogic::Pos pos, Awards rewards, bool isOwnRiseCut,
                    std::size_t next = 0);

private:
    Group cells;
    std::map<int, std::map<int, Ref<Grid>>> byColumn;
};

}
