/*
 * Answers time readings through one replaceable clock, which reads the machine until `use` puts
 * another in its place. Uptime is the monotonic reading less a stored origin; `setSuspended`
 * freezes it by recording a moment and later moves the origin forward by the length of the pause.
 */
#include "engine/core/clocks.hpp"

#include <chrono>
#include <ctime>

#include "engine/core/moduleState.hpp"

namespace clocks {
namespace {

class MachineClock : public Clock {
public:
    Millis monotonic() override {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    double wall() override {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
    double processor() override { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }
    Zone zoneAt(Count unixSeconds) override {
        const std::time_t moment = unixSeconds;
        std::tm local{};
        if (!localtime_r(&moment, &local)) return {};
        return {.offset = static_cast<int>(local.tm_gmtoff), .isDst = local.tm_isdst > 0};
    }
};

struct State {
    std::shared_ptr<Clock> clock = std::make_shared<MachineClock>();
    // Read from `clock`, so it must be declared after it. `use` sets only the clock, which
    // restarts uptime at 0 and ends a suspension.
    Millis origin = clock->monotonic();
    std::optional<Millis> suspendedAt;
};
ModuleState<State> state{"engine.clocks", Until::process};

}

void use(std::shared_ptr<Clock> clock) { *state = {.clock = std::move(clock)}; }

Millis uptime() { return state->suspendedAt.value_or(state->clock->monotonic()) - state->origin; }

void setSuspended(bool isSuspended) {
    const Millis moment = state->clock->monotonic();
    // Suspended at 100 and resumed at 160 with origin 0, the origin becomes 60 and uptime goes on
    // from 100. A repeated suspend moves both values alike, so uptime stays put.
    if (state->suspendedAt) state->origin += moment - *state->suspendedAt;
    state->suspendedAt = isSuspended ? std::optional(moment) : std::nullopt;
}

Count now() { return toCount(wall()); }
double wall() { return state->clock->wall(); }
double processor() { return state->clock->processor(); }
Clock::Zone zoneAt(Count unixSeconds) { return state->clock->zoneAt(unixSeconds); }

}
