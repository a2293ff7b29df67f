// What a tap on a sender's head opens.
#pragma once

#include "scenes/chat/views/context.hpp"

namespace chat {

struct RoleTipOptions {
    ChatMessage data{};
    Side align = Side::left;
    std::optional<double> contentY{};  ///< Of the head on the screen; the middle otherwise.
    std::optional<std::string> location{};
};
/// The small card with the sender's identity and the actions that the channel allows.
Group createRoleTipView(const Context& context, const RoleTipOptions& options);

/// Opens the full player card of a message's sender.
void onInfo(const Context& context, const ChatMessage& message);

}
