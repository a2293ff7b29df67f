/*
 * Shows lottery notices in two ways, as a ticker and as a history sheet, and looks up the
 * fairyland's theme. The ticker collects rows in a queue, and a timer turns them into lines that
 * slide down through a mask. The history slides its sheet in, then makes the list, and `addRows`
 * fills it in portions as it scrolls. Once the loaded notices are all in, a link row may follow;
 * its tap runs `askForMore`, and the answer passes through `insertData` back to `addRows`.
 */
#include "old_scenes/fairyland/component.hpp"

#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/gameUi/bottomBox.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/common/bounded.hpp"
#include "lib/func/areas.hpp"

namespace fairyland {
namespace {

// Entry 1 must stay: `getImgPath` falls back to it with `at`, which throws when the key is absent.
const std::map<int, Theme> imgConfig = {{1, {"assets/unpack/bg/fairyland_bg.jpg", "fairyland"}}};

// A slide must be shorter than the period between ticks, or a line would get a second slide while
// the first still moves it.
constexpr Millis tickerPeriod = 1000, slideTime = 500;
constexpr double fadedAlpha = 0.7;
const std::string tipIcon = "assets/scene/gold_lottery/notice_tip.png";
const std::string tickerBg = "assets/scene/gold_lottery/notice_bg.png";
const std::string tickerMask = "assets/unpack/mask/notice_mask.png";

constexpr double highlightGap = 10;
constexpr auto highlight = "newColor7";
constexpr auto normal = "newColor1";

// The history.
constexpr Millis busyWindow = 100;
/// Rows are measured and put in this many heights of the list below what is in sight.
constexpr double rowsAhead = 4;
constexpr double sheetInset = 200, rowPadding = 20, rowLeft = 90, circleX = 45;
constexpr double defaultCircle = 50;
constexpr auto moreLink = "加载更多";
const std::string circlePath = "assets/unpack/other/circle_new.png";

Rich tickerLine(const Notice& notice) {
    return {{.imgPath = tipIcon},
            {.xPadding = highlightGap},
            {.content = "恭喜 "},
            {.content = text::cat("【", func::createAreaTxt(notice.areaId), "】", notice.name), .color = highlight},
            {.content = text::cat(" ", lotteryWord(notice.isTen), " 获得 ")},
            {.content = prizeText(notice.award), .color = highlight}};
}

}

Ref<NoticeTip> createLotteryNoticeTip(Group parent, NoticeTip::Options options) {
    return makeView<NoticeTip>(parent, std::move(options));
}

// An unknown id gets theme 1. The reference points into a constant map that lasts as long as the
// program, so callers may keep it.
const Theme& getImgPath(int themeId) {
    const auto theme = imgConfig.find(themeId);
    return theme == imgConfig.end() ? imgConfig.at(1) : theme->second;
}

NoticeTip::NoticeTip(Group parent, Options shown) : View(parent), options(std::move(shown)) {
    imgMod::newImageRect(root, tickerBg, screenW(), options.height).anchor(0.5, 0).at(0, 0);
    lines = display::newGroup(root);
    lines.setMask({.path = tickerMask, .y = options.height / 2, .yScale = 2});
    // An almost clear rectangle, added after the lines, takes the taps for the whole strip.
    uiMod::touchDelegate(
        display::newRect(root, screenW(), options.height).setFillColor(Color::black(0.01)).anchor(0.5, 0),
        [listener = options.clickListener] { func::tryCall(listener); });
    timer::every(root, tickerPeriod, [this] { tick(); });
}

/// A tick leaves the last rows of its batch on the lines and pushes the earlier ones out below the window, however
/// many a server sends: the queue keeps only as many as the window shows.
void NoticeTip::addNoticeData(const std::vector<Notice>& rows) { common::appendNewest(queue, rows, room()); }

// With nothing queued the lines stay as they are. Otherwise the new lines are stacked above the
// strip and enter the front of `lineList`, so the latest notice ends on top. With A and B queued,
// A starts one step up and B two; the list becomes B, A, then the old lines, and B slides to place
// 1, A to place 2, the former first to place 3.
void NoticeTip::tick() {
    if (queue.empty()) return;
    for (int above = 1; const Notice& notice : queue) {
        const Group line =
            uiMod::richText(lines, tickerLine(notice),
                            {.width = options.width < 10000 ? options.width : 0, .size = 22, .color = normal});
        line.anchor(0.5, 0).at(0, -(lineHeight + lineGap) * above++);
        lineList.insert(lineList.begin(), line);
    }
    queue.clear();
    for (int place = 1; const Object& line : lineList) slide(line, place++);
    std::erase_if(lineList, [](const Object& line) { return !line; });
    // Lines past `showCount` are dropped after their slide has begun: the slide holds its own
    // handle and removes them at its end. Cutting the list first would leave them standing in the
    // strip.
    if (std::ssize(lineList) > options.showCount) lineList.resize(options.showCount);
}

// Place 1 rests at `lineGap` and keeps its full strength; lower places fade on arrival, so a line
// dims once a newer one has pushed it down.
void NoticeTip::slide(Object line, int place) {
    tween::to(line, {.time = slideTime,
                     .y = (lineHeight + lineGap) * (place - 1) + lineGap,
                     .onComplete = [line, place, showCount = options.showCount] {
                         if (place > showCount) return line.remove();
                         if (place != 1) line.setAlpha(fadedAlpha);
                     }});
}

// ---- The history

NoticeHistory::NoticeHistory(Group parent, const NoticePage& page, Fn<void(Fn<void(const NoticePage&)>)> listener)
    : View(parent), moreListener(std::move(listener)), notices(page.rows), curPage(page.current) {
    const Shape dimming =
        display::newRect(root, screenW(), screenH()).setFillColor(Color::black(0.7)).anchor(0, 0).swallowTouches();
    const double height = screenH() - EX_T() - sheetInset;
    sheet = gameUiMod::createCommonBottomBox(root, {.style = 2, .height = height, .isArrowDown = true});
    sheet->addTaplistener([this] { close(); });
    // `list` stays null until the sheet has come to rest, which is why other methods test it
    // before use.
    sheet->slideIn(guard([this, dimming] {
        sheet->enableTap();
        // A tap beside the sheet, on the close button of the screen that it dims too, puts the sheet away as well.
        uiMod::touchDelegate(dimming, guard([this] { close(); }));
        addList();
    }));
}

void NoticeHistory::addList() {
    // The sheet's height less the 60 at which the list starts, so both end at the same foot.
    const double height = screenH() - EX_T() - sheetInset - 60;
    list = makeView<TableView>(
        sheet, ScrollView::Options{.left = -screenMW(), .top = 60, .width = screenW(), .height = height},
        [this](Group row, int index) { drawRow(row, index); });
    if (notices.empty()) {
        uiMod::newText(sheet, {"暂无相关内容", 26, "newColor4"}).at(0, 60 + height / 2);
        return;
    }
    list->setSightListener(guard([this] { addRows(); }));
    addRows();
}

/// The rows not yet in the list, each measured by building it, as far as a few heights of the list below what is in
/// sight: the rest follow as it scrolls, however long a page is. The link to more follows the last row when there is
/// a page below.
void NoticeHistory::addRows() {
    // Nothing is added once the link row is in, during the short wait after a new page, or when a
    // call comes back in while `insertRow` is still running below.
    if (!list || hasMoreRow || isBusy || isAdding) return;
    isAdding = true;
    // In a list 800 high at its top, this is 800 + 4 * 800 = 4000. With rows of 100 the loop goes
    // on at exactly 4000, so it stops after the 41st row.
    const double reach = list->visibleArea().bottom() + rowsAhead * list->size().height;
    while (list && rowCount < std::ssize(notices) && rowsHeight <= reach) {
        // The hidden probe is built by the same `drawRow` as the real row, so the measured height
        // fits what will be shown. The padding of 20 is added here, and `drawRow` starts its text
        // at half of it.
        const Group probe = display::newGroup(root).setVisible(false);
        drawRow(probe, ++rowCount);
        const double height = probe.height() + rowPadding;
        probe.remove();
        rowsHeight += height;
        list->insertRow(height);
    }
    isAdding = false;
    if (!list || rowCount < std::ssize(notices)) return;
    // The link waits until the last loaded notice has its row, since `drawRow` takes an index past
    // the notices for the link.
    hasMoreRow = !notices.empty() && curPage > 0;
    if (hasMoreRow) list->insertRow(60);
}

void NoticeHistory::drawRow(Group row, int index) {
    if (index > std::ssize(notices)) {
        uiMod::richText(
            row,
            {{.content = moreLink, .color = highlight, .isUnderLine = true, .onRelease = [this] { askForMore(); }}},
            {.size = 24})
            .at(screenMW(), 30);
        return;
    }
    const Notice& notice = notices[index - 1];
    const Text number = uiMod::newText(row, {text::cat(index), 22, "newColor1"});
    // The number is made before its circle because its width sets the circle's: from 100 on, a
    // number 60 wide gives 65, while a narrower one keeps at least 50. It is then brought in front
    // of the circle.
    const double circleWidth = index > 99 ? number.width() + 5 : defaultCircle;
    imgMod::newImageRect(row, circlePath, std::max(circleWidth, defaultCircle), defaultCircle).at(circleX, 40);
    number.toFront().at(circleX, 40);
    const std::string who =
        notice.areaId > 0 ? text::cat("【", func::createAreaTxt(notice.areaId), "】：", notice.name) : notice.name;
    const Rich lines = {{.content = who, .color = highlight},
                        {.yPadding = 6},
                        {.content = text::cat("通过 ", lotteryWord(notice.isTen), " 获得 ")},
                        {.content = prizeText(notice.award), .color = highlight},
                        {.yPadding = 6},
                        {.content = text::cat("时间：", notice.time)}};
    uiMod::richText(row, lines, {.width = screenW() - rowLeft - 30, .size = 22, .color = normal})
        .anchor(0, 0)
        .at(rowLeft, rowPadding / 2);
}

void NoticeHistory::askForMore() {
    if (isBusy) return;
    moreListener(guard([this](const NoticePage& page) { insertData(page); }));
}

void NoticeHistory::insertData(const NoticePage& page) {
    // The link row has to go before the notices grow: its index would then belong to the first new
    // notice, drawn in a row only 60 high.
    if (hasMoreRow && list) list->deleteRows({list->getNumRows()});
    hasMoreRow = false;
    notices.insert(notices.end(), page.rows.begin(), page.rows.end());
    curPage = page.current;
    // Holds `addRows` back, whoever calls it, until the timer clears the flag and adds the new
    // rows itself.
    isBusy = true;
    timer::after(root, busyWindow, [this] {
        isBusy = false;
        if (list) addRows();
    });
}

void NoticeHistory::close() {
    // The rows vanish at once and the sheet slides out without them; the view is removed only when
    // the slide has ended.
    if (list) list.root().setVisible(false);
    sheet->slideOut(guard([this] { root.remove(); }));
}

}
