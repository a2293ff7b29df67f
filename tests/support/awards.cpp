#include "support/awards.hpp"

namespace {

/// Longer than the award box waits before it heeds a tap, and than a heading takes to settle.
constexpr Millis opening = 600;
/// Beside every award pop-up, on the mask that closes it.
constexpr Point beside{20, 200};

}

void dismissRewards(Client& game, std::string_view heading, Millis limit) {
    game.expect(heading, limit);
    game.wait(opening);
    game.tourStop();
    game.tap(beside);
    game.expectGone(heading);
}

Count goldHeldByServer(Client& game) { return game.server().player()["role"]["gold"].count(); }
