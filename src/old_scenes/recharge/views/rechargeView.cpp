/*
 * Draws the prices tab and leads a tapped price through its checks to a purchase; it also draws
 * the order box, which the scene can open without this view. build lays out the level progress,
 * the buttons and the price grid from the stores, and reloadView clears and repeats it. A tap runs
 * buy, passRealName, passLimit and purchase in that order, each going on only if its check passes.
 * purchase then hands the id to the scene through the delegate.
 */
#include "old_scenes/recharge/views/rechargeView.hpp"

#include "engine/core/text.hpp"
#include "engine/platform/environment.hpp"
#include "engine/widgets/tableView.hpp"
#include "host/account/accountModel.hpp"
#include "host/account/accountView.hpp"
#include "host/controllers/playTimeController.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/rt.hpp"
#include "launch/screen.hpp"
#include "layer/binding/bindingGiftLayer.hpp"
#include "lib/common/platform.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/sceneGroup.hpp"
#include "lib/func/vip.hpp"
#include "lib/ui/lists.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/navigation/purchase.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "store/progress.hpp"
#include "store/recharge.hpp"
#include "store/settings/recharge.hpp"

namespace recharge {
namespace {

// Two rows of three; the rows start at 360 and 650 below EX_T().
constexpr int shownPrices = 6, pricesInRow = 3;
/// From the top of the safe area: the level row stands clear under the tab board's top edge.
constexpr double progressTop = 230, buttonsTop = 300;
constexpr double cellWidth = 220, cellHeight = 290, gridTop = 360;
constexpr double orderRowHeight = 180;
// On these channels an order's row leaves out the order number.
constexpr int noOrderNumberChannels[] = {4, 11};
// These channels get the order query only on win32 or while `newRechargeOpen` is 1.
constexpr int channelsWithoutQuery[] = {1, 11001, 3, 10001};
// Values of gConfigure::authentic() and of the server's answer; any other value counts as nothing
// submitted.
constexpr int submitted = 2, passed = 1;

bool isCardPayment() { return common::isCHT(common::ChtBuild::pricedInPoints); }

bool hasOrderQuery() {
    const int channel = rt->sdkPlatform;
    return environment().device.platform == "win32" || std::ranges::count(channelsWithoutQuery, channel) == 0 ||
           gConfigure::tRechargeTime().newRechargeOpen == 1;
}

std::string priceLabel(double price) {
    // Tested ahead of the plain isCHT(), so that the build priced in points does not get a dollar
    // label.
    if (isCardPayment()) return text::cat(price, "點");
    if (common::isCHT()) return text::cat("USD ", price);
    return text::cat("¥ ", price);
}

// The list holds the gold amounts whose first purchase is used up, and a -1 in it turns off every
// badge. With only 60 in it, the 60 tier has no badge and the 300 tier has one.
bool hasFirstBadge(Count gold) {
    const auto& used = gConfigure::doubleList();
    return std::ranges::count(used, -1) == 0 && std::ranges::count(used, gold) == 0;
}

// `position` counts from 1 and goes back to checkAgain unchanged. The row is made in the main
// group and moves into the table's row when the caller inserts it.
Object orderRow(const Json& record, int position, Delegate<Action> delegate, double width) {
    const Group row = display::newGroup(mainGroup());
    const std::string name = productName(record.nth(6).string());
    Rich purchase{{.content = "购买项 : "}};
    // A known product shows its name with the amount in brackets; otherwise the gold picture
    // stands in front of the amount.
    if (!name.empty()) {
        purchase.push_back({.content = text::cat(name, "（", record.nth(3).number(), "）")});
    } else {
        purchase.push_back({.imgPath = "assets/unpack/icon/prop_small/gold.png"});
        purchase.push_back({.content = text::cat(" ", record.nth(3).number())});
    }
    Rich lines = purchase;
    lines.push_back({.yPadding = 10});
    lines.push_back({.content = text::cat("时\u3000间 : ", record.nth(2).string())});
    if (std::ranges::count(noOrderNumberChannels, rt->sdkPlatform) == 0) {
        lines.push_back({.yPadding = 10});
        lines.push_back({.content = text::cat("订单号 : ", record.nth(1).string())});
    }
    uiMod::richText(row, lines, {.width = width - 220, .size = 22}).anchor(0, 0.5).at(20, orderRowHeight / 2);
    const Point place{width - 100, orderRowHeight / 2};
    // The stamp and the button share one place, and only one of them shows at a time.
    const Image stamp = imgMod::newImage(row, "assets/unpack/stamp/complete.png").at(place);
    const bool isVerified = record.nth(4).integer() == 1;
    stamp.setVisible(isVerified);
    if (!isVerified) {
        // The button's own callback has to reach the button, which does not exist yet when the
        // callback is made; the shared holder is filled right after.
        const auto button = std::make_shared<Widget<myWidget::Button>>();
        *button = myWidget::newButton(
            row, {.normal = 18, .label = {"重新验证", 24}, .onRelease = [delegate, position, stamp, button] {
                      // The row is switched over in place once the check ends, so the table need
                      // not be rebuilt.
                      delegate.callAction(&Action::checkAgain, position, [stamp, button] {
                          button->setVisible(false);
                          stamp.setVisible(true);
                      });
                  }});
        button->at(place);
    }
    return row;
}

}

// Tries the whole id, then its part before the first dash, then the VIP card form, and gives an
// empty name if none fits.
std::string productName(const std::string& productId) {
    const auto& names = gSetting::tProductId();
    if (const auto whole = names.find(productId); whole != names.end()) return whole->second;
    const std::vector<std::string> pieces = text::split(productId, "-");
    if (pieces.empty()) return {};
    if (const auto first = names.find(pieces[0]); first != names.end()) return first->second;
    // "Vip-Card-" is 9 characters long, so a length of at least 10 ensures that there is one at
    // index 9. "Vip-Card-2" becomes the name of "Vip-Card-1" followed by "2".
    if (pieces.size() >= 2 && pieces[0] == "Vip" && pieces[1] == "Card" && productId.size() >= 10) {
        if (const auto card = names.find("Vip-Card-1"); card != names.end())
            return card->second + productId.substr(9, 1);
    }
    return {};
}

void showOrderBox(Delegate<Action> delegate) {
    const auto box = popupMod::createPromptBox(
        {.parent = func::getCurrentSceneGroup(), .style = 4, .label = {"订单查询"}, .height = 900});
    const Json records = gConfigure::orderInfo();
    const double width = box->room.width;
    if (records.items().empty()) {
        // The kit's note for an empty list draws in the screen's coordinates.
        const double middle = box->room.top() + box->room.height / 2;
        const Group note = display::newGroup(box->content).at(-screenMW(), -screenMH() + middle);
        gameUiMod::showGuideBox(note, {.normal = 2, .label = {"圣上，暂无订单信息"}});
        return;
    }
    const auto table = makeView<TableView>(
        box->content,
        ScrollView::Options{.left = -width / 2, .top = box->room.top(), .width = width, .height = box->room.height},
        [records, delegate, width](Group row, int index) {
            row.insert(orderRow(records.nth(index), index, delegate, width));
        });
    // Only heights are given here; the callback above draws a row from its index, which serves
    // both as the record's position and as checkAgain's.
    for (std::size_t index = 0; index < records.items().size(); ++index) table->insertRow(orderRowHeight);
}

RechargeView::RechargeView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) { build(); }

