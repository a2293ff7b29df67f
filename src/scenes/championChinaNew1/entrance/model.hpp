// The hub's record of "Throne.Enter", replaced whole by every reply.
#pragma once

#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace championChinaNew1::entrance {

/// The contest's overall winner.
struct ResultInfo {
    int areaId = 0;
    std::string unionName;
    std::string name;
    int ministerId = 0;
    std::string headMark;
    std::optional<int> headId;  ///< Read from the head mark.
};

struct AchievementPoint {
    int damageAchievement = 0;
    int costAchievement = 0;
};

struct EnterData {
    int activityState = 1;
    std::string strActivityDate;
    std::vector<int> groupingArea;  ///< Area ids of the matched servers, in the server's order.
    Awards reissueGift;
    int isShowPoint = 0;
    bool isShowAreaRank = false;
    AchievementPoint achievementPoint;
    std::optional<ResultInfo> resultInfo;   ///< Only when the reply's names an area.
    std::vector<int> curFightTripodIdList;  ///< An id 0 is stored as 1.
};

class Model : public ActivityModel {
public:
    /// Stores the contest's chat id and applies the reissued gift before `onSuccess`.
    void request_enter(Outcome<EnterData> outcome);
    const EnterData& getEnterData() const { return enterData; }
    bool achievementIsShowRedPoint() const;

private:
    EnterData enterData;
};

}
