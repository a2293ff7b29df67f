/*
 * Builds the main screen from one reply and keeps that reply as the state that later redraws read.
 * A load empties the content group and draws the banner, the tab panel and the level bar anew,
 * while the background and the close group stay. A one-second timer compares the server's clock
 * with a fixed end time and publishes whether the activity is over through the delegate. Switching
 * tabs throws away the old tab's objects and builds the new ones.
 */
#include "scenes/battlePass/views/enterView.hpp"

#include <cmath>

#include "engine/core/clocks.hpp"
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/common/strings.hpp"
#include "lib/common/timeTexts.hpp"
#include "lib/timelib/timelib.hpp"

namespace battlePass {
namespace {

constexpr double bannerHeight = 470;
constexpr double levelBarY = 505;  ///< below the safe area's top
constexpr double panelTop = 555;
constexpr double closeBarHeight = 96;
constexpr double tabBarHeight = 70;

/// Where the minister figures stand, from the screen's centre and the safe area's top, by how many there are.
struct FigurePlace {
    Point offset;
    double scale = 1;
};
const FigurePlace onePlace{{80, 24}};
const FigurePlace twoPlaces[] = {{{80, 30}}, {{315, 0}}};
/// The pair "30_3" and "32_3" has places of its own.
const FigurePlace pairPlaces[] = {{{80, 50}, 0.88}, {{270, -20}, 0.96}};

/// The server's clock to the millisecond, so that each tick of the countdown falls within its own second.
Millis serverMillis() {
    return static_cast<Millis>(timelib::getServer2010Stamp().seconds) * 1000 + std::fmod(clocks::uptime(), 1000);
}

struct TabLook {
    const char* caption;
    double x;
};
// addTabPanel turns key 0 into the reward tab and the other key into the task tab; x is the
// button's place on the bar.
const std::map<int, TabLook> tabLooks = {{0, {"奖励预览", 200}}, {1, {"任务预览", 550}}};

}

// The close group is a sibling of content, not a child, so the way back works before the first
// reply and survives each load.
EnterView::EnterView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    imgMod::newImage(root, "assets/unpack/bg/battle_pass_bg_1.jpg").anchor(0.5, 0).at(screenMW(), 0);
    content = display::newGroup(root);
    closeGroup = display::newGroup(root);
    imgMod::newImageRect(closeGroup, "assets/unpack/box_new/bottom_box4.png", screenW(), closeBarHeight)
        .anchor(0.5, 1)
        .at(screenMW(), screenH());
    myWidget::newButton(closeGroup, {.defaultFile = "assets/unpack/button/btn_close_left_bottom_default.png",
                                     .overFile = "assets/unpack/button/btn_close_left_bottom_over.png",
                                     .onRelease = action(&Action::goBack)})
        .at(70, screenH() - EX_B() - 48);
}

void EnterView::load(EnterData given) {
    // The data must be stored first, since the add methods below read it rather than take it as an
    // argument.
    data = std::move(given);
    content.removeChildren();
    addBanner();
    addTabPanel();
    addLevelBar();
    closeGroup.toFront();
}

// ---- The banner

void EnterView::addBanner() {
    const Group banner = display::newGroup(content);
    // The picture is taller by EX_T() and starts at 0, so it also covers the strip above the safe
    // area.
    imgMod::newImageRect(banner, text::cat("assets/unpack/bg/battle_pass_bg_", data.activity.bg, ".jpg"), screenW(),
                         bannerHeight + EX_T())
        .anchor(0.5, 0)
        .at(screenMW(), 0);
    addFigures(banner);
    imgMod::newImage(banner, text::cat("assets/scene/battle_pass/title_", data.activity.title, ".png"))
        .anchor(0, 0.5)
        .at(20, EX_T() + 80);
    addCountdown(banner);
    myWidget::newButton(
        banner, {.defaultFile = "assets/scene/battle_pass/btn_lottery.png", .onRelease = action(&Action::enterLottery)})
        .at(screenW() - 90, EX_T() + bannerHeight - 100);
}

void EnterView::addFigures(Group banner) {
    const std::vector<std::string> pieces = common::split(data.activity.headId, ",");
    const auto placeOf = [&pieces](std::size_t index) {
        // This test must precede the one for two figures, which would also match. It depends on
        // the order: "32_3,30_3" takes the ordinary places for two.
        if (pieces.size() == 2 && pieces[0] == "30_3" && pieces[1] == "32_3") return pairPlaces[index];
        if (pieces.size() == 2) return twoPlaces[index];
        return onePlace;
    };
    // The first stands in front.
    for (std::size_t index = pieces.size(); index-- > 0;) {
        // The index is lowered inside the loop's test, so the unsigned counter stops after 0
        // without wrapping, and an empty list draws nothing.
        const FigurePlace place = placeOf(index);
        imgMod::newImage(banner, text::cat("assets/unpack/avatar/minister_wholebody/", pieces[index], ".png"))
            .anchor(0.5, 0)
            .setScale(place.scale)
            .at(screenMW() + place.offset.x, EX_T() + place.offset.y);
    }
}

void EnterView::addCountdown(Group banner) {
    countdownText = uiMod::newText(banner, {"", 24, "newColor1"}).anchor(0, 0.5).at(30, EX_T() + 150);
    // An end on the server's clock: slow frames and a stay in the background cannot make it late.
    endTime = serverMillis() + static_cast<Millis>(data.activity.deadLineCountDown) * 1000;
    // Drawn at once, so the text is not blank for the first second. With no time left this call
    // already marks the activity as ended, and no timer is started.
    showCountdown();
    if (data.activity.deadLineCountDown <= 0) return;
    callAction(&Action::setData, "activityEnd", Json(false));
    countdownTimer = timer::every(countdownText, 1000, [this] { showCountdown(); });
}

