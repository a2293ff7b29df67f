/*
 * Shows the client's version against the newest one and hands out the gift for having updated. The
 * layer compares the versions once, on creation, and that result shapes the attendant's words, the
 * version panel and the claim button. Whether the gift was already taken is a separate question,
 * answered by the stored award data. A claim goes to the server, and only its success stamps the
 * button, updates the stored data and gives the awards.
 */
#include "layer/updateVersionLayer.hpp"

#include "engine/core/text.hpp"
#include "engine/platform/native.hpp"
#include "engine/scene/sceneManager.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "lib/ui/awards.hpp"
#include "lib/ui/stack.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/navigation/params/updateVersion.hpp"
#include "net/dataNetMod.hpp"
#include "net/routeRtUtils.hpp"
#include "store/recharge.hpp"

namespace {

using gConfigure::updateVersionAward;

// From the top centre of the board's room.
constexpr double panelWidth = 690;
constexpr double versionsTop = 350, versionsHeight = 170;
// In a room 1000 high the gift panel runs from 570 to 1000, its list from 620 to 870, and the
// claim button is centred at 925, in the room kept free below the list.
constexpr double giftTop = 570, giftPitch = 150, claimRoom = 130;
constexpr int giftsInRow = 4;

struct DrawOptions {
    Fn<void()> onSucess{};
    Fn<void()> onFailed{};
};

// Only a result of 1 counts as success; a reply with another result calls neither listener. The
// failure listener is passed on for the request's own error handling.
void request_DrawVersionsUpdateReward(const DrawOptions& options) {
    const auto onReply = [options](const Json& reply) {
        if (reply["Body"]["result"].integer() == 1) func::tryCall(options.onSucess);
    };
    dataNetMod::callNewServer({.data = roleCommand("Old.DrawVersionsUpdateReward"),
                               .isSend = true,
                               .funcCallBack = onReply,
                               .errorAfter = options.onFailed});
}

}

void UpdateVersionLayer::create() {
    const auto board = gameUiMod::createNewBoardBg(
        view(),
        {.sTitle = "更新有礼", .bgPath = "assets/unpack/bg/recharge2_bg.jpg", .closeListener = [this] { close(); }});
    // The sections below are placed from this origin, the top centre of the board's room, so they
    // need the board first.
    const Group page = display::newGroup(board->content).at(screenMW(), board->area.top());
    // A client newer than the announced version counts as up to date too.
    const bool isUpToDate = routeRtUtils::getClientVersions() >= updateVersionAward().newVersion;
    addAttendant(page, isUpToDate);
    addVersions(page, isUpToDate);
    addGift(page, board->area.height - giftTop);
    addClaim(page, board->area.height - claimRoom / 2 - 10, isUpToDate);
}

void UpdateVersionLayer::addAttendant(Group page, bool isUpToDate) const {
    const char* words =
        isUpToDate ? "启禀圣上 , 当前已经是最新版本了哦~" : "    启禀圣上 , 当前有新版本可供更新 , 更新后可领取奖励 !";
    // Anchored by the foot, so that the figure stands on the upper edge of the version panel.
    imgMod::newImage(page, "assets/unpack/icon/guide/2.png").anchor(0.5, 1).at(-190, versionsTop);
    gameUiMod::createBubbleBox(page, {.label = {words}, .width = 396}).at(140, 130);
}

void UpdateVersionLayer::addVersions(Group page, bool isUpToDate) const {
    const Group panel = display::newGroup(page).at(0, versionsTop + versionsHeight / 2);
    imgMod::newKitImage(panel, "inset", {panelWidth, versionsHeight});
    // With nothing to update, one line replaces both version numbers and the button that opens the
    // update page.
    if (isUpToDate) {
        uiMod::newText(panel, {"已更新至最新版本 !", 34, "newColor3"});
        return;
    }
    const Rich current = {{"当前版本 : "},
                          {.content = text::cat(routeRtUtils::getClientVersions()), .color = "newColor11"}};
    uiMod::richText(panel, current, {.size = 28}).anchor(0, 0.5).at(-280, -28);
    uiMod::newText(panel, {text::cat("最新版本 : ", updateVersionAward().newVersion), 28}).anchor(0, 0.5).at(-280, 28);
    myWidget::newButton(
        panel,
        {.normal = 18, .label = {"前往更新"}, .onRelease = [] { native::openURL(routeRtUtils::getUpdateUrl()); }})
        .at(200, 0);
}

// The height reaches to the foot of the board. The list gets what is left after 50 for the title
// and 130 for the claim button.
void UpdateVersionLayer::addGift(Group page, double height) const {
    constexpr double titleRoom = 50;
    imgMod::newKitImage(page, "panel", {panelWidth, height}).at(0, giftTop + height / 2);
    gameUiMod::createTitleWithBox(page, {.label = {"更新奖励"}, .width = 300}).at(0, giftTop);
    const auto list = makeView<ScrollView>(page, ScrollView::Options{.top = giftTop + titleRoom,
                                                                     .width = giftsInRow * giftPitch,
                                                                     .height = height - titleRoom - claimRoom,
                                                                     .horizontalScrollDisabled = true});
    // The rows are made as they come near the window.
    ui::gridInReach(list, {.totalMember = static_cast<int>(updateVersionAward().updateVersionGift.size()),
                           .createCell =
                               [gift = updateVersionAward().updateVersionGift](Group row, int index) {
                                   return Object(headMod::newAwardItem(
                                       row, {.award = gift[index - 1], .width = 120, .hideSprite = true}));
                               },
                           .grid = {giftsInRow, giftPitch / 2, giftPitch / 2, giftPitch, giftPitch}});
}

// The control is kept in a field because the stamp may have to change after the server's reply.
void UpdateVersionLayer::addClaim(Group page, double y, bool isUpToDate) {
    claimControl = gameUiMod::newClaimButton(
        page, {0, y}, {.label = {"领  取"}, .isGray = !isUpToDate, .onRelease = [this] { claim(); }});
    // The gift counts as taken once the version last rewarded has caught up with the newest: 11
    // against 12 is still open, 12 against 12 is claimed.
    showClaimed(updateVersionAward().receivesVersion >= updateVersionAward().newVersion);
}

void UpdateVersionLayer::claim() {
    // Only the stamp depends on the layer, so only that part is guarded. The stored version and
    // the awards are handled even if the layer was closed before the reply.
    request_DrawVersionsUpdateReward({.onSucess = [showStamp = guard([this] { showClaimed(true); })] {
        // Must stay a reference: the version written below goes into the store, and addClaim reads
        // it there when the layer is opened again.
        auto& award = updateVersionAward();
        showStamp();
        award.receivesVersion = award.newVersion;
        ui::awardEffect1({.tAward = award.updateVersionGift});
        goodsAwardMod::Award(award.updateVersionGift);
    }});
}

void UpdateVersionLayer::showClaimed(bool isClaimed) const { claimControl.showClaimed(isClaimed); }

// The opener's callback runs first, while the overlay and its parameters are still in place.
void UpdateVersionLayer::close() const {
    func::tryCall(params<UpdateVersionParams>().updateBtn);
    sceneManager::hideOverlay();
}
