/*
 * Shows a feast's notices in two ways: a ticker that fades in one notice at a time, and a sheet
 * with a numbered list that grows by pages. The ticker runs as a chain: `showNotice` pushes older
 * lines down, `addItem` fades the front of the queue in, drops it, and calls `showNotice` again
 * while others wait. Replies from the poll extend the queue, and restart the chain once it has run
 * dry. The list draws its rows after the sheet has slid in, and `insertData` puts later pages
 * below them. Both take a notice's words from `getNoticeStr`.
 */
#include "scenes/banquet/noticeBoard.hpp"

#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "engine/display/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/gameUi/bottomBox.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/common/bounded.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/prompt.hpp"
#include "lib/ui/nineSlice.hpp"
#include "scenes/banquet/edges.hpp"

namespace banquet {
namespace {

/// Each notice stays about 550 ms alone on top: fifty wait half a minute.
constexpr std::size_t mostWaiting = 50;
/// Nor more than this in bytes, whatever the names that they bring.
constexpr std::size_t mostBytes = std::size_t{1} << 20;
// `panelAboveBottom` is measured to the panel's centre, so the top edge lies 220 + 60 = 280 above
// the usable bottom.
constexpr double panelWidth = 300, panelHeight = 120, panelAboveBottom = 220;
constexpr double containerWidth = 600, containerLeftOfPanel = 5;
constexpr double itemWidth = 240, itemSize = 18, prefixLeft = 15, twoLines = 30, prefixRaise = 12;
constexpr Point itemStart{40, -26};
// A line starts at y -26. One push takes it to 34, where it stays; the second takes it to 94, past
// 40, and it is removed. So the ticker rests with two lines at most; a change to any of these
// numbers changes that.
constexpr double push = 60, removedBelow = 40;
constexpr Millis pushTime = 200, fadeTime = 350, foldTime = 300;
// Folding takes the panel from 0..300 to -275..25 and the strip from 270..300 to -5..25, so 25
// units of the strip stay in reach to open it again.
constexpr double foldBy = 275, stripWidth = 30;
const std::string prefixPath = "assets/scene/prize_wheel/prize_wheel_1/notice_prefix.png";

// During a sprint the heat is written even when it is 0; otherwise only a gain is worth a mention.
std::string withHeat(const Delegate<Action>& delegate, const Notice& notice, std::string text) {
    if (delegate.callAction(&Action::getBanquetData).isSprint || notice.popularity > 0)
        text += text::cat("，热度+", notice.popularity);
    return text;
}

}

std::string getNoticeStr(const Delegate<Action>& delegate, const Notice& notice) {
    switch (notice.noticeType) {
        case 1: {
            // This lookup answers an unknown id with an empty record and not with an empty
            // optional, so an id of 0 is the sign that nothing was found.
            const BanquetCfg cfg = delegate.callAction(&Action::getBanquetCfgById, notice.subId);
            return cfg.id == 0 ? "" : "开启 " + cfg.name + "，欢迎诸位圣上入席";
        }
        case 2: {
            const auto gift = delegate.callAction(&Action::getGiftCfgById, notice.subId);
            return gift ? withHeat(delegate, notice, "入席，随" + gift->name + "一份") : "";
        }
        case 3: {
            const auto cfg = delegate.callAction(&Action::getDisturbSingleCfg, notice.subId);
            return cfg ? cfg->eventName + "，急需圣上解决" : "";
        }
        case 4: {
            const auto cfg = delegate.callAction(&Action::getSingleSupportCfgByType, notice.subId);
            return cfg ? withHeat(delegate, notice, text::cat(cfg->eventName, " ", notice.count, "次，普天同庆")) : "";
        }
        case 5: return withHeat(delegate, notice, "首通随机事件");
        case 6: {
            const auto cfg = delegate.callAction(&Action::getDisturbSingleCfg, notice.subId);
            if (!cfg) return "";
            if (notice.popularity > 0) return text::cat("解决", cfg->eventName, "事件，热度+", notice.popularity);
            // No plus sign here, as the number brings its own minus: -20 reads "热度-20", and 0
            // reads "热度0".
            return text::cat(cfg->eventName, "事件未能及时解决，热度", notice.popularity);
        }
        case 7: return withHeat(delegate, notice, "燃放了烟花");
        default: return "";
    }
}

// ---- The ticker

double noticeBoardTop() { return usableBottom() - panelAboveBottom - panelHeight / 2; }

// The first notices are queued before anything is drawn, but shown only once the container exists,
// since `showNotice` gives up without it. The poll starts last.
NoticeBoard::NoticeBoard(Group parent, Delegate<Action> delegate, const NewNotices& first, Fn<void()> onTap)
    : ActivityView(parent, delegate), noticeId(first.noticeId) {
    enqueue(first.newList);
    const double y = usableBottom() - panelAboveBottom;
    panel = display::newGroup(root).at(panelWidth / 2, y);
    ui::newSprite9Image({.group = panel,
                         .path = "assets/unpack/box_new/box_notice_board.png",
                         .width = panelWidth,
                         .height = panelHeight});
    uiMod::touchDelegate(panel, [onTap] { func::tryCall(onTap); });
    container = display::newContainer(root, containerWidth, panelHeight).at(-containerLeftOfPanel, y);
    // The strip, all but invisible, is the touch area for folding; the arrow has no listener of
    // its own. It is made after the panel, whose tap opens something else through `onTap`.
    strip = display::newRect(root, stripWidth, panelHeight)
                .setFillColor(Color::black())
                .setAlpha(0.01)
                .at(panelWidth - stripWidth / 2, y);
    arrow = imgMod::newImage(root, "assets/unpack/button/btn_fold_arrow.png").at(panelWidth - stripWidth / 2, y);
    arrow.setXScale(-1);
    uiMod::touchDelegate(strip, [this] { toggleFold(); });
    // Taken before any slide. `toggleFold` counts from these places and never from where a part
    // happens to be, so repeated taps cannot make the ticker drift.
    openX = {panel.x(), container.x(), arrow.x(), strip.x()};

    // The last notice queued sets the id that the first poll asks with; with an empty list the
    // reply's own id stands.
    if (!first.newList.empty()) noticeId = first.newList.back().noticeId;
    if (!queue.empty()) showNotice(0);
    // `noticeId` is read at the moment of asking, so a poll goes out with the id that the latest
    // reply left.
    poll.start(root, [this] {
        callAction(&Action::getLastNotice, noticeId,
                   poll.turn<NewNotices>([this](const NewNotices& reply) {
                           onLastNotice(reply);
                           return Poll::rest;
                       })
                       .onSuccess);
    });
}

void NoticeBoard::onLastNotice(const NewNotices& reply) {
    noticeId = reply.noticeId;
    // While the ticker shows, what comes follows; otherwise it starts it again.
    const bool isIdle = queue.empty();
    // `isIdle` must be taken before this line, which may fill the queue. Starting a second chain
    // beside a running one would show the front notice twice.
    enqueue(reply.newList);
    if (isIdle && !queue.empty()) showNotice(0);
}

/// The first in the queue is the one on display, or about to be; of those waiting behind it the newest are kept, as
/// many as the ticker shows in half a minute, however many a server sends.
void NoticeBoard::enqueue(const std::vector<Notice>& notices) {
    // An estimate of the memory held: the record itself, its two texts, and the id as written out,
    // since that is free-form JSON.
    const auto bytesOf = [](const Notice& notice) {
        return sizeof notice + notice.name.size() + notice.time.size() + notice.noticeId.dump().size();
    };
    common::appendNewest(queue, notices, mostWaiting, 1, bytesOf, mostBytes);
}

// Makes room for the notice at `i` and then has it added. The chain passes 0, as what was shown
// has left the queue by then.
void NoticeBoard::showNotice(std::size_t i) {
    if (!container) return;
    // Lines that slid out were removed by their own tween, which leaves dead handles here; they
    // have to go before the loop touches them.
    std::erase_if(items, [](const Group& item) { return !item; });
    // With no line to push, there is no slide to wait for.
    if (items.empty()) return addItem(i);
    for (const Group& item : items) {
        // Relies on `addItem` creating the prefix before the words: the first child is the one
        // that is dimmed.
        if (const Object prefix = item.children().front()) prefix.setAlpha(0.5);
        const double after = item.y() + push;
        // The end of the slide captures the line and its target, not the view.
        tween::to(item, {.time = pushTime, .y = after, .onComplete = [item, after] {
                             if (after > removedBelow) item.remove();
                         }});
    }
    // The new line waits as long as the slide lasts; sooner, it would overlap the one still
    // leaving its place.
    tween::wait(root, pushTime, guard([this, i] { addItem(i); }));
}

void NoticeBoard::addItem(std::size_t i) {
    if (!container || i >= queue.size()) return;
    // This reference is used only before the function returns: a later poll or the erase below may
    // move the queue's elements.
    const Notice& notice = queue[i];
    const Group item = display::newGroup(container).at(itemStart);
    const Image prefix = imgMod::newImage(item, prefixPath);
    const Text words =
        uiMod::newText(item, {notice.name + getNoticeStr(delegate, notice), itemSize, "newColor1", itemWidth})
            .anchor(0, 0.5);
    // The words are centred on the line's y. When they wrap and grow taller than 30, the prefix
    // moves up by 12, towards the first row of text.
    prefix.at(-prefixLeft, words.height() > twoLines ? -prefixRaise : 0);
    items.push_back(item);
    item.setAlpha(0.2);
    // The notice leaves the queue only when its fade is over. Until then the queue is not empty,
    // and that is how `onLastNotice` knows that a chain is running.
    tween::to(item, {.time = fadeTime, .alpha = 1, .onComplete = guard([this, i] {
                                                       // What has been shown leaves the queue.
                                                       queue.erase(queue.begin(),
                                                                   queue.begin() + static_cast<std::ptrdiff_t>(
                                                                                       std::min(i + 1, queue.size())));
                                                       if (!queue.empty()) showNotice(0);
                                                   })});
}

// `foldState` is 0 while open and 1 while folded; it changes at the tap, before the parts have
// moved.
void NoticeBoard::toggleFold() {
    foldState = 1 - foldState;
    arrow.setXScale(-1);
    // A tap in the middle of a slide turns it round from where the parts stand, towards their own places.
    const double by = foldState == 1 ? -foldBy : 0;
    const Object parts[] = {panel, container, arrow, strip};
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        Tweens(parts[i]).cancel();
        // The target is absolute. A panel caught at x 50 while folding returns to its 150, not to
        // 50 + 275.
        tween::to(parts[i], {.time = foldTime, .x = openX[i] + by});
    }
    // The wait of an earlier tap would otherwise turn the arrow in the middle of the new slide.
    foldEnd.cancel();
    foldEnd = tween::wait(root, foldTime, guard([this] { arrow.setXScale(foldState == 1 ? 1 : -1); }));
}

}

