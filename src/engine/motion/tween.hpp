// Tweens: values that travel over time. Each ends, silently, with its target or owner.
//
//     tween::to(card, {.time = 300, .x = 10, .alpha = 0, .easing = Easing::outQuad, .onComplete = [card] { ... }});
//
// A tween started from another one's `onComplete` begins at the very moment that one ended, between two frames if need
// be, so a chain lasts exactly the sum of its steps.
#pragma once

#include <memory>

#include "engine/core/basics.hpp"
#include "engine/display/object.hpp"
#include "engine/motion/easing.hpp"

namespace tween {

inline constexpr int endless = -1;

/// A property that is left out stays as it is; without any the tween is a pure wait.
struct Options {
    Millis time = 500;
    Millis delay = 0;

    std::optional<double> x{};
    std::optional<double> y{};
    /// A move by this much from wherever the target stands once the delay is over.
    std::optional<double> dx{};
    std::optional<double> dy{};
    /// Both axes, unless one is named below.
    std::optional<double> scale{};
    std::optional<double> xScale{};
    std::optional<double> yScale{};
    std::optional<double> alpha{};
    std::optional<double> rotation{};
    std::optional<double> width{};
    std::optional<double> height{};
    std::optional<double> maskX{};
    std::optional<double> maskY{};
    std::optional<double> effectAmount{};
    /// Adds all the values above to the present ones.
    bool delta = false;

    Easing easing = Easing::linear;
    /// Every run goes there in `time` and back in `time`.
    bool reflect = false;
    int iterations = 1;
    std::string tag{};
    /// Called once the delay is over.
    Fn<void()> onStart{};
    Fn<void()> onComplete{};
};

/// For a number that is no property of an object.
struct ValueOptions {
    Millis time = 500;
    Millis delay = 0;
    double from = 0;
    double to = 1;
    Easing easing = Easing::linear;
    bool reflect = false;
    int iterations = 1;
    std::string tag{};
    Fn<void(double)> onUpdate{};
    Fn<void()> onComplete{};
};

}

/// A handle, safe to keep and to use after its tween has ended. Dropping it does not end the tween.
class Tween {
public:
    Tween() = default;
    explicit Tween(Owner token) : token(token) {}

    /// Waiting, running or paused.
    bool isActive() const;
    explicit operator bool() const { return isActive(); }
    bool operator==(const Tween&) const = default;

    /// Stops where it is; `onComplete` is not called.
    void cancel() const;
    void pause() const;
    void resume() const;
    /// Jumps to a moment counted from the start of the delay.
    void setPosition(Millis position) const;
    /// 2 runs twice as fast.
    void setSpeedScale(double scale) const;

private:
    Owner token;
};

/// Several tweens handled as one. Copies share the list, so the handle of a chain follows it from step to step.
class Tweens {
public:
    Tweens() = default;
    Tweens(Tween one) { add(one); }
    /// The tweens that this object has now.
    Tweens(const Object& target);
    /// The tweens that carry this tag now; none for the empty tag.
    Tweens(const std::string& tag);
    Tweens(const char* tag) : Tweens(std::string(tag)) {}

    /// Forgets those that have ended.
    void add(Tween tween) const;
    std::vector<Tween> active() const;
    bool isActive() const { return !active().empty(); }

    void cancel() const;
    void pause() const;
    void resume() const;
    void setPosition(Millis position) const;
    void setSpeedScale(double scale) const;

private:
    std::shared_ptr<std::vector<Tween>> list = std::make_shared<std::vector<Tween>>();
};

namespace tween {

Tween to(Object target, Options options);
/// Sets the given values at once and travels back to the present ones.
Tween from(Object target, Options options);
Tween wait(Owner owner, Millis time, Fn<void()> onComplete, std::string tag = {});
Tween value(Owner owner, ValueOptions options);

/// Runs the steps one after the other. A step's own `onComplete` comes before the next step.
Tweens chain(Object target, std::vector<Options> steps, Fn<void()> onComplete = {});
/// A chain that begins again after its last step, until it is cancelled or the target goes.
Tweens repeat(Object target, std::vector<Options> steps);

/// Each takes a handle, an object or a tag.
inline void cancel(const Tweens& tweens) { tweens.cancel(); }
inline void pause(const Tweens& tweens) { tweens.pause(); }
inline void resume(const Tweens& tweens) { tweens.resume(); }

std::size_t activeCount();

}
