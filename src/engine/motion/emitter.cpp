/*
 * Runs particle fountains, whose state is attached to the emitter's group and advanced by a frame
 * listener. Each step first compensates for movement of the emitter, then creates the particles
 * that are due, then moves, fades and drops them. Stopping ends the births alone; the listener
 * cancels itself once the last particle is gone. Starting again installs a new listener.
 */
#include "engine/motion/emitter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/display/image.hpp"
#include "engine/display/setters.hpp"
#include "engine/display/shape.hpp"
#include "engine/motion/frameClock.hpp"

template class display::Setters<Emitter, Group>;

namespace {

constexpr Millis second = 1000;
constexpr double radiansPerDegree = std::numbers::pi / 180;
// After a stall the particles go on from where they were, rather than all being born at once.
constexpr Millis longestStep = 100;

struct Particle {
    Object look;
    Point velocity;
    Millis age = 0;
};

/// Kept with the emitter's group.
struct Fountain {
    EmitterOptions options;
    std::vector<Particle> particles{};
    Timer ticker{};
    bool isEmitting = false;
    Millis emittedFor = 0;
    /// Particles that are due, with the fraction of the next.
    double owed = 0;
    // The emitter's position at the previous step, in its parent's coordinates; empty until the
    // first step.
    std::optional<Point> lastPosition{};
    /// Sparks are decoration, and must not use up the draws of the game's own generator.
    std::minstd_rand dice{};

    double between(double low, double high) { return std::lerp(low, high, std::generate_canonical<double, 24>(dice)); }
};

void emitParticle(Emitter emitter, Fountain& fountain) {
    const EmitterOptions& options = fountain.options;
    Object look;
    if (!options.picture.empty()) look = display::newImage(emitter, options.picture);
    // Also the fallback when the picture yields no object.
    if (!look) look = display::newCircle(emitter, options.startSize / 2);
    look.at(fountain.between(-0.5, 0.5) * options.area.width, fountain.between(-0.5, 0.5) * options.area.height);

    const double angle = (options.angle + fountain.between(-options.spread, options.spread)) * radiansPerDegree;
    // `speed` is the upper bound: with 80, particles leave at 40 to 80 units a second.
    const double speed = fountain.between(options.speed / 2, options.speed);
    fountain.particles.push_back({look, Point{std::cos(angle), std::sin(angle)} * speed});
}

void fly(Particle& particle, const EmitterOptions& options, Millis passed) {
    particle.age += passed;
    // Removal makes the handle test false, and that is how `step` finds the particles to erase.
    if (particle.age >= options.lifespan) return particle.look.remove();
    const double share = particle.age / options.lifespan;
    particle.velocity = particle.velocity + options.gravity * (passed / second);
    // The size is reached by scaling against the object's width: halfway from 14 to 4 it is 9, so
    // a look 18 wide gets scale 0.5. The lower bound of 1 prevents division by zero.
    particle.look.at(particle.look.position() + particle.velocity * (passed / second))
        .setScale(std::lerp(options.startSize, options.endSize, share) / std::max(particle.look.width(), 1.0))
        .setFillColor(options.startColor.mixed(options.endColor, share));
}

// Particles are children of the emitter and would be carried along with it. The old position,
// expressed in the emitter's present coordinates, is the shift that undoes this: after a move from
// x 100 to 110, unscaled and unrotated, each particle goes back by 10. It must run before new
// particles are born, as those belong at the new position.
void leaveTrail(Emitter emitter, Fountain& fountain) {
    const Point before = fountain.lastPosition.value_or(emitter.position());
    fountain.lastPosition = emitter.position();
    if (before == emitter.position()) return;
    const Point shift = emitter.contentToLocal(emitter.parent().localToContent(before));
    for (const Particle& particle : fountain.particles) particle.look.moveBy(shift.x, shift.y);
}

void step(Emitter emitter, Millis passed) {
    Fountain& fountain = *emitter.attached<Fountain>();
    const EmitterOptions& options = fountain.options;
    leaveTrail(emitter, fountain);
    if (fountain.isEmitting) {
        fountain.emittedFor += passed;
        // At 30 a second, a step of 16 ms adds 0.48, so the first particle comes on the third step
        // and 0.44 is carried over. While hidden nothing accrues, yet the time still counts
        // towards `duration`.
        if (emitter.isShown()) fountain.owed += options.perSecond * passed / second;
        for (; fountain.owed >= 1; --fountain.owed) emitParticle(emitter, fountain);
        fountain.isEmitting = !options.duration || fountain.emittedFor < *options.duration;
    }
    // Newborn particles fly in this step too.
    for (Particle& particle : fountain.particles) fly(particle, options, passed);
    std::erase_if(fountain.particles, [](const Particle& particle) { return !particle.look; });
    if (!fountain.isEmitting && fountain.particles.empty()) fountain.ticker.cancel();
}

}

Emitter Emitter::start() const {
    if (Fountain* fountain = attached<Fountain>()) {
        fountain->isEmitting = true;
        fountain->emittedFor = 0;
        // Without this, a second `start` could leave two listeners stepping the same fountain.
        // Particles in flight and the fraction owed are kept; the new listener counts time from
        // now.
        fountain->ticker.cancel();
        fountain->ticker =
            onFrameTime(*this, [emitter = *this](Millis passed) { step(emitter, std::min(passed, longestStep)); });
    }
    return *this;
}

Emitter Emitter::stop() const {
    // The ticker stays on, since the remaining particles still need to fly and be removed.
    if (Fountain* fountain = attached<Fountain>()) fountain->isEmitting = false;
    return *this;
}

bool Emitter::isEmitting() const {
    const Fountain* fountain = attached<Fountain>();
    return fountain && fountain->isEmitting;
}

int Emitter::particleCount() const {
    const Fountain* fountain = attached<Fountain>();
    return fountain ? static_cast<int>(fountain->particles.size()) : 0;
}

Emitter display::newEmitter(Group parent, EmitterOptions options) {
    const auto emitter = newGroup(parent).setBlend(options.blend).as<Emitter>();
    emitter.attach(Fountain{.options = std::move(options)});
    return emitter.start();
}
