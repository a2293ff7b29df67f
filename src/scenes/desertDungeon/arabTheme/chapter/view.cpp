/*
 * Draws the chapter map with its flags, side buttons, reset button and friend bubble, and passes
 * taps on to the scene. The chapters of the page are stored first, and the page map then calls
 * `createContent`, which draws from that stored list; this order holds for the first load, for
 * page turns and for resets. The view keeps copies of the page's chapters and the player's
 * chapter, but asks the scene for the reset status whenever it needs it.
 */
#include "scenes/desertDungeon/arabTheme/chapter/view.hpp"

#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/layout.hpp"
#include "lib/func/prompt.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/navigation/logicMod.hpp"

namespace desertDungeon::arabChapter {
namespace {

// The flag places from the foot of the map to its top: y falls from 2948 to 374, so chapters climb
// as their ids grow.
constexpr Point slots[] = {{600, 2948}, {500, 2768}, {300, 2648}, {380, 2448}, {500, 2148}, {300, 1998}, {200, 1798},
                           {300, 1598}, {500, 1474}, {600, 1274}, {480, 1094}, {380, 874},  {470, 524},  {250, 374}};
/// Where the reset button goes on a page that ends at the reset node with all 14 flags.
constexpr Point lastResetPlace{560, 220};
constexpr double resetPlateBelow = 78;
constexpr Millis badgeScroll = 100;
constexpr double powerX = 150, powerAboveBottom = 70;
constexpr double sideButtonX = 70, rankButtonY = 190, achievementButtonY = 310;
constexpr double bubbleWidth = 300, bubbleHeight = 360, rowHeight = 110, bubbleFromFlag = 90, bubbleBeyondMarker = 140;

}

// `k` counts from 1. Values outside the range take the nearest end, so 0 gives the first place and
// 15 the last.
Point flagSlot(int k) { return slots[std::clamp(k, 1, 14) - 1]; }

// The board comes first because the map and the buttons are placed in its content. The map is
// added before the power plate and the side buttons, which therefore lie over it.
ChapterView::ChapterView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    gView = gameUiMod::createNewBoardBgNew(
        root, {.style = 2, .titleImage = "desert_dungeon", .closeListener = action(&Action::goMain)});
    pageMap =
        component::createPageMap({.parent = gView->content,
                                  .bgUrl = "assets/unpack/bg/desert_dungeon_arab.jpg",
                                  .createContent = [this](Group content) { createContent(content); },
                                  .switchPageListener = [this](bool isUp) { callAction(&Action::switchPage, isUp); }});
    const Group plate = display::newGroup(gView->content).at(powerX, screenH() - powerAboveBottom);
    imgMod::newImage(plate, "assets/scene/desert_dungeon/chapter/power_bg.png");
    powerText = uiMod::newText(plate, {"", 24, "newColor1"});
    const double top = gView->area.top();
    myWidget::newButton(gView->content, {.defaultFile = "assets/unpack/button/btn_group_rank.png",
                                         .onRelease = action(&Action::enterRank)})
        .at(sideButtonX, top + rankButtonY);
    btnAchievement = myWidget::newButton(gView->content, {.defaultFile = "assets/unpack/button/btn_achievement.png",
                                                          .onRelease = action(&Action::enterAchievement)});
    btnAchievement.at(sideButtonX, top + achievementButtonY);
    // The button is created in any case and merely hidden when the switch is off, so later code
    // can go on using it.
    btnAchievement.setVisible(logicMod::getKgState("desert_arab_achievement") == 1);
}

bool ChapterView::isTurning() const { return pageMap && pageMap->isTurning(); }

void ChapterView::load(const LoadData& data) {
    if (!pageMap) return;
    // The page numbers, the list and the current chapter must be in place before
    // `createPageContent`, since the flags are drawn from them.
    pageMap->setCurPage(data.curPage, data.maxPage);
    curPageChapterDataList = data.chapterDataList;
    curChapterId = data.curChapterId;
    pageMap->createPageContent();
    powerText.setText("战力：" + numlib::formatYiWanNZNew(data.myPower));
    // The remainder gives the chapter's place on its page. With 14 flags to a page, chapter 16
    // leaves 2 and takes the third place, at y 2648; the scroll of -2648 plus half the screen
    // height brings that flag to the middle.
    const Point slot = flagSlot(curChapterId % eachPageCount + 1);
    pageMap->moveToScroll({.y = -slot.y + HALF_H()});
}