void EnterView::showCountdown() {
    // Rounded up, so 1500 ms left shows as 2 seconds and the end is announced only when no time
    // remains.
    const auto left = toCount(std::ceil((endTime - serverMillis()) / 1000));
    if (left > 0) return void(countdownText.setText(common::formatTime(left)));
    callAction(&Action::setData, "activityEnd", Json(true));
    countdownText.setText("活动已结束");
    countdownTimer.cancel();
}

// ---- The level bar

void EnterView::addLevelBar() {
    // The group itself stays and only its children are replaced, so updateLevelBar can be called
    // again after levels are bought without placing it anew.
    levelBar = display::newGroup(content);
    levelBar.at(0, EX_T() + levelBarY);
    updateLevelBar(data.myLevel);
}

void EnterView::updateLevelBar(const MyLevel& myLevel) {
    // Stored before drawing, because the level purchase reads the current level and prices from
    // data.
    data.myLevel = myLevel;
    levelBar.removeChildren();
    const bool isFull = myLevel.level >= myLevel.maxLevel;
    const Widget<gameUiMod::ProgressBar> bar = gameUiMod::createProgressBarNew(levelBar, {.width = 460});
    bar.at(360, 0);
    bar->setText(isFull ? std::string("已满级") : text::cat(myLevel.curLevelExp, "/", myLevel.totalLevelExp));
    // 30 of 120 fills a quarter. A total of 0 gives an empty bar instead of a division by zero,
    // and the top level shows a full bar without the purchase button.
    bar->setBarScale(isFull ? 1
                     : myLevel.totalLevelExp > 0
                         ? static_cast<double>(myLevel.curLevelExp) / static_cast<double>(myLevel.totalLevelExp)
                         : 0);
    const Group badge = display::newGroup(levelBar);
    badge.at(80, -10);
    imgMod::newImage(badge, "assets/scene/battle_pass/active_rank_box.png");
    uiMod::createNumImage(badge, {.str = text::cat(myLevel.level), .color = "yellow17", .increateX = 20}).at(0, -6);
    imgMod::newImage(badge, "assets/scene/battle_pass/lv_box.png").at(0, 34);
    imgMod::newImage(badge, "assets/scene/battle_pass/lv_title.png").at(0, 34);
    if (!isFull)
        myWidget::newButton(levelBar, {.normal = 18,
                                       .label = {"购买等级"},
                                       .width = 150,
                                       .height = 56,
                                       .onRelease = [this] { openLevelPurchase(); }})
            .at(665, 0);
}

// ---- The tabs

void EnterView::addTabPanel() {
    panel = display::newGroup(content);
    const double top = EX_T() + panelTop;
    imgMod::newImageRect(panel, "assets/scene/battle_pass/info_box.png", screenW(), screenH() - top)
        .anchor(0.5, 0)
        .at(screenMW(), top);
    imgMod::newImageRect(panel, "assets/scene/battle_pass/check_box.png", screenW() - 20, tabBarHeight)
        .anchor(0.5, 0)
        .at(screenMW(), top);
    tabContent = display::newGroup(panel);
    tabContent.at(0, top + tabBarHeight);
    // These still refer to the buttons of an earlier load. Without the reset of shownTab, the
    // showTab call at the end would take the reward tab as shown already and leave the new panel
    // empty.
    tabButtons.clear();
    redPoints.clear();
    shownTab.reset();
    for (const auto& [key, look] : tabLooks) {
        const Tab tab = key == 0 ? Tab::reward : Tab::task;
        const Group button = display::newGroup(panel);
        button.at(look.x, top + tabBarHeight / 2);
        // showTab finds the plate and the caption by these names when it restyles the buttons, so
        // the names must match there.
        imgMod::newImageRect(button, "assets/unpack/button/style47_over.png", 300, 56).setName("plate");
        const Text caption = uiMod::newText(button, {look.caption, 28, "newColor19"});
        caption.setName("caption");
        redPoints[tab] =
            imgMod::newImage(button, "assets/unpack/other/point.png").setScale(0.6).at(caption.width() / 2 + 18, -14);
        uiMod::touchDelegate(button, [this, tab] { showTab(tab); });
        tabButtons[tab] = button;
    }
    // The points must be in the map by now, since setRedPoint looks them up by tab. They are set
    // from the reply before the first tab is shown.
    setRedPoint(Tab::reward, data.awardRedPoint);
    setRedPoint(Tab::task, data.taskRedPoint);
    showTab(Tab::reward);
}

void EnterView::showTab(Tab tab) {
    // Tapping the open tab again changes nothing, so its content is not rebuilt.
    if (shownTab == tab) return;
    shownTab = tab;
    for (const auto& [each, button] : tabButtons) {
        const bool isShown = each == tab;
        for (const Object part : button.children()) {
            if (part.name() == "plate") part.setAlpha(isShown ? 1 : 0.01);
            if (part.name() == "caption") uiMod::setFontColor(part, isShown ? "newColor20" : "newColor19");
        }
    }
    // The columns, the strip and the milestone choice describe objects inside the content removed
    // here, so they are cleared along with it and the reward tab starts from none.
    tabContent.removeChildren();
    columns.clear();
    strip = {};
    milestoneChoice.reset();
    if (tab == Tab::reward) return addRewardTab();
    addTaskTab();
}

void EnterView::setRedPoint(Tab tab, bool isShown) { redPoints[tab].setVisible(isShown); }

}
