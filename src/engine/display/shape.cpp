/*
 * Draws rectangles, ellipses, polygons and lines as triangles with softened edges. The new
 * functions put a ShapeNode into a parent, the Shape setters change it through edit, and draw
 * fills and strokes it from an outline that tessellated works out on first need and then keeps.
 * Whatever alters the outline has to reset that tessellation, or the old form goes on being drawn.
 * Rectangles and ellipses get their outline from the box, while polygons and lines hold corners
 * that must stay in step with it.
 */
#include "engine/display/shape.hpp"

#include <algorithm>

#include "engine/display/node.hpp"
#include "engine/display/outline.hpp"
#include "engine/display/pictureStore.hpp"
#include "engine/render/painter.hpp"

namespace display {
namespace {

enum class Form { rect, ellipse, polygon, line };

/// Worked out when a shape is first drawn, which most touch catchers never are.
struct Tessellation {
    outline::Points points;
    // One for each point, at the same index.
    outline::Points normals;
    // Indices into `points`; empty for a line, which has no inside to fill.
    std::vector<int> triangles;
};

/// The outline moved outwards by `distance`.
struct Ring {
    // Below zero it lies inside the outline.
    double distance;
    // A factor on the opacity that the shape is drawn with.
    double opacity;
};

Color colorAt(const Gradient& gradient, Point shares) {
    using enum Gradient::Direction;
    const bool isVertical = gradient.direction == down || gradient.direction == up;
    const bool isBackwards = gradient.direction == up || gradient.direction == left;
    // Points of the soft edge may lie just outside the box, so the share is clamped and they take
    // the end colour. Backwards directions mirror it: for `up`, a share of 0.25 gives 0.75 of the
    // way from `from` to `to`.
    const double share = std::clamp(isVertical ? shares.y : shares.x, 0.0, 1.0);
    return gradient.from.mixed(gradient.to, isBackwards ? 1 - share : share);
}

struct ShapeNode : Node {
    ShapeNode(Form shapeForm, Rect shapeBox) : Node(Kind::shape), form(shapeForm), box(shapeBox) {}

    Rect bounds() const override { return box; }
    // A line turns about its own origin, which newLine puts at its first point, so the pivot stays
    // when append makes the box grow.
    Point pivot() const override { return form == Form::line ? Point{} : Node::pivot(); }
    double overhang() const override { return strokeWidth * 2; }
    const Picture* shownPicture() const override { return picture.get(); }

    void resize(Size size) override {
        const Rect resized = Rect::around(box.center(), size);
        // Taken while `box` is still the old one. The box grows about its centre and the corners
        // stretch along: from 0 to 10 resized to 20 runs from -5 to 15, and a corner at 10 moves
        // to 15.
        const Transform stretch = Transform::fitting(box, resized);
        for (Point& corner : corners) corner = stretch(corner);
        box = resized;
        tessellation.reset();
    }

    bool covers(Point point) const override {
        // A rectangle or line answers true for any point, even at a rounded corner, and so needs
        // no tessellation for a touch. An ellipse or polygon tests its real outline.
        return form == Form::rect || form == Form::line || outline::contains(tessellated().points, point);
    }

    const Tessellation& tessellated() const {
        if (tessellation) return *tessellation;
        Tessellation made{form == Form::rect      ? outline::roundedRect(box.size(), cornerRadius)
                          : form == Form::ellipse ? outline::ellipse(box.size())
                                                  : corners,
                          {},
                          {}};
        made.normals = outline::normals(made.points, form != Form::line);
        if (form != Form::line) made.triangles = outline::triangulate(made.points);
        return tessellation.emplace(std::move(made));
    }

    void draw(render::Painter& painter, const Transform& toPixels, double opacity) const override {
        // A gradient counts as visible whatever its colours are, while a plain fill must be
        // stronger than the faintest alpha.
        const bool showsFill = gradient || fill.a * opacity > faintestAlpha;
        if (form != Form::line && showsFill && !box.isEmpty()) drawFill(painter, toPixels, opacity);
        if (strokeWidth > 0) drawStroke(painter, toPixels, opacity);
    }

