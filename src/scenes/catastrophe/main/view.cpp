/*
 * Draws the hub: the board, the three pillars, the progress bar with its reward boxes, the stage
 * captions and the publicity panel. The constructor builds the lasting parts, mostly hidden;
 * `load` then adds what depends on the entry's data and puts the layers in order. After that the
 * scene's ticks call `updateTime` and `updateView`, which only switch parts by stage, apart from
 * the publicity panel. `shown` shares the loaded data, and a claimed box is written into it before
 * the boxes are drawn again.
 */
#include "scenes/catastrophe/main/view.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/spineMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/layout.hpp"

namespace catastrophe {
namespace {

const std::string art = "assets/scene/catastrophe/";
const std::string backdrop = "assets/unpack/bg/catastrophe_bg1.jpg";
constexpr int ruleBook = 106;
constexpr double barWidth = 530;
constexpr double edgeMargin = 16;
constexpr double columnsY = 900;
constexpr double animationY = 820;

// Both pictures sit on the group's origin, the second over the first, so that the pair is moved
// and hidden as one.
Group imageOn(Group parent, const std::string& background, const std::string& picture) {
    const Group pair = display::newGroup(parent);
    imgMod::newImage(pair, background);
    imgMod::newImage(pair, picture);
    return pair;
}

}

MainView::MainView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    gView = gameUiMod::createNewBoardBgNew(root, {.style = 1,
                                                  .titleImage = "catastrophe",
                                                  .bgPath = backdrop,
                                                  .isBlackRoundRect = true,
                                                  .isNotBottom = true,
                                                  .ruleIndex = ruleBook,
                                                  .rankListener = action(&Action::enterRank),
                                                  .closeListener = action(&Action::goBack)});
    gView->roundRect.setAlpha(0.6);
    // The back layer loops, as its design has it, so the hub never rests; the rest check knows.
    spineMod::create(gView->content, {.spineName = "tiandihaojie", .animationName = "hou", .isLoop = true})
        .at(screenMW(), EX_T() + animationY)
        .play();
    // Must run before the reward button is moved below, since it makes that button.
    createActivityGroup();
    gPublicity = display::newGroup(gView->content);
    gPublicity.setVisible(false);
    // The reward button stays above the publicity panel, since the rank reward is claimed in that stage.
    gView->content.insert(btnReward);
    // Hidden by itself, because it has left the activity group and no longer follows that group's
    // visibility.
    btnReward.setVisible(false);
    gTime = display::newGroup(gView->content);
    // Both texts are anchored at their left edge, as `updateTime` sets them side by side from
    // their widths.
    txtTip = uiMod::newText(gTime, {"", 24, "newColor1"}).anchor(0, 0.5);
    txtTime = uiMod::newText(gTime, {"", 24, "newColor7"}).anchor(0, 0.5);
    gTime.at(0, EX_T() + 95);
}

void MainView::createActivityGroup() {
    gActivity = display::newGroup(gView->content);
    gActivity.setVisible(false);
    btnEnter = myWidget::newButton(
        gActivity, {.defaultFile = "assets/unpack/button/btn_go_to.png", .onRelease = action(&Action::goBuyAndFight)});
    btnReward = myWidget::newButton(gActivity, {.defaultFile = "assets/unpack/button/btn_activity_award_new.png",
                                                .tRedCfg = {-20, 20},
                                                .onRelease = action(&Action::enterReward)});
    // Both stand in the lower corners of the dark panel, within its frame.
    const Rect panel = gView->area.grown(-edgeMargin);
    // The buttons are placed by their centres, so half their size is taken off: with the panel's
    // edge at 734 and a button 100 wide, the centre is at 684.
    btnEnter.at(panel.right() - btnEnter.width() / 2, panel.bottom() - btnEnter.height() / 2);
    btnReward.at(panel.left() + btnReward.width() / 2, panel.bottom() - btnReward.height() / 2);
    prepareCaption = imageOn(gActivity, art + "txt_bg.png", art + "prepare_txt.png");
    prepareCaption.at(screenMW(), screenMH() - 120);

    const double countY = EX_T() + 200;
    bar = gameUiMod::createProgressBarNew(gActivity, {.color = "yellow", .width = barWidth, .height = 15});
    bar.at(screenMW() + 50, countY);
    // Stays at the origin of the group that holds the bar, so `bar.x()` and `bar.y()` serve as box
    // positions unchanged.
    boxes = display::newGroup(gActivity);
    countBlock = display::newGroup(gActivity);
    imgMod::newImage(countBlock, art + "progress/repair_num_bg.png");
    countText = uiMod::newText(countBlock, {"0", 30, "newColor3"});
    const Group label = display::newGroup(countBlock);
    imgMod::newImage(label, art + "progress/area_repair_txt_bg.png");
    uiMod::newText(label, {"区服修复", 22, "newColor1"});
    label.at(0, 55);
    // The label under the count is the block's widest part, and stays whole on the screen.
    countBlock.at(std::max(75.0, edgeMargin + label.width() / 2), countY);
    const Widget<myWidget::Button> tip = myWidget::newButton(
        countBlock, {.defaultFile = "assets/unpack/button/round_tip.png", .onRelease = [this] { openTip(); }});
    // Stands 28 beyond the label's right edge, whatever the caption's width.
    tip.at(label.x() + label.width() / 2 + 28, 55);
    repairCaption = display::newGroup(gActivity);
    imgMod::newImage(repairCaption, art + "txt_bg.png");
    // Stands in until `updateRepairTxt` puts the picture for the player's own pillars in its
    // place.
    repairTxt = imgMod::newImage(repairCaption, art + "no_repair_txt.png");
    repairCaption.at(screenMW(), countY + 600);
}

