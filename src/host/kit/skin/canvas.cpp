/*
 * Paints filled paths, strokes and text into a bitmap with smooth edges. Each drawing call first
 * builds a `Coverage`, a window of shares per pixel, from edges, from distances to segments or
 * from the opacity of painted letters. `Canvas::apply` then asks a `Shader` for the colour of each
 * covered pixel and blends it in. Paths and paints are given in the units of the view, and
 * `toPixels` and the shader turn both into pixels with the same origin and scale. `keepInside` and
 * `fade` only lower the opacity of what is already there.
 */
#include "host/kit/skin/canvas.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/display/text.hpp"

namespace skin {

/// How much of each pixel of a window of the bitmap a shape covers, from 0 to 1.
struct Canvas::Coverage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // Row by row, `width` entries to a row. While a fill is being built these are differences
    // between neighbours, and they become shares only after `sumRows`.
    std::vector<float> shares;

    float at(int x, int y) const {
        const bool isInside = x >= left && x < left + width && y >= top && y < top + height;
        return isInside ? shares[(y - top) * width + x - left] : 0;
    }

    /// Notes in each row the signed area to the right of an edge; summing along the rows then gives the fill.
    void addEdge(Point from, Point to) {
        // A level edge encloses no area to its right, and leaving here also avoids a division by
        // zero in the slope.
        if (from.y == to.y) return;
        const double sign = from.y < to.y ? 1 : -1;
        if (sign < 0) std::swap(from, to);
        const double slope = (to.x - from.x) / (to.y - from.y);
        const int lastRow = std::min(top + height, static_cast<int>(std::ceil(to.y)));
        for (int row = std::max(top, static_cast<int>(std::floor(from.y))); row < lastRow; ++row) {
            const double enter = std::max<double>(row, from.y);
            const double leave = std::min<double>(row + 1, to.y);
            const double enterX = from.x + (enter - from.y) * slope - left;
            const double run = (leave - enter) * slope;
            // Within a row, a slanted edge is replaced by upright pieces, each less than half a
            // pixel wide. A run of 3 pixels gives 7 pieces.
            const int pieces = 1 + static_cast<int>(std::abs(run) * 2);
            for (int piece = 0; piece < pieces; ++piece)
                addStep(row - top, enterX + run * (piece + 0.5) / pieces, sign * (leave - enter) / pieces);
        }
    }

    void addStep(int row, double x, double rise) {
        // An edge to the left of the window still fills everything to its right, so it is moved to
        // the border and not dropped. One beyond the right border affects no pixel of the window.
        x = std::max(x, 0.0);
        const int column = static_cast<int>(x);
        // The step is split over two columns so that the running sum reaches the full rise from
        // the second on. At x = 2.25 with a rise of 1, column 2 gets 0.75 and column 3 gets 0.25,
        // which sum to 0.75 and then 1.
        if (column < width) shares[row * width + column] += static_cast<float>(rise * (column + 1 - x));
        if (column + 1 < width) shares[row * width + column + 1] += static_cast<float>(rise * (x - column));
    }

    // Must run once, after the last edge. The sign is dropped so that a contour may run either way
    // round; an inner contour running against the outer one brings the sum back to 0 and leaves a
    // hole, while overlaps are capped at 1.
    void sumRows() {
        for (int row = 0; row < height; ++row) {
            float sum = 0;
            for (float *share = shares.data() + row * width, *end = share + width; share != end; ++share) {
                sum += *share;
                const float area = sum < 0 ? -sum : sum;
                *share = area > 1 ? 1 : area;
            }
        }
    }

