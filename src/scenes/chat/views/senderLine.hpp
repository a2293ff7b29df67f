// Who speaks: the head, name and badges above a player's text or red envelope.
#pragma once

#include "modules/chat/channels.hpp"
#include "scenes/chat/views/context.hpp"

namespace chat {

/// The name stands on this height, and both it and what is said begin this far from the sender's edge of the screen.
inline constexpr double nameLineY = 20, contentInset = 115;

/// Stands an object with its near edge `inset` from that side of the screen, and gives the inset of its far edge.
double placeFromEdge(Object object, Side side, double inset);

/// The sender's head in its frame, at the size that it has beside a message.
Group createSenderHead(Group parent, const ChatMessage& message);

/// `onHead` gets the height of the head on the screen; an NPC's head takes no taps.
void addSenderLine(Group item, const ChatMessage& message, Channel channelId, Side side, Fn<void(double y)> onHead);

}
