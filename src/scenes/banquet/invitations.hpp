// The co-hosts of a grand banquet: the players the holder can invite, the invitations he has sent, and those that
// the player has received.
#pragma once

#include "scenes/banquet/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace banquet {

/// "主座", "次座1", "次座2", or nothing.
std::string getSeatStr(int seatType);

/// Without a banquet id the pick goes into the co-hosts held for holding.
void createInviteListView(Group parent, Delegate<Action> delegate, const InviteLists& data, std::optional<Ids> ids,
                          int seatType, Fn<void(const std::vector<Invitee>&)> listener);
void createWaitnviteView(Group parent, Delegate<Action> delegate, const std::vector<Invitee>& invitingList, Ids ids,
                         Fn<void(const Invitee&)> listener = {});
void createAcceptListView(Group parent, Delegate<Action> delegate, const std::vector<Invitee>& acceptList);

}
