// The hub's six commands, and the enter reply kept as `activeData`.
#pragma once

#include <tuple>

#include "lib/timelib/stamps.hpp"
#include "scenes/catastrophe/records.hpp"
#include "scenes/frame/activityModel.hpp"

namespace catastrophe {

class Model : public ActivityModel {
public:
    /// `onEnd` runs after any outcome, so that a pending mark reopens.
    void request_enter(Outcome<> outcome);
    void request_enterRank(Outcome<RankRecord> outcome);
    void request_enterReward(Outcome<RewardRecord> outcome);
    void request_getReward(Outcome<Awards> outcome);
    void request_getAchievementReward(int id, Outcome<Awards> outcome);
    /// `id` is the box's threshold, not its place.
    void request_getProgressReward(Count id, Outcome<Awards> outcome);

    /// The stage's caption, the seconds left in it, and the time text.
    std::tuple<std::string, Count, std::string> getCurStateAndDisNextStateTime() const;

    std::shared_ptr<ActiveData> activeData = std::make_shared<ActiveData>();
    UnixStamp targetStamp;

private:
    void claim(std::string_view cmd, Json fields, Outcome<Awards> outcome);
};

}
