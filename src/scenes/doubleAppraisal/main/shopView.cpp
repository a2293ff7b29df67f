/*
 * Builds the gem shop's three tabs: blind boxes, key packs and gifts from teammates. Each tab is
 * drawn from the shared `ShopData`, and the buttons send purchases and claims through the `Action`
 * delegate. Successful purchases of boxes and packs raise the counts in that same record, and the
 * row's controls are then reset from it, with no reload of the shop. Rows and boxes are numbered
 * from 1, the vectors behind them from 0. Closing the shop asks the hub to refresh its score.
 */
#include "scenes/doubleAppraisal/main/shopView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/claimButton.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/recharge.hpp"
#include "lib/ui/lists.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "scenes/doubleAppraisal/main/model.hpp"

namespace doubleAppraisal {
namespace {

const std::string art = "assets/scene/double_appraisal/";
// Tab numbers from 1, in the order of `tabCfg` in the constructor. They also go out as the tab
// with purchases and claims, so reordering the tabs affects requests as well.
constexpr int gemPage = 1, keyPage = 2, matePage = 3;
// Values of `getState`: 1 offers the buy button, 2 means bought but not yet claimed and offers the
// claim button.
constexpr int onSale = 1, unopened = 2;
// Values of a key pack's `giftType`, which choose the price label, its icon and the way of paying.
constexpr int realMoney = 0, goldIngots = 1, diamonds = 2;
constexpr std::size_t gemBoxes = 4;
constexpr double boxPitch = 266, rowWidth = 680, rowGap = 20;
constexpr char soldOut[] = "assets/unpack/stamp/cell_out.png";
const std::array<std::string, 4> colourNames = {"绿宝石", "蓝宝石", "紫宝石", "红宝石"};

/// 1 to 4 by the gem's item id; anything else counts as the first.
int colourOf(const AwardTuple& reward) {
    const int id = reward.smallType;
    // Six consecutive ids share a colour: 262 to 267 give 1, 268 gives (268 - 262) / 6 + 1 = 2,
    // and 285 gives 23 / 6 + 1 = 4 by integer division. The result stays within 1 to 4, which
    // `showChances` relies on to index `colourNames`.
    return id >= 262 && id <= 285 ? (id - 262) / 6 + 1 : 1;
}

/// The icon of each tuple, four to a line, and the caption under it.
Group iconsRow(Group parent, const std::vector<std::pair<AwardTuple, std::string>>& icons, double width = 90) {
    Group row = display::newGroup(parent);
    for (std::size_t at = 0; at < icons.size(); ++at) {
        const double x = width / 2 + (width + 20) * static_cast<double>(at % 4);
        const double y = width / 2 + (width + 30) * static_cast<double>(at / 4);
        goodsAwardMod::loadImg(row, icons[at].first, {.width = width}).at(x, y);
        if (!icons[at].second.empty())
            uiMod::newText(row, {icons[at].second, 20, "newColor7"}).at(x, y + width / 2 + 14);
    }
    return row;
}

/// The buy, claim and sold-out controls of one gift, in one place.
struct GiftControls {
    Widget<myWidget::Button> buy, claim;
    Image stamp;
    Text limitText;

