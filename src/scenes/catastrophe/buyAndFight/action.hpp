// The pillar fight: beasts fought with ministers, and pillars repaired with repair stones.
#pragma once

#include "scenes/catastrophe/buyAndFight/model.hpp"
#include "scenes/catastrophe/main/action.hpp"

namespace catastrophe {

/// What the area and fight views read: the hub's record first, then the entry data.
struct FightData {
    std::string activityTime;
    Count killMonsterCount = 0;
    bool rewardRedPoint = false;
    std::vector<Column> columnInfo;
    AwardTuple repairStoneItem;
    std::vector<Goblin> goblinInfo;
};

/// All that the pillar fight's views may ask of their scene.
struct FightAction : RewardAction {
    virtual void goBack() = 0;
    /// Asks for the beasts again once a fight view has closed.
    virtual void refresh() = 0;
    virtual void enterRank() = 0;
    virtual void enterReward() = 0;
    virtual FightData getData() = 0;
    virtual std::optional<std::string> getGoblinName(std::optional<int> id) = 0;
    virtual std::vector<MinisterEntry> sortMinisterList() = 0;
    virtual void enterFight(int id, Fn<void(const FightEntry&)> onSuccess, Fn<void()> onFail) = 0;
    virtual void selectMinister(int id, Fn<void()> onSuccess) = 0;
    virtual void reviveMinister(int ministerId, Fn<void()> onSuccess) = 0;
    virtual void attack(int id, int ministerId, Fn<void(const AttackResult&)> onSuccess, Fn<void()> onFail) = 0;
    /// Marks the next pillar repaired once the server has taken the stone.
    virtual void repair(Fn<void(const Awards&)> onSuccess) = 0;
};

}
