/*
 * Draws the lobby and its boxes and reports presses through the action delegate; it changes no
 * team data itself. load builds the fixed parts once: the boss panel, the slots, the buttons and
 * the chat bar. updateTeamList and updatePowerTip then redraw the changing parts and are called
 * again for each poll answer that leaves the team waiting, so they replace their old groups
 * instead of adding to them. The invitation box reads the friend lists through the delegate
 * whenever a tab opens, and runs its own timer for the share's cooldown.
 */
#include "scenes/desertDungeon/treasureMap/view.hpp"

#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "engine/motion/tween.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/desertDungeon/component/component.hpp"

namespace desertDungeon::treasureMap {
namespace {
const std::string art = "assets/scene/desert_dungeon/treasuremap/";
// Slots 220 wide at steps of 240 leave 20 between neighbours.
constexpr double slotGap = 240, slotW = 220, slotH = 420, panelW = 330;
constexpr Millis slideTime = 200, inviteTick = 500;
}

LobbyView::LobbyView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    frame = gameUiMod::createNewBoardBgNew(root, {.style = 2,
                                                  .bgPath = "assets/unpack/bg/desert_dungeon_treasuremap.jpg",
                                                  .ruleIndex = 90,
                                                  .closeListener = action(&Action::goBack)});
}

void LobbyView::load(const TeamData& teamData) {
    const Group panel = frame->content;
    // Set before updateTeamList is called below, which decides by it whether a slot gets its
    // invite or expel button.
    isCaptain = teamData.isCaptain;
    frame->setTitle(teamData.mapName);
    const double top = frame->area.top();

    bossPanel = display::newGroup(panel).at(0, top + 60);
    uiMod::createFadeBox(bossPanel, {.width = panelW, .height = 56, .alpha = 0.7}).at(panelW / 2, 0);
    uiMod::newText(bossPanel, {"BOSS战力：" + numlib::formatYiWanNZNew(teamData.bossPower), 24, "newColor1"})
        .anchor(0, 0.5)
        .at(20, 0);
    const Image arrow = imgMod::newImage(bossPanel, "assets/scene/desert_dungeon/chapter/btn_pageup.png");
    // The arrow sits 24 beyond the panel's right edge and moves with it. With the panel slid out
    // to x = -330 the arrow is at -330 + 354 = 24, still on screen to bring it back.
    arrow.setRotation(-90).setScale(0.6).at(panelW + 24, 0);
    uiMod::touchDelegate(arrow, [this, arrow] {
        // Taps during a slide are ignored, so two tweens never pull the panel at once and the
        // arrow's direction keeps matching the side the panel is heading for.
        if (isPanelSliding) return;
        isPanelSliding = true;
        isPanelShown = !isPanelShown;
        arrow.setRotation(isPanelShown ? -90 : 90);
        tween::to(bossPanel, {.time = slideTime, .x = isPanelShown ? 0.0 : -panelW, .onComplete = [this] {
                                  isPanelSliding = false;
                              }});
    });

    for (int k = 1; k <= lobbySlots; ++k) {
        // Centres the row on the middle slot: k = 1, 2, 3 give offsets of -240, 0 and 240.
        Slot slot{.group = display::newGroup(panel).at(screenMW() + (k - 2) * slotGap, screenMH() - 80)};
        slots[k] = slot;
    }
    // The slots must exist by now, since updateTeamList walks over the slots map and would draw
    // nothing while it is empty.
    updateTeamList(teamData.teamList);

    const double buttonsY = screenMH() + 310;
    // Only the captain gets a start button, so btnStart stays empty for the others and the exit
    // button takes the centre.
    if (isCaptain) {
        myWidget::newButton(panel, {.normal = 18, .label = {"退出队伍"}, .onRelease = action(&Action::exitTeam)})
            .at(screenMW() - 150, buttonsY);
        btnStart =
            myWidget::newButton(panel, {.normal = 17, .label = {"开  始"}, .onRelease = [this] { createStartView(); }});
        btnStart.at(screenMW() + 150, buttonsY);
    } else {
        myWidget::newButton(panel, {.normal = 18, .label = {"退出队伍"}, .onRelease = action(&Action::exitTeam)})
            .at(screenMW(), buttonsY);
    }
    const Group chatPlace = display::newGroup(panel).at(screenMW(), screenH() - 70);
    imgMod::newImage(chatPlace, "assets/unpack/box_new/mainscene_chat_box.png");
    component::createChatBar(
        chatPlace, {.style = 4, .schemeType = 14, .matchingTeamId = teamData.teamId, .roomId = teamData.roomId});
}

