// One running banquet, to whoever opened it: the seats, the countdown to its end, the heat, joining and the next
// banquet, a silent update every second; and beside the seats the event buttons, the barrage, the rolling message,
// the chat and the notice board.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/myWidget.hpp"
#include "lib/common/queue.hpp"
#include "scenes/banquet/action.hpp"
#include "scenes/frame/activityView.hpp"
#include "scenes/frame/polls.hpp"

namespace banquet {

class NoticeBoard;
class EventBtn;
class SupportDanmu;
class RollingMessage;

class FeastView : public ActivityView<Action> {
public:
    /// Starts its timers.
    FeastView(Group parent, Delegate<Action> delegate, FeastReply reply);

    /// Stops the notice board's poll, the update poll and the countdown. Calling it again does no harm.
    void destory();
    /// Takes a reply and derives the flags; draws nothing.
    void initData(FeastReply reply);
    void updateAll(FeastReply reply, bool isForceUpdate);
    void refreshPlayerView(bool isRefresh);
    void refreshTopTips();
    /// Switches to the banquet of the reply.
    void switchTo(FeastReply reply);

    // Gift selection.
    void selectGiftPop();
    void showJoined(const JoinResult& result);
    void offerShop(const GiftCfg& gift, Group pop);
    // The side panels.
    void refreshNotice();
    void updateBtnShow();

    static constexpr int layerCount = 9;

private:
    enum Layer { background, hosts, guests, topTips, buttons, barrage, rolling, animations, notices };

    void createBg();
    void createJoinAndNextBtns();
    void startUpdatePoll();
    void onUpdateReply(const FeastReply& reply);
    void drawHost(const Person& person, Point place, bool isHolder);
    void drawEmptySeat(Point place, int seatType);
    void drawGuest(Group parent, const Person& person, Point place);
    void onEmptySeat(int seatType);
    void createSideParts();
    void createEventBtns();
    void rebuildEventBtns();
    void updateEventBtns();
    void addSupportDanmuData(const std::vector<SupportLog>& list, bool isSkip);
    void cleanDanmuAll();
    void addActivePollingData(const std::vector<ActiveBanquet>& list);
    void createRollingAndBarrage();
    void openNoticeList(const NoticePage& page);
    void selfSupportAction();
    void addEventBtn(const std::string& key, Fn<bool()> isShown, Fn<double()> y, Widget<EventBtn> button);
    /// The slot of the right column, counted from the bottom.
    double slotY(int slot) const;
    bool isMasterOrJoined() const { return isMaster() || isJoined; }
    bool isMaster() const { return callAction(&Action::isBanquetMaster); }
    void removeOtherUselessView();
    void enableAgainOtherUseView(Fn<void()> cleanUp);
    Ids shownIds() const { return {.banquetId = data.banquet->id, .banquetCfgId = data.banquet->banquetCfgId}; }
    std::string kindFolder() const;

    FeastReply data;
    bool isSprint = false;
    bool isHolder = false;
    bool isJoined = false;
    BanquetCfg banquetCfg;
    bool isFull = false;
    std::optional<Count> lastBanquetId;
    std::size_t lastGuestListLength = 0;
    UnixStamp endMoment;
    std::optional<Count> endMomentOf;

    Group layers[layerCount];
    Image topBg;
    Ref<ScrollView> strip;
    Group tipsBox;
    Text timeText;
    /// "Banquet.Update" and "Banquet.ActiveBarrage", neither waiting for the last reply.
    static constexpr Millis updateEvery = 1000, activeBarrageEvery = 30000;
    Poll tmrRefresh{Pace::overlapping, updateEvery};
    Timer tmrBanguet;
    Poll pollingTimer{Pace::overlapping, activeBarrageEvery};
    Widget<myWidget::Button> btnJoin;
    Group chatBar;
    Ref<NoticeBoard> noticeBoard;
    struct EventBtnEntry {
        Widget<EventBtn> button;
        Fn<bool()> isShown;
        Fn<double()> y;
    };
    std::map<std::string, EventBtnEntry> tEventBtns;
    common::Queue supportQueue = common::newQueue();
    Ref<SupportDanmu> danmu;
    Ref<RollingMessage> rollingMessage;
};

}
