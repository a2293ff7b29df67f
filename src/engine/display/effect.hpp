// Fill effects: what happens to an object's pixels as they are drawn.
#pragma once

#include <array>
#include <string>

#include "engine/display/color.hpp"
#include "engine/display/geometry.hpp"

enum class Blend { normal, add, multiply, screen };

/// `Effect{}` is no effect. `amount` is the one value of each kind that is worth animating.
struct Effect {
    enum class Kind { none, grayscale, exposure, brightness, monotone, linearWipe, outline, composite, named };

    Kind kind = Kind::none;
    double amount = 0;
    std::array<double, 4> parameters{};
    std::string name{};

    static Effect grayscale();
    /// Each stop doubles the light; negative stops darken.
    static Effect exposure(double stops);
    /// Adds `intensity` to every colour component.
    static Effect brightness(double intensity);
    static Effect monotone(Color color);
    /// Shows the first `progress` (0 to 1) of the picture along `direction`.
    static Effect linearWipe(double progress, Point direction = {1, 0}, double smoothness = 0);
    /// A rim along the picture's edge; `width` 1 is a tenth of the picture.
    static Effect outline(double width, Color color = Color::rgb(0xffd700));
    /// Multiplies the two pictures of `Shape::setFillPictures`.
    static Effect composite();
    /// An effect given to `display::defineEffect`; an unknown name draws the object plainly.
    static Effect named(std::string name, std::array<double, 4> parameters = {}, double amount = 0);

    bool operator==(const Effect&) const = default;
    explicit operator bool() const { return kind != Kind::none; }
};

namespace display {

struct EffectDefinition {
    /// GLSL ES that defines `vec4 shade(vec2 at)`, where `at` runs from 0 to 1 across the picture and the result has
    /// its alpha multiplied in. It may use `picture(at)`, `secondPicture(at)`, `amount`, `parameters` and `seconds`.
    std::string source;
    /// Keeps frames coming while the effect is on screen.
    bool isAnimated = false;
};

void defineEffect(const std::string& name, EffectDefinition definition);

}