void RechargeView::reloadView() {
    // Without this, the second build would draw over the first.
    root.removeChildren();
    build();
}

void RechargeView::showOrder(bool isRefresh) {
    // Rebuilds before the box opens. The box goes into the current scene's group, not under
    // `root`, so a later rebuild leaves it standing.
    if (isRefresh) reloadView();
    showOrderBox(delegate);
}

void RechargeView::build() {
    addProgress();
    addButtons();
    addPriceGrid();
    if (!accountModel::checkIsOverseasVs()) {
        uiMod::newText(root, {"*适度娱乐，理性消费。根据国家法规要求，对未成年人进行消费限额", 18, "newColor4", 680,
                              Align::center})
            .at(screenMW(), screenH() - 70);
    }
}

void RechargeView::addProgress() {
    const int top = logicMod::getVIPMax();
    const int current = roleRtUtils::getRoleVipLv();
    const bool isTop = current >= top;
    // At the top level there is no next one, so the top level's own requirement is looked up.
    const int next = isTop ? top : current + 1;
    const Count total = gConfigure::achieveJudgeValue().rechargeValue;
    const double needed = func::getVipMaxData(next, "recharge");
    const double y = EX_T() + progressTop;
    uiMod::newText(root, {"当前等级:", 24, "newColor1"}).anchor(0, 0.5).at(40, y);
    headMod::newVIPIcon(root, current).at(190, y);
    const auto bar = gameUiMod::createProgressBar(root, {.color = "orange", .width = 360, .height = 30});
    bar.at(480, y);
    // At level 3 with 800 of 1000, the bar stands at 0.8 and the line below asks for 200 more to
    // reach VIP4. A total beyond the need is held at 1, and a need of 0 fills the bar instead of
    // dividing by it.
    bar->setBarScale(needed > 0 ? std::min(1.0, static_cast<double>(total) / needed) : 1);
    if (isTop) {
        bar->setText(text::cat(total));
        uiMod::newText(root, {"已满级", 22, "newColor2"}).at(480, y + 40);
        // Leaves out the line about the next level.
        return;
    }
    bar->setText(text::cat(total, "/", needed));
    uiMod::richText(root,
                    {{.content = "再充值"},
                     {.imgPath = "assets/unpack/icon/prop_small/gold.png"},
                     {.content = text::cat(" ", needed - static_cast<double>(total), "     升级到VIP", current + 1)}},
                    {.size = 22, .color = "newColor1"})
        .anchor(0.5, 0.5)
        .at(440, y + 40);
}

