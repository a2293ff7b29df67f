/*
 * Draws one running feast and keeps it up to date from FeastReply values. initData stores a reply
 * and derives the player's part, the kind's configuration and whether the feast is full; the
 * drawing reads that state, so initData must run first. The constructor draws into layers and then
 * starts a poll, whose replies pass through onUpdateReply to updateAll, while switchTo puts
 * another feast into the same view. A second timer counts down to the end of the feast. destory()
 * stops both before root is removed.
 */
#include "scenes/banquet/views/feastView.hpp"

#include "lib/ui/stack.hpp"
#include "scenes/banquet/invitations.hpp"
#include "scenes/banquet/noticeBoard.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "layer/roleInfoLayer.hpp"
#include "lib/func/prompt.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/banquet/edges.hpp"

namespace banquet {
namespace {

const std::string art = "assets/scene/banquet/";
constexpr Millis countdownEvery = 1000;
constexpr double nextAboveBottom = 120;

// The line the hosts stand on: portraits and empty seats are anchored at their bottom edge.
constexpr double hostY = 550;
constexpr double coupleShift = 120, mentorShift = 260;
constexpr double guestsPerPage = 4;
constexpr double portraitScale = 0.4;
constexpr double markOffset = 90;
constexpr double plateWidth = 200;
constexpr double hostPlateAbove = 12;
constexpr double tableBelow = 50;
constexpr double dragAreaTop = 700, dragAreaAboveBottom = 100;

struct Plate {
    int style;
    const char* color;
};
constexpr Plate holderPlate{53, "newColor2"}, coHostPlate{54, "newColor2"}, guestPlate{6, "newColor1"};

// For the co-hosts' seats, taken or empty. In a couple, Seat::main mirrors the holder, who is
// drawn coupleShift left of the middle; the other two lie mentorShift to either side of a centred
// holder.
double seatX(int seatType) {
    switch (seatType) {
        case Seat::main: return HALF_W() + coupleShift;
        case Seat::secondLeft: return HALF_W() - mentorShift;
        default: return HALF_W() + mentorShift;
    }
}

}

FeastView::FeastView(Group parent, Delegate<Action> delegate, FeastReply reply) : ActivityView(parent, delegate) {
    initData(std::move(reply));
    // The layers are made before anything is drawn, so their stacking follows the array and a
    // later redraw inside one doesn't lift it over the others.
    for (Group& layer : layers) layer = display::newGroup(root);
    createBg();
    // The join button doesn't exist yet, which is why refreshPlayerView tests btnJoin and
    // createJoinAndNextBtns sets the visibility itself.
    refreshPlayerView(true);
    refreshTopTips();
    createJoinAndNextBtns();
    createSideParts();
    startUpdatePoll();
}

void FeastView::initData(FeastReply reply) {
    data = std::move(reply);
    const std::string me = roleRtUtils::getSoleRoleId();
    const Banquet& banquet = *data.banquet;
    isSprint = callAction(&Action::getBanquetData).isSprint;
    isHolder = banquet.holder.userId == me;
    // Co-hosts are in guestList as well, so they count as joined.
    isJoined = std::ranges::any_of(banquet.guestList, [&me](const Person& guest) { return guest.userId == me; });
    banquetCfg = callAction(&Action::getBanquetCfgById, banquet.banquetCfgId);
    isFull = banquet.isFull();
}

std::string FeastView::kindFolder() const { return text::cat(art, "type/", banquetCfg.type, "/feast/"); }

void FeastView::createBg() {
    const Group layer = layers[background];
    uiMod::createMaskLayer(layer, {.alpha = 0.6});
    imgMod::newImage(layer, kindFolder() + "banquet_join_bg.png").at(screenMW(), screenMH());
    myWidget::newButton(layers[buttons], {.defaultFile = "assets/unpack/button/btn_close_left_bottom_default.png",
                                          .overFile = "assets/unpack/button/btn_close_left_bottom_over.png",
                                          .onRelease =
                                              [this] {
                                                  destory();
                                                  root.remove();
                                              }})
        .at(57, usableBottom() - 80);
}

// ---- Seats

void FeastView::refreshPlayerView(bool isRefresh) {
    const Banquet& banquet = *data.banquet;
    // An update with the same feast and as many guests as before redraws nothing, which also keeps
    // the strip where the player scrolled it. isRefresh forces the redraw, as after the mini-game,
    // when the seats were taken away.
    if (!isRefresh && lastBanquetId == banquet.id && lastGuestListLength == banquet.guestList.size()) return;
    layers[hosts].removeChildren();
    topBg.remove();
    if (strip) strip->root.remove();

    std::vector<Person> ordinary, coHosts;
    // seatType alone separates the guests at the tables from the co-hosts. The order of guestList
    // is kept and decides who sits where.
    for (const Person& guest : banquet.guestList) (guest.seatType == Seat::guest ? ordinary : coHosts).push_back(guest);
    topBg = imgMod::newImage(layers[background],
                             text::cat(kindFolder(), "banquet_join_top_bg", banquetCfg.inviteNum, ".png"))
                .anchor(0.5, 0)
                .at(screenMW(), 0);

    lastBanquetId = banquet.id;
    lastGuestListLength = banquet.guestList.size();
    if (btnJoin) btnJoin.setVisible(!isHolder && !isJoined && !isFull);

    // Four guests to a page and never less than one page: no guests still give a page of empty
    // tables, and 5 guests give 2 pages.
    const int pages = std::max(1, static_cast<int>(std::ceil(static_cast<double>(ordinary.size()) / guestsPerPage)));
    const double width = pages * SCREEN_W();
    strip = makeView<ScrollView>(layers[background], ScrollView::Options{.left = 0,
                                                                         .top = 0,
                                                                         .width = screenW(),
                                                                         .height = screenH(),
                                                                         .scrollWidth = width,
                                                                         .verticalScrollDisabled = true});
    const Group content = strip->getView();
    // An almost invisible rectangle as wide as all the pages, so that the space between the tables
    // belongs to the strip too.
    display::newRect(content, width, usableBottom() - dragAreaAboveBottom - dragAreaTop)
        .setFillColor(Color::black())
        .setAlpha(0.01)
        .anchor(0, 0)
        .at(0, dragAreaTop);
    // The guests ride on the strip, under the hosts.
    layers[guests] = display::newGroup(content);

    const Person& holder = banquet.holder;
    const bool hasCoHostSeatOne =
        std::ranges::any_of(coHosts, [](const Person& p) { return p.seatType == Seat::main; });
    const bool isCouple = banquetCfg.inviteNum == Invite::couple;
    const double holderX = isCouple ? HALF_W() - coupleShift : HALF_W();
    drawHost(holder, {holderX, hostY}, true);
    for (const Person& coHost : coHosts) drawHost(coHost, {seatX(coHost.seatType), hostY}, false);
    // An empty seat is drawn for each place that inviteNum provides and no co-host has taken: one
    // for a couple, up to two for Invite::mentor.
    if (isCouple && !hasCoHostSeatOne) drawEmptySeat({seatX(Seat::main), hostY}, Seat::main);
    if (banquetCfg.inviteNum == Invite::mentor) {
        for (const int seat : {Seat::secondLeft, Seat::secondRight}) {
            const bool isTaken = std::ranges::any_of(coHosts, [seat](const Person& p) { return p.seatType == seat; });
            if (!isTaken) drawEmptySeat({seatX(seat), hostY}, seat);
        }
    }

    // A page of four tables and their guests, made as it comes near the window.
    const std::string table = kindFolder() + (isCouple ? "banquet_table1.png" : "banquet_table.png");
    // createItem can run after this method has returned, so the guests move into a shared list
    // that the closure keeps alive. pages was worked out before the move; ordinary must not be
    // read after it.
    const auto seated = std::make_shared<const std::vector<Person>>(std::move(ordinary));
    ui::stackInReach(strip, {.totalMember = pages,
                             .createItem =
                                 [this, table, seated](int page) {
                                     const Group tables = display::newGroup(layers[guests]);
                                     for (int place = 1; place <= 4; ++place) {
                                         // Odd places are on the left, even ones on the right: on
                                         // a screen 750 wide, at 195 and 570. Places 3 and 4 form
                                         // the second row.
                                         const double x = SCREEN_W() - 180 - (place % 2 == 1 ? HALF_W() : 0);
                                         const double y = guestRowY(place > 2);
                                         imgMod::newImage(tables, table).at(x, y + tableBelow);
                                         // Pages and places count from 1, the list from 0: page 2,
                                         // place 3 gives 6, the seventh guest. Past the end of the
                                         // list the table stays empty.
                                         const auto index = static_cast<std::size_t>((page - 1) * 4 + place - 1);
                                         if (index < seated->size()) drawGuest(tables, (*seated)[index], {x, y});
                                     }
                                     return Object(tables);
                                 },
                             .pitch = SCREEN_W(),
                             .isHorizontal = true,
                             .isScrollHeightSet = false});
}

void FeastView::drawHost(const Person& person, Point place, bool isHolder_) {
    const Group host = display::newGroup(layers[hosts]).at(place);
    headMod::createRoleHalfBody_role_half(
        host, {.headMark = person.headMark, .scale = portraitScale, .isShowSpine = true, .spineExtraWidthScale = 1.5})
        .anchor(0.5, 1);
    // The player's own mark wins over the union's, so a portrait has one mark at most.
    if (person.isMe)
        imgMod::newImage(host, art + "icon_me.png").at(-markOffset, -markOffset);
    else if (person.isUnion)
        imgMod::newImage(host, art + "icon_union.png").at(-markOffset, -markOffset);
    const Plate plate = isHolder_ ? holderPlate : coHostPlate;
    uiMod::createFadeBox(host, {.normal = plate.style, .width = plateWidth, .height = plateHeight})
        .at(0, -hostPlateAbove);
    uiMod::newText(host, {person.name, 20, plate.color}).at(0, -hostPlateAbove);
    // Copies the ids, because person may refer to an entry of a list that is gone by the time of
    // the touch.
    uiMod::touchDelegate(host, [group = root, userId = person.userId, areaId = person.areaId] {
        group.insert(commonLayer::createRoleInfoLayerNew({.roleId = userId, .areaId = static_cast<int>(areaId)}));
    });
}

void FeastView::drawEmptySeat(Point place, int seatType) {
    // The seat takes touches from everybody, but onEmptySeat acts for the holder alone; the
    // picture shows the difference.
    const Image seat = imgMod::newImage(layers[hosts], art + (isHolder ? "add_empty_player.png" : "empty_player.png"))
                           .anchor(0.5, 1)
                           .at(place);
    uiMod::touchDelegate(seat, [this, seatType] { onEmptySeat(seatType); });
}

void FeastView::drawGuest(Group parent, const Person& person, Point place) {
    const Group guest = display::newGroup(parent).at(place);
    headMod::createRoleHalfBody_role_half(guest, {.headMark = person.headMark, .scale = portraitScale}).anchor(0.5, 1);
    if (person.isMe)
        imgMod::newImage(guest, art + "icon_me.png").at(-markOffset, -markOffset);
    else if (person.isUnion)
        imgMod::newImage(guest, art + "icon_union.png").at(-markOffset, -markOffset);
    uiMod::createFadeBox(guest, {.normal = guestPlate.style, .width = plateWidth, .height = plateHeight})
        .at(0, -guestPlateAbove);
    uiMod::newText(guest, {person.name, 20, guestPlate.color}).at(0, -guestPlateAbove);
}

void FeastView::onEmptySeat(int seatType) {
    if (!isHolder) return;
    // Taken once, so that the query and what follows it speak of the same feast even if switchTo
    // changes data in between.
    const Ids ids = shownIds();
    callAction(&Action::queryInviting, ids, guard([this, ids, seatType](const std::vector<Invitee>& invitingList) {
        // A seat with an invitation still out leads to the waiting view instead of a second
        // invitation.
        const bool isPending =
            std::ranges::any_of(invitingList, [seatType](const Invitee& row) { return row.seatType == seatType; });
        if (isPending) return createWaitnviteView(root, delegate, invitingList, ids);
        callAction(&Action::inviteList, ids, seatType, root, Fn<void(const std::vector<Invitee>&)>());
    }));
}

// ---- Top tips and the end

void FeastView::refreshTopTips() {
    const Banquet& banquet = *data.banquet;
    layers[topTips].removeChildren();
    // The end is fixed once per feast, as a moment: 90 seconds left at 1000 give 1090, and at 1030
    // left() returns 60. Later replies for the same feast don't move it.
    if (endMomentOf != banquet.id) {
        endMomentOf = banquet.id;
        endMoment = timeMod::getTime() + banquet.leftTime;
    }
    const auto left = [this] { return endMoment - timeMod::getTime(); };

    uiMod::createFadeBox(layers[topTips], {.normal = 6, .width = screenW(), .height = 40}).at(screenMW(), EX_T() + 20);
    const Group line = uiMod::richText(layers[topTips],
                                       {{.content = "宴会倒计时 : ", .color = "newColor1"},
                                        {.content = timelib::formatTime(left()), .color = "newColor2"}},
                                       {.size = 24});
    line.at(screenMW(), EX_T() + 20);
    // Renewed at each refresh, because removeChildren took the old text away; the countdown writes
    // into whatever timeText now refers to.
    timeText = uiMod::getRichTextByIndex(line, 2);

    const Group box = display::newGroup(layers[topTips]).at(150, EX_T() + 120);
    imgMod::newImage(box, "assets/unpack/box_new/box_feast_info.png");
    uiMod::newText(box, {"【" + (isHolder ? std::string("我的宴会") : banquetCfg.name) + "】", 24, "newColor8"})
        .at(0, -40);
    Rich info;
    if (banquetCfg.type == Kind::family)
        info = {{.content = "席位: ", .color = "newColor4"},
                {.content = text::cat(banquet.curNum, "/", banquet.limitNum), .color = "newColor3"}};
    else
        info = {{.content = "赴宴人数: ", .color = "newColor4"},
                {.content = text::cat(banquet.curNum), .color = "newColor3"}};
    // Outside the sprint a heat of zero is left blank. Spaces stand in for the two texts, so the
    // line keeps its pieces.
    const bool isHeatBlank = !isSprint && banquet.curPopularity == 0;
    info.push_back({.yPadding = 4});
    info.push_back({.content = isHeatBlank ? " " : "热度值: ", .color = "newColor4"});
    info.push_back({.content = isHeatBlank ? " " : text::cat(banquet.curPopularity), .color = "newColor3"});
    uiMod::richText(box, info, {.size = 24}).at(0, 10);

    // A refresh keeps the running timer: left() reads endMoment at each tick, so there is nothing
    // to restart.
    if (tmrBanguet) return;
    tmrBanguet = timer::every(root, countdownEvery, [this, left] {
        const Count remaining = left();
        // The tick at 0 only announces the end; the next one, at -1, closes the view and enters
        // the banquet again.
        if (remaining < 0) {
            destory();
            if (root) {
                root.remove();
                callAction(&Action::enter);
            }
        } else if (remaining == 0) {
            func::prompt("宴会已结束");
        } else if (timeText) {
            timeText.setText(timelib::formatTime(remaining));
        }
    });
}

// ---- Joining and the next banquet

void FeastView::createJoinAndNextBtns() {
    btnJoin = myWidget::newButton(layers[buttons], {.defaultFile = "assets/unpack/button/btn_join_feast.png",
                                                    .onRelease = [this] { selectGiftPop(); }})
                  .at(HALF_W(), usableBottom() - 180);
    btnJoin.setVisible(!isHolder && !isJoined && !isFull);
    myWidget::newButton(layers[buttons], {.defaultFile = "assets/unpack/button/btn_next_feast.png",
                                          .onRelease =
                                              [this] {
                                                  callAction(
                                                      &Action::enterNextBanquet, shownIds(), true,
                                                      guard([this](const FeastReply& reply) { switchTo(reply); }));
                                              }})
        .at(SCREEN_W() - 120, usableBottom() - nextAboveBottom);
}

// ---- The poll

void FeastView::startUpdatePoll() {
    tmrRefresh.start(root, [this] {
        const Outcome<FeastReply> turn = tmrRefresh.turn<FeastReply>([this](const FeastReply& reply) {
            onUpdateReply(reply);
            return Poll::rest;
        });
        // The ids and the timestamp are read anew at each turn, so after switchTo the poll asks
        // about the new feast without being restarted.
        callAction(&Action::update, shownIds(), data.timestamp, turn.onSuccess, Fn<void()>());
    });
}

void FeastView::onUpdateReply(const FeastReply& reply) {
    // A request sent before switchTo can be answered after it; its reply must not overwrite the
    // new feast.
    if (reply.banquet->id != data.banquet->id) return;
    updateAll(reply, false);
}

void FeastView::updateAll(FeastReply reply, bool isForceUpdate) {
    initData(std::move(reply));
    refreshTopTips();
    refreshPlayerView(isForceUpdate);
    addSupportDanmuData(data.supportEventLogList, false);
    updateEventBtns();
}

void FeastView::switchTo(FeastReply reply) {
    if (noticeBoard) noticeBoard->destory();
    // refreshTopTips starts a countdown only when there is none, so the old one is cleared first.
    tmrBanguet.cancel();
    tmrBanguet = {};
    initData(std::move(reply));
    refreshTopTips();
    // No force is needed: a different id already brings the redraw.
    refreshPlayerView(false);
    refreshNotice();
    rebuildEventBtns();
    // The barrage may still hold supports of the feast just left.
    cleanDanmuAll();
}

// Leaves root in place; the close button and the countdown remove it right after this call.
void FeastView::destory() {
    if (noticeBoard) noticeBoard->destory();
    tmrRefresh.stop();
    tmrBanguet.cancel();
    tmrBanguet = {};
}

}
