// Boxes that the desert's screens share: the list of games to watch, the wait after a team game, and the player's
// last result against the boss.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/display/view.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/myWidget.hpp"
#include "scenes/desertDungeon/main/model.hpp"
#include "scenes/frame/polls.hpp"
#include "store/award.hpp"

namespace desertDungeon::component {

struct ObserveListOptions {
    Group parent{};
    std::vector<ObservedTeam> observeList{};
    Fn<void(const Json& matchingTeamId, const Json& roomId)> onRelease{};
};

/// The box "平台六星宝图": the running team games, each with its "观  看".
void createObserveList(const ObserveListOptions& options);

struct WaitResultOptions {
    Group parent{};
    int frameStyle = 1;  ///< 1 the full-screen settlement with the rewards; 2 the half-screen frame without them
    /// `isEnable` (0 off, 1 on, 2 stopped because a member left), `mapProp`, `isLastMap`.
    Json continueMapInfo = Json::object();
    std::optional<Count> serverWaitTime{};  ///< seconds; 3 when absent
    /// {`headId`, `headWearId`, `name`, `isMy`, `isExit`, `userId`, `isCaptain`}
    Json teamInfo = Json::array();
    /// The boss's kill rewards, shown by the full-screen frame.
    Awards rewards{};
    /// An observer gets "退出观战" in place of the other buttons.
    bool isObserve = false;
    Fn<void()> onObserveExit{};
    Fn<void()> onExit{};
    Fn<void()> onContinueGame{};
    Fn<void()> onContinueMapSetting{};
    /// One wait poll: `onSuccess` with its answer, `onFail` when it failed.
    Fn<void(Outcome<WaitState> outcome)> onLoop{};
};

/// The wait after a team game: the members, the way out or on, and a countdown that polls. Buttons and tip are
/// decided once, when it is built; a poll only greys the continue button or goes on at once.
class WaitResultBox : public View {
public:
    WaitResultBox(Group parent, WaitResultOptions options);

    /// Draws the countdown and starts its ticks: one at once, then one a second.
    void createTimeTip();
    /// Marks as left, for good, each member whose entry has `isExit` 1.
    void updateRoleState(const Json& teamInfo);
    /// Removes the box and stops its countdown; a second call does nothing.
    void destroy();

    Group gTeam;
    Widget<myWidget::Button> btnExit;
    Widget<myWidget::Button> btnContinueMap;

private:
    struct Seat {
        Object head;
        Text exitText;
        bool isLeft = false;
    };
    void createBgFullScreen();
    void createBgHalfScreen();
    void createTeamInfo();
    void createExitButton();
    void createSettingButton();
    void createObserveExitButton();
    void createTip();
    void tick();
    /// The poll's step: the wait, or the next map once the seconds are over.
    void ask();
    void onPolled(const WaitState& wait);
    /// The countdown is over, or a poll said so: the seconds go.
    void hideSeconds();
    /// "地图数据加载中..." and on to the next map.
    void continueGame();
    void exit();
    bool isPlayerCaptain() const;
    /// Continuation runs before the last map.
    bool isContinuing() const;