// Each slot has two layers. The info group, with texts and buttons, is rebuilt on every call; the
// figure is kept while the same headMark stays in the slot, so a poll answer does not draw the
// portrait anew.
void LobbyView::updateTeamList(const std::vector<LobbyMember>& members) {
    for (auto& [k, slot] : slots) {
        const LobbyMember* entry = nullptr;
        for (const LobbyMember& member : members) {
            // There is no break, so the last member with this index wins, the same choice as the
            // model's readMembers. A member whose index lies beyond the slots matches none and is
            // not drawn.
            if (member.index == k) entry = &member;
        }
        slot.info.remove();
        slot.info = display::newGroup(slot.group);
        if (!entry) {
            // Figure and headMark are reset together, so the next member to take the slot gets a
            // fresh portrait, even one with the same mark.
            slot.figure.remove();
            slot.figure = {};
            slot.headMark.clear();
            imgMod::newImage(slot.info, art + "vacancy.png");
            if (isCaptain)
                myWidget::newButton(slot.info, {.defaultFile = "assets/unpack/button/btn_addfriend.png",
                                                .onRelease = action(&Action::enterInviteFriendList)});
            continue;
        }
        if (!slot.figure || slot.headMark != entry->headMark) {
            slot.figure.remove();
            slot.figure = display::newGroup(slot.group);
            // The figure is created after the info group and would otherwise cover its texts and
            // buttons.
            slot.figure.toBack();
            imgMod::newImage(slot.figure, art + "team_bg.png");
            headMod::createRoleHalfBody_role_half(
                slot.figure, {.headMark = entry->headMark, .containerWidth = slotW, .containerHeight = slotH - 100});
            slot.headMark = entry->headMark;
        }
        // The player's own entry stands out by its colour; it also gets no expel button below, as
        // the captain leaves through the exit button.
        const std::string colour = entry->isSelf ? "newColor7" : "newColor1";
        // The band is centred at y = 150 and 100 high, so it spans 100 to 200 and holds the three
        // lines at 120, 150 and 180.
        uiMod::createFadeBox(slot.info, {.width = slotW, .height = 100, .alpha = 0.75}).at(0, slotH / 2 - 60);
        uiMod::newText(slot.info, {func::createAreaTxt(entry->areaId), 20, colour}).at(0, slotH / 2 - 90);
        uiMod::newText(slot.info, {entry->name, 22, colour}).at(0, slotH / 2 - 60);
        uiMod::newText(slot.info, {numlib::formatYiWanNZNew(entry->power), 20, colour}).at(0, slotH / 2 - 30);
        // The slot number k is passed as the member's index. The two are equal here, because the
        // entry was chosen by that match.
        if (isCaptain && !entry->isSelf)
            myWidget::newButton(slot.info, {.defaultFile = "assets/unpack/other_new/cha.png",
                                            .onRelease = action(&Action::moveOutTeam, k)})
                .at(slotW / 2 - 20, -slotH / 2 + 20);
    }
}

// Needs the frame and can run at any time after the constructor, but it greys the start button
// only once load has made it. An average of 80 against a need of 100 takes the warning colour and
// greys the button; 100 against 100 does neither.
void LobbyView::updatePowerTip(double averagePower, double needPower) {
    const bool isEnough = averagePower >= needPower;
    // The old line goes first, or each poll answer would write its numbers over the last.
    powerLine.remove();
    powerLine = display::newGroup(frame->content).at(screenMW(), screenMH() + 230);
    uiMod::richText(powerLine,
                    {{.content = "进入条件：队伍平均战力", .size = 24, .color = "newColor1"},
                     {.content = numlib::formatYiWanNZNew(averagePower) + "/" + numlib::formatYiWanNZNew(needPower),
                      .size = 24,
                      .color = isEnough ? "newColor7" : "newColor11"}},
                    {.align = Align::center});
    // Greyed, it still takes the press: the start checks the power itself.
    if (btnStart) btnStart->setIsGray(!isEnough, true);
}

