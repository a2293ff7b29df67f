/*
 * Builds the pop-ups that close a fight or announce a new grade, each from one finished record and
 * with a branch for defeat and one for victory. Simple results hand their texts to a kit box; the
 * duel and one-key views measure their lines first, ask for a box of that height and then place
 * the lines by hand from the top of its band. The measuring and the placing repeat the same
 * pitches, so a change to one needs the same change in the other. The box's root is returned, and
 * the caller's onRelease goes to the box as its mask listener.
 */
#include "scenes/crossBattle/settlements.hpp"

#include <algorithm>
#include <map>

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "modules/award/goodsAwardMod.hpp"

namespace crossBattle::component {
namespace {

const std::string lingshiIcon = "assets/scene/cross_battle/cross_battle3/battle_lingshi.png";
constexpr int ministerAttribute = 4, merit = 12;
// iconPitch is the distance between icon centres, so icons of 100 stand 20 apart; linePitch is the
// same measure for text lines.
constexpr double iconSize = 100, iconPitch = 120, linePitch = 40;
constexpr Millis countTick = 30;

std::string nameOf(const AwardTuple& award, bool onlyMinisters) {
    return goodsAwardMod::getSettlementAwardName(award, onlyMinisters);
}

/// Merit and growth points have pictures of their own.
void addAwardIcon(Group parent, const AwardTuple& award) {
    // Merit gets its picture only for the counts listed in headMod::featsCounts. With another
    // count it falls past the growth branch too, since 12 lies outside 6 to 9, and ends as a plain
    // award item.
    const bool isFeats = award.bigType == ministerAttribute && award.attribute == merit &&
                         std::ranges::find(headMod::featsCounts, award.count()) != std::end(headMod::featsCounts);
    if (isFeats) {
        headMod::newFeatsIcon(parent, award.count(), {.award = award, .width = iconSize});
    } else if (award.bigType == ministerAttribute && award.attribute >= 6 && award.attribute <= 9) {
        headMod::newGrowPointIcon(parent, {.award = award, .width = iconSize});
    } else {
        headMod::newAwardItem(parent, {.award = award, .width = iconSize, .hideSprite = true});
    }
}

// Lays the icons out in rows centred on x = 0, with `top` as the middle of the first row, not its
// upper edge. Five awards at three per row give x = -120, 0, 120, then a second row of two at -60
// and 60. An empty list draws nothing.
void addIconRows(Group parent, const Awards& awards, int perRow, double top) {
    for (int i = 0; const AwardTuple& award : awards) {
        const int column = i % perRow, row = i / perRow;
        // The last row may be short, and centring needs its real length: for five awards and row 1
        // this is min(3, 5 - 3) = 2.
        const int inRow = std::min<int>(perRow, static_cast<int>(awards.size()) - row * perRow);
        const Group place =
            display::newGroup(parent).at((column - (inRow - 1) / 2.0) * iconPitch, top + row * iconPitch);
        addAwardIcon(place, award);
        ++i;
    }
}

Rich lingshiLine(Count lingshi) {
    return {{.imgPath = lingshiIcon, .width = 40, .height = 40},
            {.content = " +" + text::cat(lingshi), .color = "newColor7"}};
}

}

std::string attributeName(const AwardTuple& award) { return nameOf(award, false); }

Group createFightSettleMentView(Group parent, const FightSettlement& data, Fn<void()> onRelease) {
    // Anything but 1 is a defeat. onRelease is moved inside a branch that returns, so the victory
    // path below still holds the callback.
    if (data.isWin != 1) {
        return gameUiMod::createFailedView(
                   {.parent = parent, .label = {"继续努力"}, .maskListener = std::move(onRelease)})
            ->root;
    }
    // The streak awards decide three things together: the title, the least height of the box and
    // whether the icon grid is drawn.
    const bool hasStreakAward = !data.awards.empty();
    const std::string title =
        hasStreakAward ? text::cat("获得", data.winTimes, "连胜,得到额外奖励")
                       : text::cat("获得", data.winTimes, "连胜,再连胜", data.lastWinTimes, "场获得额外奖励");
    // The lines start below the heading's plaque, which stands across the top edge of the band.
    constexpr double belowHeading = 80;
    // Adds up what is placed below: the heading's room, title and lingshi line, one line per fight
    // award, then the grid. Four fight awards without a streak need 80 + 80 + 10 + 160 = 330,
    // which beats the minimum of 320; three need 290 and get 320.
    const double linesHeight = belowHeading + 2 * linePitch + 10 +
                               linePitch * static_cast<double>(data.fightAwards.size()) +
                               (hasStreakAward ? iconPitch * uiMod::gridRows(std::ssize(data.awards), 3) : 0);
    const auto view =
        gameUiMod::createCongratulationView({.parent = parent,
                                             .style = 1,
                                             .height = std::max(hasStreakAward ? 410.0 : 320.0, linesHeight),
                                             .maskListener = std::move(onRelease)});
    const Group content = view->getView();
    double y = view->band.top() + belowHeading;
    uiMod::newText(content, {title, 28, "newColor3"}).at(0, y);
    y += linePitch + 10;
    uiMod::richText(content, lingshiLine(data.lingshi), {.size = 26}).at(0, y);
    for (const AwardTuple& award : data.fightAwards) {
        // y moves before the line is drawn, so after the loop it stands on the last line drawn,
        // the lingshi line if there were no fight awards.
        y += linePitch;
        uiMod::newText(content, {nameOf(award, false) + "  +" + text::cat(award.count()), 24}).at(0, y);
    }
    // One more pitch clears the last line, and half an icon turns the grid's upper edge into its
    // first row's middle. Without fight awards that edge is 130 + 40 = 170 below the band's top,
    // the same 170 that linesHeight counts before the grid.
    if (hasStreakAward) addIconRows(content, data.awards, 3, y + linePitch + iconSize / 2);
    return view->root;
}

Group createResultSettleMentView(Group parent, const ResultSettlement& data, Fn<void()> onRelease) {
    if (data.isWin != 1) {
        // A lost sortie has beaten nobody, whatever the count says.
        return gameUiMod::createFailedView(
                   {.parent = parent, .label = {"击杀对方0名大臣"}, .maskListener = std::move(onRelease)})
            ->root;
    }
    Rich lines = {{.content = "击败分数："}, {.content = "+" + text::cat(data.killScore), .color = "newColor7"}};
    // The score itself decides here whether the all-kill lines appear; isAllKill is not consulted.
    if (data.allKillScore > 0) {
        lines.push_back({.yPadding = 8});
        lines.push_back({.content = "全歼分数："});
        lines.push_back({.content = "+" + text::cat(data.allKillScore), .color = "newColor7"});
    }
    return gameUiMod::createCongratulationView({.parent = parent,
                                                .label = {text::cat("击杀对方", data.killNum, "名大臣"), 30},
                                                .rich = lines,
                                                .maskListener = std::move(onRelease)})
        ->root;
}

Group createOnekeySettleMentView(Group parent, const OneKeySettlement& data, Fn<void()> onRelease) {
    // The defeat box is fixed text plus lostScore, printed as it arrives with no sign added.
    if (data.isWin != 1) {
        return gameUiMod::createSettlementBox({.parent = parent,
                                               .titles = {"战斗结算"},
                                               .rich = {{.content = "出战分数："},
                                                        {.content = text::cat(data.lostScore), .color = "newColor11"},
                                                        {.yPadding = 10},
                                                        {.content = "很遗憾,请再接再厉！"}},
                                               .maskListener = std::move(onRelease)})
            ->root;
    }
    const bool hasStreakAward = !data.awards.empty();
    // Kills, score, total and lingshi are drawn every time and make four; the fifth pitch is where
    // the streak heading goes. After the lines y is one pitch short of blockHeight, so the icon
    // grid, which begins at y + 40, begins exactly at blockHeight. With an all-kill and two fight
    // awards, lineCount is 8, blockHeight 320 and the final y 280.
    const int lineCount = 5 + (data.isAllKill != 0 ? 1 : 0) + static_cast<int>(data.fightAwards.size());
    const double blockHeight = lineCount * linePitch;
    // The box would centre a title of its own over the middle of the band, into the lines below; this one heads them.
    constexpr double titleRoom = 50;
    const auto view = gameUiMod::createSettlementBox(
        {.parent = parent,
         .height = titleRoom + blockHeight +
                   (hasStreakAward ? iconPitch * uiMod::gridRows(std::ssize(data.awards), 5) + 80 : 0) + 40,
         .maskListener = std::move(onRelease)});
    const Group content = view->getView();
    gameUiMod::createTitleWithLine(content, {.label = {"战斗结算", 26}, .width = 500}).at(0, view->band.top() + 70);
    const double blockTop = view->band.top() + 60 + titleRoom;
    const Group block = display::newGroup(content).at(0, blockTop);
    constexpr double labelRight = -10, valueLeft = 10;
    double y = 0;
    // Labels end at x = -10 and values start at x = 10, so the column stays aligned whatever the
    // lengths. Each call moves y on one pitch, so the order of the calls is the order on screen.
    const auto addLine = [&](const std::string& label, const std::string& value) {
        uiMod::newText(block, {label, 26}).anchor(1, 0.5).at(labelRight, y);
        const Text shown = uiMod::newText(block, {value, 26, "newColor7"}).anchor(0, 0.5).at(valueLeft, y);
        y += linePitch;
        return shown;
    };
    addLine("击败敌方主将", text::cat(data.killNum, "/", data.maxMinister));
    addLine("击败分数", "+" + text::cat(data.killScore));
    if (data.isAllKill != 0) addLine("全歼分数", "+" + text::cat(data.allKillScore));
    // The total is written by hand, not with addLine, because its value is a group of digit images
    // that the timer redraws.
    uiMod::newText(block, {"分数总计", 26}).anchor(1, 0.5).at(labelRight, y);
    // The all-kill score counts in the total even when its line is hidden.
    const Count total = data.killScore + data.allKillScore;
    const Group totalDigits = display::newGroup(block).at(valueLeft, y);
    // The step makes the count-up last about as long for large totals: 1000 gives 3000 / 70 = 42,
    // so 24 ticks of 30 ms. Small totals would round down to a step of 0 and never finish, hence
    // the least step of 1. A total of 0 is reached on the first tick.
    const Count step = std::max<Count>(3 * total / 70, 1);
    // The count and the timer handle are shared because the ticks go on after this function has
    // returned. The handle must exist before the callback is made, so that the callback can cancel
    // its own timer. The tick holds no reference to `data`, which belongs to the caller.
    auto shown = std::make_shared<Count>(0);
    auto ticking = std::make_shared<Timer>();
    *ticking = timer::every(totalDigits, countTick, [totalDigits, shown, step, total, ticking] {
        *shown = std::min(total, *shown + step);
        // The digits of the previous tick must go first, or the numbers would pile up on each
        // other.
        totalDigits.removeChildren();
        uiMod::createNumImage(totalDigits, {.str = text::cat(*shown), .color = "green1", .gAnchorX = 0});
        if (*shown >= total) ticking->cancel();
    });
    y += linePitch;
    uiMod::richText(block, lingshiLine(data.lingshi), {.size = 26}).anchor(0, 0.5).at(labelRight - 60, y);
    y += linePitch;
    for (const AwardTuple& award : data.fightAwards) addLine(nameOf(award, true), "+" + text::cat(award.count()));
    if (hasStreakAward) {
        // Heading and grid hang on `content`, not on `block`, so blockTop has to be added to y
        // here.
        gameUiMod::createTitleWithLine(content, {.label = {"连胜奖励", 26}, .width = 500}).at(0, blockTop + y + 10);
        addIconRows(content, data.awards, 5, blockTop + y + 40 + iconSize / 2);
    }
    return view->root;
}

// Only changeType 0 shows the fall; titleType has no effect there and merely picks the headline of
// a rise.
Group createGradeChangeView(Group parent, const GradeChangeOptions& options) {
    const GradeInfo& grade = options.data;
    if (grade.changeType == 0) {
        return gameUiMod::createFailedView({.parent = parent,
                                            .title = "战报",  // the caption of the battle-report title picture
                                            .label = {"敌军大肆进犯！", 30},
                                            .rich = {{.content = "远征段位降至："},
                                                     {.content = grade.strCurrent, .color = "newColor11"},
                                                     {.yPadding = 10},
                                                     {.content = grade.strTip}},
                                            .maskListener = options.onRelease})
            ->root;
    }
    // Any titleType other than 2 gets the defence headline.
    const std::string title = options.titleType == 2 ? "高歌猛进，捷报连连！" : "成功抵御敌军来犯！";
    return gameUiMod::createCongratulationView({.parent = parent,
                                                .label = {title, 30},
                                                .rich = {{.content = "远征段位升至："},
                                                         {.content = grade.strCurrent, .color = "newColor7"},
                                                         {.yPadding = 10},
                                                         {.content = grade.strTip}},
                                                .maskListener = options.onRelease})
        ->root;
}

}
