// Colours and gradients.
#pragma once

/// Components run from 0 to 1.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    static constexpr Color bytes(double red, double green, double blue, double alpha = 255) {
        // Here alpha runs to 255 like the other components, while the other makers take it from 0
        // to 1.
        return {red / 255, green / 255, blue / 255, alpha / 255};
    }
    static constexpr Color rgb(unsigned hex, double alpha = 1) {
        // 0xffd700 splits into 255, 215 and 0, which gives about (1, 0.843, 0); `withAlpha` then
        // replaces the full alpha that `bytes` filled in.
        return bytes((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff).withAlpha(alpha);
    }
    static constexpr Color gray(double level, double alpha = 1) { return {level, level, level, alpha}; }
    static constexpr Color white(double alpha = 1) { return gray(1, alpha); }
    static constexpr Color black(double alpha = 1) { return gray(0, alpha); }
    static constexpr Color clear() { return gray(0, 0); }

    bool operator==(const Color&) const = default;
    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    /// This colour at `share` 0, the other at 1.
    constexpr Color mixed(const Color& other, double share) const {
        // Each component moves on its own, alpha included: 0.2 towards 0.6 at share 0.25 gives
        // 0.3. The share is not clamped, so one beyond 0 to 1 overshoots both colours.
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share,
                a + (other.a - a) * share};
    }
};

struct Gradient {
    /// The way from `from` to `to`.
    enum class Direction { down, up, right, left };

    Color from;
    Color to;
    Direction direction = Direction::down;
};
