// The return of a player of a catastrophe zone to the ordinary servers: the conditions, the move and its confirmation.
#pragma once

#include "scenes/frame/activityModel.hpp"

namespace catastrophe {

class BackServerModel : public ActivityModel {
public:
    void request_comeBack(Outcome<> outcome);
    void request_migrate(Outcome<> outcome);
    void request_confirm(Outcome<> outcome);

    /// One condition met is enough; a day count that the reply left out counts as not met.
    bool isCanBack() const;

    std::optional<bool> isGod;
    std::optional<bool> vipAchieve;
    Count activeAchieveDay = 0;
    std::optional<Count> minActiveDay;
    std::optional<Count> needActive;
    std::optional<int> areaId;
    std::optional<Count> areaLv;
    std::optional<int> oldAreaId;

private:
    void send(std::string_view cmd, Outcome<> outcome, BodyHandler onReply);
};

}
