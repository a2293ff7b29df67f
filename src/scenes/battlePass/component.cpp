/*
 * Turns the battle pass's notices into the records of the artifacts component, with the awards
 * already written out as text, and lets that component draw the ticker and the list. The ticker's
 * polls go to a delegate held in module state, so setDelegate has to come before a poll can be
 * answered. The timer of the newest board lies in the same state, where pauseTimer and resumeTimer
 * find it. The two icons stand apart from this and share the strip that carries a count.
 */
#include "scenes/battlePass/component.hpp"

#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "modules/award/goodsAwardMod.hpp"

namespace battlePassComponent {
namespace {

/// The battle pass's lines enter higher and move by less than the draw's, so that four stand on the board.
const artifactsComponent::NoticeLook look{
    .lead = "君主 ", .verb = " 转出了 ", .lineStart = {-210, -40}, .lineStep = 40};

struct State {
    // A bare pointer that owns nothing: delegateAlive is set along with it and has to be asked
    // before each use.
    NoticeAction* delegate = nullptr;
    Owner delegateAlive;
    std::shared_ptr<Poll> tmrNotice;
};
ModuleState<State> state{"scenes.battlePass.component", Until::login};

// The awards of one notice become a single text with their counts, since the board's record has
// room for words only.
artifactsComponent::NoticeReply toBoard(const NoticeReply& reply) {
    artifactsComponent::NoticeReply board{.noticeId = reply.noticeId};
    for (const BoardNotice& notice : reply.newList)
        board.newList.push_back(
            {.noticeId = notice.noticeId, .name = notice.name, .artifactName = getAwardListStr({notice.award})});
    return board;
}

std::vector<artifactsComponent::ListNotice> toList(const std::vector<ListNotice>& rows) {
    std::vector<artifactsComponent::ListNotice> list;
    for (const ListNotice& row : rows)
        list.push_back({.name = row.name,
                        .areaId = row.areaId,
                        .artifactName = getAwardListStr({row.award}),
                        .time = row.time,
                        .wonLead = text::cat("通过 ", row.spinType == 1 ? "单抽" : "十连", " 获得 ")});
    return list;
}

/// The strip under the count: black, 70 % at its right end and 10 % at its left.
void addCountStrip(Group icon, double width, double height, Count num) {
    // Anchored at its right end: on an icon 130 wide the strip is 117 wide and runs from x -59.8
    // to 57.2.
    display::newRect(icon, 0.9 * width, 0.25 * height)
        .setGradient({.from = Color::black(0.1), .to = Color::black(0.7), .direction = Gradient::Direction::right})
        .anchor(1, 1)
        .at(0.44 * width, 0.44 * height);
    // The offsets are fixed while the strip scales: at 130 by 130 the count stands at (43, 47),
    // and on a smaller icon it moves towards the middle.
    display::newText(
        icon,
        {.text = text::cat(num), .size = 24, .color = palette::color("newColor1"), .font = display::systemFontBold})
        .at(width / 2 - 22, height / 2 - 18);
}

}

// Five of A and twenty of B read "A*5、B*20", or "A、B" with the numbers hidden; an empty list gives
// an empty text.
std::string getAwardListStr(const AwardListStrParams& params) {
    std::string words;
    for (const AwardTuple& award : params.awardList) {
        if (!words.empty()) words += "、";
        words += goodsAwardMod::GetGoodsName(award);
        if (!params.isHideAwardNum) words += text::cat("*", award.count());
    }
    return words;
}

void setDelegate(NoticeAction* owner, Owner alive) {
    state->delegate = owner;
    state->delegateAlive = alive;
}

Group createNoticeBoard(Group parent, const NoticeReply& params, Fn<void()> clickListener) {
    const artifactsComponent::NoticePoll poll = [](const Json& marker,
                                                   Fn<void(const artifactsComponent::NoticeReply&)> answer) {
        // Looked up at each poll, not when the board is made, so a delegate set later also serves
        // a board that already stands.
        if (!state->delegate || !state->delegateAlive.isAlive()) return;
        // `answer` is copied into the callback because the reply may come after this poll has
        // returned.
        state->delegate->getLastNotice(marker, [answer](const NoticeReply& reply) { answer(toBoard(reply)); });
    };
    const artifactsComponent::NoticeReply board = toBoard(params);
    const artifactsComponent::Ticker ticker = artifactsComponent::createTicker(
        parent, {.noticeId = board.noticeId, .newList = board.newList, .look = look}, poll, std::move(clickListener));
    state->tmrNotice = ticker.tmrNotice;
    return ticker.root;
}

// Before the first board there is no timer, and both calls do nothing.
void pauseTimer() {
    if (state->tmrNotice) state->tmrNotice->pause();
}
void resumeTimer() {
    if (state->tmrNotice) state->tmrNotice->resume();
}

Ref<LotteryNoticeView> createLotteryNoticeView(Group parent, const NoticeListParams& params) {
    return artifactsComponent::createLotteryNoticeView(
        parent,
        {.noticeList = toList(params.noticeList), .curPage = params.curPage, .moreListener = params.moreListener});
}

// A null view is passed over. Only the rows and the page number go on; `total` and `totalPage`
// stop here.
void insertData(const Ref<LotteryNoticeView>& view, const NoticePage& page) {
    if (view) view->insertData({.list = toList(page.list), .currentPage = page.currentPage});
}

Group newExpIcon(Group parent, const IconParams& params) {
    const double height = params.height.value_or(params.width);
    const Group icon = display::newGroup(parent);
    imgMod::newImageRect(icon, "assets/scene/battle_pass/exp.png", params.width, height);
    addCountStrip(icon, params.width, height, params.num);
    return icon;
}

Group newPropsItem(Group parent, const IconParams& params) {
    const double height = params.height.value_or(params.width);
    const Group icon = display::newGroup(parent);
    imgMod::newImageRect(icon, "assets/unpack/box_draw/new_item_box_red.png", params.width, height);
    // Drawn second to lie on top of the box, at 110.5 by 80.6 for an icon of 130 by 130.
    imgMod::newImageRect(icon, "assets/scene/battle_pass/icon_deluxe.png", 0.85 * params.width, 0.62 * height);
    if (!params.hideNumber) addCountStrip(icon, params.width, height, params.num);
    return icon;
}

}