    void drawFill(render::Painter& painter, const Transform& toPixels, double opacity) const {
        render::Material material{.effect = effect()};
        if (picture) material.region = painter.regionOf(*picture, box.size(), toPixels, sharpness);
        if (secondPicture) material.second = painter.regionOf(*secondPicture, box.size(), toPixels, secondSharpness);
        const Transform toTexture = Transform::fitting(box, painter.use(material).uv);
        const Transform toShares = Transform::fitting(box, {0, 0, 1, 1});
        const auto vertexAt = [&](Point point, double share) {
            const Color color = gradient ? colorAt(*gradient, toShares(point)) : fill;
            // The soft edge reaches past the box. Its texture point is held inside, or the rim
            // would sample beyond the picture's region.
            const Point inside{std::clamp(point.x, box.left(), box.right()),
                               std::clamp(point.y, box.top(), box.bottom())};
            return render::vertex(toPixels(point), toTexture(inside), render::premultiplied(color, opacity * share));
        };

        // Upright rectangles keep hard edges, so that neighbours meet without a seam.
        const bool isCrisp = form == Form::rect && cornerRadius == 0 && toPixels.isUpright();
        // Half a pixel in the shape's units: 0.25 at a scale of 2. The triangles are drawn in by
        // that much, and the band then fades from full to nothing across the outline, one pixel in
        // all.
        const double feather = isCrisp ? 0 : 0.5 / toPixels.scale();
        const Tessellation& shape = tessellated();
        for (const int index : shape.triangles) {
            painter.add(vertexAt(shape.points[index] - shape.normals[index] * feather, 1));
        }
        if (!isCrisp) drawBand(painter, {-feather, 1}, {feather, 0}, vertexAt);
    }

    void drawStroke(render::Painter& painter, const Transform& toPixels, double opacity) const {
        // All vertices share this one texture point, so the stroke shows its plain colour and no
        // part of a picture.
        const Point solid = painter.use({.effect = effect()}).uv.center();
        const auto vertexAt = [&](Point point, double share) {
            return render::vertex(toPixels(point), solid, render::premultiplied(strokeColor, opacity * share));
        };
        const double pixel = 1 / toPixels.scale();
        // Three bands make the stroke: fade in, core, fade out. At scale 1 a width of 3 gives a
        // core from -1 to 1 with fades out to -2 and 2. A width of 0.5 gives no core and a
        // strength of 0.5, so a thin line becomes fainter instead of vanishing between pixels.
        const double core = std::max(strokeWidth - pixel, 0.0) / 2;
        const double strength = std::min(strokeWidth / pixel, 1.0);
        drawBand(painter, {-core - pixel, 0}, {-core, strength}, vertexAt);
        drawBand(painter, {-core, strength}, {core, strength}, vertexAt);
        drawBand(painter, {core, strength}, {core + pixel, 0}, vertexAt);
    }

    template <class VertexAt>
    void drawBand(render::Painter& painter, Ring inner, Ring outer, const VertexAt& vertexAt) const {
        const Tessellation& shape = tessellated();
        const auto on = [&](Ring ring, std::size_t index) {
            return vertexAt(shape.points[index] + shape.normals[index] * ring.distance, ring.opacity);
        };
        // Each quad joins a point to the one before it. In a closed outline of 4 points, index 0
        // wraps round to 3; a line starts at 1 to leave out that closing piece. Without points the
        // loop does not run, so the remainder by zero is never reached.
        for (std::size_t index = form == Form::line ? 1 : 0; index < shape.points.size(); ++index) {
            const std::size_t before = (index + shape.points.size() - 1) % shape.points.size();
            painter.addQuad(on(inner, before), on(inner, index), on(outer, before), on(outer, index));
        }
    }

    Form form;
    Rect box;
    /// Of a polygon or line.
    outline::Points corners;
    // Only a rectangle uses it; the other forms store it without effect.
    double cornerRadius = 0;
    std::optional<Gradient> gradient;
    PicturePtr picture;
    PicturePtr secondPicture;
    Color strokeColor;
    double strokeWidth = 0;

