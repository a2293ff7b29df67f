/*
 * Builds the spin screen and carries a spin from button to reward. The constructor lays out the
 * slots with an unlit light over each. A press goes to lottery(), which sends the request; the
 * reply passes through onSpun() to playAni(), which runs the lights to the won slot. The result
 * view follows directly, or after openDeluxe() has run a second set of lights over the opened box.
 * isLottery holds off further presses until the lights stop or the request fails, and the timer
 * paused at the press resumes on failure or when the result view closes.
 */
#include "scenes/battlePass/views/lotteryView.hpp"

#include "engine/core/text.hpp"
#include "engine/motion/timeline.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spineMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/comicMod.hpp"
#include "lib/func/layout.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace battlePass {
namespace {

const std::string folder = "assets/scene/battle_pass/";
// The count stays 0 because the tuple just tells which icon to draw: ticketIcon() hides the
// number, and the real counts are separate texts.
const AwardTuple ticket{.bigType = ticketKind, .smallType = ticketId, .attribute = 0, .num = 0};

/// The time unit of the lights, and how a light flashes within it.
constexpr Millis lightStep = 200, lightFade = 150;
constexpr double slotSize = 128;
constexpr int lastRow = 5;

/// The places of a row's slots from the screen's centre, by how many it holds.
const std::vector<std::vector<double>> rowPlaces = {
    {0}, {-100, 100}, {-180, 0, 180}, {-240, -80, 80, 240}, {-280, -140, 0, 140, 280}};

// Rows stand 200 apart, counted up from the bottom: row 5 lies 300 above screenH() - EX_B(), and
// row 1 lies 300 + 200 * 4 = 1100 above it.
double rowY(int layer) { return screenH() - EX_B() - (300 + 200 * (lastRow - layer)); }

Group ticketIcon(Group parent) {
    return headMod::newAwardItem(
        parent,
        {.award = ticket, .width = 40, .hideSprite = true, .hideNumber = true, .touchDisabled = true, .itemBgType = 0});
}

/// A dark rounded bar with an icon and a count.
Text addCounter(Group parent, Point at, Fn<Object(Group)> icon) {
    const Group bar = display::newGroup(parent);
    bar.at(at);
    display::newRoundedRect(bar, 190, 44, 22).setFillColor(Color::black(0.55));
    icon(bar).at(-70, 0);
    // Returned empty for updateTopResNum() to fill. It is anchored at its left end, so a longer
    // number grows away from the icon.
    return uiMod::newText(bar, {"", 24, "newColor1"}).anchor(0, 0.5).at(-44, 0);
}

// The light brightens for 150 ms from `at`, holds for 50, and starts to fade at 200. The next
// light starts at that same moment, so one goes down while the other comes up.
void addTimelineFlash(std::vector<TimelineEntry>& entries, Object light, Millis at) {
    entries.push_back({.startTime = at, .target = light, .tween = {.time = lightFade, .alpha = 1}});
    entries.push_back({.startTime = at + lightStep, .target = light, .tween = {.time = lightFade, .alpha = 0}});
}

}

// The order matters: addCounters() has to create the two texts before updateTopResNum() writes to
// them, and isDeluxeEmpty has to be set before addSlots(), which ends by applying it to the
// lights.
LotteryView::LotteryView(Group parent, Delegate<Action> delegate, const RouletteData& data)
    : ActivityView(parent, delegate), isDeluxeEmpty(data.isDeluxeEmpty), subList(data.subList) {
    uiMod::createMaskLayer(root, {.alpha = 0.7});
    imgMod::newImage(root, "assets/unpack/bg/battle_lottery_bg.jpg").anchor(0.5, 1).at(screenMW(), screenH());
    addButtons();
    addCounters();
    addSlots(data.awardList);
    addSpinButtons(data.spin);
    updateTopResNum(data.spin.curPropNum);
    addNotices();
    addBottom();
}

void LotteryView::addButtons() {
    myWidget::newButton(root,
                        {.defaultFile = "assets/unpack/button/btn_rule.png", .onRelease = action(&Action::awardPool)})
        .at(60, EX_T() + 60);
    myWidget::newButton(
        root, {.defaultFile = "assets/unpack/button/btn_award_history.png", .onRelease = action(&Action::awardRecord)})
        .at(screenW() - 60, EX_T() + 150);
    myWidget::newButton(
        root, {.defaultFile = "assets/unpack/button/btn_activity_shop_2.png", .onRelease = action(&Action::getMall)})
        .at(screenW() - 60, EX_T() + 260);
}

