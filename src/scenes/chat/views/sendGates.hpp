// What a text must pass before it is sent: who may speak, what may be said, and what it costs.
#pragma once

#include "scenes/chat/views/context.hpp"

namespace chat {

/// Calls `send` once every gate has let the text through. A gate that refuses tells the player why.
void passSendGates(const Context& context, const std::string& codeText, Fn<void()> send);

}