void MainView::openTip() {
    // A tap while the box is open must not lay a second one over it.
    if (tipsBtnClickPop) return;
    tipsBtnClickPop = popupMod::createPromptBox(
        {.parent = gView,
         .style = 5,
         .label = {"说 明"},
         .container = {.text = "本区服内完成三根神柱修复的玩家累计达到要求人数时可领取宝箱奖励",
                       .size = 26,
                       .color = "newColor4"}});
}

void MainView::load(const std::shared_ptr<ActiveData>& activeData) {
    if (!gView) return;
    // Set before `initProgress`, which reads the data from here. The pointer is shared with the
    // caller, so claims noted in it are seen there as well.
    shown = activeData;
    // The old pillars go first, or the new ones would stand over them.
    columns.remove();
    columns = createColumn(gView->content, {.columnInfo = activeData->columnInfo, .x = 135, .y = EX_T() + columnsY});
    spineMod::create(gView->content, {.spineName = "tiandihaojie", .animationName = "qian", .isLoop = true})
        .at(screenMW(), EX_T() + animationY)
        .play();
    // The pillars and the front layer have just been added on top, so the other parts are raised
    // again. Each call passes the one before, which leaves the time line uppermost and the reward
    // button above the publicity panel.
    gActivity.toFront();
    gPublicity.toFront();
    btnReward.toFront();
    gTime.toFront();
    initProgress();
    updateRepairTxt(activeData->columnInfo);
    updateView(*activeData);
}

void MainView::updateTime(const std::string& stateTxt, const std::string& formatTime) {
    if (!txtTip || !txtTime) return;
    txtTip.setText(stateTxt);
    txtTime.setText(formatTime);
    // Measured after both texts are set, as the widths follow from them. A caption of 100 and a
    // time of 200 around a middle of 375 start at 225 and 325, so the pair is centred as a whole.
    const double width = txtTip.width() + txtTime.width();
    txtTip.setX(screenMW() - width / 2);
    txtTime.setX(screenMW() - width / 2 + txtTip.width());
}

void MainView::updateView(const ActiveData& activeData) {
    if (!gView) return;
    // This runs on each tick, so the panel is rebuilt each time in the publicity stage. The
    // activity group stays visible beneath it.
    if (activeData.activityState == publicity) {
        gPublicity.setVisible(true);
        updatePublicityShow(activeData.publicityResult);
    }
    gActivity.setVisible(true);
    btnReward.setVisible(true);
    updateActivityShowByStage(activeData.activityState);
    updateRedPoint(activeData.rewardRedPoint);
}

void MainView::updateRedPoint(bool isShown) {
    if (btnReward) btnReward->setRoundNum(isShown);
}

// Preparation shows its caption and a grey enter button, without count, bar or boxes. The two
// active stages show the button in colour, the progress and the repair caption. Publicity keeps
// the progress but drops the button and both captions.
void MainView::updateActivityShowByStage(int stage) {
    const bool isActivity = stage == activityOpen || stage == activityFight;
    prepareCaption.setVisible(stage == preparation);
    btnEnter.setVisible(stage != publicity);
    if (btnEnter) btnEnter->setIsGray(stage == preparation);
    for (const Object part : {Object(countBlock), Object(bar), Object(boxes)}) part.setVisible(stage != preparation);
    repairCaption.setVisible(isActivity);
}

