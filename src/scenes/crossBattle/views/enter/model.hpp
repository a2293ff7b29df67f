// The hub's three commands and what their replies left: sortie counts and states, the grade change, the chat room
// and the notice pages.
#pragma once

#include "scenes/crossBattle/records.hpp"
#include "scenes/frame/activityModel.hpp"

namespace crossBattle::enter {

struct FightNumInfo {
    std::vector<Count> fightPrice;  ///< gold of the next purchases; the last one repeats
    Count hasBuy = 0;
    Count fightNum = 0;
    Count freeNum = 0;
};

enum FightState { fightNone = -1, fightReady = 0, fightUnderWay = 1, fightNoMinister = 2 };

struct Notice {
    std::optional<int> noteType;  ///< 1 a streak of wipe-outs, 2 such a streak ended, 3 attacks repelled
    std::string strArea, name;
    int areaType = 0;
    Count wintimes = 0;
    std::optional<ServerStamp> noteTime;
    std::string strArea2, name2;
    int isMyArea = 1;
};

struct MvpInfo {
    std::string strArea;
    std::optional<int> headId;
    std::string name;
    int headWearId = 0;
};

/// What the hub draws of an enter reply.
struct HubRecord {
    std::optional<int> isJoin;
    std::optional<int> enemyAreaId, myAreaId;
    Count enemyScore = 0, myScore = 0;
    int fightState = fightNone, challengeState = fightNone;
    std::optional<int> fightId;
    FightNumInfo fightNumInfo;
    std::string timeTip;
    int isWin = 0;  ///< 1 and 3 the own area won, 2 and 4 it lost
    std::optional<MvpInfo> mvpInfo;
    std::vector<Notice> notices;
    std::optional<GradeInfo> gradeInfo;
    int defendFlag = 0;
    std::optional<int> activityState;
};

struct NoticePage {
    int totalPage = 0;
    int currentPage = 0;
    std::vector<Notice> notices;
};

/// What an enter asks beyond its outcome: a call on a refusal, at once, and the silent refresh's two flags.
struct EnterOptions {
    Fn<void()> errorCallBack{};
    bool noShowErr = false;
    bool noLoading = false;
};

/// The price of the next purchase, the last one repeating; none without prices.
std::optional<Count> sortiePrice(const FightNumInfo& info);

class Model : public ActivityModel {
public:
    void init();
    void request_enter(EnterOptions options, Outcome<HubRecord> outcome);
    void request_buyFightNum(Outcome<> outcome);
    void request_getNotices(Outcome<NoticePage> outcome);

    FightNumInfo fightNumInfo;
    int fightState = fightNone;
    int challengeState = fightNone;
    std::optional<int> fightId;
    std::optional<GradeInfo> gradeInfo;
    Json chatId;
    int activityAwardFlag = 0;
    std::optional<int> pageIndex;
    std::optional<int> totalPage;
};

}