void RechargeView::addButtons() {
    const double y = EX_T() + buttonsTop;
    if (hasOrderQuery()) {
        myWidget::newButton(
            root, {.normal = 18, .label = {"订单查询", 24}, .width = 160, .onRelease = action(&Action::showOrderList)})
            .at(140, y);
    }
    myWidget::newButton(root,
                        {.defaultFile = "assets/scene/gift/btn/17.png", .onRelease = action(&Action::goLevelGift)})
        .at(screenW() - 80, y + 20);
}

void RechargeView::addPriceGrid() {
    // With fewer than six tiers the grid simply ends earlier.
    const int count = std::min<int>(shownPrices, gSetting::recharge().length());
    const double left = screenMW() - cellWidth * pricesInRow / 2;
    for (int id = 1; id <= count; ++id) {
        // Price 5 has (5 - 1) % 3 = 1 and (5 - 1) / 3 = 1, the middle of the second row: x = left
        // + 330, the screen's middle, and y = 360 + 290 + 145 = 795 below EX_T().
        addPrice(id).at(left + ((id - 1) % pricesInRow) * cellWidth + cellWidth / 2,
                        EX_T() + gridTop + ((id - 1) / pricesInRow) * cellHeight + cellHeight / 2);
    }
}

Object RechargeView::addPrice(int id) {
    const gSetting::RechargeTier* tier = gSetting::recharge().find(id);
    const Group cell = display::newGroup(root);
    // An id without a tier gives an empty cell, so the caller can still place it and the other
    // prices keep theirs.
    if (!tier) return cell;
    imgMod::newKitImage(cell, "panel", {cellWidth - 16, cellHeight - 16});
    if (isCardPayment()) {
        imgMod::newImage(cell, "assets/unpack/other_new/mycardlogo.png").at(0, -60).setScale(0.7);
    } else {
        imgMod::newImage(cell, text::cat("assets/unpack/icon/prop_big/gold_", id, ".png")).at(0, -60);
    }
    if (hasFirstBadge(tier->gold)) {
        imgMod::newImage(cell, "assets/unpack/other_new/day_limit_buy.png").at(-60, -110);
        imgMod::newImage(cell, "assets/unpack/text/first_recharge.png").at(-60, -110);
    }
    Rich gold{{.imgPath = "assets/unpack/icon/prop_small/gold.png"}, {.content = text::cat(tier->gold, " ")}};
    if (tier->present != 0) {
        gold.push_back({.imgPath = "assets/unpack/text/present.png"});
        // Each digit is a picture of its own: a present of 30 adds the pictures 3 and 0.
        for (const char digit : text::cat(tier->present))
            gold.push_back({.imgPath = text::cat("assets/unpack/num/yellow12/", std::string(1, digit), ".png")});
    }
    uiMod::richText(cell, gold, {.size = 22, .color = "newColor2"}).anchor(0.5, 0.5).at(0, 40);
    myWidget::newButton(cell, {.normal = 17,
                               .label = {priceLabel(tier->price), common::isCHT() ? 20.0 : 24.0},
                               .onRelease = [this, id] { buy(id); }})
        .at(0, 100);
    return cell;
}

