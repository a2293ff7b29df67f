// Placing objects in rows, columns and grids.
#include <algorithm>

#include "host/kit/uiMod.hpp"

namespace uiMod {

void setXY(Object object, double x, double y) { object.at(x, y); }

// The anchor is set after the children's anchoring is turned on, so the two calls belong together
// and in this order.
void setAnchor(Object object, double anchorX, double anchorY) {
    object.as<Group>().setAnchorChildren();
    object.anchor(anchorX, anchorY);
}

// Both axes get one factor, so the shape is kept, and the 1.0 keeps a small object from being
// enlarged. For 200 by 50 in a box of 100 by 40 the factor is min(1, 0.5, 0.8) = 0.5. An object
// without width or height is left alone, as its size is the divisor.
void shrinkToFit(Object object, Size box) {
    const auto [width, height] = object.size();
    if (width > 0 && height > 0) object.setScale(std::min({1.0, box.width / width, box.height / height}));
}

// Objects are moved by their bounds, so their own anchors don't matter. Widths of 40 and 60 with a
// padding of 10 give a length of 110, and "center" then moves the row 55 to the left. A column is
// never shifted, because its align is already "top".
double layout(const std::vector<Object>& objects, const LayoutOptions& options) {
    const bool isColumn = options.align == "top";
    double length = 0;
    for (const Object& object : objects) {
        if (!object) continue;
        const Rect bounds = object.boundsInParent();
        if (isColumn)
            object.moveBy(0, options.y + length - bounds.top());
        else
            object.moveBy(options.x + length - bounds.left(), options.y - bounds.center().y);
        length += (isColumn ? bounds.height : bounds.width) + options.padding;
    }
    // The last object's padding is taken off again; without the check an empty list would return a
    // negative length.
    if (length > 0) length -= options.padding;

    const double shift = options.align == "center" ? length / 2 : options.align == "right" ? length : 0;
    for (const Object& object : objects) object.moveBy(-shift, 0);
    return length;
}

// A short last row is aligned by its own count. With 5 objects, 3 per row and Align::center, index
// 3 has inRow = min(3, 5 - 3) = 2, so it stands half an xPadding left of `x` and index 4 half an
// xPadding right of it.
Point gridPlace(int index, int count, const GridOptions& options) {
    // At least 1, since it divides the index below.
    const int perRow = std::max(options.numOfLine, 1);
    const double share = options.align == Align::left ? 0 : options.align == Align::center ? 0.5 : 1;
    const int row = index / perRow;
    const int inRow = std::min(perRow, count - row * perRow);
    return {options.x + (index % perRow - (inRow - 1) * share) * options.xPadding, options.y + row * options.yPadding};
}

int gridLayout(const std::vector<Object>& objects, const GridOptions& options) {
    const int count = static_cast<int>(objects.size());
    for (int index = 0; index < count; ++index) objects[index].at(gridPlace(index, count, options));
    return gridRows(count, options.numOfLine);
}

}