    // Empty until needed and after each change of the outline. It is mutable because draw and
    // covers are const and yet fill it.
    mutable std::optional<Tessellation> tessellation;
    mutable render::Sharpness sharpness;
    mutable render::Sharpness secondSharpness;
};

template <class Change>
Shape edit(const Shape& shape, const Change& change) {
    // A removed shape has no node, so it is handed back unchanged and the chain goes on. The
    // tessellation is not reset here: a change that touches the outline has to do it.
    if (auto* node = static_cast<ShapeNode*>(shape.node())) {
        change(*node);
        node->reshape();
    }
    return shape;
}

Shape shapeOf(Group parent, Form form, Size size) {
    // Starts with an empty box and goes through setSize, so that its checks apply: a negative side
    // becomes 0, and a size that is not finite leaves the box empty.
    return Shape(&tree::make<ShapeNode>(parent, form, Rect{})).setSize(size);
}

Shape shapeThrough(Group parent, Form form, outline::Points points, Point origin) {
    for (Point& point : points) point = point - origin;
    // The box is measured before the points are moved into the node.
    ShapeNode& node = tree::make<ShapeNode>(parent, form, outline::boundsOf(points));
    node.corners = std::move(points);
    return Shape(&node);
}

}

Shape newRect(Group parent, double width, double height) { return shapeOf(parent, Form::rect, {width, height}); }

// The box grows about its own centre, so the shape is placed by the centre of the area.
Shape newRect(Group parent, const Rect& area) { return newRect(parent, area.width, area.height).at(area.center()); }

Shape newRoundedRect(Group parent, double width, double height, double radius) {
    return newRect(parent, width, height).setCornerRadius(radius);
}

Shape newCircle(Group parent, double radius) { return shapeOf(parent, Form::ellipse, {2 * radius, 2 * radius}); }

Shape newPolygon(Group parent, std::vector<Point> outline) {
    // Worked out in a statement of its own, because the order of arguments in one call is not
    // fixed and the outline is moved there. The polygon is not placed at this centre: corners from
    // 100 to 200 end up from -50 to 50 around its position.
    const Point center = outline::boundsOf(outline).center();
    return shapeThrough(parent, Form::polygon, std::move(outline), center);
}

Shape newLine(Group parent, std::vector<Point> points) {
    const Point start = points.empty() ? Point{} : points.front();
    // Placing the line at its first point makes up for the shift in shapeThrough, so it appears
    // where its points say.
    return shapeThrough(parent, Form::line, std::move(points), start).at(start).setStroke(Color::white(), 1);
}

}

using display::ShapeNode;

Shape Shape::setGradient(const Gradient& gradient) const {
    return display::edit(*this, [&](ShapeNode& shape) { shape.gradient = gradient; });
}

// An empty path loads as null, so this also takes away an earlier second picture.
Shape Shape::setFillPicture(const std::string& path) const { return setFillPictures(path, ""); }

Shape Shape::setFillPictures(const std::string& path, const std::string& secondPath) const {
    return display::edit(*this, [&](ShapeNode& shape) {
        shape.picture = display::pictures::load(path);
        shape.secondPicture = display::pictures::load(secondPath);
    });
}

Shape Shape::setStroke(Color color, double width) const {
    return display::edit(*this, [&](ShapeNode& shape) {
        shape.strokeColor = color;
        // Zero means no stroke, and a negative width or NaN becomes zero too. The outline stays
        // the same, so the tessellation is kept.
        shape.strokeWidth = width > 0 ? width : 0;
    });
}

Shape Shape::setCornerRadius(double radius) const {
    return display::edit(*this, [&](ShapeNode& shape) {
        shape.cornerRadius = radius > 0 ? radius : 0;
        shape.tessellation.reset();
    });
}

Shape Shape::append(Point point) const {
    return display::edit(*this, [&](ShapeNode& shape) {
        if (shape.form != display::Form::line) return;
        // The point comes in the parent's coordinates and is stored in the line's own: for a line
        // at 100, 50 without turn or scale, 130, 60 is kept as 30, 10.
        shape.corners.push_back(shape.toParent().inverse()(point));
        shape.box = display::outline::boundsOf(shape.corners);
        shape.tessellation.reset();
    });
}
