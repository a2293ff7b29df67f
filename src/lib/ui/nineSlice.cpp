/*
 * Draws a picture at any size without scaling its corners, by cutting one mesh into nine cells
 * with a grid of four by four points. The constructor settles the borders and the picture's size
 * once, and `build` turns them into children of `root`, the touch rectangle first so that it lies
 * behind the mesh. `setSize` clears those children and builds again from the same borders.
 */
#include "lib/ui/nineSlice.hpp"

#include <algorithm>
#include <array>

#include "engine/display/picture.hpp"

namespace ui {
namespace {

constexpr int gridSide = 4;
using GridLines = std::array<double, gridSide>;

// Points run row by row, so the one at `row * 4 + column` has the same index among the vertices
// and the uvs, which pairs each corner with its spot in the picture.
std::vector<Point> gridOf(const GridLines& columns, const GridLines& rows) {
    std::vector<Point> points;
    for (const double y : rows)
        for (const double x : columns) points.push_back({x, y});
    return points;
}

std::vector<int> cellTriangles() {
    std::vector<int> indices;
    // The upper left corners of the cells; 3, 7 and 11 end a row and start no cell. Corner 5 gives
    // the triangles 5, 9, 6 and 9, 6, 10.
    for (const int corner : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
        const int below = corner + gridSide;
        indices.insert(indices.end(), {corner, below, corner + 1, below, corner + 1, below + 1});
    }
    return indices;
}

}

Sprite9Image::Sprite9Image(Group parent, Sprite9Options given, bool hasHitRect)
    : View(parent), options(std::move(given)), hasHitRect(hasHitRect) {
    if (options.path.empty()) return;
    // Borders of more than the whole would map the middle backwards across the picture.
    const auto meet = [](double& first, double& second) {
        // Shares of 0.8 and 0.4 add up to 1.2 and become about 0.67 and 0.33.
        if (const double both = first + second; both > 1) first /= both, second /= both;
    };
    meet(options.borderList.left, options.borderList.right);
    meet(options.borderList.top, options.borderList.bottom);
    source = display::pictureSize(options.path).value_or(Size{});
    const auto [left, right, top, bottom] = options.borderList;
    borders = {source.width * left, source.height * top, source.width * right, source.height * bottom};

    const Size asked{options.width.value_or(source.width), options.height.value_or(source.height)};
    // Only the mesh grows to fit the borders; the touch rectangle keeps the size asked for.
    build(atLeastBorders(asked), asked);
    root.setAnchorChildren().anchor(options.anchorX, options.anchorY).at(options.x, options.y);
}

void Sprite9Image::setSize(double width, double height) {
    const Size size = atLeastBorders({width, height});
    root.removeChildren();
    build(size, size);
}

Size Sprite9Image::atLeastBorders(Size size) const {
    return {std::max(size.width, borders.left + borders.right), std::max(size.height, borders.top + borders.bottom)};
}

void Sprite9Image::build(Size size, Size hitSize) {
    if (hasHitRect)
        display::newRect(root, options.maskW.value_or(hitSize.width) + 2, options.maskH.value_or(hitSize.height) + 2)
            .setFillColor(options.color.value_or(Color::black(options.alpha)));
    // A picture whose size could not be had gets no mesh.
    if (source == Size{}) return;

    const auto [left, right, top, bottom] = options.borderList;
    // A picture 100 wide with shares of 0.3, drawn 300 wide, has columns at 0, 30, 270 and 300 and
    // uvs at 0, 0.3, 0.7 and 1.
    mesh = display::newMesh(root, {.vertices = gridOf({0, borders.left, size.width - borders.right, size.width},
                                                      {0, borders.top, size.height - borders.bottom, size.height}),
                                   .uvs = gridOf({0, left, 1 - right, 1}, {0, top, 1 - bottom, 1}),
                                   .indices = cellTriangles()})
               .setFillPicture(options.path);
}

Widget<Sprite9Image> newSprite9Image(const Sprite9Options& options) {
    return makeView<Sprite9Image>(options.path.empty() ? Group() : options.group, options, true);
}

Widget<Sprite9Image> newSprite9Image(const std::string& path) {
    return makeView<Sprite9Image>({}, Sprite9Options{.path = path, .width = 0, .height = 0}, false);
}

}
