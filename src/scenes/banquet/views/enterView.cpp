/*
 * Builds the banquet's entry screen and keeps it current. The constructor puts the background on
 * root and makes an empty group; load() copies the model's flags, empties that group and fills it
 * again, so a re-entry leaves the background as it is. Two timers then run on root: one counts the
 * sprint down and asks for a new entry at its end, the other polls mainUpdate, where a success
 * refreshes the marks on two buttons and a failure closes the screen. Both test group before they
 * act, and onClose() stops them before it removes group.
 */
#include "scenes/banquet/views/enterView.hpp"

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "layer/chatBar.hpp"
#include "lib/common/characters.hpp"
#include "lib/func/layout.hpp"
#include "lib/func/prompt.hpp"
#include "scenes/banquet/edges.hpp"

namespace banquet {
namespace {

const std::string art = "assets/scene/banquet/";
constexpr Millis countdownEvery = 1000;
constexpr int ruleBook = 165;
constexpr int chatScheme = 24;

// type chooses the picture, decides whether the board is open and goes to selectBanquestType; x is
// the board's place across the screen.
struct KindBoard {
    int type;
    const char* caption;
    double x;
};
/// Left of the buttons' column, so that no button covers a board.
constexpr KindBoard boards[] = {
    {Kind::family, "皇室家宴", 105}, {Kind::night, "画舫夜宴", 300}, {Kind::grand, "全区盛宴", 495}};
constexpr double boardAboveMiddle = 140;
constexpr double captionPitch = 36;

/// The buttons down the right edge, from the top.
constexpr double sideButtonX = 675, firstSideButtonY = 190, sideButtonPitch = 116;
constexpr double joinButtonAboveBottom = 300;
constexpr double chatBarAboveBottom = 150;

}

EnterView::EnterView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    createBg();
    group = display::newGroup(root);
}

void EnterView::createBg() {
    imgMod::newImage(root, art + "banquet_main_bg.png").at(screenMW(), screenMH());
    imgMod::newImage(root, art + "banquet_bottom_bar.png").anchor(0.5, 1).at(screenMW(), screenH());
    myWidget::newButton(root, {.defaultFile = "assets/unpack/button/btn_close_left_bottom_default.png",
                               .overFile = "assets/unpack/button/btn_close_left_bottom_over.png",
                               .onRelease = [this] { onClose(); }})
        .at(57, usableBottom() - 80);
    gameUiMod::createRuleBookView(root, {.ruleIndex = ruleBook}).at(screenW() - 60, EX_T() + 110);
}

void EnterView::load() {
    const BanquetData& data = callAction(&Action::getBanquetData);
    isSprint = data.isSprint;
    isInvited = data.isInvited;
    endNum = data.endNum;
    if (group) group.removeChildren();
    createTopTips();
    createBtns();
    createEndPop();
    timerListener();
}

void EnterView::createTopTips() {
    const BanquetData& data = callAction(&Action::getBanquetData);
    // Taken from the model at every load, so a countdown that is still running goes on from the
    // fresh value instead of being started twice.
    sprintLeftTime = data.sprintLeftTime;
    if (!tmrBanguet && sprintLeftTime > 0) {
        tmrBanguet = timer::every(root, countdownEvery, [this] {
            if (!group) return tmrBanguet.cancel();
            // With 2 seconds left the ticks give 1, 0 and -1: the third one ends the sprint and
            // enters again.
            if (--sprintLeftTime >= 0) return;
            tmrBanguet.cancel();
            // The empty handle lets createTopTips start another countdown if a later load brings
            // time again.
            tmrBanguet = {};
            isSprint = false;
            callAction(&Action::enter);
        });
    }
    // Only the line with the dates depends on isSprint; the countdown above depends on the time
    // left alone.
    if (!isSprint) return;
    uiMod::createFadeBox(group, {.normal = 6, .width = screenW(), .height = 44}).at(screenMW(), EX_T() + 30);
    uiMod::richText(group, {{.content = "活动时间："}, {.content = data.timeStr, .color = "newColor17"}}, {.size = 24})
        .at(screenMW(), EX_T() + 30);
}

