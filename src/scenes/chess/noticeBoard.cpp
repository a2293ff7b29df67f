/*
 * Builds the billboard with its one-line newest win and, when that is expanded, a scrolling sheet
 * of earlier wins. Expanding asks the delegate for the first page; the reply refills `_tNotice`,
 * puts a box above the list if there is a rare win, and draws the rows. A link in the last row
 * fetches the next page and redraws the list from everything gathered so far. The rare box opens a
 * separate pop-up that works on its own copy of the texts.
 */
#include "scenes/chess/noticeBoard.hpp"

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "lib/func/sceneGroup.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/award/goodsAwardMod.hpp"

namespace chess {
namespace {

// A page of exactly this many notices is taken to have more behind it; any other size ends the
// list.
constexpr std::size_t fullPage = 10;
constexpr int newestPage = 0;
constexpr int topGrade = 3;
constexpr double listWidth = 700, listTop = 50;
constexpr double firstRowHeight = 180, laterRowHeight = 160;
constexpr int rowBatch = 5;
// With a rare box the list starts 180 lower but loses 200 of its height, so its bottom edge ends
// up 20 higher than without one.
constexpr double rareBoxShift = 180, rareBoxRoom = 200;

RichSegment link(const std::string& words, Fn<void()> onRelease) {
    return {.content = words, .color = "newColor3", .isUnderLine = true, .onRelease = std::move(onRelease)};
}

}

NoticeBoard::NoticeBoard(Group parent, Delegate<Action> delegate, std::string title, std::optional<Notice> newest)
    : ActivityView(parent, delegate), _title(std::move(title)), _lastNotice(std::move(newest)) {
    // `_lastNotice` is read whenever the line is written, not once at construction, so a later
    // notice can still reach it. With none known, nothing is written.
    const auto writeNewest = [this](Group line) {
        if (_lastNotice) uiMod::richText(line, wordsOf(*_lastNotice), {.size = 24});
    };
    billboard = gameUiMod::createBillboard(root, {.style = 2,
                                                  .planText = _title + "，静候圣上探索~",
                                                  .onBottomNotice = writeNewest,
                                                  .onExpand = [this](Group page, Size size) { expand(page, size); }});
}

// Only the colour of the awards depends on the grade; the name's is the caller's choice. Two
// awards read like "Ax3，Bx10".
Rich NoticeBoard::wordsOf(const Notice& notice, const std::string& nameColor) const {
    std::vector<std::string> awards;
    for (const AwardTuple& award : notice.award)
        awards.push_back(text::cat(goodsAwardMod::GetGoodsName(award), "x", award.num));
    return {{.content = "君主"},
            {.content = notice.name, .color = nameColor},
            {.content = "在" + _title + "中，意气风发！一举赢得了"},
            {.content = text::join(awards, "，"), .color = notice.awardLv == topGrade ? "newColor13" : "newColor3"}};
}

// The area is worked out afresh at each expansion because `showFirstPage` shifts it for a rare
// box, and shifts left over from earlier sheets would add up.
void NoticeBoard::expand(Group page, Size size) {
    sheet = page;
    listArea = {(size.width - listWidth) / 2, listTop, listWidth, size.height - listTop};
    callAction(&Action::showNotice, NoticeType::ordinary, newestPage,
               ::guard(page, [this](const NoticePage& first) { showFirstPage(first); }));
}

void NoticeBoard::showFirstPage(const NoticePage& page) {
    // The newest notice comes first, so it also becomes the one for the bottom line. An empty page
    // leaves that one as it was.
    if (!page.notices.empty()) _lastNotice = page.notices.front();
    _tNotice.clear();
    append(page.notices);
    if (page.rare) {
        addRareBox(*page.rare);
        // This has to happen before `showList`, which takes its position and height from
        // `listArea`.
        listArea.y += rareBoxShift;
        listArea.height -= rareBoxRoom;
    }
    showList(firstRowHeight, rowBatch);
}

// Whether more may follow is judged by this page alone. If the last ten notices fill a page, the
// link still appears, and the empty page it fetches then takes it away.
void NoticeBoard::append(const std::vector<Notice>& notices) {
    _tNotice.insert(_tNotice.end(), notices.begin(), notices.end());
    mayHaveMore = notices.size() == fullPage;
}

// Replaces the whole table, with one extra row for the link while more may follow: 10 notices give
// 11 rows, 7 give 7.
void NoticeBoard::showList(double rowHeight, std::optional<int> delayRow) {
    list.remove();
    list = ui::drawTableList({.parent = sheet,
                              .left = listArea.x,
                              .top = listArea.y,
                              .width = listArea.width,
                              .height = listArea.height,
                              .totalMember = static_cast<int>(_tNotice.size()) + (mayHaveMore ? 1 : 0),
                              .rowHeight = rowHeight,
                              .drawViewG = [this, rowHeight](int index) { return newRow(index, rowHeight); },
                              .delayRow = delayRow,
                              .isMsg = true});
}

// Rows count from 1. An index past the last notice finds nothing in `_tNotice`, and that row
// becomes the link.
Object NoticeBoard::newRow(int index, double height) {
    const Group row = display::newGroup(sheet);
    const Notice* notice = nth(_tNotice, index);
    if (!notice) {
        uiMod::createPromptBar(row,
                               {.style = 3, .rich = {link("加载更多", [this] { loadMore(); })}, .width = listWidth})
            .at(listWidth / 2, height / 3);
        return row;
    }
    constexpr Point number{34, 42};
    constexpr double textLeft = 72;
    imgMod::newImage(row, "assets/unpack/other_new/circle1.png").at(number);
    uiMod::newText(row, {text::cat(index), 22}).at(number);
    uiMod::richText(row, wordsOf(*notice), {.width = 620, .size = 26}).anchor(0, 0).at(textLeft, 26);
    const std::string time = timelib::getDateFormat(notice->time, timelib::DateFormat::dashedWithTime);
    uiMod::newText(row, {"时间：" + time, 22, "newColor19"}).anchor(0, 0.5).at(textLeft, height - 36);
    uiMod::createLine(row, {.normal = 7, .width = listWidth}).at(listWidth / 2, height - 7);
    return row;
}

void NoticeBoard::loadMore() {
    const auto showMore = [this](const NoticePage& page) {
        // The row that held the link, which the first new notice takes over. After 10 notices it
        // is 11, and the new table scrolls to 8, a few rows before the new ones. If nothing came,
        // the link is gone and 10 is the last row.
        const int markerRow = static_cast<int>(_tNotice.size()) + 1;
        append(page.notices);
        showList(laterRowHeight, std::nullopt);
        list->list->scrollToIndex(page.notices.empty() ? markerRow - 1 : markerRow - 3, 0);
    };
    // `back()` needs at least one notice; the link is drawn only after a full page, so there is
    // one.
    callAction(&Action::showNotice, NoticeType::ordinary, _tNotice.back().id, ::guard(sheet, showMore));
}

void NoticeBoard::addRareBox(const Notice& rare) {
    // The box is centred at 140 and 164 high, so it spans 58 to 222 and stays clear of the list,
    // which then starts at 230.
    const Group box = display::newGroup(sheet).at(listArea.center().x, listTop + rareBoxShift / 2);
    imgMod::newKitImage(box, "inset", {listWidth, rareBoxShift - 16});
    const auto askForMore = [this] {
        // The pop-up needs the board but not the sheet, so this reply is guarded by the board's
        // own guard.
        callAction(&Action::showNotice, NoticeType::rare, newestPage,
                   guard([this](const NoticePage& page) { openRareBoard(page.notices); }));
    };
    const Group words = uiMod::richText(box, wordsOf(rare, "newColor8"), {.width = listWidth - 60});
    const Group more = uiMod::richText(box, {link("点击查看更多", askForMore)}, {.size = 24});
    constexpr double gap = 10;
    // Starting half the total height above the middle centres the pair: texts 60 and 30 high with
    // the gap of 10 start at -50.
    uiMod::layout({words, more}, {.align = "top", .y = -(words.height() + gap + more.height()) / 2, .padding = gap});
}

void NoticeBoard::openRareBoard(const std::vector<Notice>& notices) const {
    constexpr double rowHeight = 100, textWidth = 490;
    const auto box = popupMod::createPromptBox({.parent = func::getCurrentSceneGroup(), .style = 5, .height = 914});
    imgMod::newKitImage(box->content, "inset", box->room.size()).at(box->room.center());
    const Rect area = box->room.grown(-8);
    // The box lives in the scene group, apart from this board, so its rows keep no pointer to the board.
    std::vector<Rich> words;
    for (const Notice& notice : notices) words.push_back(wordsOf(notice));
    const auto drawRow = [parent = box->content, words, middle = area.width / 2](int index) {
        const Group row = display::newGroup(parent);
        uiMod::richText(row, words[index - 1], {.width = textWidth, .size = 23}).at(middle, rowHeight / 2);
        imgMod::newImage(row, "assets/unpack/other_new/detail_line.png").setWidth(textWidth).at(middle, rowHeight - 2);
        return row;
    };
    // The table holds just the notices of this one reply, so it has no row for a link.
    ui::drawTableList({.parent = box->content,
                       .left = area.x,
                       .top = area.y,
                       .width = area.width,
                       .height = area.height,
                       .totalMember = static_cast<int>(notices.size()),
                       .rowHeight = rowHeight,
                       .drawViewG = drawRow,
                       .delayRow = rowBatch,
                       .isMsg = true});
}

}