void LobbyView::createStartView() {
    // The press on the start button only opens this question; the request leaves with the
    // confirmation, through startGame, which checks the power.
    popupMod::createPromptBox({.parent = root,
                               .style = 4,
                               .label = {"提  示"},
                               .height = 300,
                               .container = {.text = "是否确认进入副本？", .size = 26, .width = 440},
                               .buttonType = popupMod::Buttons::confirmAndCancel,
                               .okListener = action(&Action::startGame)});
}

// The box only asks. onConfirm carries the exit request, so cancelling sends nothing. A captain is
// told in addition that leaving dissolves the team and takes no items.
void LobbyView::createExitView(bool captain, Fn<void()> onConfirm) {
    auto box = popupMod::createPromptBox({.parent = root,
                                          .style = 4,
                                          .label = {"退  出"},
                                          .height = 320,
                                          .buttonType = popupMod::Buttons::confirmAndCancel,
                                          .confirmLabel = {.text = "退  出"},
                                          .okListener = std::move(onConfirm)});
    Rich lines;
    if (captain) {
        lines = {{.content = "退出将解散队伍，是否确认退出？", .size = 26, .color = "newColor4"},
                 {.yPadding = 16},
                 {.content = "*不扣除相关道具", .size = 22, .color = "newColor11"}};
    } else {
        lines = {{.content = "是否确认退出队伍？", .size = 26, .color = "newColor4"}};
    }
    // The text is created inside the box's content first and then handed over as its container,
    // which is why the box is made without one.
    box->addContainer(uiMod::richText(box->content, lines, {.width = 480, .align = Align::center}));
}

void LobbyView::createWaitEnterGameView() {
    // A second accepted start finds the band in place and adds no other one on top.
    if (waitBand) return;
    waitBand = display::newGroup(root).at(screenMW(), screenMH());
    uiMod::createFadeBox(waitBand, {.width = screenW(), .height = 120, .alpha = 0.8});
    uiMod::newText(waitBand, {"正在进入游戏......", 30, "newColor1"});
}

// Whatever the text, closing the notice leaves the lobby, so it suits only messages after which
// the player can't stay.
void LobbyView::createNoticeView(const std::string& text) {
    popupMod::createPromptBox({.parent = root,
                               .style = 5,
                               .label = {"组队提示"},
                               .height = 280,
                               .container = {.text = text, .size = 26, .width = 440},
                               .closeListener = action(&Action::goBack)});
}

// Clears the list and fills it for one tab. friendType is the tab's number, 0 for the own area and
// 1 for the other areas, and goes with each invitation to the server.
void LobbyView::fillFriendTab(Group list, const std::vector<Friend>& friends, int friendType) {
    for (const Object& child : list.children()) child.remove();
    if (friends.empty()) {
        uiMod::newText(list, {"圣上，暂无友邦!", 26, "newColor4"}).at(0, 200);
        // With no friends the notice stands alone and no scroll view is made.
        return;
    }
    auto scroll = makeView<ScrollView>(
        list, ScrollView::Options{.x = 0, .y = 200, .width = 540, .height = 400, .horizontalScrollDisabled = true});
    for (std::size_t k = 0; k < friends.size(); ++k) {
        const Friend& row = friends[k];
        // Rows are 120 apart and start at 60: the third, k = 2, lies at 60 + 240 = 300.
        const Group g = display::newGroup(scroll->getView()).at(270, 60 + static_cast<double>(k) * 120);
        headMod::createRoleHeadWithBox(g, {.headId = row.headId, .headWearId = row.headWearId})
            .at(-200, 0)
            .setScale(0.5);
        uiMod::newText(g, {row.name, 22, "newColor4"}).anchor(0, 0.5).at(-140, -30);
        uiMod::newText(g, {func::createAreaTxt(row.areaId), 20, "newColor4"}).anchor(0, 0.5).at(-140, 0);
        uiMod::newText(g, {"国力:" + numlib::formatYiWanNZNew(row.power), 20, "newColor4"}).anchor(0, 0.5).at(-140, 30);
        // Grey says that the invitation went out; a press sends it again.
        auto button = myWidget::newButton(g, {.normal = 17, .label = {row.isInvited ? "已邀请" : "邀  请"}});
        button.at(170, 0);
        button->setIsGray(row.isInvited, true);
        // The handler is set after the button exists, because it needs the button itself to grey
        // it. userId is copied, since the friends vector belongs to the caller and is gone by the
        // time of a press.
        button->setOnRelease([this, button, userId = row.userId, friendType]() mutable {
            callAction(&Action::inviteFriend, userId, friendType, Fn<void()>([button]() mutable {
                // The reply may come after a tab change has cleared this row, so the handle is
                // checked before use. The new look set here lasts until the tab is redrawn; from
                // then on it comes from the model's isInvited.
                if (!button) return;
                button->setIsGray(true, true);
                button->setText("已邀请");
            }));
        });
    }
}