void LotteryView::addCounters() {
    goldText = addCounter(root, {screenW() - 330, EX_T() + 60}, [](Group bar) -> Object {
        return imgMod::newImage(bar, "assets/unpack/icon/prop_small/gold.png");
    });
    ticketText = addCounter(root, {screenW() - 125, EX_T() + 60}, [](Group bar) -> Object { return ticketIcon(bar); });
}

// Gold is read from the player's data at each call, while the ticket count comes from the caller.
// The plain number is kept in curPropNum, which lottery() compares with the cost.
void LotteryView::updateTopResNum(Count num) {
    goldText.setText(text::cat(roleRtUtils::getGoldNum()));
    ticketText.setText(numlib::formatYiWanNZ(static_cast<double>(num)));
    curPropNum = num;
}

// Goes over the list twice: first to count the slots in each row, as the count picks the offsets,
// then to place them. The list has to come row by row with rising layers, because a slot's place
// follows from the slot before it.
void LotteryView::addSlots(const std::vector<Slot>& awardList) {
    slotsGroup = display::newGroup(root);
    slotsGroup.setAlpha(0);
    comicMod::to(slotsGroup, {.time = 500, .alpha = 1, .easing = Easing::inOutSine});
    lightList.clear();
    deluxeLightList.clear();
    std::map<int, int> inRow;
    for (const Slot& slot : awardList) {
        // The second pass has to skip the same slots, or it would find a row count of 0 and index
        // rowPlaces with -1.
        if (slot.layer < 1 || slot.layer > lastRow) continue;
        ++inRow[slot.layer];
    }
    std::optional<int> previousRow;
    std::size_t place = 0;
    for (const Slot& slot : awardList) {
        if (slot.layer < 1 || slot.layer > lastRow) continue;
        // Layers 1, 2, 2, 3 give places 0, 0, 1, 0: a higher layer starts a new row, and an equal
        // one moves on by one place.
        place = previousRow && slot.layer <= *previousRow ? place + 1 : 0;
        previousRow = slot.layer;
        // Three slots read rowPlaces[2], that is -180, 0 and 180. A row of more than five uses the
        // offsets for five, and the clamp on `place` puts the extra slots at 280.
        const std::vector<double>& offsets =
            rowPlaces[static_cast<std::size_t>(std::min(inRow[slot.layer], lastRow) - 1)];
        const Point at{screenMW() + offsets[std::min(place, offsets.size() - 1)], rowY(slot.layer)};
        if (slot.isDeluxe == 1) {
            deluxeItem = display::newGroup(slotsGroup);
            deluxeItem.at(at);
            const Image box = imgMod::newImageRect(deluxeItem, folder + "icon_deluxe.png", slotSize, slotSize);
            uiMod::touchDelegate(box, [this] {
                callAction(&Action::overview, guard([this](const std::vector<Pool>& pools) { showBoxDetail(pools); }));
            });
            // Kept apart as well as in the list, so that setDeluxeEmpty() can put the light back
            // after taking it out.
            deluxeLightImg = addLight(slotsGroup, folder + "light_1.png", at, slot.index);
            lightList.push_back(*deluxeLightImg);
        } else {
            const AwardTuple award = slot.award;
            headMod::newAwardItem(slotsGroup,
                                  {.award = award,
                                   .width = slotSize,
                                   .hideSprite = true,
                                   .numberSize = 20,
                                   .onRelease = [this, award] { root.insert(headMod::createItemDetailBox(award)); },
                                   .itemBgType = slot.quality + 4})
                .at(at);
            lightList.push_back(addLight(slotsGroup, folder + "light_0.png", at, slot.index));
        }
    }
    // Taken while the list still holds the deluxe light, since setDeluxeEmpty() tells from this
    // number whether that light is in or out.
    slotCount = lightList.size();
    setDeluxeEmpty(isDeluxeEmpty);
}

// Lights start transparent and blend additively, so they brighten the slot beneath once playAni()
// raises their alpha. The index is what playAni() compares with the result; it is not the position
// in the list.
LotteryView::Light LotteryView::addLight(Group parent, const std::string& path, Point at, int index) {
    const Image light = imgMod::newImage(parent, path).at(at.x, at.y - 5);
    light.setBlend(Blend::add);
    light.setAlpha(0);
    return {.image = light, .index = index};
}