    WaitResultOptions options;
    int isEnable = 0;
    bool isLastMap = false;
    UnixStamp endStamp;
    Group box;
    double rowY = 0;
    std::map<std::string, Seat> seats;
    Text txtSeconds, txtLoading;
    Timer countdown;
    Poll waitPoll{Pace::overlapping, 1000};  ///< a step a second, beside the countdown
};

Ref<WaitResultBox> createWaitResultBox(WaitResultOptions options);

// ---- Boards, texts and effects that several desert screens share

/// `row` tiles along x and `column` along y, centred on the group's own origin.
Group createGridBg(Group parent, int row, int column);

/// "无" (for the activity award) or "未上榜" for no rank.
std::string getRankStr(Count rank, bool isActivityAward = false);
std::string getScoreStr(double score);
/// The boss names by boss icon id; empty for another id.
std::string bossName(int bossIconId);
/// Both bosses are present and both have been killed.
bool isShowCrossBoxView(const Json& localBossData, const Json& crossBossData);
/// The picture number, 1 to 3, of a boss box by its server item id.
int getClientBoxIconId(std::optional<int> serverBoxIconId);

struct DesertChatBarOptions {
    int style = 4;
    int schemeType = 10;
    Json matchingTeamId{};
    Json roomId{};
};
Group createChatBar(Group parent, const DesertChatBarOptions& data);

/// A desert congratulation that lists its rewards four to a row: 350 high with one row, 80 more for each further row.
double rewardBoxHeight(std::size_t rewardCount);
/// Between two maps: a mask over `parent` darkens in 250 ms, stays 100 ms and clears in 250 ms, swallowing touches;
/// `onCovered` runs when it is dark, while `owner` lives.
void playMapFade(Group parent, Owner owner, Fn<void()> onCovered);

/// "今日活动时间已到，请明日再继续挑战" under `title`, with a confirm button and no close button.
Group createTimeEndBox(Group parent, const std::string& title, Fn<void()> onConfirm);

// ---- The chapter map

struct ChapterFriend {
    int headId = 1001;
    std::string name{};
    int lv = 0;
    Json roleId{};
    Count resetTimes = 0;
};

struct ChapterFlagData {
    int id = 0;
    std::string name{};
    int curChapterId = 0;
    int needKinglv = 0;
    std::vector<ChapterFriend> curChapterFriends{};
};

struct ChapterFlagOptions {
    Fn<void()> clickListener{};
    Fn<void(const std::vector<ChapterFriend>& friends)> checkFriendListener{};
};

/// A chapter's flag with its name plate, its lock and the friends who stand on it.
class ChapterFlag : public View {
public:
    ChapterFlag(Group parent, ChapterFlagOptions options);
    void update(const ChapterFlagData& data);

private:
    ChapterFlagOptions options;
    std::vector<ChapterFriend> friends;
    Widget<myWidget::Button> flag;
    Image lock;
    Text nameText;
    Group friendMarker;
    Image headBg, resetBg;
    Group headPlace;
    Group circle;
    Text friendCount;
    Group resetBadge;
    Text resetText;
};

Ref<ChapterFlag> createChapterFlag(Group parent, ChapterFlagOptions options);

struct PageMapOptions {
    Group parent{};
    std::string bgUrl{};
    Fn<void(Group content)> createContent{};
    /// True for the page above.
    Fn<void(bool isUp)> switchPageListener{};
};

/// A map that scrolls upward page by page; three page views are recycled, and only the page shown holds content.
class PageMap : public View {
public:
    static constexpr double contentHeight = 3248;
    static constexpr Millis slideTime = 500;

    PageMap(Group parent, PageMapOptions options);

    /// Builds the content of a slot, from 1 (below) to 3 (above); 2 is the page shown.
    Group createPageContent(int index = 2);
    /// Does nothing while a turn runs. With `isReset`, a page turned down shows from its bottom. `onTurned` runs when
    /// the slide has ended, not for a turn that is dropped.
    void switchPage(bool isUp, int isReset = 0, Fn<void()> onTurned = {});
    struct ScrollTo {
        double y = 0;
        Millis time = 0;
        Fn<void()> onComplete{};
    };
    void moveToScroll(ScrollTo scroll);
    void setCurPage(int curPage, int lastPage);
    bool isTurning() const { return turning; }
    int getCurPage() const { return curPage; }

    Widget<myWidget::Button> btnUp;
    Widget<myWidget::Button> btnDown;

private:
    struct Page {
        Ref<ScrollView> view;
        Group content;
    };
    double pageHeight() const;
    double bottomEnd() const { return -contentHeight + pageHeight(); }
    void placePage(Page& page, int offset);
    void showButtons();

    PageMapOptions options;
    Group layer;
    std::vector<Page> pages;
    bool turning = false;
    int curPage = 0;
    int lastPage = 0;
    int turns = 0;
};

Ref<PageMap> createPageMap(PageMapOptions options);

/// A rising text on a fading strip, in the gain colour when `isGainBuff` is 1.
Group onFlyBloodEffect(Group parent, const std::string& str, double x, double y, int isGainBuff);
/// A rising award icon with its count in green digits.
Group onFlyItemEffect(Group parent, const AwardTuple& reward, double x, double y);

/// Shows the player's last boss result over the screen: the damage, the rank, the score gained and the rewards;
/// nothing without a record. It is the one place that pays those rewards: as it shows them it hands them to
/// `applyRewards`, through which the caller's model applies them, so that every screen that shows the result pays it.
void showMyLastAttackBossResult(const Json& myBossRewardData, const Fn<void(const Awards&)>& applyRewards);

}
