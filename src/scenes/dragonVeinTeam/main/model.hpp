// The team hunt's hub: the own team or the teams open to the player, join requests, raw crystal stones, the
// activity's times, and the rank and reward records. Each visit starts from these defaults.
#pragma once

#include "lib/timelib/stamps.hpp"
#include "scenes/dragonVeinTeam/main/records.hpp"
#include "scenes/frame/activityModel.hpp"

namespace dragonVeinTeam {

struct Crystal {
    int type = 1;
    Count num = 0;
};

struct Teammate {
    int index = 1;
    Count score = 0;
    int headId = 1001;
    std::string name;
    std::optional<bool> isMe;
    std::optional<bool> isCaptain;
    std::vector<Crystal> crystals;
};

/// A team that the player may join.
struct TeamEntry {
    Count id = 1;
    int areaId = 1;
    std::string teamName;
    int headId = 1001;  ///< the captain's
    int headFrameId = 1;
    std::string name;
    Count curMate = 0;
    Count maxMate = 0;
    std::optional<bool> isApply;  ///< the player has applied already
};

struct Applicant {
    Count id = 0;
    int headId = 1001;
    int headFrameId = 1;
    Count strength = 0;
    std::string name;
};

/// The own team, for its information box.
struct TeamRecord {
    Count maxMate = 0;
    std::vector<Teammate> teammateList;
    std::optional<bool> isHasApply;
    std::optional<bool> isFreeJoin;
    std::string teamName;
    int areaId = 1;
};

/// What a raw crystal stone gave.
struct StoneResult {
    std::optional<int> type;  ///< the crystal, when it gave one
    std::string name;
    Count personScore = 0;
};

enum class TimeType { beforeStart = 1, ended = 2, outsideDaily = 3, running = 4 };

struct ActivityTime {
    bool isAllowed = false;
    std::string tip;
    TimeType type = TimeType::ended;
};

class HubModel : public ActivityModel {
public:
    std::vector<Teammate> teammateList;
    std::optional<bool> isHasApply = false;
    Count stoneNum = 0;
    Count power = 0;
    std::vector<TeamEntry> teamList;
    std::string chatId;
    std::optional<bool> hasRedDot;
    UnixStamp picShowStamp{}, picHideStamp{};
    UnixStamp startStamp{}, endStamp{};
    /// Minutes after 00:00 of the server day, both ends included.
    Count dailyBeganOn = 0, dailyEndedOn = 0;
    std::optional<bool> isPool;

    /// Team actions are allowed only while the activity runs, within its daily window.
    ActivityTime getIsActivityTime() const;
    bool getIsCaptain() const;
    /// 1 when no entry is the player's.
    int myPlace() const;

    /// Calls back with the day's rewards, which are shown and not applied.
    void request_enter(Outcome<std::optional<Awards>> outcome);
    void request_enterTeamList(Outcome<> outcome);
    void request_createTeam(const std::string& teamName, bool isFreeJoin, Outcome<> outcome);
    /// Without an id, a random join. Calls back with whether the player joined at once.
    void request_applyTeam(std::optional<Count> id, Outcome<bool> outcome);
    void request_enterTeamInfo(Outcome<TeamRecord> outcome);
    /// The server flips the own team's setting.
    void request_setFreeJoin(Outcome<> outcome);
    void request_enterApplyInfo(Outcome<std::vector<Applicant>> outcome);
    /// `type` 1 agrees, 2 refuses.
    void request_handleApply(Count id, int type, Outcome<> outcome);
    void request_getTreasureBox(Outcome<StoneResult> outcome);
    void request_playGame(Outcome<Json> outcome);
    void request_enterRank(Outcome<RankRecord> outcome);
    void request_getPersonReward(Outcome<Awards> outcome);
    void request_getAchievemReward(Count progress, int id, Outcome<Awards> outcome);
    void request_getAchievemRewardOneKey(Outcome<Awards> outcome);
    void request_enterReward(Outcome<RewardRecord> outcome);

private:
    void mappingTeammateList(const Json& list);
    /// The team's command, with the player's guid and the given fields. Every reply reaches `onReply`, one without
    /// `Body` as an empty one.
    template <class... Results>
    void send(const std::string& cmd, Json fields, const Outcome<Results...>& outcome, BodyHandler onReply) {
        request({.data = roleCommand(cmd, std::move(fields)),
                 .funcCallBack = [onReply = std::move(onReply)](const Json& reply) { onReply(reply["Body"]); }},
                outcome);
    }
};

}