// ---- The paged list

namespace banquet {
namespace {

// Without `EX_T()`, on a screen 1280 high, the sheet is 1080 high and the list runs from 270 to
// 1170: the top is 230 + 40, the height 1280 - 200 - 140 - 40 = 900.
constexpr double sheetAboveTop = 200, listBelowInset = 230, listShorter = 140, bottomMargin = 80;
/// The sheet's arrow stands on its top edge, where the list begins.
constexpr double clearOfArrow = 40;
constexpr double rowWidth = 699, rowTextWidth = 580;
constexpr Millis rowsAfter = 100;

// Builds the row without a parent and leaves it to the caller to place or remove it. `number` is
// the position in the list, from 1, not an id.
Object noticeRow(const Delegate<Action>& delegate, const Notice& notice, int number) {
    const Group row = display::newGroup(Group());
    // Made before the words so that the box lies behind them, although its height is known only
    // once they are laid out.
    const Group line = display::newGroup(row);
    const std::string who = notice.areaId > 0
                                ? "【" + func::createAreaTxt(static_cast<int>(notice.areaId)) + "】：" + notice.name
                                : notice.name;
    const Group words = uiMod::richText(row,
                                        {{.content = who, .size = 28},
                                         {.yPadding = 4},
                                         {.content = " " + getNoticeStr(delegate, notice), .size = 26},
                                         {.yPadding = 4},
                                         {.content = "时间：" + notice.time, .size = 25}},
                                        {.width = rowTextWidth});
    words.anchor(0, 0).at(90, 15);
    // The words start 15 below the row's top, so the extra 30 in the box leaves 15 above and 15
    // below.
    const double height = words.boundsInParent().height;
    ui::newSprite9Image({.group = line,
                         .path = "assets/unpack/box_new/notice_row_box.png",
                         .width = rowWidth,
                         .height = height + 30,
                         .x = 25,
                         .anchorX = 0,
                         .anchorY = 0});
    const std::string digits = text::cat(number);
    // Up to 99 the circle is 40 wide; from 100 on it becomes as wide as the digits plus 5.
    const double circle = number > 99 ? uiMod::newText(Group(), {digits, 22}).width() + 5 : 40;
    imgMod::newImageRect(row, "assets/unpack/other_new/number_circle.png", circle, 40).at(60, 40);
    uiMod::newText(row, {digits, 22}).at(60, 40);
    return row;
}

}

NoticeList::NoticeList(Group parent, Delegate<Action> delegate, const NoticePage& first,
                       Fn<void(Count page, Fn<void(const NoticePage&)> onPage)> more)
    : ActivityView(parent, delegate), notices(first.list), page(first.currentPage), moreListener(std::move(more)) {
    uiMod::createMaskLayer(root, {.alpha = 0.7});
    const double height = screenH() - EX_T() - sheetAboveTop;
    const auto box = gameUiMod::createCommonBottomBox(root, {.style = 2, .height = height, .isArrowDown = true});
    sheet = box;
    box->enableTap();
    box->addTaplistener([this] { close(); });
    rows = display::newGroup(root);
    rows.setVisible(false);
    // The rows are a group beside the sheet and do not slide with it, so they stay hidden until it
    // has arrived.
    box->slideIn(guard([this] {
        rows.setVisible(true);
        drawRows(0);
    }));
}

void NoticeList::drawRows(std::size_t from) {
    moreRow.remove();
    const double height = screenH() - EX_T() - sheetAboveTop - listShorter;
    if (from == 0) {
        rows.removeChildren();
        list = ui::drawTableList({.parent = rows,
                                  .left = 0,
                                  .top = EX_T() + listBelowInset + clearOfArrow,
                                  .width = screenW(),
                                  .height = height - clearOfArrow,
                                  .resetRowHeight = [this](int index) -> std::optional<double> {
                                      // Row numbers start at 1, and the one past the last notice
                                      // is the link for more. Both callbacks read `notices` when
                                      // they are called, so a page must be stored before its rows
                                      // are inserted.
                                      if (index > static_cast<int>(notices.size())) return 60.0;
                                      // The height depends on how the text wraps, so the row is
                                      // drawn once to be measured and thrown away; 20 is the gap
                                      // to the next.
                                      const Object row =
                                          noticeRow(delegate, notices[static_cast<std::size_t>(index - 1)], index);
                                      const double measured = row.boundsInParent().height + 20;
                                      row.remove();
                                      return measured;
                                  },
                                  .drawViewG = [this](int index) -> Object {
                                      if (index > static_cast<int>(notices.size())) return addMoreRow();
                                      return noticeRow(delegate, notices[static_cast<std::size_t>(index - 1)], index);
                                  },
                                  .bottomPadding = bottomMargin,
                                  .isMsg = notices.empty()});
    }
    if (!list) return;
    for (std::size_t index = from; index < notices.size(); ++index)
        list->insertToTableView(static_cast<int>(index) + 1);
    if (!notices.empty() && page > 0) {
        list->insertToTableView(static_cast<int>(notices.size()) + 1);
        hasMoreRow = true;
    }
}

Object NoticeList::addMoreRow() {
    const Group row = display::newGroup(Group());
    const Group link =
        uiMod::richText(row, {{.content = "加载更多", .size = 26, .color = "newColor2", .isUnderLine = true}})
            .at(screenMW(), 30);
    uiMod::touchDelegate(link, [this] {
        if (isLoading) return;
        // Pages count down towards older ones. From page 3 the link asks for 2; on page 1 it would
        // be 0, and the player is told that there is no more.
        const Count wanted = page - 1;
        if (wanted < 1) return (void)func::prompt("暂无更多数据");
        // The page held goes down only when that page has come.
        func::tryCall(moreListener, wanted, guard([this, wanted](const NoticePage& next) {
                          page = wanted;
                          insertData(next);
                      }));
    });
    moreRow = row;
    return row;
}

void NoticeList::insertData(const NoticePage& next) {
    if (hasMoreRow && list) {
        // Must come before `notices` grows. With 20 notices the link is row 21; once a page has
        // been added, 21 would mean its first notice.
        list->list->deleteRows({static_cast<int>(notices.size()) + 1});
        hasMoreRow = false;
    }
    const std::size_t from = notices.size();
    notices.insert(notices.end(), next.list.begin(), next.list.end());
    isLoading = true;
    // With 20 notices and a page of 10, rows 21 to 30 follow here, and the link returns as row 31.
    tween::wait(root, rowsAfter, guard([this, from, current = next.currentPage] {
                    isLoading = false;
                    if (!list) return;
                    for (std::size_t index = from; index < notices.size(); ++index)
                        list->insertToTableView(static_cast<int>(index) + 1);
                    if (!notices.empty() && current > 0) {
                        list->insertToTableView(static_cast<int>(notices.size()) + 1);
                        hasMoreRow = true;
                    }
                }));
}

void NoticeList::close() {
    // The rows would stay in place while the sheet slides away, so they vanish first; the whole
    // view goes when the slide ends.
    rows.setVisible(false);
    if (sheet) sheet->slideOut(guard([this] { root.remove(); }));
}

Ref<NoticeBoard> createNoticeBoard(Group parent, Delegate<Action> delegate, const NewNotices& first, Fn<void()> onTap) {
    return makeView<NoticeBoard>(parent, delegate, first, std::move(onTap));
}

Ref<NoticeList> createLotteryNoticeView(Group parent, Delegate<Action> delegate, LotteryNoticeOptions options) {
    return makeView<NoticeList>(parent, delegate,
                                NoticePage{.currentPage = options.curPage, .list = std::move(options.noticeList)},
                                std::move(options.moreListener));
}

}
