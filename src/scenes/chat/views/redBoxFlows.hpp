// Grabbing a red envelope, and sending one.
#pragma once

#include "scenes/chat/views/context.hpp"

namespace chat {

/// How a red envelope looks in the message list.
enum class RedBoxState { open = 1, taken, expired };

/// Grabs the envelope of a message. `setShowState` marks the message's item, and is safe once that has gone.
void showRedBoxView(const Context& context, const ChatMessage& itemData, Fn<void(RedBoxState)> setShowState);

/// Offers the channel's envelopes beside the button. `onSent` polls the channel, and is safe once that has gone.
void onRedBoxRelease(const Context& context, Object button, Fn<void()> onSent);

}