void ChapterView::loadPageTurn(bool isUp, int isReset, const std::vector<ChapterData>& chapterDataList,
                               Fn<void()> onTurned) {
    if (!gView || !pageMap) return;
    // Replaced before the turn starts, because the incoming page is drawn from this list.
    curPageChapterDataList = chapterDataList;
    pageMap->switchPage(isUp, isReset, std::move(onTurned));
}

void ChapterView::createContent(Group content) {
    std::vector<Object> flags;
    int k = 0;
    for (const ChapterData& chapter : curPageChapterDataList) {
        // Entries beyond the page's number of flags are ignored, as there is no place for them.
        if (++k > eachPageCount) break;
        const Point slot = flagSlot(k);
        const Group flagGroup = display::newGroup(content).at(slot);
        // Scrolls the flag to mid-height first and asks for the friends when the scroll has ended.
        // The scene reads the flag's position at that moment to place the bubble, so asking sooner
        // would put it beside a flag that is still moving.
        const auto onBadge = [this, slot, flagGroup](const std::vector<ChapterFriend>& friends) {
            pageMap->moveToScroll(
                {.y = -slot.y + HALF_H(), .time = badgeScroll, .onComplete = [this, friends, flagGroup] {
                     callAction(&Action::checkFriend, friends, flagGroup);
                 }});
        };
        const auto flag = component::createChapterFlag(
            flagGroup, {.clickListener = [this, chapter] { callAction(&Action::showChapterDetails, chapter); },
                        .checkFriendListener = onBadge});
        flag->update({.id = chapter.id,
                      .name = chapter.name,
                      .curChapterId = curChapterId,
                      .needKinglv = chapter.needKinglv,
                      .curChapterFriends = chapter.curChapterFriends});
        flags.push_back(flagGroup);
    }
    // Ids start at 0, so the last id plus 1 is the number of chapters up to the end of this page.
    // With a reset node of 24, a page of ids 14 to 23 gives 24 and gets the button in the place
    // after its ten flags, the eleventh. The test for 0 keeps the button off an empty page.
    const int chapterCount = curPageChapterDataList.empty() ? 0 : curPageChapterDataList.back().id + 1;
    if (chapterCount > 0 && chapterCount == callAction(&Action::getMaxChapter))
        addResetButton(content, static_cast<int>(curPageChapterDataList.size()) + 1);
    // Sending the flags back one after another turns their order round: the first flag ends in
    // front of the second and so on, and the reset button lies over them.
    for (const Object& flag : flags) flag.toBack();
}

void ChapterView::addResetButton(Group content, int slot) {
    // A full page has no free place: 14 flags ask for the fifteenth, which would be clamped onto
    // the last flag, so a place of its own is used.
    const Point place = slot <= eachPageCount ? flagSlot(slot) : lastResetPlace;
    const Group group = display::newGroup(content).at(place);
    resetButton = myWidget::newButton(group, {.defaultFile = "assets/unpack/button/desert_arab_reset_chpater.png",
                                              .onRelease = [this] { pressReset(); }});
    const Group plate = display::newGroup(group).at(0, resetPlateBelow);
    imgMod::newImage(plate, "assets/unpack/box_bar/name_bar2.png");
    uiMod::newText(plate, {"关卡重置", 22, "newColor1"});
    const ResetStatus status = callAction(&Action::checkResetBtnStatus);
    resetButton->setIsGray(status != ResetStatus::offered, true);
}

// Asks for the status again instead of relying on the gray state, which was set when the page was
// drawn. The box opens just for `offered`; the other two answers explain themselves in a prompt.
void ChapterView::pressReset() {
    switch (callAction(&Action::checkResetBtnStatus)) {
        case ResetStatus::notReached: return void(func::prompt("未达可重置关卡"));
        case ResetStatus::noneLeft: return void(func::prompt("重置次数已达上限"));
        case ResetStatus::offered: return createResetBox();
    }
}

void ChapterView::createResetBox() {
    auto box = popupMod::createPromptBox(
        {.parent = root,
         .style = 4,
         .label = {"关卡重置"},
         .height = 400,
         .buttonType = popupMod::Buttons::confirmAndCancel,
         .okListener = [delegate = delegate] { delegate.callAction(&Action::resetChapter, Fn<void()>()); }});
    box->addContainer(uiMod::richText(
        box->content,
        {{.content = "是否确认重置关卡？", .size = 28, .color = "newColor4"},
         {.yPadding = 16},
         {.content = "*重置后进度回到第1关并提升关卡难度", .size = 22, .color = "newColor11"},
         {.yPadding = 8},
         {.content = "*重置后再次过关可领取对应关卡奖励，不可再次领取成就奖励", .size = 22, .color = "newColor11"}},
        {.width = 500, .align = Align::center}));
}

