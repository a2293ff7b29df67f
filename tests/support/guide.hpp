// A new player who does only what the tutorial shows him.
#pragma once

#include "launch/screen.hpp"
#include "modules/guide/guideMask.hpp"
#include "modules/guide/guideMod.hpp"
#include "support/client.hpp"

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
