/*
 * Draws the pop-ups for picking a co-host, withdrawing an invitation and answering received ones.
 * Each entry point opens a box, cuts a list area out of the box's room and hands a row drawer to
 * addRows, which draws the rows or a hint. Row buttons act through the delegate, and the reply
 * either closes the box and tells the listener or, for received invitations, redraws the list in
 * place. Replies come later than the press, so their callbacks hold copies of what they need and
 * test the box or group before touching it.
 */
#include "scenes/banquet/invitations.hpp"

#include "engine/core/search.hpp"
#include "engine/core/text.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "lib/func/areas.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"

namespace banquet {
namespace {

constexpr double listWidth = 600, rowHeight = 130;
constexpr double inviteHeight = 900, waitingHeight = 600, acceptHeight = 900;
// Offsets from the middle of a row, not from its left edge. In a 600 wide row, headX lands at 80,
// nameX at 150 and buttonX at 500.
constexpr double headX = -220, nameX = -150, buttonX = 200;

Widget<popupMod::PromptBox> newBox(Group parent, double height) {
    return popupMod::createPromptBox({.parent = parent, .style = 4, .label = {"邀 请"}, .height = height});
}

/// The rows of a list, in the box's content, with a hint when there are none.
void addRows(Group content, Rect area, int count, std::string hint, ui::RowDrawer drawRow, double gap = 0) {
    if (count == 0) {
        uiMod::newText(content, {std::move(hint), 26, "newColor4"}).at(area.center());
        return;
    }
    // The list is placed by its centre, while callers build the area from its left and top edges;
    // area.center() converts between the two.
    ui::drawScrollList({.parent = content,
                        .x = area.center().x,
                        .y = area.center().y,
                        .width = area.width,
                        .height = area.height,
                        .totalMember = count,
                        .addY = gap,
                        .drawViewG = std::move(drawRow)});
}

// The returned group has its origin at the row's top left corner, whereas the head and the title
// sit in an inner group at the middle (300, 65). Callers adding to the row must therefore add
// listWidth / 2 and rowHeight / 2 to the centre-based offsets themselves.
Group newRow(const Invitee& row, double scale, const std::string& title) {
    const Group group = display::newGroup(Group());
    ui::newSprite9Image({.group = group,
                         .path = "assets/unpack/box_draw/minister_list_box.png",
                         .width = listWidth,
                         .height = rowHeight - 10,
                         .anchorX = 0,
                         .anchorY = 0});
    const Group place = display::newGroup(group).at(listWidth / 2, rowHeight / 2);
    // A head id of 0 means none is set, and head 1001 is drawn in its place.
    headMod::createRoleHeadWithBox(place,
                                   {.headId = row.headId == 0 ? 1001 : row.headId, .headWearId = row.headFrameId})
        .setScale(scale)
        .at(headX, 0);
    uiMod::newText(place, {title, 24, "newColor2"}).anchor(0, 0.5).at(nameX, -20);
    return group;
}

}

std::string getSeatStr(int seatType) {
    switch (seatType) {
        case Seat::main: return "主座";
        case Seat::secondLeft: return "次座1";
        case Seat::secondRight: return "次座2";
        default: return "";
    }
}

// With ids the pick is sent as an invitation at once and the listener gets the inviting list from
// the reply. Without ids nothing is sent: the pick joins the held list, and the listener gets that
// list.
void createInviteListView(Group parent, Delegate<Action> delegate, const InviteLists& data, std::optional<Ids> ids,
                          int seatType, Fn<void(const std::vector<Invitee>&)> listener) {
    const auto box = newBox(parent, inviteHeight);
    const Group content = box->content;
    const Rect room = box->room;
    const auto menu = tabPanel::createTabMenu(
        content,
        {.tabCfg = {"本服友邦", "跨服友邦", "盟 友"}, .x = room.left() + 100, .y = room.top() + 30, .spacing = 200});
    // The order must match the tab labels above, as tab 1 shows lists[0], tab 2 lists[1] and tab 3
    // lists[2].
    const std::vector<Invitee> lists[] = {data.friendList, data.crossFriendList, data.unionFriendList};
    for (int tab = 1; tab <= 3; ++tab) {
        // Each tab captures its own copy of the rows, because the pages and their buttons outlive
        // this function's locals.
        menu->addCreateFunc(tab, [=, rows = lists[tab - 1]](Group page) {
            // Leaves 80 at the top for the tabs and 60 at the bottom for the note. In a room 800
            // high the list runs from 80 to 740 and the note sits at 770.
            const Rect area{room.center().x - listWidth / 2, room.top() + 80, listWidth, room.height - 140};
            addRows(page, area, static_cast<int>(rows.size()), "圣上暂无好友", [=](int index) -> Object {
                Invitee row = rows[static_cast<std::size_t>(index - 1)];
                // A held pick has not been sent yet, so the lists may still give it state 0.
                // Marking the copy as 1 shows the stamp instead of a button and keeps the same
                // player from being picked twice.
                if (findBy(delegate.callAction(&Action::getInvateList), &Invitee::userId, row.userId)) row.state = 1;
                const Group line = newRow(row, 0.8, row.name);
                const Point at{listWidth / 2 + buttonX, rowHeight / 2};
                // State 0 gets the button, 1 and 3 get their stamps, and other states leave the
                // place empty.
                if (row.state == 0) {
                    myWidget::newButton(
                        line, {.normal = 17,
                               .label = {"邀 请"},
                               .width = 140,
                               .onRelease =
                                   [=] {
                                       if (ids) {
                                           // Type 1 sends an invitation; the waiting view sends 2
                                           // to withdraw one. The box stays open until the reply.
                                           delegate.callAction(&Action::handelInvite, *ids, row.userId, 1, seatType,
                                                               [box, listener](const std::vector<Invitee>& inviting) {
                                                                   if (box) box->close();
                                                                   func::tryCall(listener, inviting);
                                                               });
                                           return;
                                       }
                                       if (box) box->close();
                                       // The captured row is const inside this handler, so the
                                       // seat goes onto a copy. The seat has to be set before the
                                       // row is stored, since Model::request_hold sends each held
                                       // row's seat beside its user id.
                                       Invitee picked = row;
                                       picked.seatType = seatType;
                                       delegate.callAction(&Action::addInvateList, picked);
                                       // Read after the addition, so the listener sees the new
                                       // pick in the list.
                                       func::tryCall(listener, delegate.callAction(&Action::getInvateList));
                                   }})
                        .at(at);
                } else if (row.state == 1) {
                    imgMod::newImage(line, "assets/unpack/stamp/invied.png").at(at);
                } else if (row.state == 3) {
                    imgMod::newImage(line, "assets/unpack/stamp/opened_banquest.png").at(at);
                }
                return line;
            });
            uiMod::newText(page, {"*确认后，将发送邀请链接", 22, "newColor19"}).at(room.center().x, room.bottom() - 30);
        });
    }
    menu->showTabContent(1);
}

// Withdrawing closes the box, so the list is not redrawn here. The listener gets the withdrawn
// row, with its seat, and not the list that remains.
void createWaitnviteView(Group parent, Delegate<Action> delegate, const std::vector<Invitee>& invitingList, Ids ids,
                         Fn<void(const Invitee&)> listener) {
    const auto box = newBox(parent, waitingHeight);
    const Rect room = box->room;
    const Rect area{room.center().x - listWidth / 2, room.top() + 10, listWidth, room.height - 20};
    addRows(box->content, area, static_cast<int>(invitingList.size()), "暂无邀请记录", [=](int index) -> Object {
        // The list counts its rows from 1, the vector from 0.
        const Invitee row = invitingList[static_cast<std::size_t>(index - 1)];
        const Group line = newRow(row, 0.8, row.name);
        uiMod::newText(line, {getSeatStr(row.seatType), 22, "newColor1"})
            .anchor(0, 0.5)
            .at(listWidth / 2 + nameX, rowHeight / 2 + 20);
        myWidget::newButton(line, {.normal = 17,
                                   .label = {"撤销邀请"},
                                   .width = 160,
                                   .onRelease =
                                       [=] {
                                           delegate.callAction(&Action::handelInvite, ids, row.userId, 2, row.seatType,
                                                               [box, listener, row](const std::vector<Invitee>&) {
                                                                   if (box) box->close();
                                                                   func::tryCall(listener, row);
                                                               });
                                       }})
            .at(listWidth / 2 + buttonX, rowHeight / 2);
        return line;
    });
}

namespace {

// Clears the group and builds it anew from the given list. The answer buttons call it again with
// the list from the reply, so an answered invitation goes once the reply no longer holds it.
void reloadAccepts(Group content, Rect room, Delegate<Action> delegate, const std::vector<Invitee>& acceptList) {
    content.removeChildren();
    uiMod::richText(content,
                    {{.content = "*只能接受1个邀请，接受后不可反悔"},
                     {.yPadding = 4},
                     {.content = "*接受后本期活动无法开启其它全区宴会"}},
                    {.size = 22, .color = "newColor19"})
        .at(room.center().x, room.top() + 40);
    const Rect area{room.center().x - listWidth / 2, room.top() + 90, listWidth, room.height - 100};
    // Unlike the other two lists, this one asks for a gap of 10 between rows.
    addRows(
        content, area, static_cast<int>(acceptList.size()), "暂无邀请",
        [=](int index) -> Object {
            const Invitee row = acceptList[static_cast<std::size_t>(index - 1)];
            const BanquetCfg cfg = delegate.callAction(&Action::getBanquetCfgById, row.banquetCfgId);
            const Group line =
                newRow(row, 0.75, "【" + func::createAreaTxt(static_cast<int>(row.areaId)) + "】" + row.name);
            if (row.isUnion) imgMod::newImage(line, "assets/scene/banquet/icon_union.png").at(70, rowHeight - 30);
            if (row.freeJoinState == 1) imgMod::newImage(line, "assets/unpack/text/random.png").at(20, 20);
            uiMod::createLine(line, {.width = 260}).anchor(0, 0.5).at(listWidth / 2 + nameX, rowHeight / 2);
            uiMod::newText(line, {"邀您共办【" + cfg.name + "】", 22, "newColor1"})
                .anchor(0, 0.5)
                .at(listWidth / 2 + nameX, rowHeight / 2 + 18);
            // The line about the co-host's share appears for grand banquets only: an equal share
            // for a couple invitation, 40% for the others.
            if (cfg.type == Kind::grand) {
                uiMod::newText(line, {cfg.inviteNum == Invite::couple ? "获得设宴人同等收益" : "获得设宴人40%收益", 20,
                                      "newColor17"})
                    .anchor(0, 0.5)
                    .at(listWidth / 2 + nameX, rowHeight / 2 + 44);
            }
            const Ids ids{.banquetId = row.banquetId, .banquetCfgId = row.banquetCfgId};
            // Type 1 accepts and 2 rejects. The offsets put the buttons at 39 and 91 in a 130 high
            // row, above and below its middle.
            for (const auto& [type, picture, y] :
                 {std::tuple{1, "btn_accept_banquet", -26.0}, std::tuple{2, "btn_reject_banquet", 26.0}}) {
                myWidget::newButton(line, {.defaultFile = text::cat("assets/unpack/button/", picture, ".png"),
                                           .onRelease =
                                               [=] {
                                                   delegate.callAction(
                                                       &Action::handelAccept, ids, type,
                                                       [content, room, delegate](const std::vector<Invitee>& rows) {
                                                           // The player may have closed the box before the
                                                           // reply arrives; the group is then gone and there is
                                                           // nothing to redraw.
                                                           if (content) reloadAccepts(content, room, delegate, rows);
                                                       });
                                               }})
                    .at(listWidth / 2 + buttonX + 20, rowHeight / 2 + y);
            }
            return line;
        },
        10);
}

}

void createAcceptListView(Group parent, Delegate<Action> delegate, const std::vector<Invitee>& acceptList) {
    const auto box = newBox(parent, acceptHeight);
    // The list gets a group of its own because reloadAccepts removes every child of the group it
    // is given, which must not include the box's other content.
    reloadAccepts(display::newGroup(box->content), box->room, delegate, acceptList);
}

}
