// What the board opens over itself: the rewards preview, the strategies, the pass and one-key views, the
// return-power sign and the reward box.
#include "config/dragonVeinCfg.hpp"
#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "lib/ui/lists.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "scenes/dragonVeinLocal/animation.hpp"
#include "scenes/dragonVeinLocal/game/view.hpp"

namespace dragonVeinLocal {
namespace {

const std::string art = "assets/scene/dragonVein/dragonVein1/";
// The gap handed to the grid is the pitch less the width, 110 - 82 = 28. Six icons a pitch apart
// span 5 * 110 = 550 from first to last, and half of that is the -275 at which `awardGrid` starts,
// so these numbers and that offset change together.
constexpr double resultIconWidth = 82, resultIconPitch = 110;
constexpr int resultIconsInRow = 6, mostResultRows = 2;

double bottom() { return screenH() - EX_B(); }

/// A name without its last part in full-width parentheses, when something stands before it.
std::string shortName(const std::string& name) {
    // `rfind` and `find` give byte offsets, and a full-width parenthesis takes several bytes, so
    // its length is measured below instead of being counted as 1. A name that begins with its last
    // opening parenthesis is returned whole, since cutting there would leave nothing.
    const std::size_t open = name.rfind("（");
    if (open == std::string::npos || open == 0) return name;
    const std::size_t close = name.find("）", open);
    // Empty parentheses are not a part to cut. In UTF-8 "A（）" has open = 1 and close = 4, and 4 <=
    // 1 + 3 returns the name unchanged, while "A（B）" has close = 5 and becomes "A".
    if (close == std::string::npos || close <= open + std::string("（").size()) return name;
    return name.substr(0, open);
}

/// Icons with their names, four to a row.
void rewardSection(Group parent, const std::string& title, const Awards& awards, double top) {
    // The box runs from `top` to `top` + 380 and the list inside it from `top` + 50 to `top` +
    // 370, so a change to one height needs the other checked.
    imgMod::newImage(parent, "assets/unpack/box_draw/common_box_xi1.png").setSize({560, 380}).anchor(0.5, 0).at(0, top);
    gameUiMod::createTitleWithBox(parent, {.style = 2, .label = {title, 24}}).at(0, top + 24);
    // Rows count from 1 and the awards are captured by value, because the list keeps this function
    // for drawing. Row 2 covers awards 4 to 7; with five awards it draws number 4 alone and stops
    // at the end of the list.
    const auto addRow = [awards](int row) -> Object {
        Group line = display::newGroup();
        for (std::size_t at = static_cast<std::size_t>(row - 1) * 4;
             at < awards.size() && at < static_cast<std::size_t>(row) * 4; ++at) {
            // The four centres are 65, 195, 325 and 455, which leaves 65 on both sides of the
            // 520-wide list.
            const double x = 65 + 130.0 * static_cast<double>(at % 4);
            headMod::newAwardItem(line, {.award = awards[at], .width = 100, .hideSprite = true}).at(x, 55);
            uiMod::newText(line, {shortName(goodsAwardMod::GetGoodsName(awards[at])), 24, "newColor8"}).at(x, 125);
        }
        return line;
    };
    ui::drawScrollList({.parent = parent,
                        .x = 0,
                        .top = top + 50,
                        .width = 520,
                        .height = 320,
                        .totalMember = uiMod::gridRows(std::ssize(awards)),
                        .rowHeight = 158,
                        .drawViewG = addRow,
                        .topPadding = 10});
}

/// Rows of six; those beyond `mostResultRows` scroll in their place, so that the view keeps to the screen.
Group awardGrid(Group parent, const Awards& awards, double top) {
    return headMod::newAwardGrid(parent, awards,
                                 {.item = {.width = resultIconWidth},
                                  .numOfLine = resultIconsInRow,
                                  .gap = resultIconPitch - resultIconWidth,
                                  .rowGap = resultIconPitch - resultIconWidth,
                                  .mostRows = mostResultRows})
        .setAnchorChildren(false)
        .at(-275, top);
}

// Rows the grid takes up in the view, rounded up and capped like `mostRows` in `awardGrid`: 0
// awards give 0, 6 give 1, 7 give 2 and 13 still give 2. The headings below a grid are placed by
// this number, so the two caps must agree.
double resultRows(const Awards& awards) {
    return std::min<double>(mostResultRows,
                            static_cast<double>((awards.size() + resultIconsInRow - 1) / resultIconsInRow));
}

}

void BoardView::createRewardsPreviewView(const RewardsPreview& preview) {
    auto box = popupMod::createPromptBox(
        {.parent = root.parent(), .style = 5, .label = {"奖励预览", 0, "color4"}, .width = 650, .height = 900});
    // The sections start 400 apart and a section's box is 380 high, which leaves 20 between them.
    rewardSection(box->content, "解封图腾随机奖励", preview.passRewards, -400);
    rewardSection(box->content, "点脉成功随机奖励", preview.lightingRewards, 0);
}

void BoardView::createSelectStrategyView(int curStrategy) {
    auto box = popupMod::createPromptBox(
        {.parent = root.parent(), .style = 4, .label = {"选择策略"}, .width = 667, .height = 1014});
    const std::vector<dragonVeinCfg::Strategy> strategies = dragonVeinCfg::strategyListCfg();
    // One slot for each strategy, empty until its row is drawn. The vector is shared because the
    // row drawer and the tap callbacks go on using it after this function has returned.
    auto boxes = std::make_shared<std::vector<Widget<gameUiMod::CheckBox>>>(strategies.size());
    // The box stands in the scene and may outlive this view, which a new round draws afresh.
    const auto addRow = guard([this, strategies, boxes, curStrategy](int index) -> Object {
        // `index` is the row's place in the list, from 1, whereas `entry.index` is the strategy's
        // own number. The first picks the slot in `boxes`; the second is compared with
        // `curStrategy` and sent with the request.
        const dragonVeinCfg::Strategy& entry = strategies[static_cast<std::size_t>(index - 1)];
        Group row = display::newGroup();
        imgMod::newImage(row, entry.icon).setSize({70, 70}).at(50, 60);
        const Rich words = {{.content = entry.name, .size = 26, .color = "newColor8"},
                            {.yPadding = 10},
                            {.content = "说明：", .size = 24, .color = "newColor4"},
                            {.content = entry.detail, .size = 24, .color = "newColor9"}};
        uiMod::richText(row, words, {.width = 300}).anchor(0, 0).at(100, 10);
        const auto check = gameUiMod::createCheckBox(
            row, {.style = 2,
                  .isSelected = entry.index == curStrategy,
                  .onRelease = guard([this, boxes, index, strategy = entry.index] {
                      // The ticks move in the success callback, not at the tap. The scene's
                      // `selectStrategy` runs that callback once the request has given its result,
                      // and returns without it while an effect is playing.
                      callAction(&Action::selectStrategy, strategy, guard([boxes, index] {
                          // All slots are set, not just the tapped one, so that the earlier tick
                          // goes out as the new one appears. A slot whose row has not been drawn
                          // is passed over.
                          for (std::size_t at = 0; at < boxes->size(); ++at) {
                              if ((*boxes)[at]) (*boxes)[at]->setSelected(static_cast<int>(at) + 1 == index);
                          }
                      }));
                  })});
        check.at(480, 60);
        (*boxes)[static_cast<std::size_t>(index - 1)] = check;
        imgMod::newImage(row, "assets/unpack/other_new/divide_line.png").setSize({540, 4}).at(270, 130);
        return row;
    });
    ui::drawScrollList({.parent = box->content,
                        .x = 0,
                        .top = -420,
                        .width = 560,
                        .height = 840,
                        .totalMember = static_cast<int>(strategies.size()),
                        .addY = 10,
                        .drawViewG = addRow});
}

// Closing this view moves the game on: the scene hands in the door effect for the next round as
// `onClose`, and the mask listener runs it.
void BoardView::createNextRoundRewardView(const Awards& passRewards, Fn<void()> onClose) {
    // The view lays the two lines out itself, between its heading and the awards.
    gameUiMod::createCongratulationView({.parent = root.parent(),
                                         .label = {"恭喜圣上通关！", 30, "newColor17"},
                                         .rich = {{.content = "打开宝箱获得", .size = 24, .color = "newColor1"}},
                                         .tAward = passRewards,
                                         .awardWidth = 120,
                                         .height = 380,
                                         .maskListener = std::move(onClose)});
}

void BoardView::createStrategyLightingRewardsView(const Awards& lighted, const Awards& passed, Fn<void()> onClose) {
    // Filtering comes before the rows are counted, so that the height and the headings are worked
    // out from the same lists that the grids draw.
    const Awards lightRewards = goodsAwardMod::filterAward(lighted), passRewards = goodsAwardMod::filterAward(passed);
    const std::optional<MapRecord> last = callAction(&Action::getLastMap);
    // Without a last map both figures stay 0. Otherwise the score is per point lit plus the pass
    // bonus: 5 points at 20 each with a `passScore` of 100 give 5 * 20 + 100 = 200.
    const Count lit = last ? last->surplusLight : 0;
    const Count points = last ? last->pointScore * lit + last->passScore : 0;
    const double lightRows = resultRows(lightRewards), passRows = resultRows(passRewards);
    // The 470 covers what does not depend on the awards, and a row of icons adds 110. Two rows
    // above and one below make 470 + 3 * 110 = 800, so `y` starts at -400 + 90 = -310, measured
    // from the middle of the view.
    const double height = 470 + (lightRows + passRows) * resultIconPitch;
    auto view =
        gameUiMod::createAwardView({.parent = root.parent(), .height = height, .maskListener = std::move(onClose)});
    const Group content = view->getView();
    // Below the view's own heading.
    double y = -height / 2 + 90;
    // The team board's result has no summary.
    if (variant.isTeam) {
        // `y` is a running cursor: a heading stands at it, the grid starts 60 lower, and the
        // cursor then moves past the rows that `resultRows` counted. With no awards it still moves
        // on by 60, so the next heading does not cover this one.
        gameUiMod::createTitleWithLine(content, {.style = 4, .label = {"获得道具", 26, "newColor2"}}).at(0, y);
        awardGrid(content, lightRewards, y + 60);
        y += 60 + lightRows * resultIconPitch;
        gameUiMod::createTitleWithLine(content, {.style = 4, .label = {"通关奖励", 26, "newColor2"}}).at(0, y);
        awardGrid(content, passRewards, y + 60);
        return;
    }
    gameUiMod::createTitleWithLine(content, {.style = 4, .label = {"探宝结果", 30, "newColor2"}}).at(0, y);
    y += 50;
    const std::pair<std::string, std::string> lines[] = {
        {"激活脉穴：", text::cat(lit)},
        {"解封图腾：", BoardModel::getGodAnimalName(last ? last->godAnimal : 0)},
        {"获得积分：", text::cat(points)}};
    for (const auto& [label, value] : lines) {
        uiMod::richText(content, {{.content = label, .color = "newColor1"}, {.content = value, .color = "newColor7"}},
                        {.size = 26})
            .anchor(0, 0.5)
            .at(-200, y);
        // Three lines of 36 take the cursor 108 down before the next heading.
        y += 36;
    }
    gameUiMod::createTitleWithLine(content, {.style = 4, .label = {"获得道具", 26, "newColor2"}}).at(0, y + 10);
    awardGrid(content, lightRewards, y + 70);
    y += 70 + lightRows * resultIconPitch;
    gameUiMod::createTitleWithLine(content, {.style = 4, .label = {"解封奖励", 26, "newColor2"}}).at(0, y);
    awardGrid(content, passRewards, y + 60);
}

// Shows the power given back for a right answer as a short-lived sign near the point. `offsetY` is
// added to the point's height, so a negative value puts the sign above it.
void BoardView::createReturnPower(int index, double offsetY) {
    const Object point = getPointList(index);
    if (!point || !gView) return;
    // The point's position goes through content coordinates into those of `gView`, because the
    // sign is a child of `gView` while the point may sit in another group with its own offset.
    const Point at = gView.contentToLocal(point.localToContent());
    const Group sign = display::newGroup(gView).at(at.x, at.y + offsetY);
    imgMod::newImage(sign, art + "return_tip.png").anchor(1, 0.5).at(-20, 0);
    imgMod::newImage(sign, art + "power_small.png").at(0, 0);
    uiMod::createNumImage(
        sign, {.str = text::cat(BoardModel::getWrongReturnPower()), .color = "green1", .scale = 0.8, .gAnchorX = 0})
        .at(20, 0);
    // With `delta` the -50 is a distance and not a target: a sign placed 70 above its point ends
    // 120 above it after half a second, then removes itself.
    tween::to(sign, {.time = 500, .dy = -50, .delta = true, .tag = animation::effectTag, .onComplete = [sign] {
                         sign.remove();
                     }});
}

void BoardView::createRewardBox() {
    // The group carries position and scale, and the image inside it is just the box's current
    // look. It starts at a hundredth of its size, 500 above the place where `openBoxEffect` brings
    // it to rest.
    gNextRoundRewardBox = display::newGroup(gView->content).at(HALF_W(), bottom() - 1067).setScale(0.01);
    rewardBox = imgMod::newImage(gNextRoundRewardBox, art + "box_close.png");
}

// Needs `createRewardBox` to have run. The steps are chained through `onComplete`: the box drops
// and grows for 500 ms, opens, fades for 300 ms, and then the scene shows the reward view. A break
// in this chain would keep that view from appearing.
void BoardView::openBoxEffect(const Awards& passRewards, bool isOneKey) {
    if (!gNextRoundRewardBox) return;
    tween::to(gNextRoundRewardBox,
              {.time = 500,
               .y = bottom() - 567,
               .scale = 1,
               .tag = animation::effectTag,
               .onComplete = guard([this, passRewards, isOneKey] {
                   // Just the image is swapped; the group keeps the place and size it has reached,
                   // so the open box appears exactly where the closed one was.
                   rewardBox.remove();
                   rewardBox = imgMod::newImage(gNextRoundRewardBox, art + "box_open.png");
                   tween::to(gNextRoundRewardBox,
                             {.time = 300,
                              .alpha = 0.01,
                              .tag = animation::effectTag,
                              .onComplete = action(&Action::showNextRoundRewardView, isOneKey, passRewards)});
               })});
}

}
