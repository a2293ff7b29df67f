/*
 * Builds the row of buttons with which the viewer befriends, breaks with, blocks or gives flowers
 * to the player on the card. A button's handler opens a box, in most cases after a check; the
 * box's answer sends the request, and the reply's callback shows a message or updates the buttons.
 * Whether the two are friends is kept only as which buttons are visible: the constructor sets that
 * from the profile, and a successful break-off is the one later change. The requests work from the
 * copy of the player made at construction.
 */
#include "layer/playerCard/socialRow.hpp"

#include "host/kit/gameUi/flowers.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "modules/navigation/gates.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/routeRtUtils.hpp"

namespace playerInfoLayer {
namespace {

constexpr int firstFlowerId = 178, lastFlowerId = 183;
// The slots lie at -90, 0 and 90 around the row's centre.
constexpr double buttonPitch = 90;

// Both ends of the id range count, so six ids are tried, in rising order. Holding only 179 and 182
// gives {179, 182}; holding none gives an empty list, with which the gift box is still called.
std::vector<int> ownedFlowers() {
    std::vector<int> ids;
    for (int id = firstFlowerId; id <= lastFlowerId; ++id) {
        if (propMod::getPropNumber(id) > 0) ids.push_back(id);
    }
    return ids;
}

// Without the effect flag the names and head marks of the reply go unused and a plain message is
// shown.
void announceGift(const layerModel::FlowerResult& gift) {
    if (!gift.isEffect) return void(func::prompt("赠送成功!"));
    gameUiMod::showFlowerEffect({.myHeadMark = gift.myHeadMark,
                                 .myName = gift.myName,
                                 .friendHeadMark = gift.friendHeadMark,
                                 .friendName = gift.friendName,
                                 .flowerId = gift.flowerId});
}

class SocialRow : public View {
public:
    SocialRow(Group parent, const SocialOptions& options)
        : View(parent), card(options.card), player(options.player), funcFlower(options.funcFlower) {
        // In other cases the handle stays empty and the left slot stays free. The flower request
        // carries no area, which fits a button that is not offered on a cross-area card.
        if (logicMod::isKgOn("popFlower") && !options.isCross) {
            flowerButton = addButton("btn_sendflower.png", -buttonPitch, &SocialRow::chooseFlowers);
        }
        addFriendButton = addButton("btn_addfriend.png", 0, &SocialRow::askToBefriend);
        // Shares the middle slot with the friend request; showFriendship keeps exactly one of the
        // two visible.
        breakOffButton = addButton("btn_reject.png", 0, &SocialRow::askToBreakOff);
        blockButton = addButton("btn_shield.png", buttonPitch, &SocialRow::askToBlock);
        // The block list is read once, here. Afterwards only a successful block hides the button.
        blockButton.setVisible(!layerModel::judgeIsShield(player.areaId, player.roleId));
        showFriendship(player.isFriend);
    }

private:
    Group addButton(const std::string& picture, double x, void (SocialRow::*onRelease)()) {
        return myWidget::newButton(root, {.defaultFile = "assets/unpack/button/" + picture,
                                          .width = 84,
                                          .onRelease = [this, onRelease] { (this->*onRelease)(); }})
            .at(x, 0);
    }

    void showFriendship(bool isFriend) const {
        flowerButton.setVisible(isFriend);
        breakOffButton.setVisible(isFriend);
        addFriendButton.setVisible(!isFriend);
    }

    // Role id and area must both match, so a player of another area who has the viewer's number is
    // still treated as someone else.
    bool isViewer() const {
        return player.roleId.optCount() == roleRtUtils::getRoleId() && player.areaId == routeRtUtils::getCurAreaId();
    }

    void askToBefriend() {
        if (!logicMod::showOpenFriendView()) return;
        if (isViewer()) return void(func::prompt("不能添加自己！"));
        card.insert(commonLayer::createVerifyBox([this](const std::string& msg) {
            layerModel::actionaddFriend({.id = player.roleId, .areaId = player.areaId, .msg = msg});
        }));
    }

    // This box is not given the card as its parent, unlike the one that asks about blocking, so
    // its listener goes through guard.
    void askToBreakOff() {
        if (!logicMod::showOpenFriendView()) return;
        const Rich question = {{.content = "圣上是否确定与该友邦断交？", .size = 28},
                               {.content = "(断交后与友邦的聊天记录将被删除)", .size = 24, .yPadding = 20}};
        popupMod::createPromptBox({.label = {"提  示"},
                                   .container = {.rich = question},
                                   .buttonType = popupMod::Buttons::confirmAndCancel,
                                   .okListener = guard([this] { breakOff(); })});
    }

    void breakOff() {
        // Only the switch of the buttons is guarded. The message stands outside the guard and is
        // shown for every success.
        const auto onSuccess = [showStranger = guard([this] { showFriendship(false); })] {
            showStranger();
            func::prompt("断交成功！");
        };
        layerModel::actionDelFriend({.id = player.roleId, .areaId = player.areaId, .onSuccess = onSuccess});
    }

    void askToBlock() {
        if (isViewer()) return void(func::prompt("不能屏蔽自己！"));
        popupMod::createPromptBox({.parent = card,
                                   .style = 5,
                                   .label = {"提  示"},
                                   .container = {.text = "是否屏蔽该玩家？", .size = 26},
                                   .buttonType = popupMod::Buttons::confirmAndCancel,
                                   .okListener = [this] { block(); }});
    }

    void block() {
        // Holds a copy of the button's handle instead of `this`, so the reply needs nothing from
        // the row itself.
        const auto onSuccess = [button = blockButton] {
            func::prompt("屏蔽成功!");
            button.setVisible(false);
        };
        layerModel::actionAddShieldUser({.areaId = player.areaId,
                                         .shieldUserId = player.roleId,
                                         .userName = player.name,
                                         .userVip = player.vip,
                                         .onSuccess = onSuccess});
    }

    void chooseFlowers() {
        gameUiMod::handselFlower({.parent = card,
                                  .flowerList = ownedFlowers(),
                                  .callBack = [this](const gameUiMod::FlowerGift& gift) { sendFlowers(gift); }});
    }

    void sendFlowers(const gameUiMod::FlowerGift& gift) {
        // The listener is copied into the callback, which therefore does not reach back into the
        // row when the reply comes. The gift is announced first, then the opener learns the new
        // intimacy.
        const auto onSuccess = [listener = funcFlower](const layerModel::FlowerResult& result) {
            announceGift(result);
            func::tryCall(listener, result.intimacy);
        };
        layerModel::actionSendFlower({.friendId = player.roleId,
                                      .flowerId = gift.flowerId,
                                      .num = gift.num,
                                      .text = gift.text,
                                      .onSuccess = onSuccess});
    }

    const Group card;
    const UserInfo player;
    const commonLayer::FlowerListener funcFlower;
    Group flowerButton, addFriendButton, breakOffButton, blockButton;
};

}

Group createSocialBtnView(Group parent, const SocialOptions& options) {
    return makeView<SocialRow>(parent, options).root();
}

}
