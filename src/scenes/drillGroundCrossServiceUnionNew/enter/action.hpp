// All that the drill-ground hub's views may ask of their scene.
#pragma once

#include "scenes/drillGroundCrossServiceUnionNew/enter/model.hpp"

namespace drillGround::enter {

struct Action {
    virtual void enter() = 0;
    virtual void goBack() = 0;
    virtual void goRank() = 0;
    virtual void goPursuit(std::optional<int> state) = 0;
    virtual void enterReward() = 0;
    virtual void goVisitInfo() = 0;
    virtual void goWanter() = 0;
    virtual void goGradeDetail() = 0;
    /// The battle button, by the state of the send. `updateContent` redraws what the send changed.
    virtual void fightAction(Fn<void()> updateContent) = 0;

    /// The sending record as it stands now, which the hub's own requests change between loads.
    virtual std::optional<FightMinister> fightMinister() const = 0;
    virtual int getFightState() const = 0;
    virtual int getFightingMinisterId() const = 0;
    /// A number of the sending record by its name; nothing when it is missing or 0.
    virtual std::optional<Count> getFightMinister(std::string_view key) const = 0;

    // The opponent dialog and the restore box.
    /// Appoints the minister for the matched send (0 for a pursuit), then the fight.
    virtual void chooseMinister(int id) = 0;
    virtual void giveup(Fn<void()> updateContent) = 0;
    virtual void recover(const RecoverOption& tItemData, Group target1, Fn<void()> updateContent) = 0;

    // The challenge of a player of the player's choice.
    virtual const std::vector<Candidate>& getChallenge() const = 0;
    virtual void selectChallenge(Fn<void()> onSuccess) = 0;
    virtual void goChallenge(const Json& roleId) = 0;
    virtual void giveUpChallenge(Fn<void()> onSuccess) = 0;
    virtual void setFightState(int state) = 0;
    virtual std::vector<Beast> getBeastList() const = 0;
};

}