/// The lists that came with the reply are the model's, which the tabs read afresh.
void LobbyView::createInvitationListView(const FriendData&, UnixStamp cooldownEnd) {
    auto box = popupMod::createPromptBox({.parent = root, .style = 4, .label = {"组队提示"}, .height = 760});
    const Group content = display::newGroup(box->content).at(0, -300);
    const Group list = display::newGroup(content);
    // Shared, because show is copied into each button's handler while the vector is still being
    // filled. Through the pointer each copy sees both tabs later.
    const auto tabs = std::make_shared<std::vector<Widget<myWidget::Button>>>();
    // Each tab is drawn from the lists as they stand, so that a friend invited on it shows so on a second visit.
    const auto show = [this, list, tabs](int tab) {
        const FriendData friendData = callAction(&Action::getFriendData);
        // Grey only marks the tab that is not open: it still opens on a tap.
        for (std::size_t k = 0; k < tabs->size(); ++k) (*tabs)[k]->setIsGray(static_cast<int>(k) != tab, true);
        fillFriendTab(list, tab == 0 ? friendData.localArea : friendData.crossArea, tab);
    };
    for (int tab = 0; tab < 2; ++tab)
        tabs->push_back(myWidget::newButton(
            content,
            {.normal = 2, .label = {tab == 0 ? "本服友邦" : "跨服友邦"}, .onRelease = [show, tab] { show(tab); }}));
    (*tabs)[0].at(-120, -20);
    (*tabs)[1].at(120, -20);
    // Called only after both buttons exist, so that the first drawing already greys the second
    // tab.
    show(0);
    // One stamp shared by the redraw and the reply to a share: when the reply writes a new end,
    // the running timer counts towards it at once.
    const auto end = std::make_shared<UnixStamp>(cooldownEnd);
    const Text left = uiMod::newText(content, {"", 22, "newColor11"}).at(0, 510);
    auto share = myWidget::newButton(content, {.normal = 17, .label = {"发送到联盟"}});
    share.at(0, 450);
    const auto button = std::make_shared<Widget<myWidget::Button>>(share);
    const auto redraw = [left, button, end] {
        // With an end of 1030 and a time of 1000 the label reads 30s and the button is grey. From
        // 1030 on the difference is 0 or less, the label empties and the button gets its colour
        // back.
        const Count seconds = *end - timeMod::getTime();
        // Captures are const inside this lambda, so the text is set through a local copy of the
        // handle.
        Text shown = left;
        shown.setText(seconds > 0 ? text::cat(seconds, "s") : "");
        if (*button) (*button)->setIsGray(seconds > 0, true);
    };
    share->setOnRelease([this, end, redraw] {
        callAction(&Action::inviteUnion, Fn<void(UnixStamp)>([end, redraw](UnixStamp stamp) {
            *end = stamp;
            // Shows the new cooldown straight after the reply instead of at the next tick.
            redraw();
        }));
    });
    // Sets label and button at once, so a cooldown already running shows as soon as the box opens.
    redraw();
    // The view has a single invite timer. Opening the box again ends the previous one, which would
    // go on redrawing the earlier box's label.
    inviteTimer.cancel();
    // Tied to the box's root rather than to the view. Two ticks a second keep the displayed
    // seconds within about half a second of the clock.
    inviteTimer = timer::every(box->root, inviteTick, redraw);
}

}
