/*
 * Folds award lists together and draws the sum as a scrolling icon grid. A caller collects with
 * mergeRewards(), list by list, and then passes the total to drawRewardGrid(), which leaves it
 * unchanged.
 */
#include "scenes/battlePass/views/rewardGrid.hpp"

#include "engine/widgets/scrollView.hpp"
#include "host/kit/headMod.hpp"

namespace battlePass {
namespace {

constexpr double iconWidth = 95, columnPitch = 110, rowPitch = 105, missingShift = 55;
constexpr int perRow = 4;

}

void mergeRewards(Awards& into, const Awards& more) {
    for (const AwardTuple& award : more) {
        // Searched anew for each award, so repeats within `more` fold together too; new kinds keep
        // the order in which they first appear.
        const auto same = std::ranges::find_if(into, [&award](const AwardTuple& kept) {
            return kept.bigType == award.bigType && kept.smallType == award.smallType;
        });
        if (same == into.end()) {
            into.push_back(award);
        } else {
            same->num += award.num;
        }
    }
}

void drawRewardGrid(Group parent, const Awards& rewards, const RewardGridOptions& options) {
    const Ref<ScrollView> window = makeView<ScrollView>(parent, ScrollView::Options{.x = options.center.x,
                                                                                    .y = options.center.y,
                                                                                    .width = options.window.width,
                                                                                    .height = options.window.height,
                                                                                    .horizontalScrollDisabled = true});
    // Two rewards in a window of 480 start at 75 + 2 * 55 = 185, so their centres at 185 and 295
    // lie evenly about 240. The size test also keeps the unsigned subtraction from wrapping when
    // there are more than four.
    const double shift = rewards.size() < perRow ? missingShift * static_cast<double>(perRow - rewards.size()) : 0;
    const double left = (options.window.width - columnPitch * (perRow - 1)) / 2 + shift;
    // However many there are, the icons are made as they come near the window.
    headMod::newAwardGrid(window->getView(), rewards,
                          {.item = {.width = iconWidth, .itemBgType = options.itemBgType},
                           .numOfLine = perRow,
                           .gap = columnPitch - iconWidth,
                           .rowGap = rowPitch - iconWidth})
        .setAnchorChildren(false)
        .at(left, rowPitch / 2);
    // Rounded up to full rows: 9 rewards take 3 rows, 315 high.
    window->setScrollHeight(rowPitch * static_cast<double>((rewards.size() + perRow - 1) / perRow));
}

}
