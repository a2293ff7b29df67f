// Courtiers, drawn as paper dolls: the face is centred on the origin and the hem lies 330 below it.
#include <algorithm>

#include "host/kit/skin/painters.hpp"

namespace skin {
namespace {

using hues::gold;

enum class Role { official, emperor, general, lady, child };

// Also the colour of brows, eyes and dark whiskers, and of the board on the emperor's crown.
constexpr Color hair = Color::rgb(0x1d171c);
constexpr Color complexion = Color::rgb(0xf6dcc0);
// With `hem`, this bounds the doll in its own units, and `paintFigure` scales by the two. Headwear
// that rises above it would be cut off at the top of a figure that fills its picture.
constexpr double crownTop = -84;
constexpr double hem = 334;

Role roleOf(const Look& look) {
    if (look.variant == "emperor") return Role::emperor;
    if (look.variant == "general") return Role::general;
    if (look.variant == "lady") return Role::lady;
    if (look.variant == "child") return Role::child;
    // Without a variant, about a third of the seeds give a general and the rest an official.
    // Emperors, ladies and children come only by name, and an unknown variant is an official.
    return look.variant.empty() && look.chance(3) < 0.35 ? Role::general : Role::official;
}

/// Only ladies wear rose.
Hue robeHue(const Look& look) {
    const Hue hue = look.ownHue();
    // Rose turns to blue only if the seed chose it; a rose that was asked for stays, whoever wears
    // it.
    return !look.hue && roleOf(look) != Role::lady && hue.base == hues::rose.base ? hues::blue : hue;
}

void paintRobe(const Canvas& canvas, Role role, const Hue& hue) {
    // Slim people differ in their gown, sleeves and cuffs; the rest of the robe is shared. What is
    // painted later covers what came before, so the order runs from the gown through collar and
    // belt to the sleeves.
    const bool isSlim = role == Role::lady || role == Role::child;
    const Path gown = Path(isSlim ? "M0 36 L14 36 Q40 44 42 70 L34 140 Q44 250 76 324 Q40 336 0 333"
                                  : "M0 34 L16 34 Q54 44 58 72 L52 150 Q58 250 76 324 Q40 336 0 333")
                          .symmetric();
    // One sleeve, mirrored. Its inner edge comes to within a unit of the middle, so that the two
    // meet in front of the body, over the gown and the belt.
    const Path sleeves = Path(isSlim ? "M34 48 Q56 58 62 110 Q80 170 64 232 Q22 226 1 160 L0 126 L31 116 L33 84 Z"
                                     : "M44 46 Q72 56 78 106 Q98 170 78 226 Q26 222 1 164 L0 124 L40 114 L43 80 Z")
                             .paired();
    canvas.fill(gown, Paint::down(30, hem, {hue.base.mixed(hue.light, 0.4), hue.base, hue.dark}));
    canvas.fill(Path("M0 150 L15 150 L23 318 L0 326").symmetric(), Paint::down(150, hem, {hue.dark, hue.base}));
    canvas.stroke(Path("M15 150 L23 318 L0 326 M73 317 Q50 325 26 326").paired(), 2.5, gold.base);
    paintCloudCurl(canvas.at({-1, 290}, 0.17), gold.base);
    // The neck is a little darker than the face, and the collar that follows covers its edges.
    canvas.fill(Path("M0 24 L11 24 L13 38 L0 56").symmetric(), complexion.mixed(hues::amber.base, 0.2));
    // The collar is written out on both sides because its halves cross: the left one stops at x =
    // 2, and the right one runs on over it to -16.
    canvas.stroke("M-15 36 L2 60 M15 36 L-16 84", 7, hues::paper.light);
    canvas.stroke("M-21 38 L-3 64 M21 38 L-12 89", 4, gold.base);
    canvas.fill(Path::rounded({-42, 98, 84, 14}, 3), role == Role::emperor ? hues::red.base : hue.dark);
    canvas.fill(Path::circle({0, 105}, 7), gold.base);
    canvas.fill(sleeves,
                Paint::down(46, 230, {hue.light.mixed(hue.base, 0.3), hue.base, hue.base.mixed(hue.dark, 0.4)}));
    canvas.stroke(sleeves, 1.5, hue.dark.withAlpha(0.6));
    canvas.stroke(Path(isSlim ? "M1 128 L2 160 Q22 226 63 231" : "M1 126 L2 164 Q26 222 77 225").paired(), 5,
                  isSlim ? hues::paper.light : gold.base);
    if (role == Role::general) {
        const Path plates = Path("M26 38 Q70 36 84 88 Q60 98 42 82 Z").paired();
        // The plates come after the sleeves so that they lie on the shoulders. Their box has no
        // width, as `shaded` uses only its top and bottom.
        canvas.fill(plates, shaded(hues::grey, {0, 36, 0, 60}));
        canvas.stroke(plates, 2.5, gold.base);
    }
}

void paintFace(const Canvas& canvas, Role role, const Look& look) {
    // The hair is wider and starts higher than the face painted over it, so it shows as a rim
    // around the forehead.
    canvas.fill(Path::ellipse({-30, -36, 60, 56}), hair);
    canvas.fill(Path("M0 -24 Q22 -24 25 -8 C26 16 12 31 0 31").symmetric(), complexion);
    canvas.fill(Path::ellipse({10, 8, 12, 8}).paired(), hues::rose.light.withAlpha(0.5));
    canvas.stroke(Path("M6 1 Q11 5 17 0").paired(), 1.9, hair);
    canvas.stroke(Path(role == Role::general ? "M5 -6 L19 -12" : "M6 -8 Q12 -12 19 -8").paired(),
                  role == Role::lady ? 1.1 : 2.2, hair);
    canvas.stroke("M-3.5 19 Q0 22 3.5 19", role == Role::lady ? 3 : 1.6, hues::red.base);
    if (role == Role::lady || role == Role::child) return;
    // Grey whiskers are for officials alone, on a chance of their own, so that age does not depend
    // on the cut of the beard.
    const Color whiskers = role == Role::official && look.chance(5) < 0.3 ? hues::grey.light : hair;
    // Moustache and beard share chance 4, so that no beard comes without a moustache: 0.3 gives
    // both, 0.6 the moustache alone, and 0.9 neither. An emperor has a moustache even then.
    if (look.chance(4) < 0.8 || role == Role::emperor)
        canvas.fill(Path("M1 13 Q10 12 16 23 Q8 17 1 16 Z").paired(), whiskers);
    if (look.chance(4) < 0.5) canvas.fill(Path("M0 26 L7 26 Q7 42 0 56").symmetric(), whiskers);
}

void paintHeadwear(const Canvas& canvas, Role role, const Hue& hue, const Look& look) {
    switch (role) {
        case Role::official:
            // The wings come first, and the cap then covers their inner ends.
            canvas.fill(Path("M24 -34 Q50 -46 70 -39 Q74 -28 62 -26 Q44 -25 24 -29 Z").paired(), Color::rgb(0x352c36));
            canvas.fill(Path("M0 -66 Q19 -66 20 -44 Q29 -40 28 -15 Q14 -20 0 -20").symmetric(), Color::rgb(0x2a232c));
            canvas.stroke("M-27 -18 Q0 -26 27 -18", 2, gold.dark);
            canvas.fill(Path::rounded({-5, -36, 10, 10}, 3), hues::jade.light);
            break;
        case Role::emperor:
            canvas.fill(Path("M0 -56 L18 -56 L27 -17 Q14 -21 0 -21").symmetric(), gilded({0, -56, 0, 44}));
            canvas.fill(Path("M0 -68 L38 -68 L47 -56 L0 -56").symmetric(), hair);
            canvas.stroke("M-47 -56 L47 -56", 2.5, gold.base);
            // Mirrored, these make six strings of five beads, from y = -49 down to -21, each
            // beginning with gold. The innermost hangs at 28, just outside the face, which is 25
            // wide on each side.
            for (const double x : {28.0, 36.0, 44.0})
                for (int bead = 0; bead < 5; ++bead)
                    canvas.fill(Path::circle({x, -49 + bead * 7.0}, 2.4).paired(),
                                bead % 2 ? hues::red.light : gold.light);
            canvas.fill(Path::circle({0, -37}, 5.5), hues::red.base);
            break;
        case Role::general:
            // The plume goes first so that the helmet hides its foot.
            canvas.fill("M0 -52 Q-10 -84 30 -78 Q10 -70 6 -52 Z", hues::red.light);
            canvas.fill(Path("M0 -56 C26 -54 32 -30 31 -12 L39 24 L26 20 L23 -15 L0 -13").symmetric(),
                        shaded(hues::grey, {0, -56, 0, 80}));
            canvas.stroke(Path("M0 -55 L0 -14 L23 -17 L31 -14").paired(), 3, gold.base);
            break;
        case Role::lady:
            canvas.fill(
                look.chance(6) < 0.5 ? Path::ellipse({-21, -68, 42, 40}) : Path::ellipse({1, -62, 32, 34}).paired(),
                hair);
            canvas.fill(Path("M0 -30 L27 -26 Q32 4 24 22 Q26 -12 0 -21 Z").paired(), hair);
            canvas.stroke(Path("M14 -40 L44 -50 M42 -48 L42 -24").paired(), 2, gold.base);
            canvas.fill(Path::circle({42, -21}, 3.2).paired(), hue.light);
            canvas.fill(Path("M0 -50 L6 -40 L15 -43 L11 -32 L0 -34").symmetric(), gold.base);
            // The symbol fills -50 to 50, so at this scale the flower is 24 units wide. It is not
            // mirrored and sits on one side.
            paintSymbol(canvas.at({-25, -30}, 0.24), "flower", hues::rose.light);
            canvas.fill(Path::star({0, -13}, 4, 3.4, 1.5), hues::red.base);
            break;
        case Role::child:
            canvas.fill(Path::circle({0, -43}, 13), hair);
            canvas.stroke("M-19 -38 L19 -38", 4, gold.base);
            break;
    }
}

void paintPerson(const Canvas& canvas, const Look& look) {
    const Role role = roleOf(look);
    const Hue hue = robeHue(look);
    // A lady's long hair hangs behind her shoulders, so it has to be painted before the robe.
    if (role == Role::lady) canvas.fill(Path("M0 -20 L28 -14 Q38 40 30 70 L0 70").symmetric(), hair);
    paintRobe(canvas, role, hue);
    paintFace(canvas, role, look);
    paintHeadwear(canvas, role, hue, look);
}

/// As many officials as fit, on both sides of an aisle.
void paintRank(const Canvas& canvas, Look look, double faceY, double unit, double pitch) {
    // `look` is a copy, so the caller's variant stays as it was. The seed is shared, which gives
    // the whole rank one face and one robe.
    look.variant = "official";
    const double middle = look.size.width / 2;
    // The first pair stands one pitch from the middle, which leaves the aisle free. With a width
    // of 1000 and a pitch of 184, people stand at 184 and 368 on each side; 552 + 92 would pass
    // the edge at 500. A picture without size has a pitch of 0, and the check on it keeps the loop
    // from running forever.
    for (double offset = pitch; pitch > 0 && offset + pitch / 2 <= middle; offset += pitch) {
        for (const int side : {-1, 1}) paintPerson(canvas.at({middle + side * offset, faceY}, unit), look);
    }
}

}  // namespace

void paintFigure(const Canvas& canvas, const Look& look) {
    constexpr double breadth = 184;
    const auto [width, height] = look.size;
    // A picture too squat for the whole figure shows it from the waist up.
    const bool isWhole = height > width * 1.45;
    // The tighter of width and height sets the scale. A picture of 200 by 422 shows the whole
    // figure, 338 + 84 = 422 units high, at scale 1, with the face at y = 84. One of 200 by 254 is
    // cut 170 below the face, also at scale 1.
    const double unit = std::min(width / breadth, height / ((isWhole ? hem + 4 : 170) - crownTop));
    // A whole figure stands on the lower edge, so spare height is left above it; a cut one hangs
    // from the upper edge.
    const double faceY = isWhole ? height - (hem + 4) * unit : -crownTop * unit;
    if (look.variant == "court") {
        paintRank(canvas, look, faceY, unit, breadth * unit);
    } else {
        paintPerson(canvas.at({width / 2, faceY}, unit), look);
    }
    // The lowest 14% fades out where the figure is cut. This has to follow the painting of the
    // people.
    if (!isWhole) canvas.fade(Paint::down(height * 0.86, height, {Color::white(), Color::white(0)}));
}

void paintPortrait(const Canvas& canvas, const Look& look) {
    // `paintPerson` works out the same hue from the same look, so the ground matches the robe.
    const Hue hue = robeHue(look);
    const Color ground = hues::paper.base.mixed(hue.light, 0.35);
    canvas.fill(Path::rect(look.box()),
                Paint::radial(look.box().grown(look.shortSide() * 0.3), {ground, ground.mixed(hue.dark, 0.7)}));
    // At 140 by 152 the scale is 1 and the face lies about 74 below the top, which leaves some 78
    // units for neck and shoulders. The rest of the doll is painted too, but falls below the
    // picture's edge.
    const double unit = std::min(look.size.width / 140, look.size.height / 152);
    paintPerson(canvas.at({look.size.width / 2, look.size.height * 0.49}, unit), look);
}

}  // namespace skin
