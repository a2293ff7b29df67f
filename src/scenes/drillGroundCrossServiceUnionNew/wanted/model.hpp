// The wanted-order screen's model: the ranking's candidates page by page, the player's enemies, and the order.
#pragma once

#include "scenes/frame/activityModel.hpp"

namespace drillGround::wanted {

inline constexpr int wantedOrder = 136;
/// `nType` of the order: from the ranking tab, or from the enemy tab.
inline constexpr int byRank = 1, byEnemy = 2;

struct Candidate {
    Json id;
    std::string name;
    int areaId = 0;
    std::string unionName;
    std::optional<int> headId;
    int headWearId = 0;
    Count score = 0;
    double strength = -1;
    std::optional<int> gradeId;
    std::string strTime;
};

/// Shared with the list that shows them.
using Candidates = std::shared_ptr<const std::vector<Candidate>>;

struct BaseInfo {
    Candidates rankList = std::make_shared<const std::vector<Candidate>>();
    std::optional<int> currentPage;
    int totalPage = 0;
    std::optional<Json> total;
    Candidates playerList = std::make_shared<const std::vector<Candidate>>();
};

class Model : public ActivityModel {
public:
    void init() { baseInfo = {}; }
    void request_enter(std::optional<int> page, Outcome<> outcome);
    void request_playerWanted(Outcome<> outcome);
    /// Every tuple of the reply's `consume` is a cost, whatever its sign.
    void request_callWanted(const Json& id, int nType, Outcome<> outcome);

    BaseInfo baseInfo;
};

}