    /// Covers the pixels within `radius` of a segment.
    void addSegment(Point from, Point to, double radius) {
        const Point way = to - from;
        // The lower bound keeps a segment of no length from dividing by zero; it is painted as a
        // dot.
        const double lengthSquared = std::max(way.x * way.x + way.y * way.y, 1e-9);
        const double reach = radius + 1;
        const int firstX = std::max(left, static_cast<int>(std::min(from.x, to.x) - reach));
        const int endX = std::min(left + width, static_cast<int>(std::max(from.x, to.x) + reach) + 1);
        const int endY = std::min(top + height, static_cast<int>(std::max(from.y, to.y) + reach) + 1);
        for (int y = std::max(top, static_cast<int>(std::min(from.y, to.y) - reach)); y < endY; ++y) {
            for (int x = firstX; x < endX; ++x) {
                const double offsetX = x + 0.5 - from.x;
                const double offsetY = y + 0.5 - from.y;
                const double along = std::clamp((offsetX * way.x + offsetY * way.y) / lengthSquared, 0.0, 1.0);
                const double gapX = offsetX - way.x * along;
                const double gapY = offsetY - way.y * along;
                const double covered = radius + 0.5 - std::sqrt(gapX * gapX + gapY * gapY);
                float& share = shares[(y - top) * width + x - left];
                // The larger share wins, so joints between segments are not painted twice. The cap
                // at twice the radius makes thin lines fainter: a stroke half a pixel wide covers
                // at most 0.5.
                if (covered > share) share = static_cast<float>(std::min({covered, radius * 2, 1.0}));
            }
        }
    }
};

namespace {

/// A paint made ready for many look-ups by pixel.
class Shader {
public:
    struct Sample {
        float red, green, blue, alpha;  ///< Colours from 0 to 255, alpha from 0 to 1.
    };

    Shader(const Paint& paint, Point origin, double scale) : shape(paint.shape), from(origin + paint.from * scale) {
        if (shape == Paint::Shape::radial) {
            // For a radial paint, `to` holds radii, so offsets become shares of them and the
            // distance is 1 on the ellipse.
            perPixel = {1 / (paint.to.x * scale), 1 / (paint.to.y * scale)};
        } else if (shape == Paint::Shape::linear) {
            const Point way = (paint.to - paint.from) * scale;
            // Scaled so that the product with an offset runs from 0 at `from` to 1 at `to`. With a
            // gradient 100 pixels high, row 25 has its middle at 25.5 and gets 0.255.
            perPixel = way * (1 / (way.x * way.x + way.y * way.y));
        }
        // A paint needs at least one colour, or this subtraction wraps round.
        const std::size_t lastStop = paint.colors.size() - 1;
        for (int step = 0; step <= (shape == Paint::Shape::flat ? 0 : lastStep); ++step) {
            // Spreads the stops evenly over the ramp. With six colours, step 60 falls at about
            // 1.18, which is 18% of the way from the second to the third. The last step lands
            // exactly on the last colour, hence the limit on the next index.
            const double place = static_cast<double>(step * lastStop) / lastStep;
            const auto stop = static_cast<std::size_t>(place);
            const Color color = paint.colors[stop].mixed(paint.colors[std::min(stop + 1, lastStop)], place - stop);
            ramp[step] = {float(color.r * 255), float(color.g * 255), float(color.b * 255), float(color.a)};
        }
    }

    const Sample& at(int x, int y) const {
        if (shape == Paint::Shape::flat) return ramp[0];
        const double across = (x + 0.5 - from.x) * perPixel.x;
        const double down = (y + 0.5 - from.y) * perPixel.y;
        const double place = shape == Paint::Shape::linear ? across + down : std::sqrt(across * across + down * down);
        // Before the start and past the end the outer colours continue, and only a place between 0
        // and 1 is turned into an index.
        return ramp[place >= 1 ? lastStep : place > 0 ? static_cast<int>(place * lastStep) : 0];
    }

private:
    static constexpr int lastStep = 255;

