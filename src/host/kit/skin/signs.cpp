// Symbols, arrows, rings, lights and masks.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/kit/skin/painters.hpp"

namespace skin {
namespace {

// Coordinates run from -50 to 50 around the middle of the square. `lines` is stroked and `area`
// filled, both in the same paint; a symbol may use either or both.
struct Symbol {
    std::string_view name;
    const char* lines;
    const char* area = "";
};

// Strokes are 13 wide, so a line through 38 reaches out to 44.5. A new symbol's lines should stay
// well inside 50 or their edges leave the square.
constexpr Symbol symbols[] = {
    {"close", "M-30 -30 L30 30 M30 -30 L-30 30"},
    {"plus", "M-36 0 L36 0 M0 -36 L0 36"},
    {"minus", "M-36 0 L36 0"},
    {"tick", "M-36 2 L-11 29 L38 -30"},
    {"back", "M-12 -38 L-38 -14 L-12 10 M-36 -14 L10 -14 C48 -14 48 36 10 36 L-14 36"},
    {"help", "M-22 -20 C-22 -50 26 -50 24 -20 C22 -4 0 -4 0 14 M0 39 L0 40"},
    {"info", "M0 -38 L0 -39 M0 -12 L0 40"},
    {"refresh", "M34 12 C22 50 -36 42 -36 0 C-36 -38 14 -48 30 -20", "M44 -42 L44 -2 L8 -12 Z"},
    {"lock", "M-19 -6 L-19 -20 C-19 -48 19 -48 19 -20 L19 -6",
     "M-34 -8 L34 -8 L34 44 L-34 44 Z M-4 8 L-4 30 L4 30 L4 8 Z"},
    {"search", "M16 16 L38 38 M-10 -38 C-48 -38 -48 20 -10 20 C28 20 28 -38 -10 -38"},
    {"clock", "M0 -40 C-54 -40 -54 40 0 40 C54 40 54 -40 0 -40 M0 -20 L0 2 L15 12"},
    {"edit", "M-36 42 L36 42", "M-34 28 L-28 4 L18 -42 L36 -24 L-10 22 Z"},
    {"swords", "M-36 -38 L34 36 M36 -38 L-34 36 M12 34 L34 12 M-12 34 L-34 12"},
    {"rank", "", "M-46 40 L-46 -6 L-19 -6 L-19 40 Z M-14 40 L-14 -40 L14 -40 L14 40 Z M19 40 L19 8 L46 8 L46 40 Z"},
    {"play", "", "M-26 -38 L40 0 L-26 38 Z"},
    {"skip", "", "M-42 -32 L2 0 L-42 32 Z M2 -32 L46 0 L2 32 Z"},
    {"heart", "", "M0 42 C-72 -8 -32 -62 0 -22 C32 -62 72 -8 0 42 Z"},
    {"horn", "M30 -20 Q44 0 30 20", "M-44 -15 L-22 -15 L12 -42 L12 42 L-22 15 L-44 15 Z"},
    {"chat", "", "M0 -38 C62 -38 62 28 0 26 L-30 44 L-24 22 C-60 6 -50 -38 0 -38 Z"},
    {"mail", "", "M-44 -32 L44 -32 L0 4 Z M-44 -22 L0 14 L44 -22 L44 32 L-44 32 Z"},
    {"gift", "M0 -24 Q-34 -52 -22 -26 M0 -24 Q34 -52 22 -26",
     "M-42 -20 L42 -20 L42 -2 L-42 -2 Z M-35 3 L-4 3 L-4 44 L-35 44 Z M4 3 L35 3 L35 44 L4 44 Z"},
    {"shop", "M-28 6 L-28 36 L28 36 L28 6",
     "M-22 -40 L22 -40 Q30 -16 50 -14 Q44 0 30 0 L-30 0 Q-44 0 -50 -14 Q-30 -16 -22 -40 Z"},
    {"book", "", "M-3 -26 Q-22 -40 -46 -32 L-46 30 Q-22 24 -3 38 Z M3 -26 Q22 -40 46 -32 L46 30 Q22 24 3 38 Z"},
    {"person", "", "M0 -44 C28 -44 28 0 0 0 C-28 0 -28 -44 0 -44 Z M-38 42 C-38 -6 38 -6 38 42 Z"},
    {"flame", "", "M4 -48 C10 -20 38 -10 34 18 C30 52 -32 52 -34 16 Q-34 -2 -20 -16 Q-18 -2 -10 0 Q-16 -28 4 -48 Z"},
    {"leaf", "", "M-40 40 C-46 -20 -6 -40 42 -42 C42 10 18 42 -40 40 Z"},
    // A stalk in three joints, with leaves to its right.
    {"bamboo", "M-30 48 L-30 22 M-30 14 L-30 -12 M-30 -20 L-30 -48",
     "M-22 -16 C0 -36 26 -36 46 -40 C30 -18 2 -12 -22 -16 Z M-22 10 C2 0 26 8 44 22 C22 26 0 22 -22 10 Z "
     "M-22 -42 C-6 -54 14 -56 30 -54 C16 -42 0 -38 -22 -42 Z"},
    // Its tip is in the top left corner, by which the guides hold it.
    {"finger", "",
     "M-46 -31 C-52 -39 -39 -48 -33 -40 L-16 -16 L15 -30 Q26 -33 31 -22 L47 11 L11 37 L-33 23 C-43 16 -33 6 -17 12 Z"},
};

// Petals start 7 from the middle and are turned by 72 degrees each. The hole they leave is where
// paintOrnament sets its dot.
Path flower() {
    Path petals;
    for (int petal = 0; petal < 5; ++petal)
        petals.add(Path("M0 -7 C-34 -30 -12 -52 0 -45 C12 -52 34 -30 0 -7 Z").turned({}, petal * 72));
    return petals;
}

// The gradient spans the whole square, so what is painted with it must be drawn in square
// coordinates.
Paint brightly(const Look& look) {
    const Hue hue = look.hue.value_or(hues::gold);
    return Paint::down(-50, 50, {hue.light, hue.light.mixed(hue.base, 0.8)});
}

/// Sparks that fly outwards and fade, so that nothing is left on the last frame.
void paintBurst(const Canvas& square, Color light, double phase) {
    // The radius grows from 12 to 44, which keeps the outer sparks inside the square.
    const double radius = 12 + 32 * phase;
    // Full strength lasts until a phase of about 0.27, then fades to nothing at 0.9: half way
    // through, the alpha is 0.64. It has to end before 1, because frames are numbered from zero
    // and their phase never gets there; the last of ten frames has 0.9.
    const Color color = light.withAlpha(std::clamp((0.9 - phase) * 1.6, 0.0, 1.0));
    const Rect core = Rect::around({}, {radius * 2, radius * 2});
    square.fill(Path::rect(core), Paint::radial(core, {color.withAlpha(color.a * 0.6), color.withAlpha(0)}));
    // Every other spark flies at 0.7 of the radius, giving two rings from one loop.
    for (int spark = 0; spark < 10; ++spark)
        square.fill(Path::star(onCircle({}, radius * (spark % 2 ? 0.7 : 1), spark * 36), 4, 6, 1.3), color);
}

}  // namespace

bool paintSymbol(const Canvas& square, std::string_view name, const Paint& paint) {
    // These three are computed rather than listed, so they have to be caught before the table is
    // searched.
    if (name == "star" || name == "spark" || name == "flower") {
        square.fill(name == "star"    ? Path::star({0, 4}, 5, 49, 22)
                    : name == "spark" ? Path::star({}, 4, 49, 9)
                                      : flower(),
                    paint);
        return true;
    }
    const auto symbol = std::ranges::find(symbols, name, &Symbol::name);
    // Nothing has been painted at this point, so a caller that gets false may draw something else
    // in the same place. paintSign relies on it.
    if (symbol == std::end(symbols)) return false;
    square.stroke(symbol->lines, 13, paint);
    square.fill(symbol->area, paint);
    return true;
}

void paintSign(const Canvas& canvas, const Look& look) {
    const Canvas square = look.square(canvas);
    // The first pass is a dark copy 3 lower, serving as a shadow, and also tells whether the
    // symbol exists. The second pass uses the same name, so its answer needs no check.
    if (paintSymbol(square.at({0, 3}, 0.94), look.variant, Color::black(0.45))) {
        paintSymbol(square.at({}, 0.94), look.variant, brightly(look));
        return;
    }
    // A variant that is no symbol becomes a dot with the caption on it. Its rim of 7 lies half
    // outside the diameter of 88 and so reaches 47.5 from the middle, still within the square.
    const Rect dot = Rect::around({}, {88, 88});
    const Hue hue = look.hue.value_or(hues::red);
    square.fill(Path::ellipse(dot), Paint::down(-44, 44, {hue.light, hue.light.mixed(hue.base, 0.7)}));
    square.stroke(Path::ellipse(dot), 7, hues::gold.light);
    writeSeal(square, look.caption, {}, 66, plainLetters(Color::white(), 0));
}

void paintArrow(const Canvas& canvas, const Look& look) {
    // Up is the default, also for unknown variants. The path is turned and not the canvas, so the
    // light still falls from above whichever way the arrow points.
    const double turn = look.variant == "right" ? 90 : look.variant == "down" ? 180 : look.variant == "left" ? 270 : 0;
    const Path arrow = Path("M0 -38 L44 30 Q20 22 0 10").symmetric().turned({}, turn);
    const Canvas square = look.square(canvas);
    // The outline goes under the fill, which leaves 3.5 of it showing around the arrow.
    square.stroke(arrow, 7, hues::ink.dark.withAlpha(0.6));
    square.fill(arrow, brightly(look));
}

void paintRing(const Canvas& canvas, const Look& look) {
    // A ring with a short side of 120 gets 5.4. The limits keep small rings visible and large ones
    // from growing heavy.
    const double width = std::clamp(look.shortSide() * 0.045, 2.0, 8.0);
    const Rect box = look.box().grown(-width);
    if (look.variant == "spinner") {
        // Later beads are larger and more opaque, from 3 to 7.4 in radius, so the last one leads
        // and the rest trail behind. A phase from 0 to 1 is one full turn, and the loop closes
        // without a jump.
        for (int bead = 0; bead < 12; ++bead)
            look.square(canvas).fill(Path::circle(onCircle({}, 38, (look.phase + bead / 12.0) * 360), 3 + bead * 0.4),
                                     hues::gold.light.withAlpha((bead + 1) / 12.0));
        return;
    }
    // Only a disc has a filled middle; other rings let what lies beneath them show through.
    if (look.variant == "disc") canvas.fill(Path::ellipse(box), Paint::radial(box, {hues::ink.light, hues::ink.dark}));
    canvas.stroke(Path::ellipse(box), width, look.hue ? shaded(*look.hue, box) : gilded(box));
    canvas.stroke(Path::ellipse(box.grown(-width)), 1, hues::gold.light.withAlpha(0.5));
    writeSeal(canvas, look.caption, look.center(), look.shortSide() * 0.6, goldLetters(0));
}

void paintGlow(const Canvas& canvas, const Look& look) {
    const Color light = look.hue ? look.hue->light : Color::rgb(0xffd884);
    if (look.variant == "shadow") {
        canvas.fill(Path::rect(look.box()),
                    Paint::radial(look.box(), {Color::black(0.5), Color::black(0.3), Color::clear()}));
        return;
    }
    if (look.variant == "edge") {
        // Swings between 0.05 and 0.15 and is the same at phase 0 and 1, so the pulse repeats
        // smoothly.
        const double strength = 0.1 + 0.05 * std::cos(look.phase * 2 * std::numbers::pi);
        // Five strokes on one path, from 13 down to 2.6 wide, lie on top of each other. Their
        // faint alphas add up towards the middle of the line, which gives a soft edge without
        // blurring.
        for (int step = 0; step < 5; ++step)
            canvas.stroke(Path::rounded(look.box().grown(-7), 10), 13 - step * 2.6, light.withAlpha(strength));
        return;
    }
    if (look.variant == "burst") return paintBurst(look.square(canvas), light, look.phase);
    canvas.fill(Path::rect(look.box()),
                Paint::radial(look.box(), {light.withAlpha(0.7), light.withAlpha(0.22), light.withAlpha(0)}));
    // The plain halo is already painted here, and serves both as the bed of the rays and as the
    // answer to any other variant.
    if (look.variant != "rays") return;
    Path rays;
    // Fifteen rays, 24 degrees apart. A whole phase turns them by exactly one gap, so the end of
    // the animation matches its start.
    for (int angle = 0; angle < 360; angle += 24)
        rays.add(Path("M0 0 L50 -4.5 L50 4.5 Z").turned({}, angle + look.phase * 24));
    look.square(canvas).fill(rays, Paint::radial({-50, -50, 100, 100}, {light.withAlpha(0.7), light.withAlpha(0)}));
}

// The dark variants are veils laid over a picture, while the white ones are shapes. When a picture
// is wanted as a mask, `provide` lets only the round one be painted.
void paintMask(const Canvas& canvas, const Look& look) {
    const Rect box = look.box();
    const Color shade = hues::ink.dark;
    if (look.variant == "top")
        canvas.fill(Path::rect(box), Paint::down(0, box.height, {shade, shade.withAlpha(0)}));
    else if (look.variant == "bottom")
        canvas.fill(Path::rect(box), Paint::down(0, box.height, {shade.withAlpha(0), shade}));
    else if (look.variant == "band")  // a header: dark, fading over its lowest fifth
        canvas.fill(Path::rect(box), Paint::down(box.height * 0.8, box.height, {shade, shade.withAlpha(0)}));
    else if (look.variant == "dim")
        canvas.fill(Path::rounded(box, 8), Color::black(0.55));
    else
        canvas.fill(look.variant == "round" ? Path::ellipse(box) : Path::rect(box), Color::white());
}

void paintOrnament(const Canvas& canvas, const Look& look) {
    const Color gilt = look.hue.value_or(hues::gold).base;
    const Canvas square = look.square(canvas);
    if (!look.caption.empty()) return paintMedal(canvas, look);
    // Half the picture's width in units of the square: 300 by 64 gives about 234. Below 90, that
    // is less than 1.8 times as wide as high, the side lines would be mere stubs next to the
    // flower and are left out.
    const double reach = look.size.width / look.shortSide() * 50;
    if (reach > 90)
        square.stroke(Path::line({46, 0}, {reach, 0}).paired(), 3,
                      Paint::across(-reach, reach, {gilt.withAlpha(0), gilt, gilt.withAlpha(0)}));
    square.fill(flower(), gilt.withAlpha(0.55));
    square.fill(Path::circle({}, 5), gilt);
}

}  // namespace skin
