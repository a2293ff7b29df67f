/*
 * Shows the result of a draw and the list of all grabs. A grabbed envelope first plays its
 * opening, a chain of tweens that start one another, and the sheet with the gold is built beneath
 * it while it fades; otherwise the sheet for a missed envelope appears at once. Both sheets carry
 * a link that hands their pop-up to the caller, who decides when to replace it. The texts are
 * placed from the sheet's centre, so a negative y lies above it.
 */
#include "scenes/chat/views/redBoxGrabViews.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/animations/entrances.hpp"
#include "lib/animations/loops.hpp"
#include "lib/animations/stamps.hpp"
#include "lib/func/marks.hpp"
#include "lib/ui/lists.hpp"
#include "modules/chat/channels.hpp"
#include "modules/chat/chatMod.hpp"
#include "scenes/chat/views/redBoxFrame.hpp"
#include "scenes/chat/views/senderLine.hpp"

namespace chat {
namespace {

constexpr auto artFolder = "assets/scene/chat/chat_1/";
// Shared by the opening envelope and the sheet with the gold, so that one gives way to the other
// at the same height.
constexpr double popupRaise = 30;
constexpr double lineWidth = 380;

/// Of every movement of the opening envelope.
constexpr Millis stepTime = 150;
constexpr Millis pauseTime = 100;

// Four rows of 60 fit, with 10 to spare; the rest is reached by scrolling.
constexpr Size listSize{370, 250};
constexpr double rowHeight = 60;

/// A centred line, made smaller if it is too long for the envelope.
void addLine(Group sheet, double y, const Rich& line) {
    // The text is laid out in up to 760 and then scaled to fit 380 by 60, so a line of 570 shrinks
    // to two thirds rather than breaking at 380.
    uiMod::shrinkToFit(uiMod::richText(sheet, line, {.width = 2 * lineWidth}).at(0, y), {lineWidth, rowHeight});
}

void addGreeting(Group sheet, double y, const ChatMessage& itemData) {
    addLine(sheet, y, {{.content = chatMod::getShownGreeting(itemData.redBox.msg), .size = 30, .color = "newColor2"}});
}

/// The portrait, with the envelope's name below it.
void addSender(Group sheet, double y, double scale, const ChatMessage& itemData) {
    // The scale must be set before the bounds are read below, since the name's place follows from
    // the portrait's scaled lower edge.
    const Group head = createSenderHead(sheet, itemData).at(0, y).setScale(scale);
    addLine(sheet, head.boundsInParent().bottom() + 24,
            {{chatMod::getShownName(itemData) + "的"},
             {.content = chatMod::getRedBoxName(itemData.redBox), .color = "newColor2"}});
}

void addDetailLink(Group sheet, double y, const Fn<void()>& onLookDetail) {
    addLine(sheet, y, {{.content = "点击查看详情>", .size = 24, .isUnderLine = true, .onRelease = onLookDetail}});
}

// ---- The grab

void addGainView(Group popup, const ChatMessage& itemData, Count gold, const Fn<void()>& onLookDetail) {
    const Group sheet = addRedBoxSheet(popup, "assets/unpack/box_new/box_red_draw.png", -popupRaise);
    const Image title = imgMod::newImage(sheet, text::cat(artFolder, "text_red_title_1.png")).at(0, -245);
    addGreeting(sheet, -165, itemData);
    addLine(sheet, -80,
            {{.content = "获得", .size = 30},
             {.content = text::cat(gold), .size = 68, .color = "newColor2", .xPadding = 10},
             {.content = "元宝", .size = 30, .xPadding = 10}});
    addSender(sheet, 70, 0.8, itemData);
    addDetailLink(sheet, 250, onLookDetail);

    // The title stays out of the sheet's fade and is stamped on when that has ended.
    title.setVisible(false);
    tween::from(sheet, {.time = stepTime, .alpha = 0, .onComplete = [sheet, title] {
                            animations::stampImg({.target = title.setVisible(true), .parent = sheet});
                        }});
}

void addMissedView(Group popup, const ChatMessage& itemData, const Fn<void()>& onLookDetail) {
    // Lands 10 below the middle of the screen, as 40 - 30 = 10.
    const Group sheet = addRedBoxSheet(popup, "assets/unpack/box_new/box_red_draw_miss.png", 40 - popupRaise);
    addGreeting(sheet, -190, itemData);
    addLine(sheet, -110, {{.content = "启禀圣上，红包派完了", .size = 34}});
    addSender(sheet, 30, 0.8, itemData);
    addDetailLink(sheet, 210, onLookDetail);
}

/// The sealed envelope jumps up and opens by itself. `onOpened` comes as it begins to fade.
void playOpening(Group popup, int skinId, Fn<void()> onOpened) {
    // An id outside 0 to the highest one falls back to skin 0: with a highest id of 5, both -1 and
    // 6 would load the pictures of 0.
    const int skin = skinId >= 0 && skinId <= chatModel::getRedBoxMaxId() ? skinId : 0;
    const Group opening = display::newGroup(popup);
    // Nearly invisible, as the pop-up has already darkened the screen.
    uiMod::createMaskLayer(opening, {.alpha = 0.01});
    const Group envelope = display::newGroup(opening).at(screenMW(), screenMH() - popupRaise);
    const Image back = imgMod::newImage(envelope, text::cat(artFolder, "box_open_bg_", skin, ".png")).at(0, 100);
    // Hung by its upper edge from the top of the back, so that shrinking its height folds it
    // upwards instead of towards its middle.
    const Image flap = imgMod::newImage(envelope, text::cat(artFolder, "box_open_bar_",
                                                            chatModel::getAnimateResourcePathId(skin), ".png"))
                           .anchor(0.5, 0)
                           .at(0, back.boundsInParent().top());
    const Image seal = imgMod::newImage(envelope, text::cat(artFolder, "button_open.png"));
    animations::apply20({.target = seal});

    // onOpened adds the sheet to the same pop-up, above the envelope. Bringing the opening to the
    // front again lets the envelope fade away over the sheet.
    const auto reveal = [opening, onOpened] {
        onOpened();
        opening.toFront();
    };
    // The two movements overlap: the flap folds from 0 to 150 ms, the envelope fades from 100 to
    // 250 ms. The end of the fade removes the opening with its mask.
    const auto unfold = [=] {
        tween::to(flap, {.time = stepTime, .yScale = 0.01});
        tween::to(envelope,
                  {.time = stepTime, .delay = pauseTime, .alpha = 0, .onStart = reveal, .onComplete = [opening] {
                       opening.remove();
                   }});
    };
    const auto breakSeal = [seal, unfold] {
        // The seal's running animation has to stop first, or it would go on working on the picture
        // that the next tween enlarges and fades.
        tween::cancel(seal);
        tween::to(seal, {.time = stepTime, .scale = 1.5, .alpha = 0, .onComplete = unfold});
    };
    // The envelope grows from a hundredth of its size. After the jump it rests for 100 ms before
    // the seal breaks, and from there each step starts the next.
    animations::textBigToSmall(
        {.object = envelope.setScale(0.01),
         .scaleValue = 1.2,
         .theTime = stepTime,
         .listenerSmall = [envelope, breakSeal] { tween::wait(envelope, pauseTime, breakSeal); }});
}

// ---- The list

/// Only an envelope that is used up has a luckiest grab, or several equal ones.
bool isLuckiest(const chatModel::DetailData& detail, Count gold) {
    // Until all shares are taken a later grab could still be higher. With three shares of 5, 9 and
    // 9, both nines are marked; with only two of the three grabbed, none is.
    return std::ssize(detail.list) == detail.totalNum &&
           std::ranges::all_of(detail.list, [gold](const auto& other) { return other.gold <= gold; });
}

// `index` counts from 1, so the row whose index equals the size of the list is the last one.
Group newGrabRow(const chatModel::DetailData& detail, int index) {
    constexpr double middle = rowHeight / 2;
    const chatModel::DetailData::Grab& grab = *nth(detail.list, index);
    // Made without a parent; the row is handed to the table that asked for it.
    const Group row = display::newGroup();
    // The clear rectangle gives each row the full 370 by 60, whatever the length of its name.
    display::newRect(row, {0, 0, listSize.width, rowHeight}).setFillColor(Color::clear());
    headMod::createRoleHeadWithBox(row, {.headId = grab.logo.value_or(func::defaultHeadId)})
        .at(34, middle)
        .setScale(0.35);
    const Text name = uiMod::newText(row, {grab.name, 22, grab.isMyself ? "newColor9" : "newColor10"});
    // The name may reach from 66 to 182, which keeps it clear of the luck mark centred at 226.
    uiMod::shrinkToFit(name.anchor(0, 0.5).at(66, middle), {116, rowHeight});
    if (isLuckiest(detail, grab.gold))
        imgMod::newImage(row, "assets/unpack/other_new/img_red_lucker.png").at(226, middle);
    headMod::newSmallPropIcon(row, "gold").at(290, middle);
    uiMod::newText(row, {text::cat(grab.gold), 22}).anchor(0, 0.5).at(312, middle);
    // The line separates a row from the next, so the last row goes without.
    if (index < std::ssize(detail.list))
        uiMod::createFadeLine(row, {.width = listSize.width}).at(listSize.width / 2, rowHeight - 1);
    return row;
}

}

// Returns the pop-up at once, while the opening may still be playing. The callbacks copy the
// message and the draw data, because they run after this call has ended.
Group createRedBoxView(Group parent, const ChatMessage& itemData, const chatModel::DrawData& drawData,
                       Fn<void(Group popup)> onLookDetail) {
    const Group popup = newRedBoxPopup(parent);
    const auto lookAtDetail = [popup, onLookDetail] { onLookDetail(popup); };
    if (drawData.drawState == chatModel::DrawState::grabbed) {
        playOpening(popup, itemData.redBox.redBoxSkinId,
                    [=] { addGainView(popup, itemData, drawData.gold, lookAtDetail); });
    } else {
        addMissedView(popup, itemData, lookAtDetail);
    }
    return popup;
}

Group createRedBoxDetailView(Group parent, const ChatMessage& itemData, const chatModel::DetailData& detailData) {
    const Group popup = newRedBoxPopup(parent);
    const Group sheet = addRedBoxSheet(popup, "assets/unpack/box_new/box_red_detail.png", -popupRaise);
    addGreeting(sheet, -255, itemData);
    addSender(sheet, -170, 0.526, itemData);
    // With 3 of 10 shares taken and 120 gold left this reads 已领取3/10个，剩余120元宝.
    const std::string summary = text::cat("已领取", detailData.list.size(), "/", detailData.totalNum, "个，剩余",
                                          detailData.remainGold, "元宝");
    addLine(sheet, -30, {{.content = summary, .size = 22}});

    constexpr Point listCenter{0, 135};
    // The inset stands out 12 on each side of the list, which makes it 394 by 274.
    imgMod::newKitImage(sheet, "inset", Rect::around({}, listSize).grown(12).size()).at(listCenter);
    // The row callback keeps its own copy of the details, as rows may be drawn for as long as the
    // list is scrolled.
    ui::drawTableList({.parent = sheet,
                       .x = listCenter.x,
                       .y = listCenter.y,
                       .width = listSize.width,
                       .height = listSize.height,
                       .totalMember = static_cast<int>(detailData.list.size()),
                       .rowHeight = rowHeight,
                       .drawViewG = [detailData](int index) { return newGrabRow(detailData, index); }});
    return popup;
}

}
