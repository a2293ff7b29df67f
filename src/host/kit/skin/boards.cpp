// Panels, bars, buttons and lettering. Panels keep their ornament in the corners, so they stretch as nine slices.
#include <algorithm>

#include "host/kit/skin/painters.hpp"

namespace skin {
namespace {

using hues::gold;
using hues::ink;

// Draws the fret in a square of 20 units and lets the view scale it to `side`, so the line width
// grows with it: a side of 22 turns 1.7 into 1.87. The corners are listed in the order in which
// quarter turns carry the fret around the box, so the list and the turn must change together.
void paintCorners(const Canvas& canvas, Rect box, double side) {
    const Path fret = "M0 20 L0 0 L20 0 M5.5 14 L5.5 5.5 L14 5.5 L14 11 L10.5 11";
    const Point corners[] = {
        {box.left(), box.top()}, {box.right(), box.top()}, {box.right(), box.bottom()}, {box.left(), box.bottom()}};
    double turn = 0;
    for (const Point corner : corners) {
        canvas.at(corner, side / 20).stroke(fret.turned({}, turn), 1.7, gold.base);
        turn += 90;
    }
}

/// A shade of the hue that is dark enough to carry any text colour.
Color ground(const Look& look, double lightness) {
    // With a hue, a quarter of the ink shade remains and the rest comes from the hue, which moves
    // at most 60% of the way from dark to base. A lightness of 0.5 moves it 30%.
    const Color plain = ink.dark.mixed(ink.light, lightness);
    return look.hue ? plain.mixed(look.hue->dark.mixed(look.hue->base, lightness * 0.6), 0.75) : plain;
}

// Trims the same margin from every side, so that `share` of the short side is left for the
// caption. With a short side of 100 and a share of 0.6, the margin is 20 and 60 remain.
void writeOn(const Canvas& canvas, const Look& look, double share) {
    const double margin = look.shortSide() * (1 - share) / 2;
    writeCaption(canvas, look.caption, look.box().grown(-margin), goldLetters(44));
}

// The box is inset by half the width of the border, which is centred on the outline and would
// otherwise reach past the look's box.
void paintPaper(const Canvas& canvas, const Look& look) {
    const Rect box = look.box().grown(-1);
    const Hue& paper = hues::paper;
    canvas.fill(Path::rounded(box, 10), Paint::down(0, box.bottom(), {paper.light, paper.base}));
    canvas.stroke(Path::rounded(box, 10), 2, gold.dark);
    canvas.stroke(Path::notched(box.grown(-6), 7), 1, paper.dark);
    writeCaption(canvas, look.caption, box.grown(-12), plainLetters(ink.base, 36));
}

void paintSlot(const Canvas& canvas, const Look& look) {
    const Rect box = look.box().grown(-2);
    const Hue hue = look.hue.value_or(hues::wood);
    const double radius = look.shortSide() * 0.09;
    // The gradient runs beyond the slot, so the middles of the sides do not reach the dark end. In
    // a square box of 100 the radius is 70, and only the corners, about 70.7 away, get the full
    // dark colour.
    canvas.fill(Path::rounded(box, radius), Paint::radial(box.grown(box.width * 0.2), {hue.base, hue.dark}));
    canvas.stroke(Path::rounded(box, radius), 3,
                  look.hue ? shaded({hue.light, hue.light, hue.base}, box) : gilded(box));
}

// Six evenly spaced stops make five equal stretches, so the colour fades in over the first fifth
// and out over the last. At a width of 500 it is full from 100 to 400. The clear ends keep the
// same hue, so only the opacity changes along the way.
Paint fadingAcross(const Look& look, Color color) {
    const Color clear = color.withAlpha(0);
    return Paint::across(0, look.size.width, {clear, color, color, color, color, clear});
}

}  // namespace

// Picks a ground by variant and then writes the caption on top; a name that is not listed gets the
// default double-edged panel.
void paintPanel(const Canvas& canvas, const Look& look) {
    const Rect box = look.box().grown(-1.5);
    const Path outline = Path::rounded(box, std::min(8.0, look.shortSide() / 6));
    // Small panels go without corner ornaments: a short side of 60 gives 10, which is drawn, while
    // 50 gives 7, which fails the test for more than 8 below. From a short side of 100 on, the
    // size stays at 22.
    const double cornerSide = std::min(22.0, look.shortSide() * 0.3 - 8);
    // Paper leaves early because it writes its own caption in ink; going on would write it a
    // second time in gold.
    if (look.variant == "paper") return paintPaper(canvas, look);
    if (look.variant == "slot") {
        paintSlot(canvas, look);
    } else if (look.variant == "flat") {
        canvas.fill(Path::rect(look.box()), ground(look, 0.3));
    } else if (look.variant == "inset") {
        canvas.fill(outline, ground(look, 0).withAlpha(0.85));
        canvas.stroke(outline, 1.2, gold.dark.withAlpha(0.55));
    } else if (look.variant == "card") {
        canvas.fill(outline, Paint::down(0, box.bottom(), {ground(look, 0.95), ground(look, 0.6)}));
        canvas.stroke(outline, 1.5, gold.dark);
    } else if (look.variant == "frame") {
        // A frame has no fill, so whatever was painted beneath it stays visible in the middle.
        canvas.stroke(outline, 3, look.hue ? Paint(look.hue->light) : gilded(box));
        if (cornerSide > 8) paintCorners(canvas, box.grown(-5), cornerSide * 0.8);
    } else {
        canvas.fill(outline, Paint::down(0, box.bottom(), {ground(look, 0.75), ground(look, 0.4)}));
        canvas.stroke(outline, 2.5, gold.base.mixed(gold.dark, 0.45));
        canvas.stroke(Path::rect(box.grown(-6)), 1, gold.dark.withAlpha(0.5));
        if (cornerSide > 8) paintCorners(canvas, box.grown(-6), cornerSide);
    }
    writeOn(canvas, look, 0.6);
}

void paintBar(const Canvas& canvas, const Look& look) {
    const Rect box = look.box();
    const Path pill = Path::rounded(box.grown(-1), look.shortSide() / 2);
    // Each line lies 1 unit inside the bar, so a stroke 2 wide covers exactly the outermost 2
    // units. They are drawn as two separate lines, which leaves the ends of the bar open.
    const Path edges =
        Path::line({0, 1}, {box.width, 1}).add(Path::line({0, box.height - 1}, {box.width, box.height - 1}));
    if (look.variant == "fill") {
        canvas.fill(pill, shaded(look.hue.value_or(hues::amber), box));
        canvas.fill(Path::rounded({4, 2, box.width - 8, box.height * 0.35}, box.height), Color::white(0.2));
    } else if (look.variant == "pill") {
        canvas.fill(pill, ground(look, 0).withAlpha(0.85));
        canvas.stroke(pill, 1.5, gold.dark);
    } else if (look.variant == "beam") {
        canvas.fill(Path::rect(box), Paint::down(0, box.height, {ground(look, 1), ground(look, 0.2)}));
        canvas.stroke(edges, 2, gold.base.mixed(gold.dark, 0.4));
    } else if (look.variant == "shade") {
        canvas.fill(Path::rect(box), fadingAcross(look, ground(look, 0).withAlpha(0.7)));
    } else {
        canvas.fill(Path::rect(box), fadingAcross(look, ground(look, look.hue ? 0.8 : 0).withAlpha(0.9)));
        canvas.stroke(edges, 1.5, fadingAcross(look, gold.base.withAlpha(0.7)));
    }
    writeOn(canvas, look, 0.62);
}

void paintLine(const Canvas& canvas, const Look& look) {
    const auto [width, height] = look.size;
    const Color color = look.hue.value_or(gold).base.withAlpha(look.variant == "solid" ? 1 : 0.6);
    const std::vector<Color> fading{color.withAlpha(0), color, color, color, color.withAlpha(0)};
    if (look.variant == "solid")
        canvas.fill(Path::rect(look.box()), Paint::down(0, height, {gold.light, color, gold.dark}));
    else if (height > width)
        canvas.stroke(Path::line({width / 2, 0}, {width / 2, height}), 2, Paint::down(0, height, fading));
    else
        canvas.stroke(Path::line({0, height / 2}, {width, height / 2}), 2, Paint::across(0, width, fading));
    // The star marks the middle of level, fading lines that are at least 10 high. It stays gold
    // even when the line has a hue.
    if (width > height && height >= 10 && look.variant != "solid")
        canvas.fill(Path::star(look.center(), 4, 6, 3.5), gold.base);
}

void paintButton(const Canvas& canvas, const Look& look) {
    const Rect box = look.box().grown(-2);
    const Hue hue = look.hue.value_or(hues::red);
    if (look.variant == "tab") {
        // The tab is made 20 units longer than its box so that its rounding of 14 begins 4 units
        // below the look's box. Within the look the sides run straight down, and the shading still
        // spans only the visible box.
        const Path tab = Path::rounded({box.x, box.y, box.width, box.height + 20}, 14);
        canvas.fill(tab, shaded(hue, box));
        canvas.stroke(tab, 2, look.hue ? gold.dark : gold.base);
    } else {
        const double radius = std::min(12.0, look.shortSide() * 0.2);
        // The shadow goes first, as the face covers most of it. In a look 60 high, the face spans
        // 2 to 56 and the shadow 4 to 60, which leaves 4 units showing below.
        canvas.fill(Path::rounded({box.x, box.y + 2, box.width, box.height}, radius), Color::black(0.4));
        const Rect face{box.x, box.y, box.width, box.height - 2};
        canvas.fill(Path::rounded(face, radius), shaded(hue, face));
        canvas.stroke(Path::rounded(face, radius), 2.2, gilded(face));
        canvas.stroke(Path::notched(face.grown(-5), radius * 0.55), 1, gold.light.withAlpha(0.3));
    }
    // The lettering grows with the button once its short side passes about 57, where 0.42 of it
    // exceeds 24.
    writeCaption(canvas, look.caption, box.grown(-look.shortSide() * 0.18),
                 goldLetters(std::max(24.0, look.shortSide() * 0.42)));
}

// Works in the view from `look.square`, with every measure taken from the origin at the middle of
// the disc, so the numbers do not depend on the size of the look.
void paintMedal(const Canvas& canvas, const Look& look) {
    const Canvas square = look.square(canvas);
    const Rect disc = Rect::around({}, {92, 92});
    square.fill(Path::circle({0, 2.5}, 47), Color::black(0.4));
    square.fill(Path::ellipse(disc), shaded(look.hue.value_or(hues::red), disc));
    square.stroke(Path::circle({}, 45), 3.5, gilded(disc));
    square.stroke(Path::circle({}, 39), 1, gold.light.withAlpha(0.35));
    // Without a caption the symbol takes the middle, with a flower if no variant is named. With
    // one, the next condition both paints the smaller symbol and reports whether to add the band
    // for the caption; otherwise the caption itself becomes the seal.
    if (look.caption.empty()) {
        // The paint is measured in the units of the shrunken view: a box of 132 at 0.56 covers
        // about 74 units of the medal.
        paintSymbol(square.at({}, 0.56), look.variant.empty() ? "flower" : look.variant, gilded(disc.grown(20)));
    } else if (paintSymbol(square.at({0, -8}, 0.46), look.variant, gilded(disc.grown(20)))) {
        square.fill(Path::rounded({-49, 22, 98, 27}, 13), ink.dark.withAlpha(0.9));
        square.write(look.caption, {0, 35}, goldLetters(22, 92));
    } else {
        writeSeal(square, look.caption, {}, 62, goldLetters(0));
    }
}

void paintPlaque(const Canvas& canvas, const Look& look) {
    const Rect box = look.box().grown(-2);
    const double notch = look.shortSide() * 0.17;
    canvas.fill(Path::notched(box, notch), shaded(look.hue.value_or(hues::red), box.grown(box.height * 0.3)));
    // The edge thins with the notch, so small plaques keep a visible face: a short side of 40 has
    // a notch of 6.8 and an edge of about 2. The second line appears only above a short side of
    // about 41.
    canvas.stroke(Path::notched(box, notch), std::min(3.0, notch * 0.3), gilded(box));
    if (notch > 7) canvas.stroke(Path::notched(box.grown(-5.5), notch), 1, gold.base.withAlpha(0.5));
    writeOn(canvas, look, 0.56);
}

// A title without text turns into an ornament. A hue replaces both gradient colours of the gold
// lettering but leaves its other settings as they are.
void paintTitle(const Canvas& canvas, const Look& look) {
    if (look.caption.empty()) return paintOrnament(canvas, look);
    Lettering lettering = goldLetters(look.shortSide() * 0.8);
    if (look.hue) lettering.bottom = look.hue->light;
    if (look.hue) lettering.top = look.hue->light.mixed(Color::white(), 0.6);
    writeCaption(canvas, look.caption, look.box().grown(-3), lettering);
}

void paintStamp(const Canvas& canvas, const Look& look) {
    const Color color = look.hue.value_or(hues::red).light.mixed(Color::white(), 0.12);
    // The height is bound by the width as well, so a tall look still gets a wide stamp: 200 by 200
    // gives 176 by 92.
    const Rect box = Rect::around(look.center(),
                                  {look.size.width * 0.88, std::min(look.size.height * 0.68, look.size.width * 0.46)});
    constexpr double tilt = -7;
    const Path edge = Path::rounded(box, 7).turned(look.center(), tilt);
    canvas.fill(edge, ink.dark.withAlpha(0.55));
    canvas.stroke(edge, 3.5, color);
    canvas.stroke(Path::rounded(box.grown(-5), 4).turned(look.center(), tilt), 1, color);
    // Only the two edges are tilted; the caption stays level and is held to 80% of the box's
    // width.
    canvas.write(look.caption, look.center(), plainLetters(color, box.height * 0.56, box.width * 0.8));
}

// Writes straight onto the canvas, without a caption box, so the digit can fill 92% of the height;
// a wider text shrinks to the look's width.
void paintDigit(const Canvas& canvas, const Look& look) {
    const Hue hue = look.hue.value_or(gold);
    canvas.write(look.caption, look.center(),
                 {.size = look.size.height * 0.92,
                  .maxWidth = look.size.width,
                  .top = hue.light.mixed(Color::white(), 0.6),
                  .bottom = look.hue ? hue.light : hue.base,
                  .outline = hue.dark.mixed(ink.dark, 0.6)});
}

void paintTile(const Canvas& canvas, const Look& look) {
    const Rect box = look.box().grown(-2);
    const Point middle = box.center();
    Path shape = Path::rounded(box, look.shortSide() * 0.12);
    // Takes corners as shares of half the box, measured from its middle, so one list serves any
    // proportions. In a box of 100 by 80, the share {1, -0.5} lies 50 to the right and 20 up.
    const auto polygon = [&](std::initializer_list<Point> shares) {
        Path path;
        for (const Point share : shares) path.lineTo(middle + Point{share.x * box.width, share.y * box.height} * 0.5);
        return path.close();
    };
    // A variant replaces the rounded box set above, which remains the shape for any other name.
    if (look.variant == "diamond") shape = polygon({{0, -1}, {1, 0}, {0, 1}, {-1, 0}});
    if (look.variant == "hex") shape = polygon({{0, -1}, {1, -0.5}, {1, 0.5}, {0, 1}, {-1, 0.5}, {-1, -0.5}});
    if (look.variant == "flathex") shape = polygon({{-1, 0}, {-0.5, -1}, {0.5, -1}, {1, 0}, {0.5, 1}, {-0.5, 1}});
    if (look.variant == "round") shape = Path::ellipse(box);
    canvas.fill(shape, shaded(look.hue.value_or(hues::wood), box));
    canvas.stroke(shape, 2, gold.base.withAlpha(0.75));
    writeSeal(canvas, look.caption, middle, look.shortSide() * 0.56, goldLetters(0));
}

}  // namespace skin