void ChapterView::afterReset(ResetStatus status, int chapterId, const std::vector<ChapterData>& chapterDataList,
                             int curPage, int maxPage) {
    // The old button stays on screen until the turn has replaced the page, so its look is settled
    // here. `notReached` leaves it as it is.
    if (resetButton) {
        if (status == ResetStatus::noneLeft) resetButton->setIsGray(true, true);
        if (status == ResetStatus::offered) resetButton.setVisible(false);
    }
    // Set before the turn, because the new flags are drawn with this chapter.
    curChapterId = chapterId;
    // The turn counts the page down by one; the model's numbers hold once it has ended. A turn already sliding
    // drops this one, and the numbers are set at once.
    if (pageMap && pageMap->isTurning()) pageMap->setCurPage(curPage, maxPage);
    // The map slides down by one page whatever the distance is. From page 3 the turn alone would
    // end at 2; if the server put the player on page 1, the callback sets 1 at the end.
    loadPageTurn(false, 1, chapterDataList, guard([this, curPage, maxPage] {
                     if (pageMap) pageMap->setCurPage(curPage, maxPage);
                 }));
}

Group ChapterView::createFriendListView(const std::vector<ChapterFriend>& friends, Point listPos,
                                        Fn<void(const Json& roleId)> checkFriendListener) {
    // The mask, the bubble and the list share this layer, so a tap beside the bubble closes them
    // together by removing it.
    const Group layer = display::newGroup(root);
    uiMod::createMaskLayer(layer, {.alpha = 0.01, .maskListener = [layer] { layer.remove(); }});
    // The bubble opens towards the wider side: to the right of a flag in the left half, otherwise
    // to the left.
    const bool onRight = listPos.x < screenMW();
    // The friend marker stands at the flag's right, so a bubble on that side keeps clear of it.
    const double fromFlag = onRight ? bubbleBeyondMarker : bubbleFromFlag;
    // The distance runs from the flag to the bubble's nearer edge, hence the added half width. A
    // flag at x 300 in the left half gives 300 + 140 + 150 = 590 as the centre and 440 as the left
    // edge. The clamp keeps the bubble on the screen and needs a screen at least as wide as the
    // bubble.
    const double x = std::clamp(listPos.x + (onRight ? fromFlag + bubbleWidth / 2 : -fromFlag - bubbleWidth / 2),
                                bubbleWidth / 2, screenW() - bubbleWidth / 2);
    const double y = std::clamp(listPos.y, EX_T() + bubbleHeight / 2, screenH() - bubbleHeight / 2);
    const Group bubble = display::newGroup(layer).at(x, y);
    imgMod::newImageRect(bubble, "assets/unpack/box/message_box/desert_bubble.png", bubbleWidth, bubbleHeight);
    // An empty listener gives the bubble its own touch handling, so that a tap inside it is not
    // taken for a tap on the mask.
    uiMod::touchDelegate(bubble, Fn<void()>([] {}));
    auto list = makeView<ScrollView>(
        bubble,
        ScrollView::Options{.width = bubbleWidth - 30, .height = bubbleHeight - 30, .horizontalScrollDisabled = true});
    // Rows are placed by their middle: 55, 165, 275. The list is 330 high, so three rows fit and a
    // fourth has to be scrolled to.
    double rowY = rowHeight / 2;
    for (const ChapterFriend& entry : friends) {
        const Group row = display::newGroup(list->getView()).at(0, rowY);
        headMod::createRoleHeadWithBox(row, {.headId = entry.headId}).at(60, 0).setScale(0.6);
        // A barely visible square over the head takes the tap. Its listener copies the role id,
        // since `friends` is a reference that need not outlive this call.
        const Shape headTap = display::newRect(row, 90, 90).at(60, 0);
        headTap.setAlpha(0.01);
        uiMod::touchDelegate(headTap, [checkFriendListener, roleId = entry.roleId] {
            if (checkFriendListener) checkFriendListener(roleId);
        });
        uiMod::newText(row, {entry.name, 24, "newColor1"}).anchor(0, 0.5).at(120, -18);
        uiMod::newText(row, {text::cat("LV.", entry.lv), 22, "newColor3"}).anchor(0, 0.5).at(120, 18);
        rowY += rowHeight;
    }
    return layer;
}

void ChapterView::updateAchievementRedPoint(bool isShown) {
    if (!gView || !btnAchievement) return;
    btnAchievement->setRoundNum(isShown);
}

}
