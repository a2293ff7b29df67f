/*
 * Keeps one picture per image node and draws it as a single quad or as nine slices. The handle
 * methods hold nothing themselves: they reach the node, load through the picture store and hand
 * the result to `show`, which waits for the pixels and marks the layout stale. Sheet, frame and
 * source are stored before `show` runs, because the fallback for a broken file is chosen from
 * them.
 */
#include "engine/display/image.hpp"

#include <array>

#include "engine/display/node.hpp"
#include "engine/display/pictureStore.hpp"
#include "engine/render/painter.hpp"

namespace display {
namespace {

/// The four edges that cut a length into two borders and a middle. Borders that do not fit shrink alike.
std::array<double, 4> sliceEdges(double length, double first, double last) {
    // Lengths 30, 20 and 40 give a fit of 0.5 and the edges 0, 10, 10, 30: no middle is left and
    // the borders meet at 10. With no borders the sum cannot exceed a length of 0, so nothing is
    // divided by zero.
    const double fit = first + last > length ? length / (first + last) : 1;
    return {0, first * fit, length - last * fit, length};
}

struct ImageNode : Node {
    ImageNode(PicturePtr shown, Source from) : Node(Kind::image), picture(std::move(shown)), source(from) {
        awaitPixels();
    }

    // Until a size is set the image follows its picture, which is why `show` has to reshape and
    // not merely repaint.
    Size size() const { return givenSize.value_or(picture->size); }
    Rect bounds() const override { return Rect::around({}, size()); }
    void resize(Size newSize) override { givenSize = newSize; }
    const Picture* shownPicture() const override { return picture.get(); }

    void show(PicturePtr other) {
        if (other == picture) return;
        picture = std::move(other);
        awaitPixels();
        reshape();
    }

    // A frame has no file of its own, so it is the sheet's picture whose decoding is awaited and
    // checked.
    const Picture& whole() const { return picture->sheet ? *picture->sheet : *picture; }

    /// A file found broken once it is decoded gives way to what a missing file shows, as if it had been broken when
    /// the image was made.
    void awaitPixels() {
        // `awaited` is compared by address before it is read, so a callback for a picture replaced
        // meanwhile returns without touching it. Sheet, frame and source are read when the
        // callback runs, so values set after construction count.
        pictures::whenRead(whole(), life, [this, awaited = &whole()] {
            if (awaited != &whole() || !pictures::isBroken(*awaited)) return;
            PicturePtr fallback = sheet ? pictures::loadFrame(*sheet, frame) : pictures::load(picture->path, source);
            if (fallback) show(std::move(fallback));
        });
    }

    void draw(render::Painter& painter, const Transform& toPixels, double opacity) const override {
        // Without a region nothing is drawn in this pass.
        const std::optional<render::Region> found = painter.regionOf(*picture, size(), toPixels, sharpness);
        if (!found) return;
        const render::Region region = painter.use({.region = *found, .effect = effect()});
        const render::Rgba tint = render::premultiplied(fill, opacity);
        if (picture->standIn || (!picture->sheet && borders == Insets{})) {
            return painter.addQuad(toPixels, bounds(), region.uv, tint);
        }
        drawSlices(painter, toPixels, region, tint);
    }

    /// Without borders there is just the middle slice. A trimmed frame fills only a part of each slice.
    void drawSlices(render::Painter& painter, const Transform& toPixels, const render::Region& region,
                    render::Rgba tint) const {
        const Rect box = bounds();
        const Rect filled = picture->filledPart();
        const Transform toTexture = Transform::fitting(filled, region.uv);
        // A picture 100 wide with borders of 20 in a box 300 wide gives 0, 20, 80, 100 here and 0,
        // 20, 280, 300 in the box, so only the middle stretches, from 60 to 260.
        const auto fromX = sliceEdges(picture->size.width, borders.left, borders.right);
        const auto fromY = sliceEdges(picture->size.height, borders.top, borders.bottom);
        const auto toX = sliceEdges(box.width, borders.left, borders.right);
        const auto toY = sliceEdges(box.height, borders.top, borders.bottom);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const Rect from = Rect::fromEdges(fromX[column], fromY[row], fromX[column + 1], fromY[row + 1]);
                const Rect to = Rect::fromEdges(box.x + toX[column], box.y + toY[row], box.x + toX[column + 1],
                                                box.y + toY[row + 1]);
                // Borders of 50 and 50 use up a picture 100 wide, yet a box 300 wide still has a
                // gap from 50 to 250. The texture line at 50 is stretched over it.
                if (from.isEmpty() && !to.isEmpty()) painter.addQuad(toPixels, to, toTexture(from), tint);
                const Rect part = from.intersected(filled);
                if (part.isEmpty()) continue;
                // The part is scaled as its slice is. If 20 to 80 maps to 20 to 280 and the
                // frame's pixels begin at 50, the quad runs from 150 to 280.
                painter.addQuad(toPixels, Transform::fitting(from, to)(part), toTexture(part), tint);
            }
        }
    }

