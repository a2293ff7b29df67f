// Points, sizes and rectangles in content units; y grows downwards.
#pragma once

struct Point {
    double x = 0;
    double y = 0;

    // Compares exactly, without a tolerance, so points reached by different sums may differ in
    // their last digits.
    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    double distanceTo(Point other) const;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
};

/// Distances from the four edges of something.
struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// `x` and `y` are the top left corner.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect around(Point center, Size size) {
        // A 20 by 10 size around (50, 50) starts at (40, 45).
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }
    static constexpr Rect fromEdges(double left, double top, double right, double bottom) {
        // Edges in the wrong order are not swapped: a left of 10 and a right of 4 give the width
        // -6, which `isEmpty` reports as empty.
        return {left, top, right - left, bottom - top};
    }

    bool operator==(const Rect&) const = default;
    constexpr double left() const { return x; }
    constexpr double top() const { return y; }
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    // Written as a negation so that a NaN side counts as empty too, as does a zero or negative
    // one.
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }

    /// The edges count as inside.
    constexpr bool contains(Point point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= bottom();
    }
    constexpr bool overlaps(const Rect& other) const {
        // Strict comparisons, unlike `contains`: rectangles from 0 to 10 and from 10 to 20 across
        // do not overlap, though both contain a point at x 10.
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }
    /// Wider by `margin` on every side; a negative margin shrinks.
    constexpr Rect grown(double margin) const {
        // The corner moves out by one margin and the size grows by two, which keeps the centre: a
        // width of 20 at x 10 with margin 2 becomes 24 at x 8. A margin of -15 would leave the
        // width at -10, an empty rectangle.
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
};
