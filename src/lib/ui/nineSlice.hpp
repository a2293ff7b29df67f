// Boxes of any size, stretched from a small picture as nine slices of one mesh.
#pragma once

#include "engine/display/shape.hpp"
#include "host/kit/widget.hpp"

namespace ui {

struct Sprite9Options {
    Group group{};
    std::string path{};
    /// Those of the picture, unless given.
    std::optional<double> width{};
    std::optional<double> height{};
    double x = 0;
    double y = 0;
    double anchorX = 0.5;
    double anchorY = 0.5;
    /// The rectangle behind the mesh that takes touches: black at `alpha` unless it has a colour, and of the
    /// image's size unless it has its own.
    std::optional<Color> color{};
    double alpha = 0.01;
    std::optional<double> maskW{};
    std::optional<double> maskH{};
    /// The borders that keep their size, as shares of the picture. Two that overlap meet where their shares put
    /// the seam, and the middle then stretches that line of the picture.
    struct Borders {
        double left = 0.3;
        double right = 0.3;
        double top = 0.3;
        double bottom = 0.3;
    } borderList{};
};

/// Resize it with `->setSize`; the group's own `.setSize` would scale the borders too.
class Sprite9Image : public View {
public:
    Sprite9Image(Group parent, Sprite9Options options, bool hasHitRect);

    /// It never gets smaller than its borders.
    void setSize(double width, double height);
    void setAnchor(double anchorX, double anchorY) const { root.anchor(anchorX, anchorY); }

    /// Can be tinted; `setSize` makes a new one.
    Mesh mesh;

private:
    Size atLeastBorders(Size size) const;
    void build(Size size, Size hitSize);

    Sprite9Options options;
    bool hasHitRect;
    Size source;
    Insets borders;
};

/// Without a path the result is an empty group on the stage.
Widget<Sprite9Image> newSprite9Image(const Sprite9Options& options);
/// The borders alone, on the stage and without the rectangle for touches.
Widget<Sprite9Image> newSprite9Image(const std::string& path);

}
