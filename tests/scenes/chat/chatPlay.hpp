// Steps that the tests of the chat share.
#pragma once

#include "modules/navigation/params/chat.hpp"
#include "support/client.hpp"

/// Opens the chat over the current screen and lets it settle.
inline void openChat(Client& game, const ChatParams& params = {}) {
    game.open(Scene::OVERLAY_CHAT, params);
    game.wait(500);
}
