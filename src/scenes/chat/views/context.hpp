// What the views of one channel, and the pop-ups that they open, know of the overlay around them.
#pragma once

#include "modules/chat/requests.hpp"
#include "modules/navigation/params/chat.hpp"

namespace chat {

using gEnum::Chat::Channel;

/// The edge of the screen at which a sender's head stands.
enum class Side { left, right };

/// Shows the next tab (+1) or the previous one (-1).
using TabSwitcher = Fn<void(int step)>;

struct Context {
    Group overlay{};  ///< The overlay's own group, which takes cards and pop-ups.
    chatModel::Room room{};
    ChatModeration moderation{};
};

}
