// The battle pass's small widgets: the notices of other players' spins (the draw notices with the battle pass's words),
// the text of a list of awards, the experience icon and the deluxe box's item.
#pragma once

#include "scenes/artifacts/component.hpp"
#include "store/award.hpp"

namespace battlePassComponent {

struct AwardListStrParams {
    Awards awardList{};
    bool isHideAwardNum = false;
};

/// "name*count" for each award, joined by "、".
std::string getAwardListStr(const AwardListStrParams& params);

struct BoardNotice {
    Json noticeId;
    std::string name;
    Awards award;
};

struct NoticeReply {
    Json noticeId;  ///< the new marker
    std::vector<BoardNotice> newList;
};

/// What the ticker asks of its owner.
struct NoticeAction {
    virtual void getLastNotice(const Json& noticeId, Fn<void(const NoticeReply&)> funcCallBack) = 0;

protected:
    ~NoticeAction() = default;
};

/// The owner's actions; without them the board polls nothing.
void setDelegate(NoticeAction* owner, Owner alive);

/// The ticker of the roulette, which polls every 5 s until it is removed.
Group createNoticeBoard(Group parent, const NoticeReply& params, Fn<void()> clickListener = {});
/// The poll of the board made last.
void pauseTimer();
void resumeTimer();

struct ListNotice {
    std::string name;
    Awards award;
    std::string time;
    int areaId = 1001;  ///< 0 or less: the name alone
    int spinType = 1;   ///< 1 a single spin, any other a ten spin
};

struct NoticePage {
    Count total = 0;
    int currentPage = 1;
    int totalPage = 1;
    std::vector<ListNotice> list;
};

struct NoticeListParams {
    std::vector<ListNotice> noticeList{};
    int curPage = 0;
    Fn<void(int page)> moreListener{};
};

using LotteryNoticeView = artifactsComponent::LotteryNoticeView;

Ref<LotteryNoticeView> createLotteryNoticeView(Group parent, const NoticeListParams& params);
/// Hands a page that has come to the list.
void insertData(const Ref<LotteryNoticeView>& view, const NoticePage& page);

struct IconParams {
    Count num = 0;
    double width = 130;
    std::optional<double> height{};  ///< the width, unless given
    bool hideNumber = false;         ///< for the deluxe box's item only
};

/// The experience of a task or a level, with its count in the corner.
Group newExpIcon(Group parent, const IconParams& params);
/// The deluxe box among the prizes.
Group newPropsItem(Group parent, const IconParams& params);

}
