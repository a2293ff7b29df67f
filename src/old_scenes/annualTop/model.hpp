// The annual hall: year by year, the champions of the whole platform, their honour records, and each year's award.
#pragma once

#include "scenes/annualYears/years.hpp"
#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace annualTop {

using Champion = annualYears::Player;
using PosterItem = annualYears::PosterItem;

struct Season {
    std::vector<Champion> topList;
    /// A season that the server marks with state 0 has not begun; one that it marks with none has.
    bool isOpen = true;
};

using Year = annualYears::Year<Season>;
using EnterData = annualYears::EnterData<Season>;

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
using annualYears::yearText;

class Model : public ActivityModel {
public:
    void request_enter(Outcome<EnterData> outcome);
    void request_enterNew(Outcome<EnterData> outcome);
    void request_visit(const Json& year, const Json& userId, Outcome<VisitData> outcome);
    void request_exchange(const Json& year, Outcome<Awards> outcome);
};

}