    // Sets all three at once, so no control keeps its visibility from an earlier state. The
    // controls overlap, so callers pass at most one `true`.
    void show(bool showBuy, bool showClaim, bool showStamp) const {
        buy.setVisible(showBuy);
        claim.setVisible(showClaim);
        stamp.setVisible(showStamp);
    }
};

}

ShopView::ShopView(Group parent, Delegate<Action> delegate, std::shared_ptr<ShopData> given)
    : ActivityView(parent, delegate), data(std::move(given)) {
    panel = tabPanel::createTabPanelNew(root, {.board = {.style = 2,
                                                         .sTitle = "宝石商店",
                                                         .closeListener =
                                                             [this] {
                                                                 // Copied to the stack because the call comes after
                                                                 // `root.remove()`; from then on nothing is read
                                                                 // through `this`.
                                                                 const Delegate<Action> keep = this->delegate;
                                                                 root.remove();
                                                                 keep.callAction(&Action::updateScore);
                                                             }},
                                               .tabCfg = {data->gemGiftsData.tag, data->keyGiftsData.tag, "队友赠送"}});
    // The builders are registered before `showTabContent`, so the page opened first already has
    // one to fill it.
    panel->tabPanelGroup->addCreateFunc(gemPage, [this](Group page) { addGemTab(page); });
    panel->tabPanelGroup->addCreateFunc(keyPage, [this](Group page) { addKeyTab(page); });
    panel->tabPanelGroup->addCreateFunc(matePage, [this](Group page) { addMateTab(page); });
    // A page outside the tabs is pulled to the nearest: 0 opens the first, 9 the third.
    panel->tabPanelGroup->showTabContent(std::clamp(data->defaultPage, gemPage, matePage));
    showTabDots();
}

void ShopView::showTabDots() {
    // Nothing to mark until the constructor has assigned the panel.
    if (!panel) return;
    const std::array<std::string, 3> keys = {gemGifts, keysGifts, teammateGifts};
    for (int tab = 1; tab <= 3; ++tab) {
        // Asks again for each tab on every call, so callers just repeat it after a purchase or
        // claim. Tab 2 reads `keys[1]`.
        panel->tabPanelGroup->setRoundNum(tab, callAction(&Action::getRedPoint, keys[std::size_t(tab - 1)], 1) == 1);
    }
}

// ---- Gem blind boxes

void ShopView::addGemTab(Group page) {
    imgMod::newImage(page, art + "gem_gifts_bg.jpg").setSize(panel->area.size()).at(panel->area.center());
    // Those that the reply holds, four at most.
    const std::size_t count = std::min(gemBoxes, data->gemGiftsData.giftsData.size());
    for (std::size_t index = 1; index <= count; ++index) addGemBox(page, static_cast<int>(index));
}

// `index` runs from 1 to the count in `addGemTab`, which keeps the element access in range. It
// also picks the box picture and the product name.
void ShopView::addGemBox(Group page, int index) {
    // Boxes are spaced by a fixed pitch: box 3 is centred at the area's top + 140 + 532.
    // Everything inside is placed relative to that centre.
    const Group item = display::newGroup(page).at(screenMW(), panel->area.top() + 140 + boxPitch * (index - 1));
    const double left = -rowWidth / 2;
    uiMod::newText(item, {"限购", 22, "newColor1"}).at(left + 60, -40);
    const Text limitText = uiMod::newText(item, {"", 22, "newColor7"}).at(left + 60, -10);
    imgMod::newImage(item, art + "appraisal_box_" + text::cat(index) + ".png").at(left + 60, 60);
    const Gift& gift = data->gemGiftsData.giftsData[static_cast<std::size_t>(index - 1)];
    // Read once while drawing, so the label, the icon and the path taken by the buy button agree.
    const bool byDiamonds = func::isDiamondRecharge();
    const std::string productName = "宝石盲盒" + text::cat(index);
    GiftControls controls{
        .buy = myWidget::newButton(
            item, {.label = {byDiamonds ? gift.reuseId.string() : func::getPayStr(gift.reuseId.integer())},
                   .iconPath = byDiamonds ? uiMod::getDiamondAssetsPath() : "",
                   .width = 170,
                   .height = 60}),
        .claim = myWidget::newButton(item, {.normal = 18, .label = {"领 取"}, .width = 170, .height = 60}),
        .stamp = imgMod::newImage(item, soldOut),
        .limitText = limitText};
    for (Group control : {Group(controls.buy), Group(controls.claim)}) control.at(rowWidth / 2 - 100, 60);
    controls.stamp.at(rowWidth / 2 - 100, 60);
    // Looks the gift up by index each time instead of keeping the reference, so it shows the
    // counts as the callbacks have left them. The controls are captured by value and outlive this
    // function with the closure.
    const auto redraw = [this, index, controls] {
        const Gift& shown = data->gemGiftsData.giftsData[static_cast<std::size_t>(index - 1)];
        controls.limitText.setText(text::cat(shown.limit) + "/" + text::cat(shown.maxLimit));
        // Needs the on-sale state too: after the last allowed purchase, say 3/3 with state 2, the
        // claim button shows and the stamp does not hide it.
        const bool isSoldOut = shown.limit >= shown.maxLimit && shown.getState == onSale;
        controls.show(shown.getState == onSale && !isSoldOut, shown.getState == unopened, isSoldOut);
    };
    redraw();
    controls.buy->setOnRelease([this, index, byDiamonds, productName, redraw] {
        Gift& bought = data->gemGiftsData.giftsData[static_cast<std::size_t>(index - 1)];
        if (byDiamonds) {
            // A copy takes the product name, leaving the `text` of the shared record alone.
            Gift named = bought;
            named.text = productName;
            return callAction(&Action::diamondBuyGift, named, guard([this, index, redraw](const Json& reply) {
                // The state is not touched here, so the buy button stays until the limit is met: 3
                // of 5 plus a `buyCount` of 2 gives 5/5 and the stamp.
                data->gemGiftsData.giftsData[std::size_t(index - 1)].limit += reply["reqData"]["buyCount"].count(1);
                redraw();
            }));
        }
        Gift named = bought;
        named.text = productName;
        callAction(&Action::shopCheckBuy, named, gemPage, guard([this, index, redraw] {
            Gift& paid = data->gemGiftsData.giftsData[std::size_t(index - 1)];
            // This path buys one box, which then waits to be opened. Both fields change before
            // `redraw`, which reads them to swap the buy button for the claim button.
            paid.getState = unopened;
            ++paid.limit;
            redraw();
            showTabDots();
        }));
    });
    controls.claim->setOnRelease([this, redraw, id = gift.id] {
        callAction(&Action::openBuyBlindBox, id, gemPage, guard([this, redraw] {
            redraw();
            showTabDots();
        }));
    });

    std::vector<std::pair<AwardTuple, std::string>> sure;
    for (const Gift::Content& content : gift.mustRewards) sure.emplace_back(content.rewards, "");
    uiMod::newText(item, {"必得奖励:", 22, "newColor3"}).setAnchorX(0).at(left + 140, -60);
    iconsRow(item, sure, 70).at(left + 250, -95);
    // Ends the box here when nothing is random, so the caption and the colour buttons below belong
    // to random boxes alone.
    if (gift.randomRewards.empty()) return;
    uiMod::newText(item, {"(随机获得宝石*" + text::cat(gift.randomOpenCount) + "个)", 22, "newColor3"})
        .setAnchorX(0)
        .at(left + 140, 40);
    // One button per colour, in order of first appearance: ids 270, 262 and 269 give colours 2, 1,
    // 2 and so the buttons 2, 1.
    std::vector<int> colours;
    for (const Gift::Content& content : gift.randomRewards) {
        const int colour = colourOf(content.rewards);
        if (std::ranges::count(colours, colour) == 0) colours.push_back(colour);
    }
    // The first button is at -340 + 170 = -170, each next one 70 further right.
    for (double x = left + 170; const int colour : colours) {
        myWidget::newButton(item, {.defaultFile = art + text::cat(colour) + ".png",
                                   .width = 56,
                                   .onRelease = [this, index, colour] { showChances(index, colour); }})
            .at(x, 90);
        x += 70;
    }
}

// Filters the random rewards by the same `colourOf` that made the buttons, so a button's popup
// lists at least one item.
void ShopView::showChances(int index, int colour) {
    const Gift* gift = nth(data->gemGiftsData.giftsData, index);
    if (!gift) return;
    std::vector<std::pair<AwardTuple, std::string>> icons;
    for (const Gift::Content& content : gift->randomRewards) {
        if (colourOf(content.rewards) == colour) icons.emplace_back(content.rewards, content.probability + "%");
    }
    const double lines = uiMod::gridRows(std::ssize(icons));
    const double contentHeight = 60 + lines * 130;
    auto box = popupMod::createPromptBox({.parent = root, .style = 5, .height = std::max(250.0, contentHeight + 100)});
    uiMod::newText(box->content,
                   {"以下为" + text::cat(icons.size()) + "种" + colourNames[std::size_t(colour - 1)] + "道具获得概率:",
                    24, "newColor4"})
        .at(0, -contentHeight / 2 + 20);
    iconsRow(box->content, icons, 90).at(-215, -contentHeight / 2 + 50);
}

// ---- Key gift packs

void ShopView::addKeyTab(Group page) {
    imgMod::newImage(page, art + "keys_gift_bg.jpg").setSize(panel->area.size()).at(panel->area.center());
    ui::drawScrollList({.parent = page,
                        .x = screenMW(),
                        .top = panel->area.top() + 20,
                        .width = rowWidth,
                        .height = panel->area.height - 30,
                        .totalMember = static_cast<int>(data->keyGiftsData.giftsData.size()),
                        .addY = rowGap,
                        .drawViewG = [this](int index) { return keyRow(index); }});
}

// The list passes an index from 1 and receives a group made without a parent. The row's closures
// hold the index, not the reference `gift`.
Object ShopView::keyRow(int index) {
    const Gift& gift = data->keyGiftsData.giftsData[static_cast<std::size_t>(index - 1)];
    Group row = display::newGroup();
    const std::size_t icons_ = gift.mustRewards.size() + gift.teammateRewards.size();
    // One line of icons gives 230, the minimum, and two give 350, so the row grows with its
    // contents and the controls at 130 and 180 always fit.
    const double height = std::max(230.0, 110 + 120.0 * uiMod::gridRows(static_cast<Count>(icons_)));
    imgMod::newImage(row, "assets/unpack/box_draw/lookfor_task_box.png").anchor(0, 0).setSize({rowWidth, height});
    imgMod::newImage(row, "assets/unpack/box_new/top_info_box1.png").setSize({rowWidth - 40, 50}).at(rowWidth / 2, 36);
    uiMod::newText(row, {gift.text, 26, "newColor3"}).at(rowWidth / 2, 36);
    const Group icons = display::newGroup(row).at(30, 80);
    std::vector<std::pair<AwardTuple, std::string>> shown;
    std::vector<std::string> tags;
    for (const Gift::Content& content : gift.mustRewards) {
        shown.emplace_back(content.rewards, "");
        // "me" is needed just where teammates get something as well. The empty entry keeps `tags`
        // in step with `shown`: two own rewards and one for a teammate give me, me, friend.
        tags.push_back(gift.teammateRewards.size() > 0 ? "me" : "");
    }
    for (const Json& entry : gift.teammateRewards) {
        shown.emplace_back(readAward(entry["rewards"]), "");
        tags.emplace_back("friend");
    }
    iconsRow(icons, shown);
    for (std::size_t at = 0; at < tags.size(); ++at) {
        if (tags[at].empty()) continue;
        // Bottom left corner of the icon with the same position in `iconsRow`: 110 and 120 are its
        // pitches at width 90. A different icon width there has to be matched here.
        const double x = 110.0 * static_cast<double>(at % 4), y = 90 + 120.0 * static_cast<double>(at / 4);
        imgMod::newImage(icons, art + tags[at] + ".png").anchor(0, 1).at(x, y);
    }

    // Depends on the gift's own type, whereas the gem boxes follow `isDiamondRecharge` for the
    // whole shop.
    const bool byDiamonds = gift.giftType == diamonds;
    GiftControls controls{
        .buy = myWidget::newButton(row,
                                   {.label = {byDiamonds ? gift.reuseId.string() : gift.price},
                                    .iconPath = byDiamonds                    ? uiMod::getDiamondAssetsPath()
                                                : gift.giftType == goldIngots ? "assets/unpack/icon/prop_small/gold.png"
                                                                              : "",
                                    .width = 170,
                                    .height = 60}),
        .claim = myWidget::newButton(row, {.normal = 18, .label = {"领 取"}, .width = 170, .height = 60}),
        .stamp = imgMod::newImage(row, soldOut),
        .limitText = uiMod::newText(row, {"", 20, "newColor1"})};
    for (Group control : {Group(controls.buy), Group(controls.claim)}) control.at(rowWidth - 110, 130);
    controls.stamp.at(rowWidth - 110, 130);
    controls.limitText.at(rowWidth - 110, 180);
    const std::string caption = gift.limitType == 2 ? "每日限购: " : "每期限购: ";
    // Finds the record afresh at each call, so the closures below share one current state and
    // write their counts into it.
    const auto gift_ = [this, index]() -> Gift& { return data->keyGiftsData.giftsData[std::size_t(index - 1)]; };
    const auto writeLimit = [gift_, controls, caption] {
        controls.limitText.setText(caption + text::cat(gift_().limit) + "/" + text::cat(gift_().maxLimit));
    };
    // After a claim the pack is for sale again if some allowance is left: 1/3 brings back the buy
    // button, 3/3 the stamp.
    const auto afterClaim = [gift_, controls] {
        const bool full = gift_().limit == gift_().maxLimit;
        controls.show(!full, false, full);
    };
    // The count goes up first because both the text and `afterClaim` read it. `afterClaim` comes
    // last, since it replaces the claim button that was just shown.
    const auto afterPurchase = [gift_, controls, writeLimit, afterClaim](Count count, bool claimAtOnce) {
        gift_().limit += count;
        writeLimit();
        controls.show(false, true, false);
        if (claimAtOnce) afterClaim();
    };
    writeLimit();
    const bool isFull = gift.limit == gift.maxLimit;
    // An unclaimed pack outranks a full limit: at 3/3 in state 2 the claim button shows, and the
    // stamp waits for the claim.
    controls.show(gift.getState == onSale && !isFull, gift.getState == unopened, isFull && gift.getState != unopened);

    // Three ways to pay. Real money leaves a pack to claim, diamonds do so unless
    // `isDiamondRecharge` holds, and gold returns its rewards at once with no claim step.
    controls.buy->setOnRelease([this, gift_, afterPurchase, writeLimit, controls] {
        const Gift& chosen = gift_();
        if (chosen.giftType == realMoney) {
            return callAction(&Action::shopCheckBuy, chosen, keyPage,
                              guard([afterPurchase] { afterPurchase(1, false); }));
        }
        if (chosen.giftType == diamonds) {
            return callAction(&Action::diamondBuyGift, chosen, guard([afterPurchase](const Json& reply) {
                // The number bought comes from the reply, as more than one may be taken at a time.
                // The second argument decides whether the claim button is passed over.
                afterPurchase(reply["reqData"]["buyCount"].count(1), func::isDiamondRecharge());
            }));
        }
        // Buys one at a time, with `reuseId` read as the total cost. The hub shows no popup for
        // this call, so it is created here.
        callAction(&Action::purchaseGiftsWithGolds, chosen.id, Count{1}, chosen.reuseId.count(),
                   guard([this, gift_, writeLimit, controls](const Awards& rewards) {
                       gameUiMod::createCongratulationView({.parent = root,
                                                            .tAward = rewards,
                                                            .alpha = 0.8,
                                                            .maskListener = guard([gift_, writeLimit, controls] {
                                                                // The count and text move when the popup's mask
                                                                // listener runs. The buy button is still showing, so
                                                                // the controls change just when the limit is
                                                                // reached.
                                                                ++gift_().limit;
                                                                writeLimit();
                                                                if (gift_().limit == gift_().maxLimit)
                                                                    controls.show(false, false, true);
                                                            })});
                   }));
    });
    controls.claim->setOnRelease([this, afterClaim, id = gift.id] {
        // The hub shows the rewards before this callback, which therefore resets the buttons and
        // dots and nothing more.
        callAction(&Action::openBuyBlindBox, id, keyPage, guard([this, afterClaim] {
            afterClaim();
            showTabDots();
        }));
    });
    return row;
}

// ---- Teammates' gifts

void ShopView::addMateTab(Group page) {
    imgMod::newImage(page, art + "keys_gift_bg.jpg").setSize(panel->area.size()).at(panel->area.center());
    const int count = static_cast<int>(data->teammateGiveList.size());
    // The note stands in for the rows; the list below is still drawn, with zero members.
    if (count == 0) {
        Group note = display::newGroup(page);
        gameUiMod::showGuideBox(note, {.normal = 2, .label = {"暂无队友赠送礼包"}});
    }
    ui::drawScrollList({.parent = page,
                        .x = screenMW(),
                        .top = panel->area.top() + 20,
                        .width = rowWidth,
                        .height = panel->area.height - 30,
                        .totalMember = count,
                        .addY = rowGap,
                        .drawViewG = [this](int index) { return mateRow(index); }});
}

Object ShopView::mateRow(int index) {
    // `nth` takes the list's index as it is, without the - 1 that the vectors of the other tabs
    // need.
    const Json gift = data->teammateGiveList.nth(index);
    Group row = display::newGroup();
    const double height = 150;
    imgMod::newImage(row, "assets/unpack/box_draw/lookfor_task_box.png").anchor(0, 0).setSize({rowWidth, height});
    // Just the first entry of `keyGift` is drawn, with its count in the small circle.
    const AwardTuple first = readAward(gift["keyGift"].nth(1));
    display::newCircle(row, 50).setFillColor(Color::rgb(0xb88a5a)).at(80, height / 2);
    goodsAwardMod::loadImg(row, first, {.width = 80, .itemBgType = 0}).at(80, height / 2);
    display::newCircle(row, 18).setFillColor(Color::rgb(0x2a1e16)).at(115, height / 2 + 35);
    uiMod::newText(row, {text::cat(first.count()), 18, "white"}).at(115, height / 2 + 35);
    uiMod::newText(row, {gift["giftName"].string(), 24, "newColor3"}).setAnchorX(0).at(150, 40);
    uiMod::newText(row, {"队友购买时间：", 20, "newColor1"}).setAnchorX(0).at(150, 80);
    uiMod::newText(row, {gift["buyTime"].string(), 20, "newColor2"}).setAnchorX(0).at(150, 110);
    const auto claim = gameUiMod::newClaimButton(
        row, {rowWidth - 100, height / 2}, {.label = {"领 取"}, .width = 150, .height = 60}, gift["getState"] == 1);
    // The button appears in state 2 alone, the same value that marks an unclaimed purchase in the
    // other tabs.
    claim.button.setVisible(gift["getState"] == unopened);
    claim.button->setOnRelease([this, id = gift["id"], claim] {
        // The hub presents the rewards, so this changes the row to its claimed look and refreshes
        // the dots. The gift's id is held by value for the later click.
        callAction(&Action::getTeamateRewards, id, guard([this, claim] {
            claim.showClaimed();
            showTabDots();
        }));
    });
    return row;
}

}
