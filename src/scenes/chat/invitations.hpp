// Taking up the invitations that other features post into chat. Each ends in that feature's scene, whether or not
// the chat overlay is still open by then. Team and room ids stay the texts that they are in the message.
#pragma once

#include "engine/core/basics.hpp"
#include "net/netParams.hpp"

namespace chat {

void requestJoinMatchingTeam(const std::string& teamId, Outcome<> outcome);
/// Asks every second for the captain's answer, for as long as it takes, and enters the map once the player is in.
void startUpdateJoinState(const std::string& teamId, Fn<void()> onRefused);
void watchDesertGame(const std::string& matchingTeamId, const std::string& roomId);

void enterEnlightenmentGarden(const std::string& hostName, const std::string& hostUserId);
/// `inviter` is the name with its server in front.
void enterDoubleAppraisal(const std::string& teamId, const std::string& inviter);
void enterExploreAncient(const std::string& teamId);

}
