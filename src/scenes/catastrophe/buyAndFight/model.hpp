// The pillar fight's commands: the beast list and its poll, fights, ministers, revives and repairs.
#pragma once

#include "scenes/catastrophe/component.hpp"
#include "scenes/catastrophe/records.hpp"
#include "scenes/frame/activityModel.hpp"

namespace catastrophe {

struct Goblin {
    int id = 0;  ///< the grade, 1 to 4
    Count power = 0;
    Count score = 0;
    Count remainNums = 0;  ///< -1 is without end
};

/// The reply of "Havoc.EnterFight".
struct FightEntry {
    int ministerId = 0;  ///< 0 while none is chosen
    Count enemyPower = 0;
    Count ministerPower = 0;
    Count remainNums = 0;
};

struct AttackResult {
    Awards award;
    Count addScore = 0;
};

class FightModel : public ActivityModel {
public:
    void request_enter(Outcome<> outcome);
    /// Without the loading view; its `onEnd` runs whatever becomes of it, and opens the poll's gate.
    void request_loopEnter(Outcome<> outcome);
    void request_enterFight(int id, Outcome<FightEntry> outcome);
    void request_ministers(int id, Outcome<> outcome);
    void request_attack(int id, int ministerId, Outcome<AttackResult> outcome);
    void request_reviveMinister(int ministerId, Outcome<> outcome);
    void request_enterRank(Outcome<RankRecord> outcome);
    void request_useRepairItem(Outcome<Awards> outcome);
    void request_enterReward(Outcome<RewardRecord> outcome);
    void request_getReward(Outcome<Awards> outcome);
    void request_getAchievementReward(int id, Outcome<Awards> outcome);

    /// Without an id that of grade 1; nothing outside 1 to 4.
    static std::optional<std::string> getGoblinName(std::optional<int> id = {});
    /// Ready, revivable, too weak, the rest; each by power in the order of `sortType`.
    std::vector<MinisterEntry> sortMinisterList() const;
    Count getMinisterReviveCost(int ministerId) const;
    void setMinisterState(int ministerId, int state);
    void setMinisterRemainRevive(int ministerId);

    struct EnterData {
        std::vector<Goblin> goblinInfo;
    } enterData;
    Millis requestInterval = 10000;
    /// The poll's gate, which the scene's poll keeps: true while no poll is in flight.
    bool loopIsBack = true;
    std::vector<MinisterEntry> ministerList;
    std::shared_ptr<ActiveData> activeData = std::make_shared<ActiveData>();

private:
    void storeEnterData(const Json& body);
    /// For the commands whose reply counts even without `Body`.
    template <class... Results>
    void requestAny(Json data, const Outcome<Results...>& outcome, BodyHandler onReply) {
        request({.data = std::move(data), .funcCallBack = [onReply](const Json& reply) { onReply(reply["Body"]); }},
                outcome);
    }
    void claim(std::string_view cmd, Json fields, Outcome<Awards> outcome);
    MinisterEntry* findMinister(int ministerId);
};

}
