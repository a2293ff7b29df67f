// The two presets that are drawn by a shader of their own.
#include "launch/screen.hpp"
#include "lib/animations/effects.hpp"

namespace animations {
namespace {

/// Two maps of ripples drift across each other. The parameters are the waves' length, their speed, the height of the
/// light, and the strength of its glints.
constexpr const char* seaShader = R"(
    vec4 shade(vec2 at) {
        vec2 tiled = at * 1500.0 / parameters.x;
        float drift = seconds * parameters.y;
        vec3 first = picture(abs(fract(0.5 * (tiled + vec2(drift, 0.3 * drift))) * 2.0 - 1.0)).rgb;
        vec3 second = secondPicture(abs(fract(0.35 * (tiled - vec2(0.4 * drift, drift))) * 2.0 - 1.0)).rgb;
        vec2 swell = sin(tiled.yx * vec2(23.0, 11.0) + 2.0 * sin(tiled * 7.0) + 15.0 * drift);
        vec3 normal = normalize(vec3(first.xy - second.yx + 0.2 * swell, 1.0));
        vec3 light = normalize(vec3((vec2(0.5, 0.2) - at) * 200.0, parameters.z));
        float facing = max(dot(normal, light), 0.0);
        vec3 water = mix(vec3(0.03, 0.16, 0.28), vec3(0.10, 0.42, 0.55), pow(facing, 4.0));
        return vec4(water + 0.4 * parameters.w * pow(facing, 120.0), 1.0);
    })";

/// The right edge folds over to the left as `amount` goes from 0 to 1, showing the pale back of the page.
constexpr const char* turningShader = R"(
    vec4 shade(vec2 at) {
        float fold = 1.0 - amount * (1.0 + 0.25 * at.y);
        if (at.x > fold) return vec4(0.0, 0.0, 0.0, 0.4 * (1.0 - amount) * exp(20.0 * (fold - at.x)));
        float mirrored = 2.0 * fold - at.x;
        if (mirrored > 1.0) return picture(at);
        vec3 back = mix(vec3(0.93, 0.88, 0.76), picture(vec2(mirrored, at.y)).rgb, 0.15);
        return vec4(back * (1.0 - 0.35 * exp(25.0 * (at.x - fold))), 1.0);
    })";

}

Shape newSea() {
    const std::string ripples = "assets/scene/week_arena/water_normal_5.png";
    display::defineEffect("sea", {.source = seaShader, .isAnimated = true});
    return display::newRect({}, SCREEN_H(), SCREEN_H())
        .at(HALF_W(), HALF_H())
        .setFillPictures(ripples, ripples)
        .setEffect(Effect::named("sea", {500, -0.1, 300, 0.7}));
}

Container turningPageEffect(Group page) {
    display::defineEffect("turning", {.source = turningShader});
    // The snapshot takes the page's place, so that nothing moves on the screen.
    const Rect place = page.boundsInParent();
    const Container snapshot = display::newSnapshot(page.parent(), place.width, place.height).at(place.center());
    snapshot.insert(page.at(page.position() - place.center()));
    return snapshot.setEffect(Effect::named("turning"));
}

}
