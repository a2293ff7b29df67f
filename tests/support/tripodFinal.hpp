// When the week's tripod final is fought, for the tests that move the stand-in's clock to it.
#pragma once

#include "server/features/throne/contest.hpp"
#include "server/periods.hpp"
#include "server/world.hpp"

/// Moves the world's clock to `after` seconds past the beginning of the preparation of the final that the final's
/// screens show now: that of the contest's week, fought on the next week's first day, where the week's first day holds
/// the final of the week before.
inline void toTheFinal(server::World& world, Count after = 0) {
    namespace calendar = server::calendar;
    const Count week = calendar::roundOf(calendar::ordinaryWeek, world.now() - calendar::day).begin;
    world.clockOffset += server::throne::finalPreparesAt(week) + after - world.now();
}
