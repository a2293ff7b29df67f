// The chat rooms of the stand-in server, and the other players who talk in them.
#pragma once

#include "server/feature.hpp"

namespace server {

/// The values of a message's `Type`.
enum class ChatType { system = 1, player, redBox, systemLine };

/// Says something as the calling player. `extra` is the JSON text of his sender block.
void postChat(Call& call, int channel, ChatType type, const std::string& msg, const std::string& extra,
              const std::string& roomId = {});

/// Makes the room of that id a team's, with the calling player among its members: whatever channel it is read on, it
/// holds only what was said there, and no past of the others.
void keepToItsMembers(Call& call, const std::string& roomId);
/// Whether the calling player may read and speak in that room: a team's room is for those who have been its members.
bool mayReadRoom(Call& call, const std::string& roomId);

/// A room's messages as they go on the wire, oldest first, with whatever the others have said by now.
const Json& chatMessages(Call& call, int channel, const std::string& roomId = {});

/// The area of the server that the calling player logged in to.
int ownAreaId(Call& call);
/// The other players: {UserId, Nick, location, extra}.
const Json& chatSpeakers();

}
