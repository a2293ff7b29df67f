/*
 * Draws the boards side by side on one scrolling surface and handles paging between them. The
 * constructor walks the map grids, places a cell for every square, and joins neighbouring steps
 * with bars. Paging passes through turnTo, which clamps the page, scrolls and sets the arrows,
 * while glideTo and showArrow do a part of that without changing the current page. The cells are
 * kept by place, which is how positions are looked up and levels greyed.
 */
#include "scenes/chess/board.hpp"

#include <algorithm>
#include <array>

#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/loops.hpp"
#include "lib/func/layout.hpp"
#include "scenes/chess/cellDetails.hpp"

namespace chess {
namespace {

constexpr double viewHeight = 864;
constexpr double topAboveScreenBottom = 1114;
constexpr Point firstCell{108, 64};
constexpr double cellPitch = 108;
constexpr double levelPitch = 756;
constexpr double iconInset = 15;
/// The scroll offsets of the pages.
constexpr std::array<double, topLevel> _tCenterX{0, -759, -1515};
constexpr double pagingDistance = 50;
constexpr double arrowInset = 35;

// Pages count from 1 and the array from 0; a page out of range gets the nearest end, so 0 gives
// the offset of page 1.
double offsetOf(int page) { return _tCenterX[std::clamp(page, 1, topLevel) - 1]; }

/// Rows and columns count from 1.
int stepAt(const chessCfg::Board& grid, int row, int column) {
    // A missing row or column becomes noSquare, which lets showLine ask for row 0 or column 0 at
    // the edge of the grid.
    const auto* steps = nth(grid.map, row);
    const int* step = steps ? nth(*steps, column) : nullptr;
    return step ? *step : chessCfg::noSquare;
}

/// The loop closes on step 1, which is why that joins whatever lies beside it.
bool isLinked(int step, int neighbour) {
    // Steps 7 and 8 join by their difference. Step 24 joins a neighbouring 1 by the last test, but
    // not a neighbouring 7 from another stretch of the path.
    return neighbour != chessCfg::noSquare && (std::abs(step - neighbour) <= 1 || neighbour == 1);
}

}

Board::Board(Group parent, Delegate<Action> delegate, const Visit& visit)
    : ActivityView(parent, delegate), maps(visit.mapCfg.maps) {
    scroll = makeView<ScrollView>(root, ScrollView::Options{.left = 0,
                                                            .top = screenH() - EX_B() - topAboveScreenBottom,
                                                            .width = screenW(),
                                                            .height = viewHeight,
                                                            .scrollWidth = screenW() - _tCenterX.back(),
                                                            .verticalScrollDisabled = true});
    scroll->setListener([this](const ScrollEvent& event) { onScroll(event); });
    surface = display::newGroup(scroll->getView());
    // Goes into the surface ahead of the cells, so that the bars lie behind them.
    lines = display::newGroup(surface);
    for (int level = 1; level <= std::ssize(maps); ++level) addLevel(level, visit.awards);

    leftArrow = addArrow(arrowInset, 1);
    rightArrow = addArrow(screenW() - arrowInset, -1);
    turnTo(visit.currentLoc.level);
}

void Board::addLevel(int level, const std::map<Place, CellContent>& contents) {
    const chessCfg::Board& grid = maps[level - 1];
    for (int row = 1; row <= std::ssize(grid.map); ++row) {
        for (int column = 1; column <= std::ssize(grid.map[row - 1]); ++column) {
            const Place place{level, stepAt(grid, row, column)};
            if (place.step == chessCfg::noSquare) continue;
            // Level 2, row 3, column 2 gives x 108 + 756 + 108 = 972 and y 64 + 216 = 280.
            const Point position =
                firstCell + Point{levelPitch * (level - 1) + cellPitch * (column - 1), cellPitch * (row - 1)};
            addCell(place, position, valueOr(contents, place));
            showLine(grid, row, column, position);
        }
    }
}

// An award takes precedence over a special kind. A place without content still gets its ground and
// its entry in the map, so it can be found and greyed like the rest.
void Board::addCell(Place place, Point position, const CellContent& content) {
    const Group cell = _tChess[place] = display::newGroup(surface).at(position);
    const Image ground = imgMod::newImage(cell, "assets/unpack/other_new/chess_bg.png");
    if (content.award) {
        headMod::newAwardItem(cell, {.award = *content.award, .width = ground.width() - iconInset, .hideNumber = true});
    } else if (content.special == Special::doubleRing) {
        imgMod::newImage(cell, doubleRingPath);
        uiMod::touchDelegate(cell, createDoubleRingDetail);
    } else if (isChest(content.special)) {
        imgMod::newImage(cell, chestPath(content.special)).setScale(0.4);
        // The kind is copied into the closure because content is a reference that need not outlive
        // this call.
        uiMod::touchDelegate(cell, [this, place, kind = content.special] { showChest(place, kind); });
    }
}

/// Each link is drawn once, from the cell below it or to its right.
void Board::showLine(const chessCfg::Board& grid, int row, int column, Point position) const {
    const auto addBar = [&](Point offset, Size size) {
        uiMod::setFillColor(display::newRect(lines, Rect::around(position + offset, size)), "color8");
    };
    const int step = stepAt(grid, row, column);
    // The bar sits about half a pitch above the cell, in the gap between the two. The start square
    // never draws one upwards, even if the steps would join.
    if (step != chessCfg::startSquare && isLinked(step, stepAt(grid, row - 1, column))) addBar({0, -53}, {5, 20});
    if (isLinked(step, stepAt(grid, row, column - 1))) addBar({-54, 0}, {20, 5});
}

Object Board::addArrow(double x, double facing) const {
    // Level with the fourth row: 64 + 3 * 108 = 388 below the top of the scroll view. The arrow
    // belongs to the root, so it stays put while the boards scroll.
    const double y = screenH() - EX_B() - topAboveScreenBottom + firstCell.y + 3 * cellPitch;
    const Image arrow = imgMod::newImage(root, "assets/unpack/other_new/chess_arrow.png").at(x, y).setXScale(facing);
    // The page arrows sway for as long as they stand, as their design has it; the rest check knows.
    animations::apply1_1({.target = arrow, .time = 1000, .dis = 5 * facing});
    return arrow;
}

void Board::showArrow(int page) const {
    leftArrow.setVisible(page > 1);
    rightArrow.setVisible(page < topLevel);
}

void Board::onScroll(const ScrollEvent& event) {
    if (event.phase == ScrollEvent::Phase::began) dragStartX = event.finger.x;
    if (event.phase != ScrollEvent::Phase::ended || !event.wasDragged) return;
    const double travel = event.finger.x - dragStartX;
    // Dragging from x 400 to 340 travels -60 and turns to the next page; a travel of 50 or less
    // either way turns none.
    const int turn = std::abs(travel) <= pagingDistance ? 0 : travel < 0 ? 1 : -1;
    // Called even when no page is turned, to bring a half-dragged board back to its page.
    turnTo(_currentPage + turn, pagingTime);
}

void Board::turnTo(int page, Millis time) {
    _currentPage = std::clamp(page, 1, topLevel);
    glideTo(_currentPage, time);
    showArrow(_currentPage);
}

void Board::glideTo(int page, Millis time) {
    // The offsets are for an unscaled surface. At a scale of 0.5 the second page lies at -379.5
    // instead of -759.
    scroll->scrollToPosition({.x = offsetOf(page) * surface.xScale(), .time = time});
}

// The shift keeps the middle of the view fixed as the surface scales. At 0.5, y is moved by 432 *
// 0.5 = 216, so the point at 432 lands on 216 + 216 = 432 again.
void Board::setZoom(double scale) { surface.setScale(scale).at(Point{screenMW(), viewHeight / 2} * (1 - scale)); }

void Board::fillChessColor(int level) const {
    for (const auto& [place, cell] : _tChess) func::setGray(cell, place.level != level);
}

int Board::lastStep(int level) const {
    // An unknown level or a maximum below 1 gives 1, so the result is always a valid step count
    // from 1 up.
    const chessCfg::Board* grid = nth(maps, level);
    return grid ? std::max(grid->max, 1) : 1;
}

void Board::showChest(Place place, Special kind) {
    // The popup opens from the reply, so the kind travels with the callback to choose its title
    // and picture.
    callAction(&Action::getBoxContent, place,
               guard([kind](const Awards& candidates) { createBoxDetail(candidates, kind); }));
}

}