// Draws the boxes anew from `shown`, after a load and after each claim, so the old ones are
// removed first.
void MainView::initProgress() {
    if (!shown) return;
    boxes.removeChildren();
    RewardProgress& progress = shown->rewardProgress;
    countText.setText(text::cat(progress.currentProgress));
    // The last threshold stands for the full bar, so the list has to ascend for the boxes to stay
    // on it. An empty list gives 0.
    const Count last = progress.progress.empty() ? 0 : progress.progress.back();
    // The bar is placed by its middle. Thresholds 10, 20 and 40 have shares of 0.25, 0.5 and 1,
    // and so stand 132.5, 265 and 530 from this edge.
    const double left = bar.x() - barWidth / 2;
    // A last threshold of 0 gives a share of 0 instead of a division by zero.
    const auto shareOf = [last](Count threshold) {
        return last > 0 ? static_cast<double>(threshold) / static_cast<double>(last) : 0;
    };
    // Boxes that would stand on the same unit of the bar cover one another: the last of them alone is drawn, so that a
    // server's list costs no more than the bar shows.
    std::map<long, std::size_t> onTop;
    // A later index overwrites an earlier one on the same unit. With a last threshold of 10000,
    // both 5000 and 5001 round to unit 265, and only the box for 5001 is drawn.
    for (std::size_t index = 0; index < progress.progress.size(); ++index)
        onTop[std::lround(shareOf(progress.progress[index]) * barWidth)] = index;
    // Claims are looked up by threshold, not by place, and a threshold listed twice does no harm.
    const std::set<Count> claimed(progress.receiveRewardProgress.begin(), progress.receiveRewardProgress.end());
    for (const auto& [unit, index] : onTop) {
        const Count threshold = progress.progress[index];
        const Group box = display::newGroup(boxes);
        box.at(left + shareOf(threshold) * barWidth, bar.y());
        const bool isClaimed = claimed.contains(threshold);
        const bool isReached = threshold <= progress.currentProgress;
        // Claimed goes before reached: at a count of 20, a claimed 10 is drawn empty, an unclaimed
        // 20 open and a 40 closed.
        const char* picture = isClaimed ? "box_empty.png" : isReached ? "box_open.png" : "box_close.png";
        const Image face = imgMod::newImage(box, art + "progress/" + picture);
        uiMod::newText(box, {text::cat(threshold), 22, isClaimed ? "newColor2" : "newColor1"}).at(0, 45);
        if (isClaimed) {
            imgMod::newImage(box, "assets/unpack/other_new/yes_2.png");
            // A claimed box gets no tap handler, so it can be neither previewed nor claimed again.
            continue;
        }
        if (!isReached) func::setGray(face, true);
        // Rewards are matched to thresholds by their place in the list; a threshold beyond the end
        // of the rewards gets an empty preview.
        const Awards preview = index < progress.rewardCfgs.size() ? progress.rewardCfgs[index] : Awards{};
        uiMod::btnClickEffect(face, [this, threshold, preview] {
            if (!shown) return;
            // Compared at the tap and not when the box was drawn, so the count then held in
            // `shown` decides between preview and claim.
            if (shown->rewardProgress.currentProgress < threshold) {
                const Widget<popupMod::PromptBox> box = popupMod::createPromptBox(
                    {.parent = gView, .style = 5, .label = {"奖励预览"}, .height = 300, .okListener = [] {
                         return true;
                     }});
                headMod::newAwardGrid(
                    box->content, preview,
                    {.item = {.hideSprite = true}, .numOfLine = 10, .gap = 20, .align = Align::center})
                    .anchor(0.5, 0.5)
                    .at(0, 20);
                return;
            }
            callAction(&Action::getProgressReward, threshold, guard([this, threshold] {
                if (!shown) return;
                // Noting the claim here is what makes the redraw show the box as empty, with no
                // new entry needed.
                shown->rewardProgress.receiveRewardProgress.push_back(threshold);
                initProgress();
            }));
        });
    }
    bar->setBarScale(last > 0 ? static_cast<double>(progress.currentProgress) / static_cast<double>(last) : 0);
}

