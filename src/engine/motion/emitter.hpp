// Particle emitters.
#pragma once

#include "engine/core/basics.hpp"
#include "engine/display/object.hpp"

struct EmitterOptions {
    /// A packaged picture; without one the particles are discs.
    std::string picture{};
    double perSecond = 30;
    Millis lifespan = 800;
    /// How long it emits; without it, until `stop`.
    std::optional<Millis> duration{};
    /// Particles are born anywhere in this box around the emitter.
    Size area{};
    /// Degrees clockwise from the right, and how far a particle may stray to either side.
    double angle = -90;
    double spread = 180;
    /// Units a second; each particle gets between half of it and all of it.
    double speed = 80;
    /// Units a second, gained in each second.
    Point gravity{};
    double startSize = 14;
    double endSize = 4;
    Color startColor = Color::rgb(0xffe9a0);
    Color endColor = Color::rgb(0xff9a30, 0);
    Blend blend = Blend::add;
};

/// Particles stay behind when the emitter is moved, and so draw its trail.
class Emitter : public display::Setters<Emitter, Group> {
public:
    using Setters::Setters;

    Emitter start() const;
    /// The particles in flight live out their time.
    Emitter stop() const;
    bool isEmitting() const;
    int particleCount() const;
};

namespace display {

/// Starts at once.
Emitter newEmitter(Group parent, EmitterOptions options = {});

}