    Paint::Shape shape;
    Point from;
    Point perPixel;
    std::array<Sample, lastStep + 1> ramp;
};

// Colours are stored without being multiplied by their alpha, so the new one is weighted by its
// part of the resulting opacity. Half cover on a half-opaque pixel gives 0.75 in total and a
// weight of two thirds. On a clear pixel the weight is 1, so its old colour does not show through.
void blend(std::uint8_t* pixel, const Shader::Sample& color, float coverage) {
    const float above = color.alpha * coverage;
    const float total = above + pixel[3] / 255.0F * (1 - above);
    if (total <= 0) return;
    const float share = above / total;
    pixel[0] = static_cast<std::uint8_t>(pixel[0] + (color.red - pixel[0]) * share + 0.5F);
    pixel[1] = static_cast<std::uint8_t>(pixel[1] + (color.green - pixel[1]) * share + 0.5F);
    pixel[2] = static_cast<std::uint8_t>(pixel[2] + (color.blue - pixel[2]) * share + 0.5F);
    pixel[3] = static_cast<std::uint8_t>(total * 255 + 0.5F);
}

// Visits the whole bitmap, and the factor must lie between 0 and 1 for the result to fit into a
// byte.
void scaleOpacity(Bitmap& bitmap, const auto& factorAt) {
    std::uint8_t* pixel = bitmap.pixels.data();
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x, pixel += 4)
            pixel[3] = static_cast<std::uint8_t>(pixel[3] * factorAt(x, y) + 0.5F);
}

Paint gradient(Paint::Shape shape, Point from, Point to, std::vector<Color> colors) {
    Paint paint = Color{};
    paint.shape = shape;
    paint.colors = std::move(colors);
    paint.from = from;
    paint.to = to;
    return paint;
}

}  // namespace

Paint Paint::down(double top, double bottom, std::vector<Color> colors) {
    return gradient(Shape::linear, {0, top}, {0, bottom}, std::move(colors));
}

Paint Paint::across(double left, double right, std::vector<Color> colors) {
    return gradient(Shape::linear, {left, 0}, {right, 0}, std::move(colors));
}

Paint Paint::radial(Rect box, std::vector<Color> colors) {
    return gradient(Shape::radial, box.center(), {box.width / 2, box.height / 2}, std::move(colors));
}

Canvas Canvas::at(Point point, double factor) const {
    Canvas view = *this;
    // The point is converted with the scale of the present view; the factor applies only to what
    // is drawn through the new one.
    view.origin = toPixels(point);
    view.scale *= factor;
    return view;
}

// Finds the pixels that the path can touch, widened by the margin and cut to the bitmap. Points
// from 10.3 to 20.6 with a margin of 1 give columns 9 to 21. A path that is empty or wholly
// outside ends up with a window of no size.
Canvas::Coverage Canvas::blankCoverage(const Path& path, double margin) const {
    Point low{1.0 * bitmap->width, 1.0 * bitmap->height};
    Point high;
    for (const Path::Contour& contour : path.contours()) {
        for (const Point point : contour.points) {
            const Point pixel = toPixels(point);
            low = {std::min(low.x, pixel.x - margin), std::min(low.y, pixel.y - margin)};
            high = {std::max(high.x, pixel.x + margin), std::max(high.y, pixel.y + margin)};
        }
    }
    Coverage coverage{.left = std::max(0, static_cast<int>(low.x)), .top = std::max(0, static_cast<int>(low.y))};
    coverage.width = std::max(0, std::min(bitmap->width, static_cast<int>(high.x) + 1) - coverage.left);
    coverage.height = std::max(0, std::min(bitmap->height, static_cast<int>(high.y) + 1) - coverage.top);
    coverage.shares.resize(static_cast<std::size_t>(coverage.width) * coverage.height);
    return coverage;
}

// Starts from the last point of each contour, so that even an open one is closed for filling. A
// contour must hold at least one point.
Canvas::Coverage Canvas::coverageInside(const Path& path) const {
    Coverage coverage = blankCoverage(path, 1);
    for (const Path::Contour& contour : path.contours()) {
        Point previous = toPixels(contour.points.back());
        for (const Point point : contour.points) {
            coverage.addEdge(previous, toPixels(point));
            previous = toPixels(point);
        }
    }
    coverage.sumRows();
    return coverage;
}

