/*
 * Draws the hall: a framed board, a scrolling column of posters and a curtain at each side. The
 * constructor makes the board, and init, called after it, fills the list, building each row
 * through addRow. Each row is remembered with its poster and button, so updateRedPoint can refresh
 * the marks later without rebuilding anything. Presses go through enter, which tests the window
 * before handing the poster's type and parameters to the scene.
 */
#include "old_scenes/welfare/welfareView.hpp"

#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"
#include "lib/timelib/intervals.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/media/imgDownloadMod.hpp"

namespace welfare {
namespace {

constexpr Size posterSize{688, 230};
constexpr double rowGap = 20;
constexpr double panelMargin = 12;
constexpr double bandHeight = 40;
constexpr double bandSlant = 30;
constexpr double bandTextSize = 22;
constexpr double bandPadding = 16;
constexpr Point enterButton{590, 185};
constexpr auto enterCaption = "进入活动";
constexpr auto closedWindow = "当前不在活动时间内!";
constexpr auto periodCaption = "活动时间: ";
const std::string curtain = "assets/scene/welfare/curtain.png";

}

WelfareView::WelfareView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    // The frame's parts are kept because init lays the list out inside area, and addCurtains later
    // raises the band and the close button.
    const auto frame = gameUiMod::createNewBoardBgNew(root, {.style = 1,
                                                             .titleImage = "limit_activity",
                                                             .bgPath = "assets/unpack/bg/setting_bg.jpg",
                                                             .closeListener = action(&Action::goBack)});
    board = frame->getOnBgGroup();
    topBand = frame->topBgGroup;
    closeButton = frame->btnClose;
    area = frame->area;
    ui::newSprite9Image({.group = board,
                         .path = "assets/unpack/box/bg_rect.png",
                         .width = screenW() - 2 * panelMargin,
                         .height = area.height - panelMargin,
                         .x = screenMW(),
                         .y = area.top(),
                         .anchorY = 0});
}

void WelfareView::init(const std::vector<activityPoster>& posters) {
    // The list starts 345 left of screenMW() and is 690 wide, which centres the 688 wide posters
    // with 1 to spare on each side. Its height leaves out rowGap and panelMargin, so it ends level
    // with the panel behind it.
    ui::createScrollView({.parent = board,
                          .left = screenMW() - posterSize.width / 2 - 1,
                          .top = area.top() + rowGap,
                          .width = posterSize.width + 2,
                          .height = area.height - rowGap - panelMargin,
                          .totalMember = static_cast<int>(posters.size()),
                          .createItem = [this, posters](int index) { return addRow(posters[index - 1]); },
                          .addY = rowGap});
    addCurtains();
}

Object WelfareView::addRow(const activityPoster& poster) {
    const Group row = display::newGroup(root);
    addPicture(row, poster);
    addTimeBand(row, poster);
    const auto button = myWidget::newSingleSignBtn(
        row, {.normal = 17, .label = {enterCaption}, .onRelease = [this, poster] { enter(poster); }});
    button.at(enterButton);
    // The row is stored before its mark is set, so the first state comes from the values already
    // held and later replies find the same row.
    rows.push_back({poster, button});
    showRedPoint(rows.back());
    return row;
}

/// A downloaded poster lies on a dark card while it comes.
void WelfareView::addPicture(Group row, const activityPoster& poster) {
    if (!poster.poster) {
        imgMod::newImage(row, poster.imgPath).anchor(0, 0).at(0, 0);
        return;
    }
    display::newRect(row, posterSize.width, posterSize.height).setFillColor(Color::black(0.5)).anchor(0, 0).at(0, 0);
    imgDownloadMod::create(row, {.downloadUrl = poster.poster->download,
                                 .pathUrl = poster.poster->path,
                                 .width = posterSize.width,
                                 .height = posterSize.height})
        .at(posterSize.width / 2, posterSize.height / 2);
}

void WelfareView::addTimeBand(Group row, const activityPoster& poster) {
    std::string caption, time;
    // A date range wins over a ready-made caption; with neither, or with only half a caption, no
    // band is drawn.
    if (poster.beginEnd) {
        caption = periodCaption;
        time = timelib::getDateRangeFormat(poster.beginEnd->first, poster.beginEnd->second);
    } else if (!poster.strTip.empty() && !poster.strTime.empty()) {
        caption = poster.strTip;
        time = poster.strTime;
    } else {
        return;
    }
    const Group band = display::newGroup(row);
    const Text captionText =
        uiMod::newText(band, {caption, bandTextSize, "newColor2"}).anchor(0, 0.5).at(bandPadding, 0);
    const Text timeText =
        uiMod::newText(band, {time, bandTextSize, "newColor1"}).anchor(0, 0.5).at(bandPadding + captionText.width(), 0);
    // The strip is measured from the finished texts, so it must be made after them. With a caption
    // of 110 and a time of 300, width is 16 * 2 + 110 + 300 = 442; the top edge then runs to 472
    // and the bottom edge to 442, which gives the slanted end.
    const double width = bandPadding * 2 + captionText.width() + timeText.width();
    const Shape strip =
        display::newPolygon(band, {{0, 0}, {width + bandSlant, 0}, {width, bandHeight}, {0, bandHeight}});
    strip.setFillColor(Color::black(0.6)).anchor(0, 0.5).at(0, 0);
    // Created last, the strip would cover the texts.
    strip.toBack();
    // The band is placed by its middle: 230 - 40 / 2 = 210, so it fills the poster's lowest 40.
    band.at(0, posterSize.height - bandHeight / 2);
}

void WelfareView::addCurtains() {
    imgMod::newImage(root, curtain).anchor(0, 0).at(0, area.top());
    // Mirrored about its left edge, the same picture reaches inwards from the right side of the
    // screen.
    imgMod::newImage(root, curtain).anchor(0, 0).setXScale(-1).at(screenW(), area.top());
    topBand.toFront();
    closeButton.toFront();  // above the band's shade
}

/// The pass enters whatever its window says; a poster without a window always enters.
void WelfareView::enter(const activityPoster& poster) {
    if (poster.showHide) {
        const auto& [showTime, hideTime] = *poster.showHide;
        // Tested at the moment of the press, as the window may have closed since the list was
        // built.
        if (!timelib::isFromUntil(timelib::getCurrentStamp(), showTime, hideTime)) {
            func::prompt(closedWindow);
            return;
        }
    }
    callAction(&Action::gotoAct, poster.type, poster.params);
}

void WelfareView::updateRedPoint() {
    for (const PosterRow& row : rows) {
        // Rows whose button is gone are passed over.
        if (row.button) showRedPoint(row);
    }
}

void WelfareView::showRedPoint(const PosterRow& row) {
    // The button's hover object serves as the red mark. The activity id matters only for
    // server-configured activities and is empty for the others.
    row.button->hover.setVisible(
        callAction(&Action::getRedPointState, row.poster.type, row.poster.params.commonActivityId));
}

}
