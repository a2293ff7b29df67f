// The dispatch view: the player's ministers in a strip, dispatched by a touch, revived for gold or item 247, all
// sent at once in a chosen order, and sorted by fight value.
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/loops.hpp"
#include "lib/func/itemDetails.hpp"
#include "lib/func/layout.hpp"
#include "lib/func/prompt.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/nineSlice.hpp"
#include "lib/ui/stack.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/oneKeyRecordMod.hpp"
#include "scenes/championChinaNew1/pvp/view.hpp"
#include "store/contests.hpp"

namespace championChinaNew1::pvp {
namespace {

// Names the saved \"do not ask again\" choice: revive() reads it to skip its box and writes it
// when the player changed the tick.
inline constexpr auto CHAMPION_CHINA_NEW_NO_GOLD_TIP = "CHAMPION_CHINA_NEW_NO_GOLD_TIP";
const std::string goldIcon = "assets/unpack/icon/prop_small/gold.png";
constexpr Size dispatchBoxSize{740, 316}, itemIcon{27, 40}, goldSize{40, 40};
// The box stands above the chat bar, which runs the whole width of the screen's foot.
constexpr double boxAboveBottom = 100, itemPitch = 190, stripHeight = 250, headWidth = 170;
constexpr Size band{157, 32}, glowSize{176, 176};
constexpr Millis glowBlink = 800;
// The bigType that costIcon() draws as gold; any other kind is drawn as the xuanJinYinItemId item.
constexpr int goldKind = 1;

// Measured up from the screen's foot: on a screen 1280 high the box starts at 1280 - 100 - 316 =
// 864. The strip and the tip image take their places from this value as well, so they move with
// the box.
double boxTop() { return screenH() - boxAboveBottom - dispatchBoxSize.height; }
std::string prop249Path() { return text::cat("assets/unpack/icon/prop_small/", baGuaJingItemId, ".png"); }
// An item without a number counts as 0.
Count propCount(int id) { return propMod::getPropNumber(id).value_or(0); }

// A missing cost is drawn as gold, which matches the 0 that callers print beside it. The gold size
// applies only to the gold icon; the item keeps its own proportions.
Object costIcon(Group parent, const std::optional<AwardTuple>& cost, Size gold = {30, 30}) {
    if (cost && cost->bigType != goldKind)
        return headMod::newSmallPropIcon(parent, text::cat(xuanJinYinItemId)).setSize(itemIcon.width, itemIcon.height);
    return imgMod::newImage(parent, goldIcon).setSize(gold.width, gold.height);
}

}

// Builds the whole view under dispatchG. The texts and the strip are made before
// updateMinisterList() at the end, since that method returns early without a strip and writes to
// the texts.
Group PvpView::createDispatchView() {
    const EnterData data = callAction(&Action::getEnterData);
    const Group group = display::newGroup(dispatchG);
    const double top = boxTop();
    dispatchBox = display::newGroup(group);
    ui::newSprite9Image({.group = dispatchBox,
                         .path = "assets/scene/union_acmewar/dispatch_box.png",
                         .width = dispatchBoxSize.width,
                         .height = dispatchBoxSize.height,
                         .x = screenMW(),
                         .y = top + dispatchBoxSize.height / 2});
    dispatchBox.swallowTouches();
    audienceImg = imgMod::newImage(group, "assets/scene/champion_china_new/hegemony/audience.png")
                      .at(screenMW(), top + dispatchBoxSize.height / 2);
    // The picture and the box share one place, and isCanPvp decides which of the two is seen:
    // without it the player gets the picture and no controls.
    audienceImg.setVisible(!data.isCanPvp);
    dispatchBox.setVisible(data.isCanPvp);

    const double countsY = top + 28;
    myWidget::newButton(dispatchBox, {.defaultFile = "assets/unpack/button/btn_dispatch.png",
                                      .onRelease = [this] { oneKeyDispatch(); }})
        .at(100, countsY);
    myWidget::newButton(dispatchBox, {.defaultFile = "assets/unpack/button/btn_minister_sort_default.png",
                                      .overFile = "assets/unpack/button/btn_minister_sort_over.png",
                                      .onRelease =
                                          [this] {
                                              // A reference into the configuration, so the flip is
                                              // kept there and sortMinisterList() reads it right
                                              // after. 1 becomes 2 and any other value becomes 1.
                                              int& sortType = gConfigure::championChinaNew().ministerListSortType;
                                              sortType = sortType == 1 ? 2 : 1;
                                              sortMinisterList();
                                              // Sorting alone is not enough: the items made so far
                                              // are filed under positions in the list, so after a
                                              // change of order they must be thrown away and made
                                              // again.
                                              refreshMinisterView();
                                              updateGoldNum();
                                              updateItemNum();
                                              updateBaGuaJing();
                                          }})
        .at(screenW() - 100, countsY);
    const Group counts = display::newGroup(dispatchBox).at(screenMW() - 150, countsY);
    imgMod::newImage(counts, goldIcon).setSize(goldSize.width, goldSize.height).at(0, 0);
    goldText = uiMod::newText(counts, {"", 22, "newColor1"}).anchor(0, 0.5).at(24, 0);
    const Image revive = headMod::newSmallPropIcon(counts, text::cat(xuanJinYinItemId));
    revive.setSize(itemIcon.width, itemIcon.height).at(120, 0);
    uiMod::touchDelegate(revive, [] { func::createTreasureDetailView(xuanJinYinItemId); });
    itemText = uiMod::newText(counts, {"", 22, "newColor1"}).anchor(0, 0.5).at(140, 0);
    const Image mirror = imgMod::newImage(counts, prop249Path()).setSize(itemIcon.width, itemIcon.height).at(220, 0);
    uiMod::touchDelegate(mirror, [] { func::createTreasureDetailView(baGuaJingItemId); });
    baGuaText = uiMod::newText(counts, {"", 22, "newColor1"}).anchor(0, 0.5).at(240, 0);

    const double bottomY = top + dispatchBoxSize.height - 18;
    uiMod::newText(dispatchBox, {"场上剩余大臣：", 22, "newColor4"}).anchor(1, 0.5).at(screenMW() - 60, bottomY);
    remainText = uiMod::newText(dispatchBox, {"", 22, "newColor7"}).anchor(0, 0.5).at(screenMW() - 60, bottomY);
    uiMod::newText(dispatchBox, {"可复活大臣：", 22, "newColor4"}).anchor(1, 0.5).at(screenMW() + 150, bottomY);
    reviveText = uiMod::newText(dispatchBox, {"", 22, "newColor7"}).anchor(0, 0.5).at(screenMW() + 150, bottomY);

    allDispatchTip = imgMod::newImage(group, "assets/scene/union_acmewar/minister_all_dispatch_tip.png")
                         .at(screenMW(), top + 52 + stripHeight / 2);
    // Hidden until updateTipImage() finds that there is no minister to show.
    allDispatchTip.setVisible(false);
    updateFuncTable["updateMinisterList"] = [this] { updateMinisterList(); };
    // The order matters: sorting fills tShowMinisterIdx, the view then makes items from it, and
    // the last call fills the counts and hides the group if the player is not occupying.
    sortMinisterList();
    refreshMinisterView();
    updateMinisterList();
    return group;
}

// Starts the display order afresh. tShowMinisterIdx holds positions in ministerList, not minister
// ids, so whoever calls this must rebuild the strip afterwards with refreshMinisterView().
void PvpView::sortMinisterList() {
    ministerList = callAction(&Action::getMinisterList);
    tShowMinisterIdx.clear();
    if (!ministerList) return;
    const bool isStrongFirst = gConfigure::championChinaNew().ministerListSortType == 1;
    // Both comparisons are strict, as std::sort requires; with >= two equal fight values would
    // each come before the other. Ministers of equal value have no fixed order between them.
    std::ranges::sort(*ministerList, [isStrongFirst](const Minister& a, const Minister& b) {
        return isStrongFirst ? a.fightValue > b.fightValue : a.fightValue < b.fightValue;
    });
    // The place at which refreshMinisterData() inserts a minister who newly appears as revivable.
    // With 3 FREE, 1 CAN_REVIVE and 2 BUSY it is 4.
    rearCanReviveIdx = std::ranges::count_if(*ministerList, [](const Minister& each) {
        return each.dispatchState == FREE || each.dispatchState == CAN_REVIVE;
    });
    // At first every minister is shown, in the order of the list.
    for (std::size_t position = 0; position < ministerList->size(); ++position) tShowMinisterIdx.push_back(position);
}

void PvpView::refreshMinisterView() {
    // The old items hang in the old scroll view, so their handles in t_gItem are dropped together
    // with it; otherwise makeItemsInReach() would take them for made and leave gaps in the new
    // strip.
    if (strip) strip->root.remove();
    t_gItem.clear();
    const double top = boxTop();
    strip = ui::createScrollViewWithArrow({.parent = dispatchBox,
                                           .tScrParams = {.x = screenMW(),
                                                          .y = top + 52 + stripHeight / 2,
                                                          .width = screenW() - 50,
                                                          .height = stripHeight,
                                                          .verticalScrollDisabled = true},
                                           .scrollViewCursorParams = ui::ArrowOptions{.isHorizontal = true}});
    // Items are made as scrolling brings their places near, not all at once, which keeps a long
    // list cheap to open.
    strip->scrollView->setSightListener(guard([this] { makeItemsInReach(); }));
    refreshMinisterData();
}

// Makes the items whose places lie in the window or within a margin on either side. Items that
// scroll out again are kept, so each position is built once for the life of the strip.
void PvpView::makeItemsInReach() {
    if (!strip || !ministerList) return;
    const Rect sight = strip->scrollView->visibleArea();
    const double reach = ui::reachInLengths * sight.width;
    // The lower bound is raised to 0 before the cast, since a negative number cannot be turned
    // into an unsigned index. If the window with its margin runs from 400 to 1000, then floor(400
    // / 190) = 2 and ceil(1000 / 190) = 6, so places 2 to 5 are made.
    const auto first = static_cast<std::size_t>(std::max(0.0, std::floor((sight.left() - reach) / itemPitch)));
    const auto last = static_cast<std::size_t>(std::max(0.0, std::ceil((sight.right() + reach) / itemPitch)));
    for (std::size_t place = first; place < std::min(last, tShowMinisterIdx.size()); ++place) {
        // A place is a slot in the strip, a position an index into ministerList. Items are filed
        // by position, so they can change places without being built again.
        const std::size_t position = tShowMinisterIdx[place];
        if (t_gItem.contains(position) || position >= ministerList->size()) continue;
        // An item is centred in its slot: place 2 lies at 190 * 3 - 95 = 475.
        createMinisterItem(position).at(itemPitch * static_cast<double>(place + 1) - itemPitch / 2, stripHeight / 2);
        // Works only after createMinisterItem(), which files the item where updateState() looks
        // for it.
        updateState(position);
    }
}

// Builds the parts for all states at once and leaves it to updateState() to show the right ones.
// The caller must have checked that the strip exists and that the position lies within the list.
Group PvpView::createMinisterItem(std::size_t position) {
    const Minister entry = (*ministerList)[position];
    const Group item = display::newGroup(strip->scrollView->getView());
    MinisterItem shown{.group = item};
    shown.head = headMod::newMinisterSquareHead(item, {.ministerId = entry.ministerId,
                                                       .width = headWidth,
                                                       .isNotChangeMinister = true,
                                                       .isNotNobility = true,
                                                       .isNotStrongTimes = true});
    shown.head.at(0, -10);
    const auto glow = ui::newSprite9Image({.group = item,
                                           .path = "assets/unpack/light/light19.png",
                                           .width = glowSize.width,
                                           .height = glowSize.height,
                                           .y = -10});
    shown.glow = glow->root;
    animations::apply18({.target = shown.glow, .time = glowBlink, .hideAlpha = 0.1});
    // The handlers keep the id because it goes on naming the same minister when positions change.
    const int ministerId = entry.ministerId;
    uiMod::touchDelegate(shown.glow, [this, ministerId] {
        // A successful dispatch refreshes the counts and states but keeps the strip, so the player
        // does not lose the scroll place.
        callAction(&Action::request_dispatch, ministerId, guard([this] { refreshMinisterList(); }));
    });
    shown.band = display::newGroup(item).at(0, 45);
    display::newRect(shown.band, band.width, band.height).setFillColor(Color::black()).setAlpha(0.6);
    shown.bandBusy = uiMod::newText(shown.band, {"派遣中...", 22, "newColor1"});
    shown.bandMax = uiMod::newText(shown.band, {"已达复活上限", 22, "newColor1"});
    shown.btnRevive = myWidget::newButton(
        item, {.normal = 18, .width = 150, .height = 50, .onRelease = [this, ministerId] { revive(ministerId); }});
    shown.btnRevive.at(0, 45);
    const Group tally = display::newGroup(item).at(-50, -75);
    uiMod::createFadeBox(tally, {.width = 70, .height = 26});
    shown.revivesText = uiMod::newText(tally, {"", 20, "newColor1"});
    const Group strength = display::newGroup(item).at(0, 95);
    imgMod::newImage(strength, "assets/scene/union_acmewar/pvp_strength_box.png");
    // Written once here; updateState() does not touch it, so a changed fight value shows only
    // after the strip is built again.
    uiMod::newText(strength, {numlib::formatYiWanNZ(static_cast<double>(entry.fightValue)), 22, "newColor1"});
    t_gItem[position] = shown;
    return item;
}

// Brings one item in line with the minister's current state. A position whose item has not been
// made yet is passed over, as makeItemsInReach() calls this again when it makes the item.
void PvpView::updateState(std::size_t position) {
    const auto found = t_gItem.find(position);
    if (found == t_gItem.end() || position >= ministerList->size()) return;
    MinisterItem& item = found->second;
    const Minister entry = callAction(&Action::getSingleMinisterData, (*ministerList)[position].ministerId);
    // All parts that depend on the state are hidden first, so a branch below need only show its
    // own and nothing of the last state is left over.
    for (const Object& part : std::initializer_list<Object>{item.band, item.bandBusy, item.bandMax, item.glow})
        part.setVisible(false);
    item.btnRevive.setVisible(false);
    item.revivesText.setText(text::cat(entry.revives, "/", entry.revivesMax));
    const int state = entry.dispatchState.value_or(0);
    if (state == FREE) {
        // The head may still be grey from an earlier state, so FREE passes an empty effect instead
        // of leaving the head alone.
        func::fillGrey(item.head, Effect{});
        item.glow.setVisible(true);
        return;
    }
    func::fillGrey(item.head);
    // Both states use the same dark band and differ only in its text.
    if (state == BUSY || state == REVIVE_MAX) {
        item.band.setVisible(true);
        (state == BUSY ? item.bandBusy : item.bandMax).setVisible(true);
    } else if (state == CAN_REVIVE) {
        item.btnRevive.setVisible(true);
        const Group label = item.btnRevive->root;
        // This runs on every refresh, so the cost of the last run is found by its name and
        // removed; otherwise icons and numbers would pile up on the button.
        if (const Object old = label.child("cost")) old.remove();
        const Group cost = display::newGroup(label).setName("cost");
        const Object icon = costIcon(cost, entry.reviveCost);
        const Text count =
            uiMod::strokeText(cost, {text::cat(entry.reviveCost ? entry.reviveCost->count() : 0), 24, "newColor1"});
        uiMod::layout({icon, count}, {.align = "center", .padding = 6});
    }
}

// Updates the strip in place: ministers already shown keep their order, newcomers are slotted in,
// and made items are refreshed and moved. Unlike refreshMinisterView() it throws no item away.
void PvpView::refreshMinisterData() {
    ministerList = callAction(&Action::getMinisterList);
    if (!ministerList || !strip) return;
    // Holds the positions already in the order, so that none is entered twice, not even by the
    // second loop.
    std::unordered_set<std::size_t> shown(tShowMinisterIdx.begin(), tShowMinisterIdx.end());
    for (std::size_t position = 0; position < ministerList->size(); ++position) {
        if ((*ministerList)[position].dispatchState != CAN_REVIVE || shown.contains(position)) continue;
        // The limit keeps the insertion point inside the order: a rear of 5 with 3 entries inserts
        // at 3. From the order 0, 1, 2 with a rear of 2, a newly revivable position 3 gives 0, 1,
        // 3, 2.
        const std::size_t at = std::min(rearCanReviveIdx, tShowMinisterIdx.size());
        tShowMinisterIdx.insert(tShowMinisterIdx.begin() + static_cast<std::ptrdiff_t>(at), position);
        shown.insert(position);
        // Moves past the entry just made, so several newcomers stand in the order of the list
        // instead of in reverse.
        ++rearCanReviveIdx;
    }
    for (std::size_t position = 0; position < ministerList->size(); ++position) {
        if ((*ministerList)[position].dispatchState != REVIVE_MAX || shown.contains(position)) continue;
        // Ministers who can no longer be revived go to the very end, behind the insertion point,
        // which therefore stays as it is.
        tShowMinisterIdx.push_back(position);
        shown.insert(position);
    }
    const double stripWidth = screenW() - 50;
    // The items made so far take their places again; the others are made as their places come near the window.
    for (std::size_t place = 0; place < tShowMinisterIdx.size() && !t_gItem.empty(); ++place) {
        const auto found = t_gItem.find(tShowMinisterIdx[place]);
        if (found == t_gItem.end()) continue;
        updateState(found->first);
        // An insertion shifts all places behind it, so every made item is put at its place again
        // even if its own state is unchanged.
        found->second.group.at(itemPitch * static_cast<double>(place + 1) - itemPitch / 2, stripHeight / 2);
    }
    // At least as wide as the window: on a screen 720 wide, 3 ministers need 570 but get 670,
    // while 5 get 950.
    strip->scrollView->setScrollWidth(std::max(stripWidth, itemPitch * static_cast<double>(tShowMinisterIdx.size())));
    // Comes after the order and the width are settled, because it works from both, and before the
    // strip is told that its content was added.
    makeItemsInReach();
    strip->afterAddCreateFunc();
    updateTipImage();
}

void PvpView::updateTipImage() {
    if (!allDispatchTip) return;
    // An empty order alone is not enough: without isCanPvp the audience picture stands in this
    // place.
    allDispatchTip.setVisible(tShowMinisterIdx.empty() && callAction(&Action::getEnterData).isCanPvp);
}

void PvpView::updateGoldNum() {
    if (goldText) goldText.setText(text::cat(roleRtUtils::getGoldNum()));
}

void PvpView::updateItemNum() {
    if (itemText) itemText.setText(text::cat(propCount(xuanJinYinItemId)));
}

void PvpView::updateBaGuaJing() {
    if (!root || !dispatchG || !baGuaText) return;
    baGuaText.setText(text::cat(propCount(baGuaJingItemId)));
}

// Follows a successful dispatch or revival. Gold and the revival item are counted again because a
// revival is paid with one of them.
void PvpView::refreshMinisterList() {
    updateGoldNum();
    updateItemNum();
    refreshMinisterData();
}

void PvpView::updateMinisterList() {
    if (!dispatchG || !strip) return;
    const EnterData data = callAction(&Action::getEnterData);
    // Outside the occupation the whole group is hidden and nothing else is refreshed; the first
    // run after the state returns to OCCUPYING brings everything up to date.
    if (data.occupyState != OCCUPYING) {
        dispatchG.setVisible(false);
        return;
    }
    dispatchG.setVisible(true);
    updateGoldNum();
    updateItemNum();
    updateBaGuaJing();
    refreshMinisterData();
    remainText.setText(text::cat(data.remainMinisters));
    // The colour is set on every run, in both directions, so a count that rises from 0 loses the
    // colour for an empty one.
    uiMod::setFontColor(remainText, data.remainMinisters > 0 ? "newColor7" : "newColor11");
    reviveText.setText(text::cat(data.canReviveMinisters));
    uiMod::setFontColor(reviveText, data.canReviveMinisters > 0 ? "newColor7" : "newColor11");
}

// Asks for the order first: confirm sends type 1, strong ministers first, and cancel sends type 2,
// weak ones first. The cancel button is therefore a second choice and not a way out.
void PvpView::oneKeyDispatch() {
    const auto choose = [this](int dispatchType) {
        const MinisterList list = callAction(&Action::getMinisterList);
        // Checked when the choice is made, on the list as it is then, since ministers may have
        // been sent while the box stood open. A missing list is treated like one without a FREE
        // minister.
        if (!list || std::ranges::none_of(*list, [](const Minister& each) { return each.dispatchState == FREE; })) {
            func::prompt("无可出战大臣");
            return;
        }
        // Many ministers change state at once, so the list is sorted and the strip built anew,
        // which also counts the insertion point afresh.
        callAction(&Action::request_oneKey_dispatch, dispatchType, guard([this] {
            sortMinisterList();
            refreshMinisterView();
        }));
    };
    popupMod::createPromptBox({.parent = root,
                               .style = 4,
                               .label = {"提  示"},
                               .container = {.text = "请圣上选择一键派遣顺序", .size = 26},
                               .buttonType = popupMod::Buttons::confirmAndCancel,
                               .confirmLabel = {.text = "强臣先行"},
                               .cancelLabel = {.text = "弱臣先行"},
                               .okListener = guard([choose] { choose(1); }),
                               .cancelListener = guard([choose] { choose(2); })});
}

void PvpView::revive(int ministerId) {
    const Minister entry = callAction(&Action::getSingleMinisterData, ministerId);
    // Used by both paths, with and without the box, so a revival has the same effect on the strip
    // either way.
    const auto send = [this, ministerId] {
        callAction(&Action::request_revive, ministerId, guard([this] { refreshMinisterList(); }));
    };
    // With the saved choice set, the revival is sent at once and its cost is not shown.
    if (oneKeyRecordMod::getCheckBoxSelect(CHAMPION_CHINA_NEW_NO_GOLD_TIP)) {
        send();
        return;
    }
    // Three cases: empty means the tick was not touched and nothing is saved, while true or false
    // is the last choice made. It is shared because the box's handlers run after this method has
    // returned.
    const auto touched = std::make_shared<std::optional<bool>>();
    const auto box = popupMod::createPromptBox(
        {.parent = root,
         .style = 4,
         .label = {"复活大臣"},
         .height = 380,
         .buttonType = popupMod::Buttons::confirmAndCancel,
         .okListener = [send, touched] {
             // The choice is saved only on confirmation, so a tick followed by cancel is
             // forgotten. The revival does not wait for the saving, and a failed saving only
             // brings up a prompt.
             if (*touched) {
                 oneKeyRecordMod::requestSaveCheckBox(
                     {.name = CHAMPION_CHINA_NEW_NO_GOLD_TIP, .flag = **touched, .netErrorCallBack = [] {
                          func::prompt("复活元宝消耗提醒设置保存失败，请重试");
                      }});
             }
             send();
         }});
    const Group content = box->content;
    const Group line = display::newGroup(content).at(0, box->room.y + 50);
    const Text ask = uiMod::newText(line, {"是否花费", 26, "newColor4"});
    const Object icon = costIcon(line, entry.reviveCost, goldSize);
    const Text cost =
        uiMod::newText(line, {text::cat("x", entry.reviveCost ? entry.reviveCost->count() : 0), 26, "newColor4"});
    const Text tail = uiMod::newText(line, {"复活?", 26, "newColor4"});
    // The widths of the icon and the number vary with the cost, so the parts are lined up only
    // once all four exist.
    uiMod::layout({ask, icon, cost, tail}, {.align = "center", .padding = 6});
    uiMod::newText(content, {text::cat("复活次数", entry.revives, "/", entry.revivesMax), 24, "newColor4"})
        .at(0, box->room.y + 110);
    const Group check = display::newGroup(content).at(60, box->room.y + 170);
    const Text label = uiMod::newText(check, {"不再提醒", 24, "newColor4"}).anchor(1, 0.5).at(-30, 0);
    const auto tick = gameUiMod::createCheckBox(
        check, {.style = 2, .onCheck = [touched](bool isSelected) { *touched = isSelected; }});
    // The label to its left takes taps too.
    uiMod::touchDelegate(label, [tick, touched] {
        if (!tick) return;
        // The new state is written to touched here as well, so that saving does not depend on
        // whether setSelected() calls onCheck.
        tick->setSelected(!tick->isSelected());
        *touched = tick->isSelected();
    });
}

}
