// What happens at a banquet: the ticker at the lower left of the feast, which shows the newest notices one after
// another and asks for new ones every 5 s, and the paged list of all notices that slides up when it is tapped.
#pragma once

#include <array>
#include <deque>

#include "engine/core/timer.hpp"
#include "engine/display/image.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/gameUi/bottomBox.hpp"
#include "lib/ui/lists.hpp"
#include "scenes/banquet/action.hpp"
#include "scenes/frame/activityView.hpp"
#include "scenes/frame/polls.hpp"

namespace banquet {

/// The text of a notice after the player's name; empty when its configuration row is unknown.
std::string getNoticeStr(const Delegate<Action>& delegate, const Notice& notice);

class NoticeBoard : public ActivityView<Action> {
public:
    NoticeBoard(Group parent, Delegate<Action> delegate, const NewNotices& first, Fn<void()> onTap);

    /// Ends the poll.
    void destory() { poll.stop(); }

private:
    void enqueue(const std::vector<Notice>& notices);
    void showNotice(std::size_t i);
    void addItem(std::size_t i);
    void toggleFold();
    void onLastNotice(const NewNotices& reply);

    std::vector<Notice> queue;
    std::vector<Group> items;
    Json noticeId;
    int foldState = 0;
    Group panel;
    Container container;
    Image arrow;
    Object strip;
    /// Where the panel, the container, the arrow and the strip stand while open.
    std::array<double, 4> openX{};
    Tween foldEnd;
    /// "Banquet.NewNotice", without waiting for the last reply.
    static constexpr Millis pollEvery = 5000;
    Poll poll{Pace::overlapping, pollEvery};
};

/// The paged list of a banquet's notices, newest page first. `moreListener` is asked for an older page.
class NoticeList : public ActivityView<Action> {
public:
    NoticeList(Group parent, Delegate<Action> delegate, const NoticePage& first,
               Fn<void(Count page, Fn<void(const NoticePage&)> onPage)> moreListener);

    void insertData(const NoticePage& page);

private:
    void drawRows(std::size_t from);
    Object addMoreRow();
    void close();

    std::vector<Notice> notices;
    Count page = 0;
    bool isLoading = false;
    Widget<gameUiMod::BottomBox> sheet;
    Group rows;
    Group moreRow;
    Ref<ui::TableList> list;
    bool hasMoreRow = false;
    Fn<void(Count, Fn<void(const NoticePage&)>)> moreListener;
};

/// The top edge of the ticker's panel as it is made, before the caller moves it.
double noticeBoardTop();

/// The ticker starts its poll; a caller makes a new one only after `destory`.
Ref<NoticeBoard> createNoticeBoard(Group parent, Delegate<Action> delegate, const NewNotices& first, Fn<void()> onTap);

struct LotteryNoticeOptions {
    std::vector<Notice> noticeList;
    Count curPage = 1;
    Fn<void(Count page, Fn<void(const NoticePage&)> onPage)> moreListener;
    Fn<void()> tapListener;  ///< taken, and not called
};
Ref<NoticeList> createLotteryNoticeView(Group parent, Delegate<Action> delegate, LotteryNoticeOptions options);

}
