// The pop-ups after a fight and on a grade change. Each removes itself when the player closes it, then calls
// `onRelease`; the awards it shows have been applied already.
#pragma once

#include "engine/display/object.hpp"
#include "scenes/crossBattle/records.hpp"

namespace crossBattle::component {

/// The name of an award line: a minister attribute by itself, without the minister.
std::string attributeName(const AwardTuple& award);

Group createFightSettleMentView(Group parent, const FightSettlement& data, Fn<void()> onRelease = {});
Group createResultSettleMentView(Group parent, const ResultSettlement& data, Fn<void()> onRelease = {});
Group createOnekeySettleMentView(Group parent, const OneKeySettlement& data, Fn<void()> onRelease = {});

struct GradeChangeOptions {
    GradeInfo data{};
    int titleType = 1;  ///< 1 the grade rose by a defence, 2 by a sortie
    Fn<void()> onRelease{};
};
Group createGradeChangeView(Group parent, const GradeChangeOptions& options);

}
