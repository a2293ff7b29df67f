/*
 * Lays texts out, draws them as text objects and paints them straight into bitmaps. A `TextNode`
 * keeps its options beside the layout made from them, and drawing, bounds and line count read that
 * layout, so a change of options has to be followed by `layOutAgain`. The hook runs when a text is
 * made or measured for the screen, not when a later setter changes one option.
 */
#include "engine/display/text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/moduleState.hpp"
#include "engine/display/bitmap.hpp"
#include "engine/display/textFit.hpp"
#include "engine/display/textNode.hpp"
#include "engine/render/font.hpp"
#include "engine/render/painter.hpp"

namespace display {
namespace {

// Makes a slanted step about as long as a straight one: 2 × 0.7071² is 0.99998.
constexpr double diagonal = 0.7071;
constexpr Point strokeDirections[] = {{1, 0},  {diagonal, diagonal},   {0, 1},  {-diagonal, diagonal},
                                      {-1, 0}, {-diagonal, -diagonal}, {0, -1}, {diagonal, -diagonal}};
/// Larger letters are stretched from this size.
constexpr double largestGlyphPixels = 256;

struct State {
    Fn<void(TextOptions&)> hook;
};
ModuleState<State> state{"engine.text", Until::process};

TextOptions adjusted(TextOptions options) {
    if (state->hook) state->hook(options);
    return options;
}

bool isBold(const TextOptions& options) { return options.font == systemFontBold; }

TextNode* nodeOf(const Text& text) { return static_cast<TextNode*>(text.node()); }

// A value equal to the present one causes no new layout, so setting the same text again is cheap.
// An empty handle is passed back untouched.
template <class Field, class Value>
Text setOption(const Text& text, Field TextOptions::*field, const Value& value) {
    TextNode* node = nodeOf(text);
    if (node && node->options.*field != value) {
        node->options.*field = value;
        node->layOutAgain();
    }
    return text;
}

/// Glyph images are `pixelSize` high; upright letters start on whole pixels, which keeps them sharp.
void drawLetters(render::Painter& painter, const TextNode& text, const Transform& toPixels, double pixelSize,
                 Point shift, render::Rgba color) {
    const Rect box = text.bounds();
    // The baseline of the first line. Corners in the layout are counted from the text's top left
    // corner, while the node's origin is its centre.
    const Point firstPen = Point{box.x, box.y + text.layout.ascent} + shift;
    const double unitsPerPixel = text.options.size / pixelSize;
    // A letter's image may reach into the clip although its pen lies outside, so the test leaves a
    // margin of two letter sizes, in pixels.
    const Rect nearSight = painter.clip().grown(2 * text.options.size * toPixels.scale());
    const bool isHeavy = isBold(text.options);
    Transform glyphToPixels{toPixels.xAxis * unitsPerPixel, toPixels.yAxis * unitsPerPixel};
    for (const PlacedCharacter& character : text.layout.characters) {
        const Point pen = toPixels(firstPen + character.corner);
        if (character.isBlank || !nearSight.contains(pen)) continue;
        const render::GlyphRegion& glyph = painter.textures().glyph(character.glyph, pixelSize, isHeavy);
        if (glyph.box.isEmpty()) continue;
        glyphToPixels.origin = toPixels.isUpright() ? Point{std::round(pen.x), std::round(pen.y)} : pen;
        painter.use({.region = glyph.region, .effect = text.effect()});
        painter.addQuad(glyphToPixels, glyph.box, glyph.region.uv, color);
    }
}

// `coverage` holds one value per pixel, row after row, and 255 becomes full opacity.
void paintGlyph(Bitmap& target, const render::font::GlyphImage& image, Point pen, const Color& color) {
    const int left = int(std::lround(pen.x)) + image.left;
    const int top = int(std::lround(pen.y)) + image.top;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            target.blend(left + x, top + y, color, image.coverage[y * image.width + x] / 255.0);
        }
    }
}

}

TextNode::TextNode(TextOptions textOptions) : Node(Kind::text), options(std::move(textOptions)) {
    // Drawing reads `fill`; `options.color` only gives its first value.
    fill = options.color;
    layOutAgain();
}

