// The lucky pool: the teams of a pool take turns on one map of boxes, round by round, until the final prize is given.
#pragma once

#include <map>
#include <set>

#include "lib/timelib/stamps.hpp"
#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace doubleAppraisal::luckPool {

inline constexpr int decisionPhase = 1, showPhase = 2;

struct PoolBox {
    int posX = 0;
    int posY = 0;
    bool isSelect = false;
    std::optional<AwardTuple> item;
    Count openRoundIndex = 0;
};
using BoxList = std::map<int, std::map<int, PoolBox>>;

struct SelectPos {
    int posX = 0;
    int posY = 0;
    friend bool operator==(const SelectPos&, const SelectPos&) = default;
};

struct WinningTeam {
    std::string teamName;
    struct Member {
        std::string name;
        std::string headMark = "1001";
    };
    std::vector<Member> teamList;
};

struct LuckPoolData {
    std::vector<std::string> teamNameList;
    std::vector<Count> teamPlayerCountList;
    std::vector<int> curTeamSelectState{0, 0};
    Count curRoundIndex = 1;
    Count myTeamIndex = 0;
    Count roundCdTime = 0;
    int roundState = decisionPhase;
    BoxList boxList;
    std::optional<SelectPos> mySelectPos;
    bool isEnd = false;
    Count finalBigRewardTeamIndex = 0;
    std::optional<WinningTeam> finalBigRewardTeam;

    /// Whose turn it is: rounds go round the teams, the first round being the first team's. 0 without teams.
    Count currentTeamIndex() const;
};

class PoolModel : public ActivityModel {
public:
    Json teamId = 0;
    AwardTuple finalBigReward{1, 1, 1, 1};
    UnixStamp endStamp{};
    LuckPoolData luckPoolData;

    void init(const Json& body);
    bool getIsMyTeamRound() const;

    /// `onSuccess` tells whether this reply gave the player's team the final prize. Quiet failures count too.
    void request_updateLuckPool(bool isUpdate, Outcome<bool> outcome);
    void request_selectLuckBox(int posX, int posY, Outcome<> outcome);

private:
    /// The boxes that have paid the player already.
    std::set<std::pair<int, int>> credited;
};

}
