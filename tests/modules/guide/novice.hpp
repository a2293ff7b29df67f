// A new player who does only what he is shown.
#pragma once

#include "support/guide.hpp"

/// Logs the new player in with this tutorial record, once `before` has made the server ready.
inline Client noviceWith(const Json& record, const Device& device = {}, Fn<void(TestServer&)> before = {}) {
    const auto prepare = [record, before](TestServer& server) {
        if (before) before(server);
        server.editNext("Old.Enter", [record](Json& reply) { reply.edit("Body").set("NoviceGuide", record); });
    };
    return Client::inMainCity({.player = login::PlayerKind::newPlayer, .device = device, .prepare = prepare});
}

inline void followGuideUntil(Client& game, const Fn<bool()>& isThere) {
    for (int move = 0; move < 400 && !isThere(); ++move) followGuide(game);
    if (!isThere()) game.fail("the guide got stuck at step " + std::to_string(guideMod::getGuideStep()));
}

inline void followGuideTo(Client& game, int step) {
    followGuideUntil(game, [step] { return guideMod::getGuideStep() == step; });
}

inline Json lastSaved(Client& game) { return game.server().lastSent("Old.NoviceGuide")["State"]; }