void EnterView::createBtns() {
    const Group buttons = display::newGroup(group);
    for (const KindBoard& board : boards) {
        const bool isClosed = board.type != Kind::family && !isSprint;
        const Group place = display::newGroup(buttons).at(board.x, screenMH() - boardAboveMiddle);
        imgMod::newImage(place, text::cat(art, "board", board.type, ".png"));
        const auto characters = common::ustring(board.caption);
        // Centres the column of characters on the board: four characters give -54, -18, 18 and 54.
        // The length is cast before the subtraction, so that an empty caption cannot wrap round.
        const double top = -captionPitch * (static_cast<double>(characters.size()) - 1) / 2;
        for (std::size_t index = 0; index < characters.size(); ++index)
            uiMod::newText(place, {characters[index], 30, "newColor1"})
                .at(0, top + captionPitch * static_cast<double>(index));
        if (isClosed) func::setGray(place);
        // A closed board still takes touches, to say why it won't open. The lock is copied here,
        // so a change of the sprint shows after the next load.
        uiMod::touchDelegate(place, [this, isClosed, type = board.type] {
            if (isClosed) return (void)func::prompt("宴会冲榜期间开启");
            selectBanquestType(type);
        });
    }

    myWidget::newButton(buttons, {.defaultFile = art + "btn_go_banquet.png",
                                  .onRelease =
                                      [this] {
                                          callAction(&Action::joinList, guard([this](const std::vector<Banquet>& rows) {
                                              joinBanquestList(rows);
                                          }));
                                      }})
        .at(screenMW(), usableBottom() - joinButtonAboveBottom);

    struct Side {
        const char* picture;
        bool isShown;
        Fn<void()> onRelease;
    };
    const Side sides[] = {
        {"btn_my_banquet", true,
         [this] {
             callAction(&Action::myBanquet, guard([this](const MyBanquets& lists) { createMyBanquetList(lists); }));
         }},
        {"btn_banquet_record", true, action(&Action::record)},
        {"btn_banquet_exchange", true, action(&Action::getMall)},
        {"banquet_pray", isSprint, action(&Action::enterUnionAddView)},
        {"btn_banquet_apply", true, action(&Action::acceptList)},
    };
    double y = EX_T() + firstSideButtonY;
    for (const Side& side : sides) {
        // A hidden entry leaves no gap. Without the sprint the fourth one is skipped, and
        // btn_banquet_apply moves up from 654 to 538 below EX_T().
        if (!side.isShown) continue;
        const auto button = myWidget::newButton(buttons, {.defaultFile = text::cat(art, side.picture, ".png"),
                                                          .tRedCfg = {.offsetX = 14, .offsetY = 14},
                                                          .onRelease = side.onRelease});
        button.at(sideButtonX, y);
        y += sideButtonPitch;
        // Kept for the poll, which updates these two buttons. string_view compares the characters,
        // where the bare pointers would compare addresses.
        if (std::string_view(side.picture) == "btn_my_banquet") myBanquetBtn = button;
        if (std::string_view(side.picture) == "btn_banquet_apply") applyBtn = button;
    }

    const BanquetData& data = callAction(&Action::getBanquetData);
    commonLayer::createChatBar(group, {.style = 7,
                                       .schemeType = chatScheme,
                                       .t_folder = {"宴 会"},
                                       .pubChatId = data.chatId,
                                       .leftPos = 20,
                                       .isBottomWood = false,
                                       .y = usableBottom() - chatBarAboveBottom})
        .setVisible(isSprint);

    updateApplyBtnVisible();
    showMyBanquetBtnRed();
}

// The button is made even without an invitation, so a poll that brings one has only to show it.
// The flag doubles as the number on the button, 1 or 0.
void EnterView::updateApplyBtnVisible() {
    isInvited = callAction(&Action::getBanquetData).isInvited;
    if (!applyBtn) return;
    applyBtn.setVisible(isInvited);
    applyBtn->setRoundNum(isInvited);
}

void EnterView::showMyBanquetBtnRed() {
    if (myBanquetBtn) myBanquetBtn->setRoundNum(callAction(&Action::getBanquetData).disturbRed == 1);
}

void EnterView::createEndPop() {
    if (endNum <= 0 || !group) return;
    const auto box = gameUiMod::createCongratulationView({.parent = group, .height = 240});
    uiMod::richText(box->getView(), {{.content = "已圆满结束宴会"}, {.content = text::cat(endNum)}, {.content = "场"}},
                    {.size = 28, .color = "newColor1"});
}

void EnterView::timerListener() {
    updateTimer.start(root, [this] {
        if (!group) return updateTimer.stop();
        const Outcome<> turn = updateTimer.turn<>(
            [this] {
                // Turns may overlap, so a reply can arrive after the screen was closed.
                if (!group) {
                    updateTimer.stop();
                    return Poll::rest;
                }
                updateApplyBtnVisible();
                showMyBanquetBtnRed();
                return Poll::rest;
            },
            [this] {
                // Several open turns may fail one after another; the test keeps a late failure
                // from closing a screen whose group is gone.
                if (group) onClose();
                return Poll::rest;
            });
        callAction(&Action::mainUpdate, turn.onSuccess, turn.onFail);
    });
}

void EnterView::onClose() {
    updateTimer.stop();
    tmrBanguet.cancel();
    tmrBanguet = {};
    group.remove();
    callAction(&Action::goBack);
}

}