void MainView::updateRepairTxt(const std::vector<Column>& columnInfo) {
    // One unrepaired pillar is enough for the "not repaired" picture. An empty list counts as all
    // repaired.
    const bool isAll = std::ranges::all_of(columnInfo, &Column::isMyRepair);
    repairTxt.remove();
    repairTxt = imgMod::newImage(repairCaption, art + (isAll ? "already_repair_txt.png" : "no_repair_txt.png"));
}

void MainView::updatePublicityShow(bool publicityResult) {
    // The earlier parts are taken away first, or each tick would lay another set over the last.
    publicityTitle.remove();
    publicityText.remove();
    publicityPicture.remove();
    const double centreY = screenMH() + 60;
    // Sent to the back of its group, so that the title and the text stay readable over it.
    publicityPicture = imgMod::newImageRect(gPublicity,
                                            publicityResult ? "assets/unpack/box_new/publicity_bg2.png"
                                                            : "assets/unpack/box_new/publicity_bg1.png",
                                            750, 1151)
                           .at(screenMW(), centreY)
                           .toBack();
    publicityTitle = imgMod::newImage(gPublicity, art + (publicityResult ? "result_text3.png" : "result_text1.png"))
                         .at(screenMW(), centreY - 300);
    // The middle entry of each text carries no words, only the space between the two sentences.
    const Rich lines =
        publicityResult
            ? Rich{{.content = "恭喜圣上成功修复神柱，天地祥和，恢复宁静!", .size = 28},
                   {.yPadding = 50},
                   {.content = "若之后有涉及区服调整，官方将另行通知", .size = 26}}
            : Rich{{.content = "遗憾告知圣上，因您在本次浩劫未能及时完成神柱修复，即将堕入混沌!", .size = 28},
                   {.yPadding = 50},
                   {.content = "后续迁移将另行通知，请等待官方公告", .size = 28}};
    publicityText = uiMod::richText(gPublicity, lines, {.width = 500, .align = Align::center, .color = "newColor1"})
                        .at(screenMW(), screenMH() - 50);
}

// Lays a full copy of the scene over the hub, with its own backdrop, pillars and both animated
// layers. All of it hangs on `opening`, so removing that one group uncovers the hub, which was not
// touched.
void MainView::playOpeningAnimation(const std::vector<Column>& columnInfo) {
    if (!gView) return;
    const Group opening = display::newGroup(gView);
    const Image picture = imgMod::newImage(opening, backdrop).anchor(0.5, 0).at(screenMW(), 0);
    createColumn(opening, {.columnInfo = columnInfo, .x = 135, .y = EX_T() + columnsY});
    for (const char* layer : {"hou", "qian"})
        spineMod::create(opening, {.spineName = "tiandihaojie", .animationName = layer, .isLoop = true})
            .at(screenMW(), EX_T() + animationY)
            .play();
    const Group block = display::newGroup(opening);
    block.at(screenW() - 150, EX_T() + 450);
    imgMod::newImage(block, art + "opening_ani_bg.png");
    // The second line stands 70 to the left of the first and starts a second later, so they fade
    // in from 0 to 400 and from 1000 to 1400 milliseconds.
    for (int line = 1; line <= 2; ++line) {
        const Image words = imgMod::newImage(block, text::cat(art, "text", line, ".png"))
                                .anchor(0.5, 0)
                                .at(-70.0 * (line - 1), -300)
                                .setAlpha(0.01);
        tween::to(words, {.time = 400, .delay = line == 1 ? 0.0 : 1000.0, .alpha = 1});
    }
    // Once the card has played, a line at the foot tells the player that a tap takes it away.
    const Group hint =
        gameUiMod::createTitleWithLine(opening, {.style = 2, .label = {.text = "点击屏幕继续游戏", .size = 24}})
            .at(screenMW(), screenH() - EX_B() - 90);
    hint.setVisible(false);
    // Shared by the timer and the tap handler, both of which run after this method has returned.
    auto isPlayed = std::make_shared<bool>(false);
    // Changes nothing on the group and serves as a timer of 3 seconds, well after the second line
    // has faded in.
    tween::to(opening, {.time = 3000, .onComplete = [isPlayed, hint] {
                            *isPlayed = true;
                            hint.setVisible(true);
                        }});
    uiMod::touchDelegate(picture, [opening, isPlayed] {
        // Taps before the 3 seconds are over are ignored, so the card cannot be dismissed unread.
        if (*isPlayed) opening.remove();
    });
}

}
