// The annual hall: year by year, the champions of the whole platform, their honour records, and each year's award.
#pragma once

#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace annualTop {

struct Champion {
    Json userId;
    int areaId = 0;
    std::string name;
    int headId = 1001;
    int headWearId = 0;
};

struct PosterItem {
    enum class Type { award = 1, player = 2, minister = 3 };
    Type displayType = Type::award;
    AwardTuple props;
    int id = 0;
};

struct Season {
    std::vector<Champion> topList;
};

struct Year {
    /// As the server sent it: a text from one command, a number from the other. Years compare by value.
    Json year;
    bool canAward = false;
    bool isPriority = false;
    std::vector<PosterItem> displayList;
    std::vector<Champion> topList;
    std::vector<Season> seasonList;
};

struct EnterData {
    std::vector<Year> tabList;
    Json showYear;
    int showIndex = 0;  ///< 0 the year's ranking, 1 to 4 a season
};

struct Record {
    std::string activiteName;
    Count times = 0;
};

struct Trophy {
    int id = 0;
    int lv = 1;
};

struct VisitData {
    Json year = 0;
    std::string name;
    int areaId = 0;
    std::string headMark = "1001";
    Count score = 0;
    std::vector<Record> recordList;
    std::vector<Trophy> honorTrophy;
};

bool isSameYear(const Json& first, const Json& second);
/// The text of a year, whichever way it came.
std::string yearText(const Json& year);

class Model : public ActivityModel {
public:
    void request_enter(Outcome<EnterData> outcome);
    void request_enterNew(Outcome<EnterData> outcome);
    void request_visit(const Json& year, const Json& userId, Outcome<VisitData> outcome);
    void request_exchange(const Json& year, Outcome<Awards> outcome);
};

}
