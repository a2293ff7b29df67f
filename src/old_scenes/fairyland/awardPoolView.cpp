/*
 * Shows a board over a dimmed screen with a scrolling list of prize pools. The constructor lays
 * out the board and hands the list a callback, which turns a pool into a block through `addPool`:
 * a title from `poolTitle` above a grid of prizes with their chances.
 */
#include "old_scenes/fairyland/awardPoolView.hpp"

#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "launch/screen.hpp"
#include "lib/ui/lists.hpp"

namespace fairyland {
namespace {

constexpr Size boardSize{680, 980};
constexpr int prizesInRow = 4;
constexpr double prizePitch = 140, prizeWidth = 96, listWidth = 600;
constexpr double chanceBelowPrize = 60;

}

std::string poolTitle(const Pool& pool) {
    return pool.probability.empty() ? pool.poolName : text::cat(pool.poolName, " (", pool.probability, ")");
}

AwardPoolView::AwardPoolView(Group parent, const std::vector<Pool>& pools) : View(parent) {
    // Covers the screen and swallows touches, so that what lies under the board does not react
    // while it is open.
    display::newRect(root, screenW(), screenH()).setFillColor(Color::black(0.6)).anchor(0, 0).swallowTouches();
    const Group board = display::newGroup(root).at(screenMW(), screenMH());
    imgMod::newImageRect(board, "assets/unpack/box_new/sale_bg.png", boardSize.width, boardSize.height);
    imgMod::newImage(board, "assets/unpack/title/title_award_pool.png").at(0, -boardSize.height / 2 + 40);
    myWidget::newButton(board,
                        {.defaultFile = "assets/unpack/button/btn_close8.png", .onRelease = [this] { root.remove(); }})
        .at(boardSize.width / 2 - 40, -boardSize.height / 2 + 40);
    // Coordinates run from the middle of the board: the list starts at -490 + 100 = -390 and is
    // 840 high, so it ends at 450, 40 above the foot. The callback holds its own copy of `pools`,
    // since it may be called after the constructor's reference has gone.
    ui::createScrollView({.parent = board,
                          .left = -listWidth / 2,
                          .top = -boardSize.height / 2 + 100,
                          .width = listWidth,
                          .height = boardSize.height - 140,
                          .totalMember = static_cast<int>(pools.size()),
                          .createItem = [this, pools](int index) { return addPool(pools[index - 1]); }});
}

Object AwardPoolView::addPool(const Pool& pool) {
    const Group block = display::newGroup(root);
    uiMod::newText(block, {poolTitle(pool), 26, "newColor2"}).anchor(0, 0).at(10, 0);
    // Each prize with its chance below it; a long pool makes those near the window of the list.
    Awards prizes;
    // Runs parallel to `prizes`: the same index must mean the same prize in both, so they are
    // filled together.
    std::vector<std::string> chances;
    for (const auto& [award, chance] : pool.awardList) {
        prizes.push_back(award);
        chances.push_back(chance);
    }
    // The chances move into the callback because icons may be made after `addPool` returns.
    // `index` counts from 0 here, unlike the index of the list above.
    const auto writeChance = [chances = std::move(chances)](const Widget<headMod::AwardItem>& icon, int index) {
        uiMod::newText(icon, {chances[index], 20, "newColor1"}).at(0, chanceBelowPrize);
    };
    // The gap is 140 - 96 = 44, which makes a step of 140 from prize to prize; four steps take 560
    // of the list's 600.
    headMod::newAwardGrid(block, prizes,
                          {.item = {.width = prizeWidth},
                           .numOfLine = prizesInRow,
                           .gap = prizePitch - prizeWidth,
                           .rowGap = prizePitch - prizeWidth,
                           .dress = writeChance})
        .setAnchorChildren(false)
        .at(prizePitch / 2, 100);
    return block;
}

}
