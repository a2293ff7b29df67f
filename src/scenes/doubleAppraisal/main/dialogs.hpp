// The hub's own dialogs. Each asks the scene by name; the scene checks what was typed and sends.
#pragma once

#include "host/kit/popupMod.hpp"
#include "scenes/doubleAppraisal/main/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace doubleAppraisal {

/// "创建队伍"; `onCreated` follows a created team.
Widget<popupMod::PromptBox> createTeamView(Group parent, Delegate<Action> delegate, bool isPool, Fn<void()> onCreated);
Widget<popupMod::PromptBox> createModifyTeamNameView(Group parent, Delegate<Action> delegate, bool isModifyTeamName,
                                                     Count modifyTeamNameGold);
Widget<popupMod::PromptBox> createCheckJoinTeamView(Group parent, Delegate<Action> delegate, const std::string& name,
                                                    int areaId, const Json& teamId);
Widget<popupMod::PromptBox> createInviteInfoView(Group parent, Delegate<Action> delegate,
                                                 const std::vector<Invitation>& invitations);
Widget<popupMod::PromptBox> createInviteView(Group parent, Delegate<Action> delegate, const Friends& friends);
Widget<popupMod::PromptBox> createCheckSingleView(Group parent, Delegate<Action> delegate);

}