// Comparing the list with slotCount lets a repeated call leave the list alone: with 15 slots the
// light is taken out at 15 and put back at 14, so a second call with the same value finds nothing
// to do. Without a deluxe slot the call returns at once.
void LotteryView::setDeluxeEmpty(bool isEmpty) {
    if (!deluxeItem || !deluxeLightImg) return;
    func::setGray(deluxeItem, isEmpty);
    // The deluxe box is the first slot, so its light leads the spin order.
    if (isEmpty && lightList.size() == slotCount) lightList.erase(lightList.begin());
    if (!isEmpty && lightList.size() + 1 == slotCount) lightList.insert(lightList.begin(), *deluxeLightImg);
}

void LotteryView::addSpinButtons(const Spin& spin) {
    const double y = screenH() - EX_B() - 280;
    const struct {
        int spinType;
        Count cost;
        double x;
    } buttons[] = {{SpinType::single, spin.oneNeedPropNum, screenMW() - 170},
                   {SpinType::ten, spin.tenNeedPropNum, screenMW() + 170}};
    for (const auto& [spinType, cost, x] : buttons) {
        myWidget::newButton(root, {.normal = 52,
                                   .label = {text::cat("抽 ", cost, " 次")},
                                   .width = 220,
                                   .height = 72,
                                   .onRelease = [this, spinType, cost] { lottery(spinType, cost); }})
            .at(x, y);
        const Group tag = display::newGroup(root);
        tag.at(x, y - 58);
        display::newRoundedRect(tag, 120, 36, 18).setFillColor(Color::black(0.55));
        ticketIcon(tag).at(-30, 0);
        uiMod::newText(tag, {text::cat(cost), 22, "newColor1"}).anchor(0, 0.5).at(-6, 0);
    }
}

// The flag goes up before the request leaves, so another press returns at once while the reply is
// pending or the lights run. Too few tickets end the call earlier, with a prompt that leads to the
// shop, so there is neither flag nor timer to undo.
void LotteryView::lottery(int spinType, Count cost) {
    if (isLottery) return;
    if (curPropNum < cost) {
        popupMod::createPromptBox({.parent = root,
                                   .style = 4,
                                   .label = {"提示"},
                                   .container = {.text = "道具数量不足，是否前往\n活动商店购买？"},
                                   .buttonType = popupMod::Buttons::confirmAndCancel,
                                   .okListener = action(&Action::getMall)});
        return;
    }
    isLottery = true;
    battlePassComponent::pauseTimer();
    callAction(&Action::lottery, spinType, guard([this, cost](const SpinResult& result) {
        // Just stored here. The light list keeps its deluxe light until the result view closes,
        // because the lights must still be able to stop on the box when this very spin emptied it.
        isDeluxeEmpty = result.isDeluxeEmpty;
        // Lowered by what the pressed button costs.
        updateTopResNum(curPropNum - cost);
        onSpun(result);
    }),
               guard([this] {
                   // A failed request gets neither the animation nor the result view, which
                   // otherwise clear the flag and resume the timer, so both are done here.
                   isLottery = false;
                   battlePassComponent::resumeTimer();
               }));
}

void LotteryView::onSpun(const SpinResult& result) {
    // `result` is captured by value, as the lights end long after this call has returned.
    playAni(lightList, result.index, guard([this, result] {
                isLottery = false;
                if (result.isDeluxe == 1) return openDeluxe(result);
                showResult(result);
            }));
}

void LotteryView::playAni(const std::vector<Light>& lights, int target, Fn<void()> onEnd) {
    const std::size_t count = lights.size();
    const auto step = [](std::size_t steps) { return lightStep * static_cast<Millis>(steps); };
    std::vector<TimelineEntry> entries;
    for (std::size_t light = 0; light < count; ++light) addTimelineFlash(entries, lights[light].image, step(light));
    // The second lap stops at the target. With 10 lights and the target at position 3, the first
    // lap covers steps 0 to 9, the target lights up again at step 13, 2600 ms in, and the blinking
    // starts at step 14, at 2800 ms.
    for (std::size_t light = 0; light < count; ++light) {
        addTimelineFlash(entries, lights[light].image, step(count + light));
        if (lights[light].index != target) continue;
        const Millis start = step(count + light + 1);
        const Object image = lights[light].image;
        // Counted from `start`, the target is lit at 0, 400 and 800 ms and fades at 200 and 600.
        // The last entry puts it out at 1000 ms, almost at once, so the next spin starts with it
        // dark.
        for (const Millis lit : {0, 400, 800})
            entries.push_back({.startTime = start + lit, .target = image, .tween = {.time = lightFade, .alpha = 1}});
        for (const Millis faded : {200, 600})
            entries.push_back({.startTime = start + faded, .target = image, .tween = {.time = lightFade, .alpha = 0}});
        entries.push_back({.startTime = start + 1000, .target = image, .tween = {.time = 1, .alpha = 0}});
        break;
    }
    // No lights means no entries, so the caller's next step, such as clearing isLottery, is run
    // directly instead of being left to a timeline with nothing in it.
    if (entries.empty()) return func::tryCall(onEnd);
    comicMod::newTimeline({.tweens = std::move(entries), .onComplete = std::move(onEnd)}).resume();
}

