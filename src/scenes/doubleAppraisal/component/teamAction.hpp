// What the team-forming dialogs ask of the scene that opened them: the hub and the board answer differently.
#pragma once

#include "engine/core/json.hpp"
#include "lib/timelib/stamps.hpp"

namespace doubleAppraisal {

/// The board leaves out the last two; the dialogs then skip them.
struct TeamAction {
    virtual ~TeamAction() = default;
    virtual void invite(const Json& userId, int type, Fn<void()> listener) = 0;
    virtual void inviteUnionMember(Fn<void(UnixStamp endTime)> funcCallBack) = 0;
    virtual void dealApply(const Json& userId, int dealResult, Fn<void()> funcCallBack) = 0;
    /// A join request was agreed to.
    virtual void refreshTeamList() = 0;
    virtual void changeFreeJoin(int freeJoinState, Fn<void()> funcCallBack) = 0;
    /// 1 from the team list dialog, 2 from the team information dialog.
    virtual void queryTeamList(int tipsType) = 0;
    virtual void applyJoin(const Json& /*teamId*/, Fn<void()> /*haveTeamListener*/, Fn<void()> /*noTeamListener*/) {}
    virtual void randomJoin(Fn<void()> /*listener*/) {}
};

}
