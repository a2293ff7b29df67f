// All that the player feast's views may ask of their scene.
#pragma once

#include "old_scenes/playerFeast/component.hpp"
#include "old_scenes/playerFeast/model.hpp"

namespace playerFeast {

struct Action {
    /// Rebuilds the whole screen from a fresh enter.
    virtual void enter() = 0;
    virtual void reloadEnter() = 0;
    virtual void goFeast(Fn<void()> funcCallBack) = 0;
    virtual void joinFeast(Fn<void(const JoinResult&)> funcCallBack) = 0;
    virtual void openFeast(const OpenParams& params) = 0;
    virtual void goRank() = 0;
    virtual void goBack() = 0;

    virtual PartyInfo getPartyInfo() = 0;
    /// The views keep the seats, the seat and the end of the feast shown.
    virtual void setPartyInfo(const PartyInfo& partyInfo) = 0;
    virtual std::optional<int> getFeastTypeList(int pType) = 0;
    virtual void setFeastTypeList(int pType, int option) = 0;
    virtual std::shared_ptr<Transition> transition() = 0;
};

}
