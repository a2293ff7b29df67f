// The two team-forming dialogs, which the hub and the board both open with their own delegates. They send nothing:
// every press goes to the delegate.
#pragma once

#include "host/kit/popupMod.hpp"
#include "scenes/doubleAppraisal/component/teamAction.hpp"
#include "scenes/frame/activityView.hpp"

namespace doubleAppraisal {

struct FormTeamInfoParams {
    Json data{};  ///< the team information record
    int tabIndex = 1;
    Fn<void()> listener{};  ///< after the player has closed it
};

/// "组队信息": inviting teammates, and the join requests.
Widget<popupMod::PromptBox> createFormTeamInfoView(Group parent, Delegate<TeamAction> delegate,
                                                   FormTeamInfoParams params);
/// "队伍列表": the open teams, to apply to or to join at random.
Widget<popupMod::PromptBox> createTeamListView(Group parent, Delegate<TeamAction> delegate, const Json& data);

}
