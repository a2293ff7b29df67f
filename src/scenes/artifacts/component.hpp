// The draw notices of other players: a ticker at the foot of a draw screen that polls for newer ones, and a list of
// them, a page at a time, that slides up from the bottom.
#pragma once

#include "engine/core/json.hpp"
#include "engine/core/timer.hpp"
#include "engine/display/view.hpp"
#include "scenes/frame/polls.hpp"

namespace artifactsComponent {

struct Notice {
    Json noticeId;
    std::string name;
    std::string artifactName;  ///< what was drawn, as a line shows it
};

struct NoticeReply {
    Json noticeId;  ///< the new marker
    std::vector<Notice> newList;
};

/// What the ticker asks of its owner.
struct NoticeAction {
    virtual void getLastNotice(const Json& noticeId, Fn<void(const NoticeReply&)> funcCallBack) = 0;

protected:
    ~NoticeAction() = default;
};

/// The owner's actions; set it before the board is made. Without it the board polls nothing.
void setDelegate(NoticeAction* owner, Owner alive);

/// The words of a ticker line and how the lines move, for a draw that announces something else than an artifact.
struct NoticeLook {
    std::string lead = "恭喜 ";
    std::string verb = " 获得年度神器 ";
    Point lineStart{-210, -20};  ///< where a new line enters, from the board's centre
    double lineStep = 45;        ///< how far the shown lines move down for it
};

struct NoticeBoardParams {
    Json noticeId{};
    std::vector<Notice> newList{};
    NoticeLook look{};
};

/// The ticker, which shows `newList` at once and polls every 5 s until it is removed.
Group createNoticeBoard(Group parent, const NoticeBoardParams& params, Fn<void()> clickListener = {});
/// The poll of the last board made; a line already moving goes on.
void pauseTimer();
void resumeTimer();

/// Asks for the notices after the marker; an answer that never comes changes nothing.
using NoticePoll = Fn<void(const Json& marker, Fn<void(const NoticeReply&)> answer)>;
struct Ticker {
    Group root;
    std::shared_ptr<Poll> tmrNotice;  ///< the poll, which ends with the board
};
/// A ticker for an owner that keeps its own delegate and poll timer.
Ticker createTicker(Group parent, const NoticeBoardParams& params, NoticePoll poll, Fn<void()> clickListener = {});

struct ListNotice {
    std::string name;
    int areaId = 1001;         ///< 0 or less shows the name alone
    std::string artifactName;  ///< what was drawn
    std::string time;
    std::string wonLead = "获得年度神器 ";  ///< the words before it
};

struct NoticePage {
    std::vector<ListNotice> list;
    int currentPage = 0;
};

struct NoticeListParams {
    std::vector<ListNotice> noticeList{};
    int curPage = 0;
    /// Asks for that page; the owner answers with `insertData`.
    Fn<void(int page)> moreListener{};
};

class LotteryNoticeView : public View {
public:
    LotteryNoticeView(Group parent, NoticeListParams params);

    /// A page has come: its rows go after the others, and the counter stands on the page asked for.
    void insertData(const NoticePage& data);

private:
    Object drawRow(int index);
    Object drawNoticeRow(int index, Group parent);
    void loadMore();
    void close();

    NoticeListParams params;
    int askedPage = 0;
    bool isBlocked = false;
    bool hasMoreRow = false;
    Group list;
    Group box;
    Object arrowZone;
};

Ref<LotteryNoticeView> createLotteryNoticeView(Group parent, const NoticeListParams& params);

}
