// The count-downs, the aura and cure boxes, and the own panel with its skills.
#include "engine/core/text.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/championChinaNew1/hegemony/model.hpp"
#include "scenes/championChinaNew1/hegemony/view.hpp"

namespace championChinaNew1::hegemony {
namespace {

constexpr double countdownWidth = 420, countdownHeight = 56;
constexpr double skillSpacing = 124, skillsX = -100, skillsY = -104;
// The offer's text starts at -320 + 160 = -160 and wraps at 260, so it ends at 100. The button,
// 150 wide around 210, begins at 135, which leaves 35 between them.
constexpr double auraBoxWidth = 640, auraRowHeight = 150, offerTextWidth = 260;
// Remaining gift rounds from which tapAuraOffer adds a warning to its question; 20 itself counts.
constexpr int continuedWarning = 20;
constexpr double cureBoxWidth = 600, cureBoxHeight = 560;
const std::string auraFolder = "assets/scene/champion_china_new/hegemony/";

// Goes by the row's place, not by the offer's index or kind: the first and the third have their
// own picture, and all others share one.
std::string offerPicture(std::size_t position) {
    if (position == 0) return auraFolder + "icon_buy_aura.jpg";
    if (position == 2) return auraFolder + "icon_buy_continued_aura.jpg";
    return auraFolder + "icon_buy_most_aura.jpg";
}

// A missing item count reads as none owned.
Count ownedCures() { return propMod::getPropNumber(cureItemId).value_or(0); }

}

// ---- Count-downs

Group HegemonyView::createNoStartCountDown() {
    const Group bar = display::newGroup(gCdTime).at(screenMW(), EX_T() + countdownY);
    uiMod::createFadeBox(bar, {.width = countdownWidth, .height = countdownHeight});
    const Text title = uiMod::newText(bar, {"", 26, "newColor4"});
    const Text value = uiMod::newText(bar, {"", 26, "newColor7"});
    // createStartCountDown sets the same updateCd, so the bar built last is the one that is kept
    // up to date. The record is fetched at each call, since it can be null once the scene is gone.
    updateCd = [this, title, value] {
        const EnterData* data = record();
        if (!data) return;
        title.setText(data->readyState == COUNT_DOWN ? "争霸倒计时" : "准备期");
        value.setText(timelib::formatTime(data->cdTime.value_or(0)));
        uiMod::layout({title, value}, {.align = "center", .padding = 12});
    };
    return bar;
}

Group HegemonyView::createStartCountDown() {
    const Group bar = display::newGroup(gCdTime).at(screenMW(), EX_T() + countdownY);
    uiMod::createFadeBox(bar, {.width = countdownWidth, .height = countdownHeight});
    const Text title = uiMod::newText(bar, {"决策期", 26, "newColor4"});
    const Group seconds = display::newGroup(bar);
    updateCd = [this, bar, title, seconds] {
        const EnterData* data = record();
        if (!data) return;
        // Outside the decision stage the bar is hidden, not removed, so the next decision can show
        // it again.
        bar.setVisible(data->isDecision());
        // The digits are built as new objects each time; without this the old number would lie
        // under the new one.
        seconds.removeChildren();
        const Group digits =
            uiMod::createNumImage(seconds, {.str = text::cat(data->cdTime.value_or(0)), .color = "red5"});
        uiMod::layout({title, digits}, {.align = "center", .padding = 16});
        // Called in every stage, also while the bar itself is hidden.
        func::tryCall(updateSkillBoxCountDown);
    };
    return bar;
}

Group HegemonyView::createTotalCountDown() {
    const Group bar = display::newGroup(gCdTime).at(screenMW(), EX_T() + countdownY + totalBelow);
    uiMod::createFadeBox(bar, {.width = 260, .height = totalHeight});
    const Image clock = imgMod::newImage(bar, "assets/unpack/other_new/icon_clock.png");
    const Text value = uiMod::newText(bar, {"", 24, "newColor1"});
    // Kept apart from updateCd, so this bar runs beside either of the other two.
    updateTotalCd = [this, clock, value] {
        const EnterData* data = record();
        if (!data) return;
        value.setText(timelib::formatTime(data->finalActiveCd.value_or(0)));
        uiMod::layout({clock, value}, {.align = "center", .padding = 8});
    };
    return bar;
}

// ---- The aura box

void HegemonyView::createBuyAuraBox() {
    // One aura box at a time: an open one is closed first, also when refreshAuraBox comes here for
    // a box of another height.
    if (gAura) gAura->close();
    const EnterData* data = record();
    // Remembered so that refreshAuraBox can tell when the box no longer fits the offers. No record
    // counts as no offers.
    auraBoxOffers = data ? data->auraCfg.size() : 0;
    const double rows = static_cast<double>(auraBoxOffers);
    // The box asks for 260 plus 150 an offer, so three offers make 710.
    gAura = popupMod::createPromptBox(
        {.parent = root, .style = 4, .label = {"购  买"}, .width = auraBoxWidth, .height = 260 + rows * auraRowHeight});
    const Rect room = gAura->room;
    uiMod::newText(gAura->content, {"*灵气在活动结束后将会清空，请谨慎购买", 22, "newColor11"})
        .at(0, room.bottom() - 24);
    auraRows = display::newGroup(gAura->content);
    // Offers and purse share one group unless the offers have to scroll, in which case auraOffers
    // is moved into the window below.
    auraOffers = auraRows;
    // The offers are the server's: when more come than the box holds on the screen, they scroll above the note.
    const double offersTop = room.top() + 80, offersHeight = room.bottom() - 48 - offersTop;
    if (rows * auraRowHeight > offersHeight) {
        const auto window = makeView<ScrollView>(gAura->content, ScrollView::Options{.left = room.x,
                                                                                     .top = offersTop,
                                                                                     .width = room.width,
                                                                                     .height = offersHeight,
                                                                                     .horizontalScrollDisabled = true});
        // The shift cancels the window's own origin, so refreshAuraBox can place rows in box
        // coordinates either way: a first row at offersTop + 75 lands 75 below the window's top.
        auraOffers = display::newGroup(window->getView()).at(-room.x, -offersTop);
    }
    refreshAuraBox();
}

void HegemonyView::refreshAuraBox() {
    // A purchase can be answered after the box is gone; then there is nothing to redraw.
    if (!gAura || !auraRows) return;
    auraRows.removeChildren();
    // Inside a scroll window the offers are not children of auraRows, so clearing that group alone
    // would leave the old rows in place.
    if (auraOffers != auraRows) auraOffers.removeChildren();
    const EnterData* data = record();
    if (!data) return;
    // A reply that brings another count of offers needs another height, and may need to scroll or no longer.
    if (data->auraCfg.size() != auraBoxOffers) return createBuyAuraBox();
    // From here on the count fits the box. createBuyAuraBox stores the new count before it calls
    // back, so the two methods do not call each other in a circle.
    const Rect room = gAura->room;
    const std::optional<RoleInfo> me = callAction(&Action::getMyInfo);
    const Group purse = display::newGroup(auraRows).at(0, room.top() + 30);
    const Image goldIcon = imgMod::newImage(purse, "assets/unpack/icon/icon_gold.png").setScale(0.6);
    const Text gold = uiMod::newText(purse, {text::cat(roleRtUtils::getGoldNum()), 24, "newColor1"});
    const Image auraIcon = imgMod::newImage(purse, auraFolder + "icon_aura.png").setScale(0.8);
    const Text aura = uiMod::newText(purse, {text::cat(me ? me->aura.value_or(0) : 0), 24, "newColor1"});
    uiMod::layout({goldIcon, gold, auraIcon, aura}, {.align = "center", .padding = 10});

    for (std::size_t i = 0; i < data->auraCfg.size(); ++i) {
        // A copy, because the button's handler keeps it. A tap works with the price and counts as
        // drawn, until the next refresh.
        const AuraOffer offer = data->auraCfg[i];
        const bool isContinued = offer.continuedRounds > 0;
        // A limit of 0 or less never counts as full. With a limit of 3, the third purchase
        // replaces the price with the notice.
        const bool isFull = offer.limitBuyNums > 0 && offer.buyNums == offer.limitBuyNums;
        // Rows are placed by their middle, hence the half: the first lies 80 + 75 = 155 below the
        // room's top, the second 305.
        const Group row = display::newGroup(auraOffers).at(0, room.top() + 80 + auraRowHeight * (i + 0.5));
        display::newRoundedRect(row, auraBoxWidth - 60, auraRowHeight - 12, 10).setFillColor(Color::black(0.25));
        imgMod::newImage(row, offerPicture(i)).setSize(100, 100).at(-auraBoxWidth / 2 + 90, 0);
        const double textX = -auraBoxWidth / 2 + 160;
        uiMod::newText(row, {offer.title, 26, "newColor7"}).anchor(0, 0.5).at(textX, -40);
        uiMod::newText(
            row, {isContinued ? text::cat("每回合获得", offer.nextAddValue, "灵气,持续", offer.continuedRounds, "回合")
                              : text::cat("增加", offer.nextAddValue, "灵气"),
                  22, "newColor1", offerTextWidth})
            .anchor(0, 0.5)
            .at(textX, 0);
        const auto button = myWidget::newButton(
            row, {.label = {isFull ? std::string("已达上限") : text::cat(offer.nextCost)},
                  .iconPath = isFull ? std::string() : std::string("assets/unpack/icon/icon_gold.png"),
                  .width = 150,
                  .height = 56,
                  .onRelease = [this, offer] { tapAuraOffer(offer); }});
        button.at(auraBoxWidth / 2 - 110, -10);
        // tapAuraOffer tests the stage and the limit again and names the reason in a prompt.
        if (data->readyState == COUNT_DOWN || isFull) button->setIsGray(true, true);
        // The limit line: the purchases against the limit and, for a continued offer, the rounds still to pay.
        const Group limit = display::newGroup(row).at(textX, 40);
        const Text bought =
            uiMod::newText(limit, {text::cat("限购：", offer.buyNums, "/", offer.limitBuyNums), 20, "newColor4"});
        bought.anchor(0, 0.5);
        const int giftRemainRounds = me ? me->giftRemainRounds.value_or(0) : 0;
        // Missing rounds were read as 0 and are still shown; only a negative number leaves the
        // text out.
        if (isContinued && giftRemainRounds >= 0)
            uiMod::newText(limit, {text::cat("剩余回合：", giftRemainRounds), 20, "newColor4"})
                .anchor(0, 0.5)
                .at(bought.width() + 16, 0);
        const Image stamp = imgMod::newImage(row, "assets/unpack/stamp/cell_out.png").at(auraBoxWidth / 2 - 110, 0);
        // Stamp and button take the same spot, so just one of them is visible. An offer that
        // cannot be bought loses its limit line too.
        if (!callAction(&Action::judgeIsCanBuyAura, offer.index)) {
            stamp.setVisible(true);
            button.setVisible(false);
            limit.setVisible(false);
        } else {
            stamp.setVisible(false);
            // A limit of -1 hides the whole group, the remaining rounds included.
            limit.setVisible(offer.limitBuyNums != -1);
        }
    }
}

// The tests go from the stage to the offer, and the first that fails prompts and ends the tap. The
// purchase itself is sent only from the cost box's ok listener.
void HegemonyView::tapAuraOffer(const AuraOffer& offer) {
    const EnterData* data = record();
    if (!data) return;
    const bool isContinued = offer.continuedRounds > 0;
    if (data->readyState == COUNT_DOWN) {
        func::prompt("当前阶段无法购买");
        return;
    }
    // The release stage is closed to continued offers only; the others can still be bought in it.
    if (isContinued && data->isRelease()) {
        func::prompt("当前阶段无法购买" + offer.title);
        return;
    }
    if (offer.limitBuyNums > 0 && offer.buyNums >= offer.limitBuyNums) {
        func::prompt("已达购买上限");
        return;
    }
    const std::optional<RoleInfo> me = callAction(&Action::getMyInfo);
    std::string question = isContinued ? "购买" + offer.title + "?" : text::cat("购买", offer.nextAddValue, "点灵气?");
    const auto box =
        popupMod::createCostGoldBox({.parent = root,
                                     .style = 4,
                                     .sContent = question,
                                     .needGold = offer.nextCost,
                                     .offsetY = -30,
                                     .okListener = [this, offer] {
                                         // The redraw after a purchase also renews the offer
                                         // copies in the buttons, and with them the next cost and
                                         // the purchase count.
                                         callAction(&Action::buyAura, offer.index, offer.nextAddValue,
                                                    offer.continuedRounds, guard([this] { refreshAuraBox(); }));
                                     }});
    // With no own role or no known rounds the question appears without the warning.
    if (isContinued && me && me->giftRemainRounds.value_or(0) >= continuedWarning) {
        uiMod::richText(box->content,
                        {{.content = "当前"},
                         {.content = "剩余较多回合", .color = "newColor11"},
                         {.content = "，是否确认继续购买？"}},
                        {.align = Align::center, .size = 24, .color = "newColor4"})
            .at(0, 50);
    }
}

// ---- The cure box

void HegemonyView::createBuyCureBox() {
    const EnterData* data = record();
    // Does nothing, and gives no prompt, without a record, during the count-down, or in the rounds
    // outside the decision stage.
    if (!data || data->readyState == COUNT_DOWN || (data->readyState == ROUNDS && !data->isDecision())) return;
    if (gCure) gCure->close();
    // Read once: each cure from this box is sent with the round in which the box was opened.
    const int roundIndex = data->curRound.value_or(0);
    const std::string itemName = propMod::getPropCfg(cureItemId, &propMod::PropCfg::title);
    gCure = popupMod::createPromptBox({.parent = root,
                                       .style = 4,
                                       .label = {"治  疗"},
                                       .width = cureBoxWidth,
                                       .height = cureBoxHeight,
                                       .buttonType = popupMod::Buttons::none});
    const Group inside = gCure->content;
    const Rect room = gCure->room;
    const Count owned = ownedCures();
    headMod::newAwardItem(inside, {.award = {2, cureItemId, 0, static_cast<double>(owned)}, .hideNumber = true})
        .at(room.left() + 90, room.top() + 80);
    const double textX = room.left() + 160;
    uiMod::newText(inside, {itemName, 28, "newColor7"}).anchor(0, 0.5).at(textX, room.top() + 50);
    const Text ownedText = uiMod::newText(inside, {text::cat("拥有数量：", owned), 24, "newColor1"});
    ownedText.anchor(0, 0.5).at(textX, room.top() + 100);
    uiMod::newText(inside, {"效果：使用后为自己增加1倍基础血量，血量达到基础血量10倍或以上时不可使用", 22, "newColor1",
                            room.width - 60})
        .anchor(0.5, 0)
        .at(0, room.top() + 150);
    uiMod::newText(inside, {text::cat("是否确认使用", itemName, "*1？"), 24, "newColor4"}).at(0, room.top() + 270);
    const auto button = myWidget::newButton(inside, {.label = {"确定"}});
    button.at(0, room.bottom() - 90);
    const Text full = uiMod::newText(inside, {"已达血量上限", 22, "newColor11"});
    full.at(0, room.bottom() - 40);
    button->setOnRelease([this, roundIndex, ownedText] {
        const EnterData* now = record();
        // The last three seconds are the values 2, 1 and 0, so 3 still passes. A missing time
        // reads as 0 and is refused. Outside the decision stage the time does not matter.
        if (now && now->isDecision() && now->cdTime.value_or(0) <= 2) {
            func::prompt("决策期最后三秒无法使用该道具");
            return;
        }
        callAction(&Action::cure, roundIndex, cureItemId, guard([this, ownedText] {
            // The stage is read anew, as it may have changed while the request ran. In the
            // decision stage one cure closes the box; otherwise it stays open for another and only
            // the count is rewritten.
            const EnterData* after = record();
            if (after && after->isDecision()) {
                if (gCure) gCure->close();
            } else {
                ownedText.setText(text::cat("拥有数量：", ownedCures()));
            }
        }));
    });
    // Kept beyond this method so that it can run again when the record changes. It can outlive the
    // box, hence the test of the button.
    judgeCanCure = [this, button, full] {
        const EnterData* now = record();
        // Only an explicit 0 blocks; without a record the button is not greyed.
        const bool isBlocked = now && now->isCanRecover == 0;
        if (button) button->setIsGray(isBlocked);
        full.setVisible(isBlocked);
    };
    // Sets the first state; without this call the notice of the blood limit would show from the
    // start.
    judgeCanCure();
}

// Closes the cure box and removes the selection; an open aura box stays.
void HegemonyView::cleanBuyAuraOrCureBox() {
    if (gCure) gCure->close();
    gSelect.remove();
}

// ---- Own panel

Ref<MyInfo> HegemonyView::createMyInfo() {
    // The boxes belong to this view, so the panel gets two calls that open them instead of
    // building its own.
    const auto panel = makeView<MyInfo>(gBottom, delegate,
                                        MyInfoBoxes{.createBuyAuraBox = guard([this] { createBuyAuraBox(); }),
                                                    .createBuyCureBox = guard([this] { createBuyCureBox(); })});
    // Cleared before the early return, so an empty panel does not leave the previous panel's
    // skills in the map.
    tSkill.clear();
    const EnterData* data = record();
    if (panel->isEmpty() || !data) return panel;
    // Skills stand side by side in the order of the record's list, at x -100, 24, 148 and so on.
    double x = skillsX;
    for (const auto& [style, skill] : data->skillList) {
        tSkill[style] = createSkillAppoint(panel->skillRow, skill);
        tSkill[style].root().at(x, skillsY);
        x += skillSpacing;
    }
    return panel;
}

}
