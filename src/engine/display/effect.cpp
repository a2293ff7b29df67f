/*
 * Builds Effect values by packing the settings of each kind into the shared `amount` and four
 * `parameters`, so what a parameter means depends on `kind`; values are stored as given, without a
 * range check.
 */
#include "engine/display/effect.hpp"

Effect Effect::grayscale() { return {.kind = Kind::grayscale}; }

Effect Effect::exposure(double stops) { return {.kind = Kind::exposure, .amount = stops}; }

Effect Effect::brightness(double intensity) { return {.kind = Kind::brightness, .amount = intensity}; }

Effect Effect::monotone(Color color) {
    return {.kind = Kind::monotone, .amount = 1, .parameters = {color.r, color.g, color.b, color.a}};
}

Effect Effect::linearWipe(double progress, Point direction, double smoothness) {
    // The direction takes the first two places and the smoothness the third; whatever reads a
    // wipe's parameters must keep to this order.
    return {.kind = Kind::linearWipe, .amount = progress, .parameters = {direction.x, direction.y, smoothness, 0}};
}

Effect Effect::outline(double width, Color color) {
    // The width is the `amount`, so a rim can be animated without touching its colour.
    return {.kind = Kind::outline, .amount = width, .parameters = {color.r, color.g, color.b, color.a}};
}

Effect Effect::composite() { return {.kind = Kind::composite}; }

Effect Effect::named(std::string name, std::array<double, 4> parameters, double amount) {
    return {.kind = Kind::named, .amount = amount, .parameters = parameters, .name = std::move(name)};
}
