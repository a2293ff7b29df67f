// The pursuit screen's model: a page of the players offered for pursuit, with what the next page asks.
#pragma once

#include "scenes/frame/activityModel.hpp"

namespace drillGround::pursuit {

inline constexpr int pursuitOrder = 241;

struct Candidate {
    Json id;
    std::string name;
    int areaId = 0;
    std::string unionName;
    int headId = 1, headWearId = 0;
    Count score = 0;
    double strength = -1;
    std::optional<int> gradeId;
    int lv = 0;
};

struct BaseInfo {
    /// The last page, shared with the list that shows it.
    std::shared_ptr<const std::vector<Candidate>> rankList = std::make_shared<const std::vector<Candidate>>();
    std::optional<int> currentPage;
    int totalPage = 0;
    std::optional<Json> total;
};

class Model : public ActivityModel {
public:
    void request_enter(std::optional<int> page, Outcome<> outcome);

    BaseInfo baseInfo;
};

}
