// The purchase of levels: how many, what they unlock and what they cost.
#include <cstdlib>

#include "engine/core/text.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/imgMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/battlePass/views/enterView.hpp"
#include "scenes/battlePass/views/rewardGrid.hpp"

namespace battlePass {
namespace {

constexpr double boxHeight = 560;

/// The rewards that levels `level` + 1 to `level` + n unlock: the collector's only while it is unlocked.
Awards unlockedBy(const EnterData& data, int count) {
    // Stays empty when the current level is already at or past the end of the list, because the
    // loop then has nothing to walk.
    Awards rewards;
    // Only the listed levels unlock anything, so only they are walked, however many levels the count spans.
    const Count from = std::max<Count>(Count{data.myLevel.level} + 1, 1);
    // At level 8 with 5 levels bought and 10 records listed, the walk covers positions 9 and 10
    // and leaves out 11 to 13.
    const Count to = std::min<Count>(Count{data.myLevel.level} + count, std::ssize(data.levelList));
    for (Count position = from; position <= to; ++position) {
        // A record is found by its place, level n at index n - 1, and its own level field is not
        // read. The list must therefore be in level order without gaps.
        const LevelRecord& record = data.levelList[static_cast<std::size_t>(position - 1)];
        mergeRewards(rewards, record.freeInfo.rewards);
        if (data.isOwn) mergeRewards(rewards, record.payInfo.rewards);
    }
    return rewards;
}

// Adds up the price of each level gained, not of the current one: 3 levels from level 8 cost the
// prices of 9, 10 and 11.
Count costOf(const MyLevel& myLevel, int count) {
    Count cost = 0;
    // A level without a listed price costs nothing, so only the listed ones are walked.
    const Count from = std::max<Count>(Count{myLevel.level} + 1, 1);
    // The prices may come as a list or as an object keyed by level. The walk ends at the list's
    // length or the highest key, so the keys "2" and "30" give 30, and the levels between them add
    // 0.
    Count listed = std::ssize(myLevel.singlePrices.items());
    for (const auto& [key, price] : myLevel.singlePrices.members())
        listed = std::max<Count>(listed, std::strtoll(key.c_str(), nullptr, 10));
    const Count to = std::min<Count>(Count{myLevel.level} + count, listed);
    for (Count level = from; level <= to; ++level) cost += myLevel.priceOf(static_cast<int>(level));
    return cost;
}

}

void EnterView::openLevelPurchase() {
    // Shared because the slider, the redraw and the confirm button all use this number after this
    // function has returned.
    auto count = std::make_shared<int>(1);
    const Widget<popupMod::PromptBox> box =
        popupMod::createPromptBox({.parent = root,
                                   .style = 4,
                                   .label = {"购买等级"},
                                   .height = boxHeight,
                                   .buttonType = popupMod::Buttons::confirmAndCancel,
                                   .okListener = [this, count] {
                                       // Worked out again on confirming, from the level and count
                                       // of that moment, so the cost sent does not rest on the
                                       // last text drawn.
                                       const Count cost = costOf(data.myLevel, *count);
                                       // The order matters: updateLevelBar stores the new level
                                       // and the list is replaced before the columns and the
                                       // one-key button are refreshed. The guard is there because
                                       // the reply may come after this view is gone.
                                       callAction(&Action::buy, *count, cost, guard([this](const BuyReply& reply) {
                                           updateLevelBar(reply.myLevel);
                                           data.levelList = reply.levelList;
                                           refreshColumns();
                                           updateOneKey();
                                           setRedPoint(Tab::reward, reply.awardRedPoint);
                                       }));
                                   }});
    const Group body = box->content;
    // A group of its own, so a redraw can empty it without removing the slider, which is a child
    // of body.
    const Group shown = display::newGroup(body);
    const Rect room = box->room;
    const auto redraw = [this, shown, room, count] {
        shown.removeChildren();
        const double top = room.top();
        // Level 12 with 3 chosen reads as a rise to level 15.
        uiMod::newText(shown, {text::cat("升至", data.myLevel.level + *count, "级"), 28, "newColor4"}).at(0, top + 20);
        gameUiMod::createTitleWithBox(shown, {.style = 2, .label = {"解锁以下奖励", 24}, .width = 300}).at(0, top + 68);
        // The grid gets what lies between the heading and the price line, so it follows the height
        // of the box.
        const double gridTop = top + 95, gridBottom = room.bottom() - 105;
        drawRewardGrid(shown, unlockedBy(data, *count),
                       {.center = {0, (gridTop + gridBottom) / 2}, .window = {460, gridBottom - gridTop}});
        uiMod::richText(shown,
                        {{.content = "价格："},
                         {.imgPath = "assets/unpack/icon/prop_small/diamond.png", .width = 36, .height = 36},
                         {.content = text::cat(costOf(data.myLevel, *count))}},
                        {.size = 24, .color = "newColor4"})
            .anchor(0, 0.5)
            .at(-220, room.bottom() - 80);
        uiMod::newText(shown, {text::cat("购买数量：", *count), 24, "newColor4"})
            .anchor(0, 0.5)
            .at(60, room.bottom() - 80);
    };
    // Draws the text for a count of 1 before the slider exists to report a value.
    redraw();
    // At level 97 of 100 the slider runs from 1 to 3. The lower bound of 1 keeps the range valid
    // even when no level is left.
    gameUiMod::createValueSlider(body,
                                 {.style = 2,
                                  .range = {.min = 1, .max = std::max(1, data.myLevel.maxLevel - data.myLevel.level)},
                                  .onValueChanged =
                                      [count, redraw](Count value) {
                                          *count = static_cast<int>(value);
                                          redraw();
                                      }})
        .at(0, room.bottom() - 28);
}

}
