// The single-server hunt's hub: its five time states, the guardian woken by clicks, notices, ranks and achievements.
#pragma once

#include "lib/timelib/stamps.hpp"
#include "scenes/dragonVeinLocal/game/model.hpp"

namespace dragonVeinLocal {

struct Notice {
    std::string name;
    int type = 1;  ///< 1 a find while hunting; another value an unsealed totem
    int animal = 1;
    AwardTuple award{1, 1, 1, 1};
    std::string time;
};

struct AchieveLevel {
    Count progress = 0;
    int isGet = 0;  ///< 1 claimed
    Awards rewards;
};

struct AchieveEntry {
    int id = 0;
    Count currentProgress = 0;
    std::vector<AchieveLevel> levels;
};

struct RankReward {
    Count myRank = 0;
    Count myPoint = 0;
    Count limitRank = 100;
    int isGet = -1;  ///< -1 not entitled, 0 claimable, 1 claimed
    Json rewards = Json::array();
};

enum class TimeState { activityTime, getRewardTime, endTime, waitRewardTime, waitStartTime };

class HubModel : public ActivityModel {
public:
    Count power = 0;
    Count maxPower = 1;
    Count maxClickCount = 3;
    Count clickCount = 0;
    Count score = 0;
    ServerStamp dailyStartStamp{}, dailyEndStamp{};
    std::optional<bool> isRedPoint;
    bool isFreshMan = false;
    std::optional<int> guideIndex;
    std::vector<Notice> notice;
    Json totalPage;
    Count noticePage = 1;
    /// The rows of the last page; a page holds no more than this, and one of fewer is the last.
    static constexpr std::size_t noticePageSize = 30;
    std::vector<Notice> noticeList;
    std::vector<AchieveEntry> serversRewardData, personsRewardData;
    std::optional<RankReward> rankRewardData;

    static std::string getGodAnimalName(int index) { return BoardModel::getGodAnimalName(index); }
    /// Only for a new player, and only upwards.
    void setGuideIndex(int value);
    std::pair<bool, TimeState> getIsActivityTime() const;
    AchieveEntry* getRewardData(int id);
    bool isPersonsPoint() const;
    bool isServersPoint() const;
    bool isRankPoint() const;

    void request_enter(Outcome<> outcome);
    void request_clickGuardian(Outcome<> outcome);
    void request_getNotices(Count pageIndex, Outcome<> outcome);
    void request_enterRank(Outcome<RankRecord> outcome);
    void request_enterAchievementAward(Outcome<> outcome);
    void request_getAchieveReward(int id, int subIndex, Outcome<Awards> outcome);
    void request_getRankReward(Outcome<Awards> outcome);
    void request_oneKeyGetAward(int getType, Outcome<Awards> outcome);
    void request_enterGame(Outcome<Json> outcome);

private:
    /// Every reply reaches `onReply`, one without `Body` as an empty one.
    template <class... Results>
    void send(Json data, const Outcome<Results...>& outcome, BodyHandler onReply) {
        request({.data = std::move(data),
                 .funcCallBack = [onReply = std::move(onReply)](const Json& reply) { onReply(reply["Body"]); }},
                outcome);
    }
};

}