/// The gates in their order; the first that stops shows its box.
void RechargeView::buy(int id) {
    if (logicMod::checkIsNotRecharge()) {
        func::prompt("该平台暂不支持充值");
        return;
    }
    if (accountModel::checkIsTourist()) {
        accountView::createBindPromptBox(func::getCurrentSceneGroup(), {.fromScene = "rechargeScene"});
        return;
    }
    // Accounts that are not official skip both the real-name check and the limit.
    if (!accountModel::checkIsOfficial()) return purchase(id);
    passRealName(id);
}

// The stored state decides first: passed goes on, submitted asks the server, and anything else
// opens the form.
void RechargeView::passRealName(int id) {
    const int state = gConfigure::authentic();
    if (state == passed) return passLimit(id);
    if (state != submitted) return showRealNameView();
    // This view does not write the answer back to the store, and a failed query opens the form
    // just as an answer other than passed does.
    callAction(&Action::getAuthenticState, guard([this, id](int serverState) {
        if (serverState == passed) {
            passLimit(id);
        } else {
            showRealNameView();
        }
    }),
               guard([this] { showRealNameView(); }));
}

void RechargeView::showRealNameView() {
    // With this switch at 1 the play-time limit view takes the place of the form.
    if (logicMod::getKgState("realnameNotadultLimt") == 1) {
        playTimeController::createLimitView(playTimeController::OpenTypeEunm::RECHARGE_REALNAME);
        return;
    }
    // The listeners close the popup that is still being made, so they share a holder that receives
    // it afterwards.
    const auto popup = std::make_shared<Group>();
    *popup = bindingGiftLayer::createBindRealNameView(func::getCurrentSceneGroup(),
                                                      {.closeListener = [popup] { popup->remove(); },
                                                       .submitListener =
                                                           [popup](const Json&) {
                                                               // The next tap on a price finds this state and asks
                                                               // the server instead of opening the form again.
                                                               // Submitting does not resume the purchase.
                                                               gConfigure::authentic() = submitted;
                                                               popup->remove();
                                                           },
                                                       .isRecharge = true});
    popup->at(screenMW(), screenMH());
}

void RechargeView::passLimit(int id) {
    // A value above 0 stops the purchase and shows the limit box.
    if (gConfigure::tRechargeInfo().maxRecharge > 0) {
        accountView::createRechargeLimitBox(func::getCurrentSceneGroup());
        return;
    }
    purchase(id);
}

// The end of every path through the checks. The tap is recorded before the request goes out; with
// no tier for the id, the record gets 0 gold and the request is still sent.
void RechargeView::purchase(int id) {
    const gSetting::RechargeTier* tier = gSetting::recharge().find(id);
    callAction(&Action::recodeTapInfo, tier ? tier->gold : 0);
    callAction(&Action::recordTapRecharge);
    callAction(&Action::goRecharge, id);
}

}
