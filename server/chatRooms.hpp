// The chat rooms of the stand-in server, and the other players who talk in them.
//
// Every room belongs to some: a channel's own room to all who may use the channel, a union's to its members, a
// private talk to its two speakers, a team's to its members, an activity's to those whom it names. A request reaches
// only a room that belongs to its sender, whatever id it brings, and no request makes a room that nobody named.
#pragma once

#include <optional>

#include "server/feature.hpp"

namespace server {

/// The values of a message's `Type`.
enum class ChatType { system = 1, player, redBox, systemLine };

/// A room as the calling player may enter it.
struct ChatRoom {
    int channel = 0;
    std::string key;
    /// Others go on talking there; a private talk or a team's room holds only what its own said.
    bool othersTalk = false;
    /// The server whose own channel it is; a channel across the servers has none.
    std::optional<int> area;
    /// The union whose channel it is: only its members speak there.
    std::string unionName;
};

/// The room of the channel that a request names by its `Id` (and, for a private talk, by the friend it names), when the
/// calling player belongs to it; none otherwise.
std::optional<ChatRoom> roomOf(Call& call, int channel, const Json& id = {}, const Json& friendId = {});
/// The channel that a command names, as a whole number; 0, which has no room, for one that is not, as for any channel
/// that the stand-in lacks.
int askedChannel(const Json& field);

/// Whether what a message brings beside its text fits what a room keeps of one message.
bool fitsBesideAMessage(std::string_view extra);
/// Says something as the calling player in that room.
void postChat(Call& call, const ChatRoom& room, ChatType type, const std::string& msg, const std::string& extra);
/// A room's messages as they go on the wire, oldest first, with whatever the others have said by now.
const Json& chatMessages(Call& call, const ChatRoom& room);

/// Makes the room of that id on the channel a team's, with the calling player among its members: it holds only what
/// its members say there, and no past of the others. A team that lasts its round ends at `endsAt`, and its room with
/// it, whoever asks first.
void keepToItsMembers(Call& call, int channel, const std::string& teamId, std::optional<Count> endsAt = {});
/// He is no longer of the team, by his leave or sent out by its captain: he reads and says nothing more in its room.
/// The calling player where no `userId` is named.
void leaveItsRoom(Call& call, int channel, const std::string& teamId, std::optional<std::string> userId = {});
/// The team is gone, and its room with it: its words and its members.
void endItsRoom(Call& call, int channel, const std::string& teamId);

/// Who said, in a room that he may read, a link of that tag (a team's invitation or share) whose parameter at
/// `position`, counted from 1, is `id`: the user id of the first one whom `isPoster` takes, whose link has reached
/// him; none where no such link stands.
std::optional<std::string> linkPoster(Call& call, std::string_view tag, std::size_t position, const std::string& id,
                                      const Fn<bool(const std::string& userId)>& isPoster);

/// A room of an activity on a public channel, for those whom `isOpenTo` lets in (everyone who may use the channel,
/// or those whom the activity names): others talk there too. Registered with the activity's feature.
void activityRoom(int channel, Fn<bool(Call&, const std::string& id)> isOpenTo);

/// The area of the server that the calling player logged in to.
int ownAreaId(Call& call);
/// The other players: {UserId, AreaId, Nick, location, extra}, each of one server whoever asks.
const Json& chatSpeakers();
/// The others who may speak in that room at that moment, in the speakers' order: those of its server, and in a union's
/// room its members.
std::vector<const Json*> speakersIn(Call& call, const ChatRoom& room, Count at);
/// When the channel tells that one of the others joined his union, for one whom it tells of: the last time that its
/// line came round as the world began, on the run's clock, which the channel still holds then. None for one who has
/// long been in his.
std::optional<Count> joinsUnionAt(Call& call, Count userId);

}