void Canvas::apply(const Coverage& coverage, const Paint& paint) const {
    constexpr float faintest = 0.002F;
    const Shader shader(paint, origin, scale);
    std::uint8_t* const pixels = bitmap->pixels.data();
    const float* const shares = coverage.shares.data();
    // The window is cut to the bitmap again because the letters in `write` may hang over its
    // border.
    const int endX = std::min(bitmap->width, coverage.left + coverage.width);
    const int endY = std::min(bitmap->height, coverage.top + coverage.height);
    for (int y = std::max(0, coverage.top); y < endY; ++y) {
        for (int x = std::max(0, coverage.left); x < endX; ++x) {
            const float share = shares[(y - coverage.top) * coverage.width + x - coverage.left];
            if (share > faintest) blend(pixels + (y * bitmap->width + x) * 4, shader.at(x, y), share);
        }
    }
}

void Canvas::fill(const Path& path, const Paint& paint) const { apply(coverageInside(path), paint); }

void Canvas::stroke(const Path& path, double width, const Paint& paint) const {
    const double radius = width * scale / 2;
    Coverage coverage = blankCoverage(path, radius + 1);
    for (const Path::Contour& contour : path.contours()) {
        // An open contour begins with a segment from its first point to itself, which avoids a
        // closing line and turns a lone point into a dot.
        Point previous = toPixels(contour.isClosed ? contour.points.back() : contour.points.front());
        for (const Point point : contour.points) {
            coverage.addSegment(previous, toPixels(point), radius);
            previous = toPixels(point);
        }
    }
    apply(coverage, paint);
}

void Canvas::keepInside(const Path& path) const {
    const Coverage coverage = coverageInside(path);
    // Pixels beyond the window count as 0, which is what wipes out the rest of the bitmap.
    scaleOpacity(*bitmap, [&](int x, int y) { return coverage.at(x, y); });
}

void Canvas::fade(const Paint& paint) const {
    const Shader shader(paint, origin, scale);
    scaleOpacity(*bitmap, [&](int x, int y) { return shader.at(x, y).alpha; });
}

void Canvas::write(const std::string& text, Point center, const Lettering& lettering) const {
    if (text.empty()) return;
    double size = lettering.size;
    display::TextOptions options{.text = text, .size = size * scale, .font = display::systemFontBold};
    const double fullWidth = display::measurePaintedText(options).width / scale;
    // The width is taken as proportional to the size: a text 130 wide at size 26 with a limit of
    // 100 is set at 20.
    if (lettering.maxWidth > 0 && fullWidth > lettering.maxWidth) size *= lettering.maxWidth / fullWidth;
    options.size = size * scale;
    if (options.size < 1) return;

    const Size extent = display::measurePaintedText(options);
    Bitmap letters(static_cast<int>(extent.width) + 4, static_cast<int>(extent.height) + 4);
    display::paintText(letters, {letters.width / 2.0, letters.height / 2.0}, options);
    const Point corner = toPixels(center) - Point{letters.width / 2.0, letters.height / 2.0};
    // Letters are placed on whole pixels, so their painted edges are used as they are. Only their
    // opacity is taken over; the colour comes from the paint.
    Coverage coverage{.left = static_cast<int>(std::lround(corner.x)),
                      .top = static_cast<int>(std::lround(corner.y)),
                      .width = letters.width,
                      .height = letters.height};
    for (std::size_t alpha = 3; alpha < letters.pixels.size(); alpha += 4)
        coverage.shares.push_back(letters.pixels[alpha] / 255.0F);

    if (lettering.outline.a > 0) {
        const double thickness = std::max(1.0, size * scale / 18);
        Coverage shifted = coverage;
        // Eight shifted copies under the letters form the outline, so they have to be applied
        // first. At a size of 36 pixels they are moved by 2.
        for (int angle = 0; angle < 360; angle += 45) {
            const Point shift = onCircle({}, thickness, angle);
            shifted.left = coverage.left + static_cast<int>(std::lround(shift.x));
            shifted.top = coverage.top + static_cast<int>(std::lround(shift.y));
            apply(shifted, lettering.outline);
        }
    }
    // Uses the size after shrinking, so the gradient still spans the height of the letters.
    apply(coverage, Paint::down(center.y - size / 2, center.y + size / 2, {lettering.top, lettering.bottom}));
}

}  // namespace skin
