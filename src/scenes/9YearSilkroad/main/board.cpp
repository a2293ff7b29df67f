// The road: its geometry, the scrolling map with two background tiles and a fixed pool of cell displays, the cells,
// the heads of other players with their bubble, the reward preview and the focus arrow.
#include <algorithm>
#include <cmath>

#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/itemDetails.hpp"
#include "lib/ui/nineSlice.hpp"
#include "lib/ui/stack.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "scenes/9YearSilkroad/main/geometry.hpp"
#include "scenes/9YearSilkroad/main/view.hpp"

namespace silkRoad {
namespace {

constexpr double rowStep = 50, recycleMargin = 40;
constexpr double bandTopBelowInset = 100;
// Compared with the sideways and upright travel added together: 6 across and 5 down make 11, which
// is already a drag.
constexpr double dragThreshold = 10;
const std::string bgPath = "assets/unpack/bg/silk_road_bg.jpg";
constexpr double iconAboveTileCentre = 30, headsAboveTileCentre = 100;
constexpr double iconWidth = 85;
constexpr double badgeSize = 40;
constexpr double arrowShowBelowBottom = 40;
constexpr double arrowBesideRankScore = 110;
constexpr Millis floatDown = 50, floatUp = 200;
/// Rows of a cell's reward preview beyond these scroll in their place, so that the box keeps to the screen.
constexpr int mostPreviewRows = 4;
constexpr double floatDrop = 30;

std::string tilePath(int propType) { return text::cat("assets/scene/silk_road/grid_", propType, ".png"); }

/// A touch on an icon or a head that turns into a drag goes to the board; one that ends where it began is a tap.
void handOver(Object target, Fn<void(const Touch&)> takeFocus, Fn<void()> onRelease) {
    // The flag is shared, so that every copy of the listener sees the same gesture. It is set once
    // the board has taken the touch over and stays set until the next touch begins.
    target.onTouch([takeFocus, onRelease, isHandedOver = std::make_shared<bool>(false)](const Touch& touch) {
        if (touch.phase == Touch::Phase::began) {
            *isHandedOver = false;
            display::setFocus(touch.target);
            return true;
        }
        // After the handover the gesture belongs to the board, so whatever still arrives here is
        // swallowed and cannot count as a tap.
        if (*isHandedOver) return true;
        if (touch.phase == Touch::Phase::moved &&
            std::abs(touch.y - touch.yStart) + std::abs(touch.x - touch.xStart) > dragThreshold) {
            *isHandedOver = true;
            takeFocus(touch);
            return true;
        }
        if (touch.phase == Touch::Phase::ended) {
            display::setFocus({});
            func::tryCall(onRelease);
        }
        return true;
    });
}

}

// ---- Geometry

Point MainView::getGridPos(Count index, bool isGrid) const { return gridPos(index, isGrid); }

// ---- The map

void MainView::createMapView() {
    const double scrollHeight = screenH() - EX_T();
    // Both tiles hang from their top edge, the second exactly one tile height below the first.
    // recycleCheck keeps them edge to edge by moving one tile to the far side of the other.
    for (int i = 0; i < 2; ++i) bgTiles[i] = imgMod::newImage(bgLayer, bgPath).anchor(0.5, 0).at(screenMW(), 0);
    bgTiles[1].setY(bgTiles[0].height());

    const double bandTop = EX_T() + bandTopBelowInset;
    // The container is placed by its centre, hence the mean of its top and the foot of the screen:
    // with a top of 100 and a height of 1000 it is 900 tall and centred at 550.
    band =
        display::newContainer(gBg->gPanelBg, screenW(), screenH() - bandTop).at(screenMW(), (bandTop + screenH()) / 2);
    // The band goes directly after the background in the panel's child order, so the cells are
    // drawn over the road picture and not behind it.
    gBg->gPanelBg.insert(gBg->gPanelBg.indexOf(bgLayer) + 1, band);
    rect = display::newRect(band, screenW(), screenH() - bandTop).setFillColor(Color::black(1)).setAlpha(0.01);
    rect.setHitTestable(true);
    rect.onTouch([this](const Touch& touch) { return onDrag(touch), true; });
    rect.onTap([] {});
    boardLayer = display::newGroup(band);

    // One entry for each row step that fits, rounded up: a height of 1334 gives 26.68 and so 27
    // entries. The pool keeps this size; scrolling only gives its entries new indices.
    const auto poolSize = static_cast<std::size_t>(std::ceil(scrollHeight / rowStep));
    tGridObjPool.resize(poolSize);
    for (PoolEntry& entry : tGridObjPool) {
        entry.display = display::newGroup(boardLayer);
        // Each entry owns one picture of every kind, all hidden. refreshCell then only switches
        // visibility and need not make a tile whenever an entry is reused.
        for (int kind = 0; kind < 3; ++kind)
            entry.tiles[kind] = imgMod::newImage(entry.display, tilePath(kind + 1)).anchor(0.5, 1).setVisible(false);
        entry.content = display::newGroup(entry.display);
    }
    refreshGridList({.isEnter = true});
}

// On entry or refresh the pool is laid out anew from the first cell of the map. With neither flag
// the entries keep their indices and the board its place, and only the contents are redrawn.
void MainView::refreshGridList(GridFlags flags) {
    const std::vector<Cell> cells = callAction(&Action::getMapInfo);
    if (flags.isEnter || flags.isRefresh) {
        tItem.clear();
        tGrid.clear();
        const Count first = cells.empty() ? 0 : cells.front().index;
        // Higher indices lie further up the board, so the layer is pushed down one row step for
        // each index before the first cell: a map that starts at 20 moves it by 1000.
        boardLayer.at(-screenW() / 2, (screenH() - EX_T()) / 2 + rowStep * static_cast<double>(first));
        boardBase = boardLayer.position();
        bgBase = bgLayer.position();
        // A refresh puts the board back but leaves the background where it is. The limit is
        // therefore read again from the background's present place, which from now on matches the
        // board's starting place.
        scrollBackLimit = bgLayer.y();
    }
    for (std::size_t i = 0; i < tGridObjPool.size(); ++i) {
        PoolEntry& entry = tGridObjPool[i];
        if (flags.isEnter || flags.isRefresh) {
            // Entries beyond the end of the map go on counting from its last index: with five
            // cells ending at 4, entry 5 gets 5 and entry 6 gets 6. refreshCell finds no cell for
            // these and leaves them blank.
            entry.gridIndex = i < cells.size()
                                  ? cells[i].index
                                  : (cells.empty() ? 0 : cells.back().index) + static_cast<Count>(i - cells.size() + 1);
        }
        refreshCell(entry, entry.gridIndex);
    }
    // The pool is ordered by index, lowest at the front and highest at the back. recycleCheck
    // relies on this order and on these two bounds when it gives out the next index.
    bottomGridIndex = tGridObjPool.front().gridIndex;
    topGridIndex = tGridObjPool.back().gridIndex;
    sortGridList();
    if (!flags.isEnter) updateShowState();
}

// Hides and empties the entry before it looks for the cell, so an index that the map does not hold
// shows nothing left over from the entry's former cell.
void MainView::refreshCell(PoolEntry& entry, Count index) {
    const std::vector<Cell> cells = callAction(&Action::getMapInfo);
    const auto found = std::ranges::find(cells, index, &Cell::index);
    for (const Image& tile : entry.tiles) tile.setVisible(false);
    entry.content.removeChildren();
    entry.display.at(getGridPos(index, true));
    if (found == cells.end()) return;
    const Cell& cell = *found;
    entry.isLast = index == cells.back().index;
    // The kind is clamped to the known range and then lowered by one, because slot 0 holds the
    // picture of kind 1. The tile must be shown before addCellIcon runs, which hides it again for
    // a cell with nothing on it.
    const Image tile = entry.tiles[std::clamp(cell.propType, fixedAward, noPreview) - 1].setVisible(true);
    // Tiles are anchored at their foot, so the centre lies half a height above the entry's origin:
    // -60 for a tile 120 tall. Icons and heads are placed from there.
    const double tileCentre = -tile.height() / 2;

    const Group icons = display::newGroup(entry.content).at(0, tileCentre - iconAboveTileCentre);
    addCellIcon(entry, cell, icons);

    const ViewData& view = callAction(&Action::getViewData);
    if (const auto players = view.headInfos.find(index); players != view.headInfos.end() && !players->second.empty()) {
        const Group heads = display::newGroup(entry.content).at(0, tileCentre - headsAboveTileCentre);
        addHeads(heads, players->second);
    }
    // The cell on which the player stands keeps its icon group but hides it, so controlDisplay can
    // show it again later.
    if (callAction(&Action::getRoleInfo).gridIndex == index) icons.setVisible(false);
    tItem[index] = icons;
    tGrid[index] = tile;
}

void MainView::addCellIcon(PoolEntry& entry, const Cell& cell, Group icons) {
    // Index and kind are copied because the cell belongs to a list that refreshCell fetched for
    // itself, which is gone by the time of a tap.
    const auto onTap = [this, index = cell.index, propType = cell.propType] {
        callAction(&Action::checkGridRewards, index, propType);
    };
    const auto toBoard = [this](const Touch& touch) { takeFocus(touch); };
    // The reward is looked at before the index, so cell 0 shows its flag only when it has no
    // reward. A single award shows its own icon, and several share one picture.
    if (cell.gridReward && cell.gridReward->size() == 1) {
        const AwardTuple& award = cell.gridReward->front();
        const auto icon = headMod::newAwardItem(
            icons, {.award = award, .width = iconWidth, .hideSprite = true, .hideNumber = true, .touchDisabled = true});
        handOver(icon, toBoard, onTap);
        if (award.count() >= 1) {
            const Group disc = display::newGroup(icons).at(25, 25);
            display::newCircle(disc, 15).setFillColor(Color::black(0.5));
            uiMod::newText(disc, {text::cat(award.count()), 20, "newColor1"});
        }
    } else if (cell.gridReward && cell.gridReward->size() > 1) {
        handOver(imgMod::newImage(icons, "assets/unpack/other_new/random_item.png"), toBoard, onTap);
    } else if (cell.index == 0) {
        imgMod::newImage(icons, "assets/unpack/other_new/silk_road_start_flag.png").at(0, -30);
    } else {
        for (const Image& tile : entry.tiles) tile.setVisible(false);
    }
}

// Only the first player's head and rank are drawn, with a badge for the number of players when
// there are more. A tap opens the bubble with the whole list.
void MainView::addHeads(Group heads, const std::vector<HeadInfo>& players) {
    const HeadInfo& first = players.front();
    const auto head = headMod::createRoleHeadWithBox(heads, {.headId = first.headId}).setScale(0.8);
    const Group plate = display::newGroup(heads).at(3, 45);
    ui::newSprite9Image(
        {.group = plate, .path = "assets/unpack/box_new/login_area_box3.png", .width = 100, .height = 30});
    uiMod::newText(plate, {text::cat("排名:", first.rank), 22, "newColor1"});
    if (players.size() > 1) {
        const Group badge = display::newGroup(heads).at(30, -30);
        imgMod::newImageRect(badge, "assets/unpack/box_new/box_circle.png", badgeSize, badgeSize);
        uiMod::newText(badge, {text::cat(players.size()), 28});
    }
    handOver(
        head, [this](const Touch& touch) { takeFocus(touch); },
        [this, players, head] { createUserBox(players, head.localToContent()); });
}

// Whatever is sent back later lies behind what was sent before, so lower cells overlap higher
// ones. The walker goes just before its own cell: with cells 3, 4, 5 and the walker on 4, the
// order from the back is 5, 4, walker, 3.
void MainView::sortGridList() {
    for (PoolEntry& entry : tGridObjPool) {
        if (tRole.player && tRole.gridIndex == entry.gridIndex) tRole.player.toBack();
        entry.display.toBack();
    }
}

// ---- Dragging and recycling

double MainView::tileCentreOf(const PoolEntry& entry) const {
    // In screen coordinates, so it can be compared with the screen's edges. The first tile picture
    // stands for all three kinds, which holds as long as they are equally tall.
    return boardLayer.localToContent(entry.display.position()).y - entry.tiles[0].height() / 2;
}

void MainView::rebase() {
    bgBase = bgLayer.position();
    boardBase = boardLayer.position();
}

// Each move places the layers at their base plus the whole displacement since the drag began, not
// plus the last small step. The base and dragStartY must therefore always be reset together.
void MainView::onDrag(const Touch& touch) {
    if (touch.phase == Touch::Phase::began) {
        display::setFocus(rect);
        isDragging = true;
        dragStartY = touch.y;
        rebase();
        return;
    }
    if (touch.isOver()) {
        display::setFocus({});
        isDragging = false;
        updateShowState();
        return;
    }
    // Moves count only after a began phase, which comes either from the band itself or from
    // takeFocus.
    if (!isDragging) return;
    const double displacement = touch.y - dragStartY;
    bool isRefused = false;
    if (displacement > 0) {
        // The last cell is looked for in the whole pool: on a tall screen a short map leaves the top entries blank,
        // and the board would otherwise scroll on into nothing.
        isRefused = std::ranges::any_of(tGridObjPool, [this](const PoolEntry& entry) {
            // A screen 1334 high puts the line at 1294: once the pool holds the last cell and its
            // tile centre is at or above that line, pulling down is refused.
            return entry.isLast && tileCentreOf(entry) <= screenH() - recycleMargin;
        });
    } else {
        // The way back ends where the layout started: with a limit of 0, a base of 30 and a
        // displacement of -40, the background would reach -10, so the move is refused.
        isRefused = bgBase.y + displacement < scrollBackLimit;
    }
    if (isRefused) {
        // Measuring starts again from the present place. Otherwise a player who turned round at
        // the end would first have to make up the refused distance before the board moved.
        rebase();
        dragStartY = touch.y;
        updateShowState();
        return;
    }
    // Both layers take the same displacement, which is what lets a limit measured on the
    // background hold for the cells too.
    bgLayer.at(bgBase.x, bgBase.y + displacement);
    boardLayer.at(boardBase.x, boardBase.y + displacement);
    // Must come after the move, since it judges tiles and cells by where they now stand. It
    // changes places within the layers only, so the drag's base stays valid.
    recycleCheck();
    updateShowState();
}

// Starts a drag on the band as if the finger had come down at its present place. With the original
// starting point the board would jump by the distance already travelled.
void MainView::takeFocus(const Touch& touch) {
    display::setFocus({});
    onDrag({.phase = Touch::Phase::began,
            .x = touch.x,
            .y = touch.y,
            .xStart = touch.x,
            .yStart = touch.y,
            .time = touch.time,
            .target = rect});
}

// Moves what has left the screen on one side round to the other. Of the background at most one
// tile moves per call, and two tiles cover the screen only while one is at least as tall as the
// screen.
void MainView::recycleCheck() {
    const double tileHeight = bgTiles[0].height();
    for (int i = 0; i < 2; ++i) {
        const double top = bgLayer.y() + bgTiles[i].y();
        const Image& other = bgTiles[1 - i];
        if (top > screenH()) {
            // With tiles 1600 tall, one whose top is at 1400 on a screen of 1334 has its
            // neighbour's top at -200, and moves to -1800.
            bgTiles[i].setY(other.y() - tileHeight);
            break;
        }
        if (top + tileHeight < 0) {
            bgTiles[i].setY(other.y() + tileHeight);
            break;
        }
    }

    // Counted first and moved afterwards, because the moves reorder the pool that this loop walks
    // through.
    std::size_t toBottom = 0, toTop = 0;
    for (const PoolEntry& entry : tGridObjPool) {
        const double centre = tileCentreOf(entry);
        if (centre < EX_T() - recycleMargin) ++toBottom;
        if (centre > screenH() + recycleMargin) ++toTop;
    }
    // Entries above the screen are the ones at the back of the pool. For a pool of 10 to 36, one
    // such entry changes from 36 to 9 and goes to the front, leaving 9 to 35.
    for (std::size_t i = 0; i < toBottom; ++i) {
        PoolEntry moved = std::move(tGridObjPool.back());
        tGridObjPool.pop_back();
        tGridObjPool.insert(tGridObjPool.begin(), std::move(moved));
        tGridObjPool.front().gridIndex = bottomGridIndex - 1;
        refreshCell(tGridObjPool.front(), tGridObjPool.front().gridIndex);
        bottomGridIndex = tGridObjPool.front().gridIndex;
        topGridIndex = tGridObjPool.back().gridIndex;
    }
    // The same in the other direction: from 10 to 36, the front entry becomes 37 and goes to the
    // back, leaving 11 to 37.
    for (std::size_t i = 0; i < toTop; ++i) {
        if (callAction(&Action::getGridEndIndex) <= topGridIndex) return;
        PoolEntry moved = std::move(tGridObjPool.front());
        tGridObjPool.erase(tGridObjPool.begin());
        tGridObjPool.push_back(std::move(moved));
        tGridObjPool.back().gridIndex = topGridIndex + 1;
        refreshCell(tGridObjPool.back(), tGridObjPool.back().gridIndex);
        bottomGridIndex = tGridObjPool.front().gridIndex;
        topGridIndex = tGridObjPool.back().gridIndex;
    }
    sortGridList();
}

// An index without an icon on record is passed over. The setting lasts until refreshCell next
// draws this index, as that makes a new icon group.
void MainView::controlDisplay(Count index, bool isShown) {
    if (const auto found = tItem.find(index); found != tItem.end()) found->second.setVisible(isShown);
}

// Tile and icon dip by 30 in 50 ms and rise by the same amount in 200 ms. Both steps are relative,
// so the one needs no knowledge of the other's starting place.
void MainView::floatCell(Count index) {
    const auto bounce = [](Object target) {
        if (!target) return;
        tween::to(target, {.time = floatDown, .dy = floatDrop, .easing = Easing::inOutCirc, .onComplete = [target] {
                               // The target is checked again, because a redraw may have removed
                               // the icon during the dip.
                               if (target)
                                   tween::to(target, {.time = floatUp, .dy = -floatDrop, .easing = Easing::inOutCirc});
                           }});
    };
    if (const auto tile = tGrid.find(index); tile != tGrid.end()) bounce(tile->second);
    if (const auto icon = tItem.find(index); icon != tItem.end()) bounce(icon->second);
}

// ---- The focus arrow

void MainView::addArrow() {
    arrowBtn = imgMod::newImage(gInfo, "assets/unpack/other_new/arrow10.png")
                   .setScale(1.3)
                   .setRotation(270)
                   // Beside the rank score button, which stands at the arrow's place in the root group.
                   .at(screenW() - 62 - arrowBesideRankScore, screenH() - 300);
    // The refresh lays the pool out again from the first cell of the map, which undoes the
    // player's scrolling.
    uiMod::btnClickEffect(arrowBtn, [this] { refreshGridList({.isRefresh = true}); });
    updateShowState();
}

// Shows the arrow only when the walker is more than 40 below the foot of the screen: beyond 1374
// on a screen of 1334. Layouts and drags may call it before the arrow or the walker exists, hence
// the first check.
void MainView::updateShowState() {
    if (!arrowBtn || !tRole.player) return;
    const double walkerCentre = tRole.player.contentBounds().center().y;
    arrowBtn.setVisible(walkerCentre > screenH() + arrowShowBelowBottom);
}

// ---- The bubble of a head

void MainView::createUserBox(const std::vector<HeadInfo>& players, Point at) {
    const Group box = display::newGroup(root);
    uiMod::createMaskLayer(box, {.alpha = 0.01, .maskListener = [box] { box.remove(); }});
    // The bubble opens towards the middle of the screen: a head in the right half gets it 180 to
    // the left, with the picture mirrored and the list's inner offset reversed to match.
    const bool isRight = at.x > HALF_W();
    const double side = isRight ? -180 : 180;
    const double inner = isRight ? -9 : 9;
    const bool isOne = players.size() == 1;
    // Cancels the 75 added below, so the bubble for one player is level with the head and the
    // taller one for several hangs lower.
    const double heightOffset = isOne ? -75 : 0;
    const Group list = display::newGroup(box).at(at.x + side, at.y + 75 + heightOffset);
    const Image bubble = imgMod::newImage(list, isOne ? "assets/unpack/box/message_box/desert_bubble_samll.png"
                                                      : "assets/unpack/box/message_box/desert_bubble.png");
    if (isRight) bubble.setXScale(-1);
    const double width = bubble.width(), height = bubble.height();
    const Ref<ScrollView> scroll = makeView<ScrollView>(
        list,
        ScrollView::Options{.x = inner, .width = width - 40, .height = height - 10, .horizontalScrollDisabled = true});
    // The rows are made as they come near the window; the content reaches the foot of the last.
    const auto shown = std::make_shared<const std::vector<HeadInfo>>(players);
    ui::stackInReach(scroll, {.totalMember = static_cast<int>(shown->size()),
                              .createItem =
                                  [scroll, shown, width](int index) {
                                      // The stack counts its members from 1, the list from 0.
                                      return Object(addHeadRow(scroll->getView(), *shown, index - 1, width));
                                  },
                              .pitch = 90,
                              .start = 7,
                              .isScrollHeightSet = false});
    // A start of 7, a pitch of 90 and a last row 80 deep: three rows reach 7 + 180 + 80 = 267,
    // which is 90 * 3 - 3.
    scroll->setScrollHeight(90 * static_cast<double>(shown->size()) - 3);
}

Group MainView::addHeadRow(Group parent, const std::vector<HeadInfo>& players, std::size_t i, double width) {
    const HeadInfo& one = players[i];
    const Group row = display::newGroup(parent);
    headMod::createRoleHeadWithBox(row, {.headId = one.headId}).setScale(0.55).at(30, 38);
    uiMod::newText(row, {"【" + func::createAreaTxt(one.area) + "】", 18, "newColor1"}).anchor(0, 0.5).at(60, 13);
    uiMod::newText(row, {one.name, 18, "newColor2"}).anchor(0, 0.5).at(70, 38);
    uiMod::newText(row, {text::cat("排名：", one.rank), 18, "newColor1"}).anchor(0, 0.5).at(70, 63);
    // The line separates a row from the next one, so the last row has none.
    if (i + 1 < players.size()) {
        display::newRect(row, width - 40, 2).anchor(0, 0.5).at(0, 80).setAlpha(0.8);
        // Colours the newest child, which is the line just made. Anything added to the row between
        // these two statements would take the colour instead.
        uiMod::setFillColor(row.child(row.numChildren() - 1), "newColor19");
    }
    return row;
}

// ---- The reward preview

void MainView::createGridRewardsBox(int propType, const std::vector<PreviewEntry>& list) {
    constexpr double boxWidth = 630;
    const int rows = std::min(mostPreviewRows, uiMod::gridRows(std::ssize(list)));
    // The height grows by 125 for each row after the first: three rows give 320 + 250 = 570. An
    // empty list is sized as one row, and the cap on rows ends the growth at 695.
    const double height = propType == randomAward ? 320 + (std::max(rows, 1) - 1) * 125 : 300;
    const auto box = popupMod::createPromptBox(
        {.parent = root, .style = 5, .label = {"格子奖励"}, .width = boxWidth, .height = height});
    const Group content = box->content;
    const double left = -boxWidth / 2, top = -height / 2;
    // A single reward is shown in detail whatever the cell's kind, so this check comes before the
    // one for random cells.
    if (list.size() == 1) {
        const AwardTuple& item = list.front().item;
        const auto icon =
            headMod::newAwardItem({}, {.award = item, .width = 120, .hideSprite = true, .onRelease = [] {}});
        // The words come from an activity's settings: however long, they stay in the box, and scroll there.
        const Group words = display::newGroup({}).setAnchorChildren();
        const Text name =
            uiMod::newText(words, {goodsAwardMod::GetGoodsName(item), 28, "newColor4"}).anchor(0, 0).at(0, 0);
        const func::ItemInfo info = func::getTreasureInfo(item);
        // Each text starts below the measured foot of the one before it, since a description wraps
        // at 400 and its number of lines is not known beforehand.
        const Text effect = uiMod::newText(words, {"简介：" + info.effect, 24, "newColor13", 400})
                                .anchor(0, 0)
                                .at(0, name.boundsInParent().bottom() + 10);
        uiMod::newText(words, {"出处：" + info.from, 24, "newColor13", 400})
            .anchor(0, 0)
            .at(0, effect.boundsInParent().bottom() + 5);
        box->addContainer(popupMod::iconBesideWords(icon, words, left + 120, left + 200, box->room.height));
        return;
    }
    if (propType != randomAward) return;
    uiMod::newText(content, {"可以获得以下随机1种奖励", 26, "newColor4"}).at(0, top + 60);
    ui::newSprite9Image({.group = content,
                         .path = "assets/unpack/box_draw/common_box_xi1.png",
                         .width = boxWidth - 70,
                         .height = height - 140,
                         .x = 0,
                         .y = top + 110,
                         .anchorY = 0});
    // Each with its chance under it, in centred rows of four; rows beyond the box's most scroll in their place.
    Awards items;
    // The order of the list must be kept: writeWeight uses an icon's index to look up the chance
    // in the list.
    for (const PreviewEntry& entry : list) items.push_back(entry.item);
    const auto writeWeight = [list](const Widget<headMod::AwardItem>& icon, int index) {
        uiMod::newText(icon, {text::cat(list[static_cast<std::size_t>(index)].weight, "%"), 22, "newColor13"})
            .at(0, 50 + 13);
    };
    const headMod::AwardItemOptions icon{.width = 100, .hideSprite = true};
    // Icons of 100 with gaps of 40 repeat every 140 in both directions, which leaves room under
    // each for its chance.
    headMod::newAwardGrid(content, items,
                          {.item = icon,
                           .gap = 140 - icon.width,
                           .rowGap = 140 - icon.width,
                           .align = Align::center,
                           .dress = writeWeight,
                           .mostRows = mostPreviewRows})
        .setAnchorChildren(false)
        .at(0, top + 110 + 20 + 50);
}

}