void TextNode::resize(Size size) {
    options.width = size.width;
    options.height = size.height;
    layOutAgain();
}

void TextNode::layOutAgain() {
    // NaN, infinite and too small sizes all become 1, and `fontSize` then reports 1.
    if (!std::isfinite(options.size) || options.size < 1) options.size = 1;
    layout = layOut(options);
    if (parent) reshape();
}

void TextNode::draw(render::Painter& painter, const Transform& toPixels, double opacity) const {
    const double scale = painter.settle(sharpness, {}, toPixels).scale;
    // A text of size 24 at scale 2 asks for glyphs of 48 pixels; size 200 at scale 2 would need
    // 400 and is held to 256, which `drawLetters` stretches.
    const double pixelSize = render::Textures::glyphSize(std::clamp(options.size * scale, 1.0, largestGlyphPixels));
    if (strokeWidth > 0) {
        // The eight copies overlap and add up, so a fading rim would stay nearly solid. At opacity
        // 0.5, eight layers of 0.5 would cover 99.6 %, while eight of 0.25 cover 90 %.
        const render::Rgba color = render::premultiplied(strokeColor, opacity * opacity);
        for (const Point way : strokeDirections)
            drawLetters(painter, *this, toPixels, pixelSize, way * strokeWidth, color);
    }
    // Comes last, so that the letters cover the middle of the shifted copies.
    drawLetters(painter, *this, toPixels, pixelSize, {}, render::premultiplied(fill, opacity));
}

Text newText(Group parent, TextOptions options) {
    return Text(&tree::make<TextNode>(parent, adjusted(std::move(options))));
}

Text newText(Group parent, std::string_view text, double size) {
    return newText(parent, {.text = std::string(text), .size = size});
}

Size measureText(TextOptions options) { return layOut(adjusted(std::move(options))).size; }

// Only the size and the font go through the hook, as copying the whole text would make the cost
// grow with it. A hook that looks at the text sees an empty one here.
std::size_t countFitting(std::string_view text, const TextOptions& options, double room) {
    const double size = adjusted({.size = options.size, .font = options.font}).size;
    return countFittingCharacters(text, size, room);
}

void setTextHook(Fn<void(TextOptions&)> hook) { state->hook = std::move(hook); }

Size measurePaintedText(const TextOptions& options) { return layOut(options).size; }

void paintText(Bitmap& target, Point center, const TextOptions& options) {
    const TextLayout layout = layOut(options);
    const Rect box = Rect::around(center, layout.size);
    for (const PlacedCharacter& character : layout.characters) {
        if (character.isBlank) continue;
        paintGlyph(target, render::font::rasterise(character.glyph, options.size, isBold(options)),
                   Point{box.x, box.y + layout.ascent} + character.corner, options.color);
    }
}

}

using display::nodeOf;
using display::TextOptions;

Text Text::setText(std::string_view text) const { return display::setOption(*this, &TextOptions::text, text); }

Text Text::setFontSize(double size) const { return display::setOption(*this, &TextOptions::size, size); }

Text Text::setAlign(Align align) const { return display::setOption(*this, &TextOptions::align, align); }

Text Text::setStroke(Color color, double width) const {
    if (display::TextNode* text = nodeOf(*this)) {
        text->strokeColor = color;
        // Zero, negative and NaN widths all mean no rim. The layout does not depend on the stroke,
        // so a repaint is enough.
        text->strokeWidth = width > 0 ? width : 0;
        text->repaint();
    }
    return *this;
}

std::string Text::text() const { return *this ? nodeOf(*this)->options.text : ""; }

double Text::fontSize() const { return *this ? nodeOf(*this)->options.size : 0; }

std::string Text::font() const { return *this ? nodeOf(*this)->options.font : ""; }

Align Text::align() const { return *this ? nodeOf(*this)->options.align : Align::left; }

int Text::lineCount() const { return *this ? nodeOf(*this)->layout.lineCount : 0; }
