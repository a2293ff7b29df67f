// A new player who does only what he is shown.
#pragma once

#include "launch/screen.hpp"
#include "modules/guide/guideMask.hpp"
#include "modules/guide/guideMod.hpp"
#include "support/client.hpp"

/// Logs the new player in with this tutorial record.
inline Client noviceWith(const Json& record) {
    const auto prepare = [record](TestServer& server) {
        server.editNext("Old.Enter", [record](Json& reply) { reply.edit("Body").set("NoviceGuide", record); });
    };
    return Client::inMainCity({.player = login::PlayerKind::newPlayer, .prepare = prepare});
}

/// Taps where the finger points; without a finger, the answer button or the middle of the screen.
inline void followGuide(Client& game) {
    if (const auto mask = guideMod::topGuideMask()) {
        game.tap(mask->target());
    } else if (game.sees("前往战斗")) {
        game.tap("前往战斗");
    } else if (game.sees("guide/crown")) {
        game.tap(game.locate("finger2").center());
    } else if (guideMod::guideG().numChildren() > 0 || game.sees("kit/paper")) {
        game.tap(Point{screenMW(), 490});
    }
    game.wait(400);
    game.tourStop();
}

inline void followGuideUntil(Client& game, const Fn<bool()>& isThere) {
    for (int move = 0; move < 400 && !isThere(); ++move) followGuide(game);
    if (!isThere()) game.fail("the guide got stuck at step " + std::to_string(guideMod::getGuideStep()));
}

inline void followGuideTo(Client& game, int step) {
    followGuideUntil(game, [step] { return guideMod::getGuideStep() == step; });
}

inline Json lastSaved(Client& game) { return game.server().lastSent("Old.NoviceGuide")["State"]; }
