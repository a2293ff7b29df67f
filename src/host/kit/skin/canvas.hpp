// A small anti-aliased painter that works in memory.
#pragma once

#include <string>
#include <vector>

#include "engine/display/bitmap.hpp"
#include "host/kit/skin/path.hpp"

namespace skin {

/// One colour, or a gradient through evenly spaced colours.
struct Paint {
    enum class Shape { flat, linear, radial };

    Shape shape = Shape::flat;
    std::vector<Color> colors;
    Point from;  ///< Radial: the centre.
    Point to;    ///< Radial: the two radii.

    Paint(Color color) : colors{color} {}
    static Paint down(double top, double bottom, std::vector<Color> colors);
    static Paint across(double left, double right, std::vector<Color> colors);
    /// From the middle of the box out to the ellipse that it holds.
    static Paint radial(Rect box, std::vector<Color> colors);
};

struct Lettering {
    double size = 26;
    double maxWidth = 0;  ///< A wider text is made smaller; 0 sets no limit.
    Color top;
    Color bottom;
    Color outline = Color::clear();
};

/// A view of a bitmap with its own origin and scale. Copies paint on the same bitmap.
class Canvas {
public:
    Canvas(Bitmap& target, double pixelsPerUnit) : bitmap(&target), scale(pixelsPerUnit) {}

    /// The view whose origin lies at `point` and whose unit is `factor` of this one's.
    Canvas at(Point point, double factor = 1) const;

    void fill(const Path& path, const Paint& paint) const;
    void stroke(const Path& path, double width, const Paint& paint) const;
    /// Wipes out everything that lies outside the path.
    void keepInside(const Path& path) const;
    /// Multiplies the opacity of everything by that of the paint.
    void fade(const Paint& paint) const;
    /// Writes one line with its middle at `center`.
    void write(const std::string& text, Point center, const Lettering& lettering) const;

private:
    struct Coverage;

    Point toPixels(Point point) const { return origin + point * scale; }
    Coverage blankCoverage(const Path& path, double margin) const;
    Coverage coverageInside(const Path& path) const;
    void apply(const Coverage& coverage, const Paint& paint) const;

    Bitmap* bitmap;
    double scale;
    Point origin;
};

}  // namespace skin
