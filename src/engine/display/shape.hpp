// Rectangles, circles, polygons, lines and meshes. All are white until they are given a fill.
#pragma once

#include <string>
#include <vector>

#include "engine/display/object.hpp"

class Shape : public display::Setters<Shape, Object> {
public:
    using Setters::Setters;
    static constexpr bool accepts(display::Kind kind) { return kind == display::Kind::shape; }

    Shape setGradient(const Gradient& gradient) const;
    /// Stretches a packaged picture over the shape.
    Shape setFillPicture(const std::string& path) const;
    /// Two pictures, which `Effect::composite` or a named effect combines.
    Shape setFillPictures(const std::string& path, const std::string& secondPath) const;
    /// The stroke is centred on the outline and does not count in the size. It is all that a line shows.
    Shape setStroke(Color color, double width) const;
    Shape setCornerRadius(double radius) const;
    /// Continues a line to a point of its parent.
    Shape append(Point point) const;
};

struct MeshData {
    std::vector<Point> vertices;
    /// For each vertex its place in the picture, from 0 to 1.
    std::vector<Point> uvs{};
    /// Three to a triangle, counted from 0. Without any, the vertices are taken three at a time.
    std::vector<int> indices{};
};

class Mesh : public display::Setters<Mesh, Object> {
public:
    using Setters::Setters;
    static constexpr bool accepts(display::Kind kind) { return kind == display::Kind::mesh; }

    Mesh setData(MeshData data) const;
    Mesh setFillPicture(const std::string& path) const;
};

namespace display {

Shape newRect(Group parent, double width, double height);
/// Placed so that it covers `area` of its parent.
Shape newRect(Group parent, const Rect& area);
Shape newRoundedRect(Group parent, double width, double height, double radius);
Shape newCircle(Group parent, double radius);
/// The outline may be concave. Like a mesh, the polygon is centred on its position by its bounds.
Shape newPolygon(Group parent, std::vector<Point> outline);
/// Runs through these points of its parent, one unit wide; its position is the first point.
Shape newLine(Group parent, std::vector<Point> points);
Mesh newMesh(Group parent, MeshData data);

}