    PicturePtr picture;
    Source source;
    // Null unless a frame was set; `frame` counts within it.
    Sheet sheet;
    int frame = 0;
    std::optional<Size> givenSize;
    Insets borders;
    // Mutable because `draw` is const, yet hands it to the painter at each drawing.
    mutable render::Sharpness sharpness;
};

// Null for an empty handle, which callers test for. The cast relies on `Image` accepting only
// nodes of the image kind.
ImageNode* nodeOf(const Image& image) { return static_cast<ImageNode*>(image.node()); }

Image imageOf(Group parent, PicturePtr picture, Source source = Source::packaged) {
    // Without a picture no node is made, so a failed load leaves the tree as it was.
    return picture ? Image(&tree::make<ImageNode>(parent, std::move(picture), source)) : Image();
}

}

Image newImage(Group parent, const std::string& path, Source source) {
    return imageOf(parent, pictures::load(path, source), source);
}

Image newImage(Group parent, const std::string& path, Size size, Source source) {
    return newImage(parent, path, source).setSize(size);
}

Image newImage(Group parent, const Sheet& sheet, int frame) {
    // The node is made without its sheet; `setFrame` then records sheet and index, and skips the
    // rest if the store returns the same picture again.
    return imageOf(parent, sheet ? pictures::loadFrame(*sheet, frame) : nullptr).setFrame(sheet, frame);
}

Image newImage(Group parent, Bitmap bitmap) { return imageOf(parent, pictures::fromBitmap(std::move(bitmap))); }

Image newPaintedImage(Group parent, const std::string& key, StandIn painting) {
    // Read before the painting is moved from.
    const Size size = painting.size;
    return imageOf(parent, pictures::fromPainting(key, std::move(painting))).setSize(size);
}

}

Image Image::setPicture(const std::string& path, display::Source source) const {
    if (!*this) return *this;
    if (display::PicturePtr picture = display::pictures::load(path, source)) {
        // The sheet is dropped first, so that a broken file falls back by path and not by the old
        // frame.
        display::nodeOf(*this)->sheet = nullptr;
        display::nodeOf(*this)->source = source;
        display::nodeOf(*this)->show(std::move(picture));
    }
    return *this;
}

// Without a sheet the other overload returns at once.
Image Image::setFrame(int index) const { return *this ? setFrame(display::nodeOf(*this)->sheet, index) : *this; }

Image Image::setFrame(const display::Sheet& sheet, int index) const {
    display::ImageNode* image = display::nodeOf(*this);
    if (!image || !sheet || (sheet == image->sheet && index == image->frame)) return *this;
    // A frame that cannot be loaded leaves sheet, index and picture as they were.
    if (display::PicturePtr picture = display::pictures::loadFrame(*sheet, index)) {
        image->sheet = sheet;
        image->frame = index;
        image->show(std::move(picture));
    }
    return *this;
}

Image Image::setSlices(Insets borders) const {
    if (display::ImageNode* image = display::nodeOf(*this)) {
        image->borders = borders;
        // Borders do not change the size, so no bounds become stale.
        image->repaint();
    }
    return *this;
}

std::string Image::path() const { return *this ? display::nodeOf(*this)->picture->path : ""; }

int Image::frame() const { return *this ? display::nodeOf(*this)->frame : 0; }

Size Image::naturalSize() const { return *this ? display::nodeOf(*this)->picture->size : Size{}; }

bool Image::isStandIn() const { return *this && display::nodeOf(*this)->picture->standIn; }
