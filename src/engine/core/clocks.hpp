// Every clock that the client reads. A test swaps them all at once.
#pragma once

#include <memory>

#include "engine/core/basics.hpp"

class Clock {
public:
    struct Zone {
        int offset = 0;  ///< seconds east of UTC, daylight saving included
        bool isDst = false;
    };

    virtual ~Clock() = default;
    virtual Millis monotonic() = 0;
    /// Unix seconds on the device, with a fraction.
    virtual double wall() = 0;
    /// Seconds of processor time.
    virtual double processor() = 0;
    virtual Zone zoneAt(Count unixSeconds) = 0;
};

/// A clock that moves only when it is told to.
class VirtualClock : public Clock {
public:
    void advance(Millis span) { elapsed += span; }

    Millis monotonic() override { return elapsed; }
    double wall() override { return wallAtStart + elapsed / 1000; }
    double processor() override { return elapsed / 1000; }
    Zone zoneAt(Count unixSeconds) override { return zoneRule ? zoneRule(unixSeconds) : zone; }

    double wallAtStart = 1'767'240'000;  ///< noon of 1 January 2026 in UTC+8
    Zone zone{.offset = 8 * 3600};
    Fn<Zone(Count unixSeconds)> zoneRule;  ///< for a zone with daylight saving

private:
    Millis elapsed = 0;
};

namespace clocks {

/// Until this is called the clocks are the machine's own.
void use(std::shared_ptr<Clock> clock);

/// Time since launch. It stands still while the app is suspended.
Millis uptime();
void setSuspended(bool isSuspended);

/// The device's Unix time in whole seconds; the servers' time is `timeMod`'s business.
Count now();
double wall();
double processor();
Clock::Zone zoneAt(Count unixSeconds);

}