void LotteryView::playDeluxeAni(int target, Fn<void()> onEnd) { playAni(deluxeLightList, target, std::move(onEnd)); }

// Three stages follow each other, each started by the end of the one before: the opening
// animation, the lights over the box's contents, and the common result view. The first two are
// drawn in a layer of their own, so removing it clears them together.
void LotteryView::openDeluxe(const SpinResult& result) {
    const Group layer = display::newGroup(root);
    uiMod::createMaskLayer(layer, {.alpha = 0.7});
    const Skeleton box = spineMod::create(layer, {.spineName = "baoxiang", .animationName = "baoxiang"});
    box.at(screenMW(), screenMH() + 120)
        .onComplete(guard([this, layer, box, result](const SkeletonClip&) {
            box.setVisible(false);
            imgMod::newImage(layer, folder + "bg_deluxe_open.png").at(screenMW(), screenMH());
            const Ref<ScrollView> area =
                makeView<ScrollView>(layer, ScrollView::Options{.x = screenMW(),
                                                                .y = screenMH() + 25,
                                                                .width = screenW(),
                                                                .height = 400,
                                                                .horizontalScrollDisabled = true,
                                                                .friction = 0.9});
            deluxeLightList.clear();
            // Four columns 158 apart, centred: starting 1.5 pitches left of the middle gives
            // offsets -237, -79, 79 and 237. The window is as wide as the screen, so screen
            // positions serve as content positions.
            const double left = screenMW() - 1.5 * 158;
            for (std::size_t entry = 0; entry < result.deluxeReward.size(); ++entry) {
                const Point at{left + 158 * static_cast<double>(entry % 4), 70 + 138 * static_cast<double>(entry / 4)};
                headMod::newAwardItem(
                    area->getView(),
                    {.award = result.deluxeReward[entry].award, .width = 118, .hideSprite = true, .itemBgType = 8})
                    .at(at);
                deluxeLightList.push_back(
                    addLight(area->getView(), folder + "light_0.png", at, result.deluxeReward[entry].index));
            }
            area->setScrollHeight(138 * uiMod::gridRows(std::ssize(result.deluxeReward)) + 10);
            // The first index given decides where the lights stop; a result without one falls back
            // to index 1.
            const int target = result.deluxeIndex.empty() ? 1 : result.deluxeIndex.front();
            playDeluxeAni(target, guard([this, layer, result] {
                              deluxeLightList.clear();
                              layer.remove();
                              showResult(result);
                          }));
        }))
        .play();
}

void LotteryView::showResult(const SpinResult& result) {
    constexpr double itemWidth = 100, gap = 20, top = 100;
    const Awards reward = goodsAwardMod::filterAward(result.reward);
    const auto rows = static_cast<double>(uiMod::gridRows(std::ssize(reward), 3));
    // Three rows are 3 * 100 + 2 * 20 = 340 high, which makes the view 100 + 340 + 40 = 480 high.
    // With no rows the clamp keeps the gap term at 0 instead of -20.
    const double gridHeight = rows * itemWidth + std::max(0.0, rows - 1) * gap;
    const Widget<gameUiMod::RewardView> view = gameUiMod::createCongratulationView(
        {.parent = root, .height = top + gridHeight + 2 * gap, .maskListener = guard([this] {
                                                                   // Closing the view ends the spin: the timer runs
                                                                   // again, and the deluxe state stored by lottery()
                                                                   // now reaches the box and the light list.
                                                                   battlePassComponent::resumeTimer();
                                                                   setDeluxeEmpty(isDeluxeEmpty);
                                                               })});
    // Three to a line, from 100 below the band's top.
    headMod::newAwardGrid(view->getView(), reward,
                          {.item = {.width = itemWidth}, .numOfLine = 3, .gap = gap, .align = Align::center})
        .at(0, view->band.y + top + gridHeight / 2);
}

