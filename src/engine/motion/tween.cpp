/*
 * Turns options into a Course whose closures write to an object or report a number, and hands it
 * to start(). For objects, a table ties each optional value to a getter and a setter; readTracks()
 * picks the values that were given, and applyTracks() blends each between its two ends. Chains are
 * built on to(): the end of one step starts the next, and all steps go into one shared handle.
 */
#include "engine/motion/tween.hpp"

#include <cmath>

#include "engine/motion/playback.hpp"

namespace tween {
namespace {

struct Property {
    std::optional<double> Options::*option;
    double (*read)(Object);
    void (*write)(Object, double);
    // Adds the value to the present one even when the options do not ask for delta.
    bool isRelative = false;
};

template <auto getter>
double get(Object object) {
    return (object.*getter)();
}

template <auto setter>
void set(Object object, double value) {
    (object.*setter)(value);
}

// Tracks are written in this order, so where x and dx are both given, dx wins. Each mask entry
// reads the other axis afresh, which lets maskX and maskY travel together without undoing each
// other.
constexpr Property properties[] = {
    {&Options::x, get<&Object::x>, set<&Object::setX>},
    {&Options::y, get<&Object::y>, set<&Object::setY>},
    {&Options::dx, get<&Object::x>, set<&Object::setX>, true},
    {&Options::dy, get<&Object::y>, set<&Object::setY>, true},
    {&Options::xScale, get<&Object::xScale>, set<&Object::setXScale>},
    {&Options::yScale, get<&Object::yScale>, set<&Object::setYScale>},
    {&Options::alpha, get<&Object::alpha>, set<&Object::setAlpha>},
    {&Options::rotation, get<&Object::rotation>, set<&Object::setRotation>},
    {&Options::width, get<&Object::width>, set<&Object::setWidth>},
    {&Options::height, get<&Object::height>, set<&Object::setHeight>},
    {&Options::maskX, [](Object object) { return object.mask().x; },
     [](Object object, double x) { object.setMaskOffset(x, object.mask().y); }},
    {&Options::maskY, [](Object object) { return object.mask().y; },
     [](Object object, double y) { object.setMaskOffset(object.mask().x, y); }},
    {&Options::effectAmount, [](Object object) { return object.effect().amount; }, set<&Object::setEffectAmount>},
};

/// One property's way from where it was found to where it is sent.
struct Track {
    const Property* property;
    double present;
    double given;
};
using Tracks = std::vector<Track>;

// Takes a copy because the common scale fills the axes left out: scale 2 with yScale 1 gives 2 and
// 1. For a target at 10, an x of 5 leads to 5, but a dx of 5, or that x with delta, leads to 15.
Tracks readTracks(Object target, Options options) {
    if (!options.xScale) options.xScale = options.scale;
    if (!options.yScale) options.yScale = options.scale;
    Tracks tracks;
    for (const Property& property : properties) {
        if (const auto value = options.*property.option) {
            const double present = property.read(target);
            tracks.push_back({&property, present, options.delta || property.isRelative ? present + *value : *value});
        }
    }
    return tracks;
}

void applyTracks(Object target, const Tracks& tracks, double share) {
    for (const Track& track : tracks) track.property->write(target, std::lerp(track.present, track.given, share));
}

struct Chain {
    Object target;
    std::vector<Options> steps;
    bool isEndless;
    Fn<void()> onComplete;
    Tweens handle{};
};

void runStep(const std::shared_ptr<Chain>& chain, std::size_t index) {
    if (index == chain->steps.size()) {
        // Without the check on index, repeating an empty list would recurse without end.
        if (chain->isEndless && index > 0) return runStep(chain, 0);
        if (chain->onComplete) chain->onComplete();
        return;
    }
    // A copy, because a repeated chain needs the step again with its own callback unwrapped.
    Options step = chain->steps[index];
    step.onComplete = [chain, index, own = step.onComplete] {
        if (own) own();
        // The step's callback may have removed the target; the chain then stops without calling
        // its own onComplete.
        if (chain->target) runStep(chain, index + 1);
    };
    chain->handle.add(to(chain->target, std::move(step)));
}

Tweens run(Chain chain) {
    // Taken before the chain is moved away; both copies share one list, so the caller's handle
    // sees the later steps.
    const Tweens handle = chain.handle;
    runStep(std::make_shared<Chain>(std::move(chain)), 0);
    return handle;
}

}

Tween to(Object target, Options options) {
    const auto tracks = std::make_shared<Tracks>();
    Course course = courseOf(target, options);
    // Present values are read only when the delay is over, and after the caller's onStart, so a
    // move made there counts as the starting point.
    course.onStart = [target, tracks, options = std::move(options)] {
        if (options.onStart) options.onStart();
        *tracks = readTracks(target, options);
    };
    course.apply = [target, tracks](double share) { applyTracks(target, *tracks, share); };
    return start(std::move(course));
}

Tween from(Object target, Options options) {
    Course course = courseOf(target, options);
    course.onStart = options.onStart;
    // Here the present values are read at once, before apply(0) overwrites them. The share is
    // turned round: from alpha 0 to a present 1, a share of 0.25 gives 0.25.
    course.apply = [target, tracks = readTracks(target, options)](double share) {
        applyTracks(target, tracks, 1 - share);
    };
    course.apply(0);
    return start(std::move(course));
}

Tween wait(Owner owner, Millis time, Fn<void()> onComplete, std::string tag) {
    return value(owner, {.time = time, .tag = std::move(tag), .onComplete = std::move(onComplete)});
}

Tween value(Owner owner, ValueOptions options) {
    Course course = courseOf(owner, options);
    // Without a listener the course only lets time pass, which is what wait() uses.
    if (options.onUpdate) {
        course.apply = [options = std::move(options)](double share) {
            options.onUpdate(std::lerp(options.from, options.to, share));
        };
    }
    return start(std::move(course));
}

Tweens chain(Object target, std::vector<Options> steps, Fn<void()> onComplete) {
    return run({.target = target, .steps = std::move(steps), .isEndless = false, .onComplete = std::move(onComplete)});
}

Tweens repeat(Object target, std::vector<Options> steps) {
    return run({.target = target, .steps = std::move(steps), .isEndless = true, .onComplete = {}});
}

}
