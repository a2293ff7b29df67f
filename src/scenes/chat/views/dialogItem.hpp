// One message of the list: an announcement, a speech bubble, a red envelope or a small system line.
#pragma once

#include "scenes/chat/views/redBoxFlows.hpp"

namespace chat {

/// What the player can tap in a message.
struct ItemListeners {
    Fn<void(const ChatMessage&, Side, double headY)> onRelease{};
    Fn<void(const ChatMessage&, gEnum::Chat::Reference, const std::vector<std::string>& params)> onRef{};
    /// `setShowState` marks the envelope, and is safe once that has gone.
    Fn<void(const ChatMessage&, Fn<void(RedBoxState)> setShowState)> onRedBox{};
};

/// It has the screen's x and begins at its own y 0. A message of an unknown type gives an empty group.
Group createDialogItem(Group parent, const ChatMessage& data, Channel channelId, const ItemListeners& listeners);

}