void LotteryView::showBoxDetail(const std::vector<Pool>& pools) {
    // A reply without a deluxe pool gives an empty list, so the box still opens, with an empty
    // grid.
    const auto pool = std::ranges::find(pools, static_cast<int>(PoolType::deluxePool), &Pool::poolType);
    const std::vector<PoolEntry> entries = pool != pools.end() ? pool->awardList : std::vector<PoolEntry>{};
    const Widget<popupMod::PromptBox> box =
        popupMod::createPromptBox({.parent = root, .style = 5, .label = {"宝箱详情"}, .width = 577, .height = 600});
    const Group body = box->content;
    const double top = box->room.top();
    uiMod::newText(body, {"高级宝箱", 26, "newColor3"}).at(0, top + 20);
    imgMod::newImage(body, folder + "icon_deluxe.png").setScale(0.7).at(0, top + 90);
    imgMod::newKitImage(body, "inset", {520, 300}).at(0, top + 315);
    uiMod::newText(body, {"开启随机获得1种道具", 22, "newColor4"}).at(0, top + 185);
    const Ref<ScrollView> area = makeView<ScrollView>(
        body,
        ScrollView::Options{.x = 0, .y = top + 335, .width = 500, .height = 240, .horizontalScrollDisabled = true});
    // Each with what is left of it, a sold-out one grey and stamped; a long pool makes those near the window.
    Awards awards;
    for (const PoolEntry& entry : entries) awards.push_back(entry.award);
    // Holds its own copy of the entries, because icons may be made after `pools` is gone. The
    // index fits `entries` because `awards` was filled in the same order.
    const auto showRemain = [entries](const Widget<headMod::AwardItem>& item, int index) {
        const Count remain = entries[static_cast<std::size_t>(index)].remain;
        if (remain <= 0) {
            item->number.setVisible(false);
            func::setGray(item, true);
            imgMod::newImage(item, folder + "lottery_out.png").setScale(0.7);
        }
        uiMod::newText(item, {text::cat("剩余数量:", remain), 18, "newColor4"}).at(0, 62);
    };
    headMod::newAwardGrid(area->getView(), awards,
                          {.item = {.width = 100, .hideSprite = true}, .gap = 25, .rowGap = 40, .dress = showRemain})
        .setAnchorChildren(false)
        .at(62.5, 60);
    area->setScrollHeight(140 * uiMod::gridRows(std::ssize(entries)));
}

void LotteryView::addNotices() {
    callAction(&Action::getLastNotice, Json(), guard([this](const battlePassComponent::NoticeReply& reply) {
        gBillboard.remove();
        gBillboard = battlePassComponent::createNoticeBoard(
            root, reply, guard([this] {
                callAction(&Action::notice,
                           guard([this](const battlePassComponent::NoticePage& page) { openNoticeList(page); }));
            }));
        gBillboard.at(screenMW(), screenH() - EX_B() - 150);
    }));
}

void LotteryView::openNoticeList(const battlePassComponent::NoticePage& page) {
    // The listener needs the list view, which does not exist until the call it is passed to
    // returns. It therefore copies a pointer to a holder that is still empty, and the assignment
    // fills that holder in time for later pages.
    auto list = std::make_shared<Ref<battlePassComponent::LotteryNoticeView>>();
    *list = battlePassComponent::createLotteryNoticeView(
        root, {.noticeList = page.list, .curPage = page.currentPage, .moreListener = [this, list](int pageNumber) {
                   callAction(&Action::loadingMoreNotice, pageNumber,
                              [list](const battlePassComponent::NoticePage& more) {
                                  battlePassComponent::insertData(*list, more);
                              });
               }});
}

void LotteryView::addBottom() {
    imgMod::newImageRect(root, "assets/unpack/box_new/bottom_box4.png", screenW(), 96)
        .anchor(0.5, 1)
        .at(screenMW(), screenH());
    myWidget::newButton(root, {.defaultFile = "assets/unpack/button/btn_close_left_bottom_default.png",
                               .overFile = "assets/unpack/button/btn_close_left_bottom_over.png",
                               .onRelease = [this] { root.remove(); }})
        .at(70, screenH() - EX_B() - 48);
}

}
