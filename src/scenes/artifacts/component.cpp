/*
 * Runs the ticker of other players' draws and the list that slides up with older ones. A board's
 * lines and queue are shared by its poll and its animation callbacks: a reply appends to the
 * queue, showEntry slides the shown lines down, addLine brings in the next one, and the end of its
 * fade takes it off the queue and starts the following entry. createNoticeBoard is createTicker
 * with the module's delegate as the source, and remembers the poll for pauseTimer and resumeTimer.
 * The list asks its owner for a further page through moreListener and takes the answer in
 * insertData.
 */
#include "scenes/artifacts/component.hpp"

#include <deque>

#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/gameUi/bottomBox.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/common/bounded.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"

namespace artifactsComponent {
namespace {

constexpr Millis pollPeriod = 5000;
// A line below this height is removed after its slide. With the default look a line enters at -20
// and moves by 45 to 25, 70 and 115, so the third slide is its last.
constexpr double lineLimit = 100;
constexpr Millis slideTime = 200, fadeTime = 350;
/// Each notice stays about 550 ms alone on top: fifty wait half a minute, however many a server sends.
constexpr std::size_t mostWaiting = 50;
/// Nor more than this in bytes, whatever the names that they bring.
constexpr std::size_t mostBytes = std::size_t{1} << 20;

// An estimate of what a waiting notice holds: the struct itself, the characters of both names and
// the marker's length as dumped text. It is what the byte limit of the queue is measured with.
std::size_t bytesOf(const Notice& notice) {
    return sizeof notice + notice.name.size() + notice.artifactName.size() + notice.noticeId.dump().size();
}

constexpr Millis pageBlock = 100;
constexpr double rowTextWidth = 580;
/// The list starts at the box's top edge, so its first row keeps clear of the box's arrow.
constexpr double listTopPadding = 50;
constexpr double arrowZoneWidth = 120, arrowZoneHeight = 60;

// The delegate is a raw pointer, so delegateAlive goes with it and is asked before each use: the
// owner may be gone while a board's poll still runs.
struct State {
    NoticeAction* delegate = nullptr;
    Owner delegateAlive;
    std::shared_ptr<Poll> tmrNotice;
};
ModuleState<State> state{"scenes.artifacts.component", Until::login};

/// The lines and the queue of one board.
struct Board {
    // Parent of the lines. It tests false once the board is removed, which is how callbacks that
    // still hold the Board notice that they must stop.
    Group texts;
    // What the next poll asks after; each reply replaces it, one without notices too.
    Json marker;
    // The front entry stays here while its line slides and fades in, so an empty queue means that
    // no line is on its way.
    std::vector<Notice> queue;
    // Lines still on the board, the fading older ones included; showEntry drops the handles of
    // removed ones.
    std::vector<Group> lines;
    NoticeLook look;
};

// The text starts at the group's origin and is centred on its height, with the prefix image 20 to
// the left. The image bears the name "prefix" because showEntry looks it up by that name to fade
// it.
Group tickerLine(Group parent, const Notice& notice, const NoticeLook& look) {
    const Group line = display::newGroup(parent);
    uiMod::richText(line,
                    {{.content = look.lead},
                     {.content = notice.name, .color = "newColor17"},
                     {.content = look.verb},
                     {.content = notice.artifactName, .color = "newColor6"}},
                    {.size = 22})
        .anchor(0, 0.5)
        .at(0, 0);
    imgMod::newImage(line, "assets/scene/prize_wheel/prize_wheel_1/notice_prefix.png").at(-20, 0).setName("prefix");
    return line;
}

void showEntry(const std::shared_ptr<Board>& board, std::size_t entry);

// Puts the entry's line at its starting point and fades it in from 0.2. It checks the board and
// the index again, since it may run a slide's time after showEntry asked for it.
void addLine(const std::shared_ptr<Board>& board, std::size_t entry) {
    if (!board->texts || entry >= board->queue.size()) return;
    const Group line = tickerLine(board->texts, board->queue[entry], board->look);
    line.at(board->look.lineStart).setAlpha(0.2);
    board->lines.push_back(line);
    tween::to(line, {.time = fadeTime, .alpha = 1, .onComplete = [board, entry] {
                         // What has been shown leaves the queue.
                         auto& queue = board->queue;
                         // Everything up to the shown entry goes, which for entry 0 is just the
                         // front one. The minimum keeps the range inside the queue, should it have
                         // become shorter during the fade.
                         queue.erase(queue.begin(),
                                     queue.begin() + static_cast<std::ptrdiff_t>(std::min(entry + 1, queue.size())));
                         // This keeps the chain going: the next notice is at index 0 once the
                         // shown one is erased. When nothing is left the chain stops, and the next
                         // poll reply with notices starts it anew.
                         if (!queue.empty()) showEntry(board, 0);
                     }});
}

// Makes room first, then lets the entry in: the shown lines slide down for 200 ms, and a timer of
// the same length calls addLine.
void showEntry(const std::shared_ptr<Board>& board, std::size_t entry) {
    if (!board->texts) return;
    std::erase_if(board->lines, [](const Group& line) { return !line; });
    // With no line to move there is nothing to wait for, so the first notice enters at once.
    if (board->lines.empty()) return addLine(board, entry);
    for (const Group& line : board->lines) {
        // The prefix halves its alpha with each step down, 1 to 0.5 to 0.25, while the words keep
        // theirs.
        for (const Object part : line.children())
            if (part.name() == "prefix") part.setAlpha(part.alpha() / 2);
        tween::to(line, {.time = slideTime, .dy = board->look.lineStep, .onComplete = [line] {
                             if (line.y() > lineLimit) line.remove();
                         }});
    }
    timer::after(board->texts, slideTime, [board, entry] { addLine(board, entry); });
}

}

void setDelegate(NoticeAction* owner, Owner alive) {
    state->delegate = owner;
    state->delegateAlive = alive;
}

// Builds the board, shows what it was given and starts polling. The Board is held by shared
// pointer in the callbacks, so a reply that arrives after the root is removed still finds valid
// memory, and showEntry then returns early.
Ticker createTicker(Group parent, const NoticeBoardParams& params, NoticePoll poll, Fn<void()> clickListener) {
    const Group root = display::newGroup(parent);
    root.at(screenMW(), screenH() - EX_B() - 70);
    const Image background = imgMod::newImage(root, "assets/scene/battle_pass/notice_bg.png");
    uiMod::touchDelegate(background, [clickListener] { func::tryCall(clickListener); });
    auto board = std::make_shared<Board>(
        Board{.texts = display::newGroup(root), .marker = params.noticeId, .look = params.look});
    common::appendNewest(board->queue, params.newList, mostWaiting, 1, bytesOf, mostBytes);
    board->texts.setMask({.path = "assets/unpack/mask/notice_mask.png", .x = -10, .xScale = 0.96, .yScale = 2.85});
    if (!board->queue.empty()) showEntry(board, 0);
    const auto tmrNotice = std::make_shared<Poll>(Pace::overlapping, pollPeriod);
    tmrNotice->start(root, [board, poll] {
        poll(board->marker, [board](const NoticeReply& reply) {
            board->marker = reply.noticeId;
            // While the board shows, what comes follows; otherwise it starts it again.
            const bool isIdle = board->queue.empty();
            // Whether the board was idle has to be read before this append, which may fill the
            // queue. If a line is still coming in, its own fade goes on to the new entries; a
            // second showEntry would run two chains over the same queue.
            common::appendNewest(board->queue, reply.newList, mostWaiting, 1, bytesOf, mostBytes);
            if (isIdle && !board->queue.empty()) showEntry(board, 0);
        });
    });
    return {.root = root, .tmrNotice = tmrNotice};
}

Group createNoticeBoard(Group parent, const NoticeBoardParams& params, Fn<void()> clickListener) {
    const NoticePoll poll = [](const Json& marker, Fn<void(const NoticeReply&)> answer) {
        // Without a living owner this round asks nothing and the marker stays; the poll itself
        // goes on and tries again next time.
        if (!state->delegate || !state->delegateAlive.isAlive()) return;
        state->delegate->getLastNotice(marker, std::move(answer));
    };
    const Ticker ticker = createTicker(parent, params, poll, std::move(clickListener));
    state->tmrNotice = ticker.tmrNotice;
    return ticker.root;
}

void pauseTimer() {
    if (state->tmrNotice) state->tmrNotice->pause();
}
void resumeTimer() {
    if (state->tmrNotice) state->tmrNotice->resume();
}

// ---- The list

LotteryNoticeView::LotteryNoticeView(Group parent, NoticeListParams given)
    : View(parent), params(std::move(given)), askedPage(params.curPage) {
    // The view takes its first page ready made and lays out the table behind the hidden box. Rows
    // count from 1, and when there may be older pages one more row follows the notices, which asks
    // for the next page.
    uiMod::createMaskLayer(root, {.alpha = 0.7});
    const double boxHeight = screenH() - EX_T() - 200;
    const Widget<gameUiMod::BottomBox> box =
        gameUiMod::createCommonBottomBox(root, {.style = 2, .height = boxHeight, .isArrowDown = true});
    box->enableTap();
    box->addTaplistener([this] { close(); });
    this->box = box;
    // An empty first page or a current page of 0 gets no row for more.
    hasMoreRow = !params.noticeList.empty() && params.curPage > 0;
    list = ui::drawTableList({.parent = root,
                              .x = screenMW(),
                              .top = EX_T() + 230,
                              .width = screenW(),
                              .height = boxHeight - 140,
                              .totalMember = static_cast<int>(params.noticeList.size()) + (hasMoreRow ? 1 : 0),
                              .resetRowHeight = [this](int index) -> std::optional<double> {
                                  // The index past the last notice is the row for more, whose
                                  // height is fixed. A notice's height depends on how its words
                                  // wrap, so it is drawn once under the root, measured and removed
                                  // again; 20 is added as a gap.
                                  if (index > static_cast<int>(params.noticeList.size())) return 60;
                                  const Object measured = drawNoticeRow(index, root);
                                  const double height = measured.height();
                                  measured.remove();
                                  return height + 20;
                              },
                              .drawViewG = [this](int index) { return drawRow(index); },
                              .topPadding = listTopPadding,
                              .bottomPadding = 80,
                              .isMsg = true})
               .root();
    // Hidden until the box has arrived, as the list is a child of the root and does not slide
    // along with the box.
    list.setVisible(false);
    box->slideIn(guard([this] {
        list.setVisible(true);
        // The list lies over the box's top edge; the arrow drawn there still closes the box when tapped.
        arrowZone = display::newRect(root, arrowZoneWidth, arrowZoneHeight)
                        .setFillColor(Color::black(0.01))
                        .at(screenMW(), EX_T() + 230 + arrowZoneHeight / 2);
        uiMod::touchDelegate(arrowZone, [this] { close(); });
    }));
}

// Draws the notice with the given number, counted from 1, which is also the number shown in the
// circle.
Object LotteryNoticeView::drawNoticeRow(int index, Group parent) {
    const ListNotice& notice = params.noticeList[static_cast<std::size_t>(index - 1)];
    const Group row = display::newGroup(parent);
    const std::string number = text::cat(index);
    const Text numberText = uiMod::newText(row, {number, 22, "newColor1"});
    // Up to 99 the circle is 40 wide; from 100 on it follows the number's width plus 5, so three
    // digits still fit.
    const double circle = index > 99 ? numberText.width() + 5 : 40;
    // The circle needs the number's width and is therefore made after the text, then sent behind
    // it.
    imgMod::newImageRect(row, "assets/unpack/other/circle_new.png", circle, circle).at(40, 30).toBack();
    numberText.at(40, 30);
    const std::string who =
        notice.areaId > 0 ? text::cat("【", func::createAreaTxt(notice.areaId), "】：", notice.name) : notice.name;
    const Group words = uiMod::richText(row,
                                        {{.content = who, .color = "newColor17"},
                                         {.yPadding = 6},
                                         {.content = notice.wonLead},
                                         {.content = notice.artifactName, .color = "newColor6"},
                                         {.yPadding = 6},
                                         {.content = text::cat("时间：", notice.time)}},
                                        {.width = rowTextWidth, .size = 22});
    words.anchor(0, 0).at(80, 10);
    // The frame takes its height from the laid-out words, so it too is made late and sent to the
    // back.
    ui::newSprite9Image({.group = row,
                         .path = "assets/unpack/other_new/divide_line.png",
                         .width = 699,
                         .height = words.height() + 30,
                         .x = screenMW(),
                         .y = 0,
                         .anchorY = 0})
        .toBack();
    return row;
}

Object LotteryNoticeView::drawRow(int index) {
    if (index <= static_cast<int>(params.noticeList.size())) return drawNoticeRow(index, {});
    const Group row = display::newGroup({});
    uiMod::richText(row, {{.content = "加载更多", .isUnderLine = true, .onRelease = [this] { loadMore(); }}},
                    {.size = 24, .color = "newColor7"})
        .at(screenMW(), 30);
    return row;
}

// Pages are read downwards: from current page 5 it asks for 4, then 3, until page 1 has been read
// and the next would be 0, which only prompts. Taps are ignored while insertData waits to add its
// rows.
void LotteryNoticeView::loadMore() {
    if (isBlocked) return;
    // The counter moves only once the page has come, so a failed request can be tried again.
    const int page = askedPage - 1;
    if (page < 1) return void(func::prompt("暂无更多数据"));
    func::tryCall(params.moreListener, page);
}

void LotteryNoticeView::insertData(const NoticePage& data) {
    const Ref<ui::TableList> table = viewOf<ui::TableList>(list);
    if (!table) return;
    askedPage -= 1;
    // The row for more stands right after the notices, so it must go before they grow. With 20
    // notices it is row 21; ten new ones then become rows 21 to 30, and a new row for more is 31.
    if (hasMoreRow) table->list->deleteRows({static_cast<int>(params.noticeList.size()) + 1});
    hasMoreRow = false;
    const int first = static_cast<int>(params.noticeList.size()) + 1;
    params.noticeList.insert(params.noticeList.end(), data.list.begin(), data.list.end());
    isBlocked = true;
    // The new rows enter the table 100 ms after the old row was deleted, and isBlocked covers that
    // time. The first new index is captured here, since the notices are already appended.
    timer::after(root, pageBlock, [this, first, table, currentPage = data.currentPage] {
        isBlocked = false;
        if (!table) return;
        for (int index = first; index <= static_cast<int>(params.noticeList.size()); ++index)
            table->insertToTableView(index);
        // The page that the reply names decides whether the row for more returns, not the counter
        // kept here.
        if (!params.noticeList.empty() && currentPage > 0) {
            hasMoreRow = true;
            table->insertToTableView(static_cast<int>(params.noticeList.size()) + 1);
        }
    });
}

// The list and the tap zone lie outside the box and go at once; the root is removed only after the
// box has slid out, or the slide would be cut off.
void LotteryNoticeView::close() {
    list.setVisible(false);
    arrowZone.remove();
    if (const Ref<gameUiMod::BottomBox> shown = viewOf<gameUiMod::BottomBox>(box))
        shown->slideOut(guard([this] { root.remove(); }));
}

Ref<LotteryNoticeView> createLotteryNoticeView(Group parent, const NoticeListParams& params) {
    return makeView<LotteryNoticeView>(parent, params);
}

}
