// The catching screen's model: the wanted players and NPCs, the player's ministers and whether one is out fighting.
#pragma once

#include "scenes/drillGroundCrossServiceUnionNew/ministerLists.hpp"
#include "scenes/frame/activityModel.hpp"

namespace drillGround::drillWanted {

struct WantedPlayer {
    Json id;
    std::string name;
    int areaId = 1;
    std::string unionName;
    Count unionId = 0;
    int headId = 1001, headWearId = 0;
    std::optional<int> gradeId;
    Json difficulty;
    Count lastTimes = 0, strAward = 0, times = 0;
    int isSelf = 0;
    Count curReduceScore = 0, maxReduceScore = 0;
};

struct WantedNpc {
    Json npcId;
    Json difficulty;
    std::optional<int> gradeId;
    Json strAward;
    int state = 0;
    double strong = 0;
};

struct BaseInfo {
    std::optional<int> myGradeId;
    int isFight = 0;
    std::vector<component::ListMinister> ministerList;
    bool isNotMinister = false;
    /// Shared with the list that shows them.
    std::shared_ptr<const std::vector<WantedPlayer>> playerList = std::make_shared<const std::vector<WantedPlayer>>();
    std::vector<WantedNpc> npcList;
};

class Model : public ActivityModel {
public:
    void init() { baseInfo = {}; }
    /// A target may be caught when he stands at most one dan above the player.
    bool isCanWanted(std::optional<int> gradeId) const;

    void request_playerWanted(Outcome<> outcome);
    /// The wanted NPCs; the catching screen lists players only.
    void request_enter(Outcome<> outcome);

    BaseInfo baseInfo;

private:
    void mapShared(const Json& body);
};

}
