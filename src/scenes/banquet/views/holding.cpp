// Holding a banquet: the kind selection, the co-host seats of a grand banquet, and the confirmation.
#include <algorithm>

#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/layout.hpp"
#include "lib/func/prompt.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/banquet/views/enterView.hpp"

namespace banquet {
namespace {

// Takes the player from a kind of banquet to the action that opens it. selectBanquestType fetches
// the configurations of one kind and hands them to the family, night or grand cards. A tap on a
// card first passes the sprint check; family and night then go straight to holdBanquetPop, while
// grand goes through the seat view of invateListView. holdBanquetPop weighs the materials and asks
// either to confirm or to visit the shop. The groups opened on the way are passed along, so that
// confirming can remove them together, and the invitation list is cleared whenever this path ends.
const std::string art = "assets/scene/banquet/";
// Compared directly with sprintLeftTime, which therefore counts seconds: 300 of them are the five
// minutes that the prompt names.
constexpr Count lastMinutesOfSprint = 300;
constexpr double maskAlpha = 0.7;
constexpr double titleY = 110;
constexpr double materialWidth = 96;

// The family cards: two columns, a row for each two.
constexpr double familyRowPitch = 540, familyFirstRowY = 470;
constexpr double familyColumnX[] = {190, 560};
constexpr double familyMaterialPitch = 110;
constexpr int mostCardMaterials = 3;

// The night and grand cards: one a half of the screen.
constexpr double nightCardY = 700, grandCardY = 660, grandSecondLower = 120;

// The seat view.
constexpr double coupleSeatX = 170, mentorSeatX = 250, seatY = 640;
/// A whole figure that stands on its seat, below the subtitle.
constexpr double holderScale = 0.5;

// Centre of the left or right half for position 1 or 2: on a width of 750 these are 187.5 and
// 562.5.
double halfOf(int position) { return (position - 0.5) * screenW() / 2; }

// Rounds up to whole hours: 60 minutes give 119 / 60 = 1, 61 give 120 / 60 = 2, and 0 stays 0.
Count hoursOf(Count minutes) { return (minutes + 59) / 60; }

// The base of a kind's selection: mask and close button sit in the returned group, so callers add
// their cards to it and one remove() clears everything.
Group closeableSelection(Group parent) {
    const Group selection = display::newGroup(parent);
    uiMod::createMaskLayer(selection, {.alpha = maskAlpha});
    myWidget::newButton(selection, {.defaultFile = "assets/unpack/button/btn_close7.png",
                                    .onRelease = [selection] { selection.remove(); }})
        .at(screenW() - 50, EX_T() + 50);
    return selection;
}

/// An icon without number or sprite, for a line of text.
Group inlineIcon(const AwardTuple& award, double side) {
    // Has no parent of its own because the rich text that receives it as an object places it in
    // the line.
    return headMod::newAwardItem(Group(), {.award = award,
                                           .width = side,
                                           .hideSprite = true,
                                           .hideNumber = true,
                                           .touchDisabled = true,
                                           .itemBgType = 0});
}

}

// Collects the names of all materials that fall short, not just the first, so that the shortage
// message can list them in one go. Needing 5 and holding 5 counts as enough.
EnterView::Enough EnterView::isEnough(const Awards& materials) {
    Enough result;
    for (const AwardTuple& material : materials) {
        if (goodsAwardMod::GetGoodsNum(material) >= material.count()) continue;
        // The flag is only ever lowered here, so an empty list returns whatever Enough starts
        // with.
        result.isEnough = false;
        result.names += "【" + goodsAwardMod::GetGoodsName(material) + "】";
    }
    return result;
}

// Blocks opening in the last stretch of a sprint and tells the player why, so callers need no
// message of their own. With a left time of 299 it refuses, with 300 it passes; 0 or less means no
// sprint is running out and passes too. It is asked at the tap, not when the cards are drawn, so
// the left time of that moment decides.
bool EnterView::passesHoldCheck() const {
    if (sprintLeftTime > 0 && sprintLeftTime < lastMinutesOfSprint) {
        func::prompt("宴会冲榜结束前5分钟，无法举办宴会");
        return false;
    }
    return true;
}

void EnterView::selectBanquestType(int type) {
    const Group selection = closeableSelection(group);
    // Lives only until this method returns, which is why the card handlers capture their
    // configuration by value.
    const std::vector<BanquetCfg> list = callAction(&Action::getBanquetCfgListByType, type);
    // The type is part of the file name, so a new kind needs a title picture of its own number.
    imgMod::newImage(selection, text::cat(art, "title_type", type, ".png")).at(screenMW(), EX_T() + titleY);
    if (type == Kind::family) return addFamilyCards(selection, list);
    if (type == Kind::night) return addNightCards(selection, list);
    // Any type other than family and night lands here, without a check of its own.
    addGrandCards(selection, list);
}

// Draws a card's materials as a row centred on first. The pitch runs from one icon's left edge to
// the next, so the grid gets only what the icon leaves of it: 110 - 96 = 14.
void EnterView::addMaterials(Group card, const Awards& materials, Point first, double pitch) {
    // What the player holds of each against what it takes; more than a card holds scroll across in their place.
    const auto writeHeld = [](const Widget<headMod::AwardItem>& icon, int) {
        const AwardTuple& material = icon->award();
        // Replaces the icon's usual number with held against needed, such as "3/5"; without the
        // clearing both texts would overlap.
        icon->number.removeChildren();
        uiMod::newText(icon->number, {text::cat(goodsAwardMod::GetGoodsNum(material), "/", material.count()), 20});
    };
    // With no materials the line length is still 1, so the grid is never asked for lines of zero
    // columns.
    headMod::newAwardGrid(card, materials,
                          {.item = {.width = materialWidth, .hideSprite = true, .itemBgType = 5},
                           .numOfLine = std::max<int>(1, static_cast<int>(materials.size())),
                           .gap = pitch - materialWidth,
                           .align = Align::center,
                           .dress = writeHeld,
                           .mostColumns = mostCardMaterials})
        .setAnchorChildren(false)
        .at(first);
}

void EnterView::addFamilyCards(Group selection, const std::vector<BanquetCfg>& list) {
    uiMod::newText(selection, {"仅本服玩家可查看赴宴", 24, "newColor19"}).at(screenMW(), EX_T() + titleY + 50);
    // The place in the list, counted from one, picks the art, the row and whether the card is
    // closed, so another order of the configurations changes all three.
    for (int k = 1; const BanquetCfg& cfg : list) {
        const int row = (k + 1) / 2;
        // The third card has row (3 + 1) / 2 = 2 and column (3 - 1) % 2 = 0, so it stands at x 190
        // and 470 + 540 = 1010 below the top edge; the fourth shares the row at x 560.
        const Group card = display::newGroup(selection).at(familyColumnX[(k - 1) % 2],
                                                           EX_T() + familyFirstRowY + familyRowPitch * (row - 1));
        imgMod::newImage(card, text::cat(art, "box_family", row, ".png"));
        imgMod::newImage(card, text::cat(art, "banquet_family", k, ".png")).at(0, -110);
        if (row == 2) imgMod::newImage(card, art + "title_frame.png").at(0, -215);
        uiMod::newText(card, {cfg.name, 28, row == 1 ? "newColor22" : "newColor2"}).at(0, -215);
        uiMod::newText(card, {text::cat("席位数: ", cfg.limitNum), 22}).at(0, 10);
        uiMod::newText(card, {text::cat("时长: ", hoursOf(cfg.duration), "小时"), 22}).at(0, 42);
        addMaterials(card, cfg.holdItems, {0, 120}, familyMaterialPitch);

        // The second row opens only during a sprint, whatever the player holds.
        const bool isClosed = k > 2 && !isSprint;
        const auto hold = myWidget::newSingleBtn(card, {.normal = 66}, "text_hold2").at(0, 215);
        // Gray covers two cases that the tap handler tells apart: a closed card answers with a
        // prompt, while missing materials go on to holdBanquetPop, which offers the shop.
        hold->setIsGray(isClosed || !isEnough(cfg.holdItems).isEnough, true);
        hold->setOnRelease([this, cfg, isClosed, selection] {
            if (isClosed) return (void)func::prompt("宴会冲榜期间开启");
            if (passesHoldCheck()) holdBanquetPop(cfg, {selection});
        });
        // Stands at the end of the body, so a continue added above it would give the next card the
        // same place and art.
        ++k;
    }
}

void EnterView::addNightCards(Group selection, const std::vector<BanquetCfg>& list) {
    uiMod::newText(selection, {"跨服区组玩家可查看赴宴", 24, "newColor19"}).at(screenMW(), EX_T() + titleY + 50);
    uiMod::newText(selection, {"*开启后，将持续至冲榜活动结束", 22, "newColor7"}).at(screenMW(), EX_T() + titleY + 84);
    for (int k = 1; const BanquetCfg& cfg : list) {
        // Advanced before the skip below, so a card keeps its own half and pictures even when the
        // one before it is left out.
        const int position = k++;
        // Outside a sprint the configurations meant for one are not drawn at all, unlike the
        // closed family cards, which stay visible.
        if (!isSprint && cfg.isSprint) continue;
        const Group card = display::newGroup(selection).at(halfOf(position), EX_T() + nightCardY);
        const Image box = imgMod::newImage(card, text::cat(art, "box_night", position, ".png"));
        if (position == 1) box.setScale(0.9).at(0, 10);
        imgMod::newImage(card, text::cat(art, "banquet_night", position, ".png")).at(0, -220);
        imgMod::newImage(card, text::cat(art, "subtitle_night", position, ".png")).at(0, -90);
        uiMod::newText(card, {"宴会信息", 24, "newColor2"}).at(0, -30);
        uiMod::newText(card, {text::cat("*热度上限：", cfg.upperLimitPolularity), 22}).at(0, 10);
        uiMod::newText(card, {"*无赴宴人数限制", 22}).at(0, 44);
        uiMod::newText(card, {"所需材料", 24, "newColor2"}).at(0, 96);
        addMaterials(card, cfg.holdItems, {0, 170}, familyMaterialPitch);
        const auto hold = myWidget::newSingleBtn(card, {.normal = 66}, "text_hold2").at(0, 290);
        hold->setIsGray(!isEnough(cfg.holdItems).isEnough, true);
        // A gray button needs no branch here, because holdBanquetPop checks the materials again
        // and turns to the shop when they fall short.
        hold->setOnRelease([this, cfg, selection] {
            if (passesHoldCheck()) holdBanquetPop(cfg, {selection});
        });
    }
}

void EnterView::addGrandCards(Group selection, const std::vector<BanquetCfg>& list) {
    uiMod::newText(selection, {"*全区宴会开启后，将持续至冲榜活动结束", 24, "newColor19"})
        .at(screenMW(), EX_T() + titleY + 50);
    // Here the position is also the number of co-hosts: 1 finds the banquet with one invited seat,
    // 2 the one with two. The order of the list does not matter, and if two entries share a number
    // the first is used.
    for (int position = 1; position <= 2; ++position) {
        const auto found = std::ranges::find(list, position, &BanquetCfg::inviteNum);
        // A missing configuration leaves its half of the screen empty and the other card in place.
        if (found == list.end()) continue;
        const BanquetCfg cfg = *found;
        if (!isSprint && cfg.isSprint) continue;
        // Sets the second card off from the first: 660 + 120 = 780 below the top edge against 660.
        const double lower = position == 2 ? grandSecondLower : 0;
        const Group card = display::newGroup(selection).at(halfOf(position), EX_T() + grandCardY + lower);
        imgMod::newImage(card, text::cat(art, "box_grand", position, ".png"));
        imgMod::newImage(card, text::cat(art, "banquet_grand", position, ".png")).at(0, -200);
        uiMod::newText(card, {"所需材料", 24, "newColor2"}).at(0, 40);
        addMaterials(card, cfg.holdItems, {0, 115}, familyMaterialPitch);
        uiMod::newText(card, {text::cat("*热度上限：", cfg.upperLimitPolularity), 22}).at(0, 200);
        uiMod::newText(card, {"*冲榜期间仅能开启1场", 22}).at(0, 234);
        myWidget::newSingleBtn(card,
                               {.normal = 66,
                                .onRelease =
                                    [this, cfg, selection] {
                                        // Leads to the seats first, not to the confirmation. The
                                        // materials are not weighed here, so a shortage shows up
                                        // after the seat view's open button.
                                        if (passesHoldCheck()) invateListView(cfg, selection);
                                    }},
                               "text_hold")
            .at(0, 330);
    }
}

// Lays out the seats for the holder and the co-hosts over the selection, which stays beneath and
// is passed on so that confirming can remove both. The number of invited players picks the
// pictures and one of two layouts.
void EnterView::invateListView(const BanquetCfg& cfg, Group selection) {
    const Group seats = display::newGroup(group);
    uiMod::createMaskLayer(seats, {.alpha = maskAlpha});
    imgMod::newImage(seats, art + "banquet_invate_bg.png").at(screenMW(), screenMH());
    imgMod::newImage(seats, text::cat(art, "bg_invate", cfg.inviteNum, ".png")).at(screenMW(), screenMH() - 40);
    imgMod::newImage(seats, text::cat(art, "bg_sub_title", cfg.inviteNum, ".png")).at(screenMW(), EX_T() + 220);
    myWidget::newButton(seats, {.defaultFile = "assets/unpack/button/btn_close7.png",
                                .onRelease =
                                    [this, seats] {
                                        // Leaving this way gives up the invitations too, so the
                                        // next visit does not start with the old ones; the
                                        // selection underneath remains.
                                        seats.remove();
                                        callAction(&Action::celarInvateList);
                                    }})
        .at(screenW() - 50, EX_T() + 50);

    const bool isCouple = cfg.inviteNum == Invite::couple;
    // A couple's seats lie 170 to either side of the centre, the holder on the left; otherwise the
    // holder takes the centre and two seats lie 250 to either side.
    const double holderX = isCouple ? screenMW() - coupleSeatX : screenMW();
    // Captures seats by reference, which is fine as long as it is called within this method and
    // not kept for a handler.
    const auto addSeat = [&seats](double x, int background) {
        imgMod::newImage(seats, text::cat(art, "seat_bg", background, ".png")).at(x, seatY + 150);
    };
    addSeat(holderX, 1);
    // Anchored at its lower edge to the same height as the seat picture's position, so a change of
    // scale grows the figure upwards and keeps the feet in place.
    headMod::createRoleWholeBody_role_half(
        seats, {.headMark = roleRtUtils::getRoleHeadMark(), .style = 3, .scale = holderScale})
        .anchor(0.5, 1)
        .at(holderX, seatY + 150);

    // Filled by either layout, so the loop that draws the placeholders need not know which one was
    // chosen.
    std::vector<double> emptySeats;
    Rich note;
    if (isCouple) {
        addSeat(screenMW() + coupleSeatX, 1);
        emptySeats = {screenMW() + coupleSeatX};
        note = {{.content = "圣上可邀请共办连理宴的玩家"},
                {.yPadding = 4},
                {.content = "连理宴举办收益，"},
                {.content = "两位玩家共享", .color = "newColor17"}};
    } else {
        for (const double x : {screenMW() - mentorSeatX, screenMW() + mentorSeatX}) {
            addSeat(x, 2);
            emptySeats.push_back(x);
        }
        note = {{.content = "圣上可邀请师门宴次座玩家"},
                {.yPadding = 4},
                {.content = "次座玩家每位可获得"},
                {.content = "40%收益", .color = "newColor17"}};
    }
    for (const double x : emptySeats)
        imgMod::newImage(seats, art + "no_player.png").setScale(isCouple ? 1 : 0.85).at(x, seatY);
    uiMod::richText(seats, note, {.align = Align::center, .size = 24}).at(screenMW(), seatY + 290);

    // The guard is needed because front() on an empty list is undefined. The line shows the
    // required amount of the first material alone; the confirmation lists the others.
    if (!cfg.holdItems.empty()) {
        const AwardTuple& first = cfg.holdItems.front();
        const Group price = display::newGroup(seats).at(screenMW(), seatY + 390);
        headMod::newAwardItem(price,
                              {.award = first, .width = 64, .hideSprite = true, .hideNumber = true, .itemBgType = 0})
            .at(-30, 0);
        uiMod::newText(price, {text::cat(first.count()), 24, "newColor1"}).anchor(0, 0.5).at(10, 0);
    }
    myWidget::newSingleBtn(seats,
                           {.normal = 66,
                            .onRelease =
                                [this, cfg, seats, selection] {
                                    // Both groups go along, so confirming leaves neither behind.
                                    // Cancelling removes neither and only clears the invitations.
                                    holdBanquetPop(cfg, {seats, selection});
                                }},
                           "text_open")
        .at(screenMW(), seatY + 470);
}

// Ends each path to a banquet with one of two boxes, confirmation or shortage, which share the
// upper part showing what the player holds. The configuration and the groups are copied into the
// handlers, since these run after this method has returned.
void EnterView::holdBanquetPop(const BanquetCfg& cfg, std::vector<Group> toRemove) {
    const Enough enough = isEnough(cfg.holdItems);
    // Copies the delegate instead of capturing this, so the box's handlers do not reach into the
    // view.
    const auto clear = [delegate = delegate] { delegate.callAction(&Action::celarInvateList); };
    const auto removeViews = [toRemove] {
        for (const Group& view : toRemove) view.remove();
    };

    const Group body = display::newGroup(Group());
    const Group owned = display::newGroup(body);
    // Shows at most two materials, 150 apart; further ones appear only in the question below.
    for (std::size_t index = 0; index < cfg.holdItems.size() && index < 2; ++index) {
        const AwardTuple& material = cfg.holdItems[index];
        const Group line = display::newGroup(owned).at(150.0 * static_cast<double>(index), 0);
        headMod::newAwardItem(line,
                              {.award = material, .width = 56, .hideSprite = true, .hideNumber = true, .itemBgType = 0})
            .at(-40, 0);
        uiMod::newText(line, {text::cat(goodsAwardMod::GetGoodsNum(material)), 26, "newColor13"})
            .anchor(0, 0.5)
            .at(-6, 0);
    }

    // Treats the finished line as one block and centres it, so one material or two both sit in the
    // middle. It has to follow the loop, when the width is known.
    owned.setAnchorChildren().anchor(0.5, 0.5).at(0, -90);
    uiMod::createLine(body, {.width = 480}).at(0, -45);

    if (enough.isEnough) {
        Rich question = {{.content = "圣上是否确认消耗 ", .color = "newColor4"}};
        for (std::size_t index = 0; index < cfg.holdItems.size(); ++index) {
            const AwardTuple& material = cfg.holdItems[index];
            question.push_back({.object = inlineIcon(material, 40), .width = 40, .height = 40});
            // A space follows the first amount only if another material comes after it: "*5 "
            // before a second icon, a bare "*5" when it stands alone.
            question.push_back(
                {.content = text::cat("*", material.count(), index == 0 && cfg.holdItems.size() > 1 ? " " : ""),
                 .color = "newColor13"});
        }
        question.push_back({.yPadding = 6});
        question.push_back({.content = "开启", .color = "newColor4"});
        question.push_back({.content = "【" + cfg.name + "】", .color = "newColor13"});
        question.push_back({.content = "？", .color = "newColor4"});
        uiMod::richText(body, question, {.align = Align::center, .size = 26}).at(0, 20);

        std::vector<std::string> notes;
        if (cfg.type == Kind::family)
            notes = {"*宴会席位已满不会提前结束", "*同时只可开启1场皇室家宴"};
        else if (cfg.type == Kind::night)
            notes = {"*同时只可开启1场画舫夜宴"};
        else
            notes = {"*同时只可开启1场全区盛宴"};
        // Stacks the notes 32 apart: the two of a family banquet stand at 100 and 132, a single
        // one at 100.
        for (std::size_t index = 0; index < notes.size(); ++index)
            uiMod::newText(body, {notes[index], 24, "newColor11"}).at(0, 100 + 32.0 * static_cast<double>(index));

        const auto box = popupMod::createPromptBox({.style = 4,
                                                    .label = {"提  示"},
                                                    .height = 520,
                                                    .buttonType = popupMod::Buttons::confirmAndCancel,
                                                    .okListener =
                                                        [delegate = delegate, id = cfg.id, clear, removeViews] {
                                                            // The hold call goes first and the invitations are
                                                            // cleared after it; the other way round, the list
                                                            // would be gone before the action starts. Only the
                                                            // id is passed from here.
                                                            delegate.callAction(&Action::hold, id);
                                                            clear();
                                                            removeViews();
                                                        },
                                                    .cancelListener = clear,
                                                    .closeListener = clear});
        box->addContainer(body, -20);
        // Keeps the shortage box below from opening as well.
        return;
    }

    const Rich shortage = {{.content = "圣上", .color = "newColor4"},
                           {.content = enough.names, .color = "newColor13"},
                           {.content = "不足，无法开启宴会", .color = "newColor4"}};
    // The width is bounded because the names of several missing materials run together, as in
    // 【A】【B】, and must wrap inside the box.
    uiMod::richText(body, shortage, {.width = screenW() - 220, .align = Align::center, .size = 24}).at(0, 30);
    const auto box = popupMod::createPromptBox({.style = 4,
                                                .label = {"提  示"},
                                                .height = 420,
                                                .buttonType = popupMod::Buttons::confirmAndCancel,
                                                .confirmLabel = {.normal = 17, .text = "前往商店"},
                                                .okListener =
                                                    [delegate = delegate, clear, removeViews] {
                                                        // Going to the shop gives up this attempt: the
                                                        // invitations are cleared and the selection views
                                                        // removed, so the player starts again from the
                                                        // kinds. Cancelling clears the invitations but keeps
                                                        // the views.
                                                        delegate.callAction(&Action::getMall);
                                                        clear();
                                                        removeViews();
                                                    },
                                                .cancelListener = clear,
                                                .closeListener = clear});
    box->addContainer(body, -20);
}

}
