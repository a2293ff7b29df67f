/*
 * Draws the chapter flags and the paged map. A `ChapterFlag` is built blank and shows a chapter
 * once `update` gives it data; its taps only call listeners. `PageMap` keeps three scroll pages
 * inside one sliding layer, ordered in `pages` as below, current and above. Its buttons also just
 * call a listener; `switchPage` does the turning: it fills the neighbouring page, slides the
 * layer, then moves the page left furthest behind to the other end. `turns`, `curPage` and the
 * order of `pages` must change together, or pages land in the wrong place.
 */
#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/layout.hpp"
#include "scenes/desertDungeon/component/component.hpp"
#include "store/role.hpp"

namespace desertDungeon::component {
namespace {

const std::string chapterArt = "assets/scene/desert_dungeon/chapter/";
constexpr double plateBelowFlag = 78, lockOnFlag = 10, markerAboveFlag = 20, markerRight = 95;
constexpr double headScale = 0.5, circleAt = 32, circleSize = 34, headBgSize = 84, badgeBelowHead = 46;
constexpr double edgeNear = 30, buttonFromEdge = 60, bob = 12;
constexpr Millis bobTime = 1000;
// Two copies, one under the other, fill `contentHeight`; art of another height would leave a gap
// or overlap.
constexpr double backgroundHeight = PageMap::contentHeight / 2;

}

// ---- The flag

ChapterFlag::ChapterFlag(Group parent, ChapterFlagOptions given) : View(parent), options(std::move(given)) {
    // Flag and plate share one listener, and neither callback checks the lock or the level, so the
    // listener has to.
    flag = myWidget::newButton(root, {.defaultFile = chapterArt + "flag.png", .onRelease = [this] {
                                          if (options.clickListener) options.clickListener();
                                      }});
    const Group plate = display::newGroup(root).at(0, plateBelowFlag);
    imgMod::newImage(plate, "assets/unpack/box_bar/name_bar2.png");
    nameText = uiMod::newText(plate, {"", 22, "newColor1"});
    uiMod::touchDelegate(plate, [this] {
        if (options.clickListener) options.clickListener();
    });
    lock = imgMod::newImage(root, "assets/scene/pass/lock_1.png").at(0, lockOnFlag);
    friendMarker = display::newGroup(root).at(markerRight, -markerAboveFlag);
    headBg =
        imgMod::newImageRect(friendMarker, "assets/scene/loulan_landmark/head_bg_enemy.png", headBgSize, headBgSize);
    resetBg = imgMod::newImageRect(friendMarker, "assets/unpack/box_new/reset_player_bg.png", headBgSize, headBgSize);
    headPlace = display::newGroup(friendMarker);
    // `update` replaces this head with the first friend's, and hides the whole marker when there
    // are no friends.
    headMod::createRoleHead(headPlace, {.headId = 1001}).setScale(headScale);
    circle = display::newGroup(friendMarker).at(circleAt, -circleAt);
    imgMod::newImageRect(circle, "assets/unpack/box_new/box_circle.png", circleSize, circleSize);
    friendCount = uiMod::newText(circle, {"", 20, "newColor1"});
    resetBadge = display::newGroup(friendMarker).at(0, badgeBelowHead);
    uiMod::createFadeBox(resetBadge, {.width = 110, .height = 28});
    resetText = uiMod::newText(resetBadge, {"", 18, "newColor3"});
    uiMod::touchDelegate(friendMarker, [this] {
        if (options.checkFriendListener) options.checkFriendListener(friends);
    });
}

Ref<ChapterFlag> createChapterFlag(Group parent, ChapterFlagOptions options) {
    return makeView<ChapterFlag>(parent, std::move(options));
}

void ChapterFlag::update(const ChapterFlagData& data) {
    friends = data.curChapterFriends;
    const int kingLv = gConfigure::kingLv();
    friendMarker.setVisible(!friends.empty());
    // The count includes the friend whose head is shown: three friends give one head and a "3", a
    // single friend no circle.
    circle.setVisible(friends.size() > 1);
    friendCount.setText(text::cat(friends.size()));
    // Grey covers chapters still ahead as well as a missing level, while the lock stands for the
    // level alone. At level 30 in chapter 4, chapter 5 is grey without a lock if it needs 25, and
    // grey with a lock if it needs 40.
    const bool isGrey = data.id > data.curChapterId || data.needKinglv > kingLv;
    func::setGray(flag, isGrey);
    lock.setVisible(kingLv < data.needKinglv);
    // Back to the plain look first, because an earlier update may have left the reset badge
    // showing.
    resetBg.setVisible(false);
    headBg.setVisible(true);
    resetBadge.setVisible(false);
    if (!friends.empty()) {
        headPlace.removeChildren();
        headMod::createRoleHead(headPlace, {.headId = friends.front().headId}).setScale(headScale);
        if (friends.front().resetTimes > 0) {
            resetBg.setVisible(true);
            headBg.setVisible(false);
            resetBadge.setVisible(true);
            resetText.setText(text::cat("重置", friends.front().resetTimes, "次"));
        }
    }
    // Tested before the level, so a passed chapter reads as passed even when its level is above
    // the player's.
    if (data.id < data.curChapterId) {
        nameText.setText("已通关");
        uiMod::setFontColor(nameText, "newColor7");
    } else if (kingLv < data.needKinglv) {
        nameText.setText(text::cat("lv.", data.needKinglv, "解锁"));
        uiMod::setFontColor(nameText, "newColor1");
    } else {
        nameText.setText(data.name);
        uiMod::setFontColor(nameText, "newColor1");
    }
}

// ---- The paged map

PageMap::PageMap(Group parent, PageMapOptions given) : View(parent), options(std::move(given)) {
    layer = display::newGroup(root);
    const double h = pageHeight();
    for (int slot = 0; slot < 3; ++slot) {
        Page page{.view = makeView<ScrollView>(layer, ScrollView::Options{.x = screenMW(),
                                                                          .y = EX_T() + h / 2,
                                                                          .width = screenW(),
                                                                          .height = h,
                                                                          .scrollHeight = contentHeight,
                                                                          .horizontalScrollDisabled = true,
                                                                          .isBounceEnabled = false})};
        for (int copy = 0; copy < 2; ++copy) {
            if (!options.bgUrl.empty())
                imgMod::newImage(page.view->getView(), options.bgUrl)
                    .anchor(0.5, 0)
                    .at(screenMW(), copy * backgroundHeight);
        }
        // Slot 0 goes one page below, slot 1 on the screen and slot 2 one page above; the rest of
        // the class counts on this order.
        placePage(page, 1 - slot);
        // Content y runs from `bottomEnd()`, which shows the foot of the page, up to 0, which
        // shows its top.
        page.view->setContentPosition({0, bottomEnd()});
        pages.push_back(page);
    }
    btnUp = myWidget::newButton(root, {.defaultFile = chapterArt + "btn_pageup.png", .onRelease = [this] {
                                           if (options.switchPageListener) options.switchPageListener(true);
                                       }});
    btnUp.at(screenMW(), EX_T() + buttonFromEdge);
    btnDown = myWidget::newButton(root, {.defaultFile = chapterArt + "btn_pagedown.png", .onRelease = [this] {
                                             if (options.switchPageListener) options.switchPageListener(false);
                                         }});
    btnDown.at(screenMW(), screenH() - buttonFromEdge);
    for (const Group button : {Group(btnUp), Group(btnDown)})
        // The page buttons bob for as long as they stand, as their design has it; the rest check knows.
        tween::to(button, {.time = bobTime, .dy = bob, .reflect = true, .iterations = tween::endless});
    // Checked on each frame, as nothing here is told when the player scrolls.
    timer::everyFrame(root, [this] { showButtons(); });
    showButtons();
}

Ref<PageMap> createPageMap(PageMapOptions options) {
    const Group parent = options.parent;
    return makeView<PageMap>(parent, std::move(options));
}

double PageMap::pageHeight() const { return screenH() - EX_T(); }

/// `offset` pages below the one on the screen, counted in the layer that slides.
void PageMap::placePage(Page& page, int offset) {
    // Taking off `turns` pages cancels the layer's own shift. With h 800, EX_T() 0 and one turn
    // up, offset -1 gives 400 - 800 - 800 = -1200, and the layer at 800 brings that to -400, one
    // page above the screen's centre at 400.
    const double h = pageHeight();
    page.view.root().at(screenMW(), EX_T() + h / 2 + offset * h - turns * h);
}

// Page 1 is the lowest and `lastPage` the highest. With `bottomEnd()` at -1000, the down button
// shows while y is at most -970, the up button while y is at least -30.
void PageMap::showButtons() {
    if (pages.size() < 3) return;
    const double y = pages[1].view->getContentPosition().y;
    btnDown.setVisible(y <= bottomEnd() + edgeNear && curPage != 1);
    btnUp.setVisible(y >= -edgeNear && curPage != lastPage);
}

Group PageMap::createPageContent(int index) {
    // Slots count from 1 here and are clamped: 0 gives the first, 5 the third. The old content
    // goes first, so nothing piles up on a page that is used again.
    Page& page = pages[std::clamp(index, 1, 3) - 1];
    page.content.remove();
    page.content = display::newGroup(page.view->getView());
    if (options.createContent) options.createContent(page.content);
    return page.content;
}

// Checks neither page 1 nor `lastPage`, so the caller must. A call during a turn is dropped and
// its `onTurned` never runs.
void PageMap::switchPage(bool isUp, int isReset, Fn<void()> onTurned) {
    if (turning) return;
    turning = true;
    const double h = pageHeight();
    if (isUp) {
        // Filled before the slide brings it into sight, and while `curPage` still holds the old
        // number.
        createPageContent(3);
        pages[2].view->setContentPosition({0, bottomEnd()});
        ++curPage;
    } else {
        createPageContent(1);
        // Going down arrives at the top of the lower page, next to the one just left; `isReset` 1
        // starts it from its foot instead.
        pages[0].view->setContentPosition({0, isReset == 1 ? bottomEnd() : 0});
        --curPage;
    }
    turns += isUp ? 1 : -1;
    tween::to(layer, {.time = slideTime, .y = turns * h, .onComplete = [this, isUp, onTurned] {
                          // Cleared before `onTurned`, so that callback may start the next turn.
                          turning = false;
                          if (isUp) {
                              // The page below goes to the top, above the new page.
                              std::rotate(pages.begin(), pages.begin() + 1, pages.end());
                              // Below, current, above have become current, above, below. The
                              // middle slot is the page on screen again, the spare page goes on
                              // top, and the page just left loses its content.
                              placePage(pages[2], -1);
                              pages[0].content.remove();
                              pages[0].content = {};
                          } else {
                              // Rotating by two makes above, below, current out of below, current,
                              // above, so the spare upper page goes to the bottom.
                              std::rotate(pages.begin(), pages.begin() + 2, pages.end());
                              placePage(pages[0], 1);
                              pages[2].content.remove();
                              pages[2].content = {};
                          }
                          if (onTurned) onTurned();
                      }});
}

// Scrolls the middle page, which during a turn is still the one being left; wait for `onTurned` to
// move the new one.
void PageMap::moveToScroll(ScrollTo scroll) {
    // With `bottomEnd()` at -1000, -1500 becomes -1000 and 50 becomes 0. `std::clamp` needs
    // `bottomEnd()` to be at most 0.
    const double y = std::clamp(scroll.y, bottomEnd(), 0.0);
    pages[1].view->scrollToPosition({.y = y, .time = scroll.time, .onComplete = std::move(scroll.onComplete)});
}

// Stores the numbers only: no page slides or gets content, and the buttons follow on the next
// frame.
void PageMap::setCurPage(int current, int last) {
    curPage = current;
    lastPage = last;
}

}
