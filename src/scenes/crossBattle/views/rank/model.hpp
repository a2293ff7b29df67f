// The expedition's rankings: each list is one request for the whole of it; and the worship of a star.
#pragma once

#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace crossBattle::rank {

struct RankRow {
    std::string name, areaStr, grade;
    Count score = 0;
    int isMyArea = 1;
    std::optional<int> areaId;
    Count winTimes = 0;
};

/// Any of the four ranked lists; each fills what its reply carries.
struct RankList {
    Count myRank = 0;  ///< -1 unranked
    std::string myAreaStr;
    Count myScore = 0;
    int mobFlag = 1;  ///< 1 worshipped, -1 not possible, otherwise open
    std::vector<RankRow> rankList;
};

struct ReportRow {
    std::string firstAreaStr, secondAreaStr;
    int winType = 0;
    std::optional<std::string> mvpAreaStr, mvpName;
};

struct Worship {
    std::string name;
    std::optional<AwardTuple> award;
    std::optional<int> headId, headWearId;
};

class Model : public ActivityModel {
public:
    void request_personRank(Outcome<RankList> outcome);
    void request_starRank(Outcome<RankList> outcome);
    void request_scoreRank(Outcome<RankList> outcome);
    void request_winRank(Outcome<RankList> outcome);
    void request_beforeRank(Outcome<std::vector<ReportRow>> outcome);
    void request_mobai(Outcome<Worship> outcome);

private:
    void requestList(const char* cmd, Outcome<RankList> outcome);
};

}
