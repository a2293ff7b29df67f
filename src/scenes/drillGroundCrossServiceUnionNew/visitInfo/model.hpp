// The visit-information screen's model: the defence records page by page, the enemies, and the player's ministers.
#pragma once

#include "scenes/drillGroundCrossServiceUnionNew/ministerLists.hpp"
#include "scenes/frame/activityModel.hpp"

namespace drillGround::visitInfo {

struct DefendRecord {
    int nType = 1;
    std::string name;
    int areaId = 1;
    std::string unionName;
    int headId = 1001, headWearId = 0;
    int gradeId = 1;
    Count score = 0;
    std::string strTime;
    int fightId = 0;
    Count fightNum = 0;
    int isWin = 0;
    int ministerId = 0;
    Count addScore = 0;
    Count wantedNum = 0;
};

struct DefendPage {
    int currentPage = 1;
    int totalPage = 0;
    /// Shared with the list that shows it.
    std::shared_ptr<const std::vector<DefendRecord>> defendList = std::make_shared<const std::vector<DefendRecord>>();
};

struct Enemy {
    Json id;
    std::string name;
    int areaId = 1;
    std::string unionName;
    int headId = 1001, headWearId = 0;
    int gradeId = 1;
    Count score = 0;
    std::string strTime;
    double strength = 0, fightValue = 0;
};

struct BaseInfo {
    int isFight = 0;
    /// Shared with the list that shows them.
    std::shared_ptr<const std::vector<Enemy>> enemyList = std::make_shared<const std::vector<Enemy>>();
    std::vector<component::ListMinister> ministerList;
};

/// The words of a visit: the kind's word, and the message of the card.
std::string kindWord(int nType);
std::string defendMessage(const DefendRecord& record);

class Model : public ActivityModel {
public:
    void init() { baseInfo = {}; }
    void request_enter(std::optional<int> pageIndex, Outcome<DefendPage> outcome);
    void request_enemyList(Outcome<> outcome);

    BaseInfo baseInfo;

private:
    std::optional<Json> total;
    std::optional<Json> firstNoticeId;
};

}
