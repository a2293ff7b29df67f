// Goods, treasures and dice, each drawn within a square from -50 to 50.
#include <algorithm>
#include <cstdlib>

#include "host/kit/skin/painters.hpp"

namespace skin {
namespace {

using hues::gold;
using hues::ink;

constexpr Rect wholeSquare{-50, -50, 100, 100};

// Later shapes cover earlier ones, so the order builds the depth: the far rim, the dome standing
// in it, and last the near wall, which hides the dome's lower part. The wall's path gives only its
// right half, beginning and ending on the axis x = 0, as the other paths completed by `symmetric`
// do.
void paintIngot(const Canvas& square, const Hue& hue) {
    paintSolid(square, Path::ellipse({-40, -17, 80, 26}), {hue.base, hue.dark, hue.dark});
    paintSolid(square, Path::ellipse({-21, -29, 42, 44}), hue, -29, 15);
    paintSolid(square, Path("M0 3 Q28 2 46 -19 Q44 14 25 29 Q12 33 0 33").symmetric(), hue, -10, 34);
}

void paintCoin(const Canvas& square, const Hue& hue) {
    paintSolid(square, Path::circle({}, 41), hue);
    square.stroke(Path::circle({}, 33), 2, hue.dark);
    square.fill(Path::rect({-11, -11, 22, 22}), hue.dark);
}

void paintGem(const Canvas& square, const Hue& hue) {
    paintSolid(square, Path("M0 -32 L24 -32 L44 -9 L0 40").symmetric(), {Color::white(), hue.light, hue.base});
    square.stroke(Path("M0 -9 L43 -9 M24 -32 L16 -9 L0 39 M0 -32 L16 -9").paired(), 1.6, hue.base);
}

void paintGrain(const Canvas& square, const Hue& hue) {
    paintSolid(square, Path("M0 -38 L22 -40 L14 -22 C48 0 48 40 20 40 L0 40").symmetric(), hue);
    square.stroke("M-15 -21 L15 -21", 5, hues::red.base);
    square.fill(Path::star({0, 12}, 4, 23, 16), hues::red.base);
    square.write("粮", {0, 12}, plainLetters(gold.light, 21));
}

void paintHelmet(const Canvas& square, const Hue& hue) {
    paintSolid(square, "M0 -26 Q-8 -48 22 -46 Q8 -40 6 -26 Z", hues::red);
    paintSolid(square, Path("M0 -28 C26 -28 32 -6 32 8 L43 38 L20 40 L17 8 L0 14").symmetric(), hue);
    square.stroke(Path("M0 -26 L0 11 M0 11 L17 4 L31 6").paired(), 4, gold.base);
}

void paintClosedChest(const Canvas& square, const Hue& hue) {
    paintSolid(square, Path::rounded({-42, -4, 84, 42}, 4), hue, -20, 40);
    paintSolid(square, Path("M0 -32 L28 -32 Q44 -30 44 -3 L0 -3").symmetric(), hue, -32, 10);
    square.stroke(Path("M27 -31 L27 37 M0 -3 L43 -3").paired(), 4, gold.base);
    paintSolid(square, Path::circle({0, 1}, 9), gold, -8, 10);
}

void paintOpenChest(const Canvas& square, const Hue& hue) {
    paintSolid(square, Path("M0 -42 L34 -42 Q44 -40 40 -4 L0 -4").symmetric(), {hue.base, hue.dark, hue.dark});
    // The glow has to come between lid and box: it lies over the lid, and the box painted next
    // covers what falls below y = 0. It fades out within -46 to 46 by -42 to 34, inside the filled
    // square, so no hard edge shows.
    square.fill(Path::rect(wholeSquare), Paint::radial({-46, -42, 92, 76}, {gold.light, gold.base.withAlpha(0)}));
    paintSolid(square, Path::rounded({-42, 0, 84, 38}, 4), hue, -20, 40);
    square.stroke(Path("M27 1 L27 37 M0 1 L41 1").paired(), 4, gold.base);
}

void paintEgg(const Canvas& square, const Hue& hue) {
    paintSolid(square, Path("M0 -46 C22 -46 36 -8 36 12 C36 36 18 46 0 46").symmetric(), hue);
    square.stroke("M-35 8 Q-18 22 0 8 Q18 -6 35 8", 4, hues::red.base);
    square.fill(Path::ellipse({-19, -32, 11, 20}), Color::white(0.5));
}

void paintRock(const Canvas& square, const Hue& hue) {
    paintSolid(square, "M-44 40 L-40 4 L-22 -24 L4 -34 L30 -20 L44 12 L40 40 Z", hue, -34, 40);
    paintSolid(square, "M-14 40 L-8 14 L12 6 L26 20 L24 40 Z", {hue.dark, hue.base, hue.dark}, 6, 40);
    square.stroke("M-22 -24 L-12 -2 L-30 18 M4 -34 L8 -14", 2.5, hue.dark.mixed(ink.dark, 0.5));
}

void paintHammer(const Canvas& square, const Hue& hue) {
    // The handle reaches down to y = 20 while the head starts at 14, so the head, painted after
    // it, hides its end.
    square.stroke("M0 20 L0 -46", 8, hues::red.base);
    paintSolid(square, Path("M0 14 L28 11 Q36 27 28 43 L0 40").symmetric(), hue);
}

void paintFlag(const Canvas& square, const Hue& hue) {
    paintSolid(square, "M-30 -42 Q0 -48 44 -24 Q10 -14 -30 12 Z", hue, -44, 12);
    square.stroke("M-31 -46 L-31 46", 5, gold.base);
}

void paintCup(const Canvas& square, const Hue& hue) {
    square.stroke(Path("M26 -30 C50 -34 44 -2 20 0").paired(), 5, hue.base);
    paintSolid(square, Path("M0 -40 L29 -40 Q30 6 6 14 L6 28 L22 34 L22 43 L0 43").symmetric(), hue);
}

void paintTripod(const Canvas& square, const Hue& hue) {
    // Handles and legs go first and end inside the bowl, which spans y = -26 to 24: the handles
    // start at -24 and the legs at 16 and 20, so the bowl hides their roots.
    square.stroke(Path("M18 -24 L18 -41 L30 -41 L30 -24 M22 16 L29 43 M0 20 L0 40").paired(), 7, hue.base);
    paintSolid(square, Path("M0 -26 L41 -26 L36 -17 C44 18 20 24 0 24").symmetric(), hue);
    square.stroke("M-35 -10 L35 -10", 3, gold.base);
}

void paintThrone(const Canvas& square, const Hue& hue) {
    paintSolid(square, Path("M0 -48 Q10 -48 14 -40 Q34 -44 32 -24 L30 14 L0 14").symmetric(), hue);
    paintSolid(square, Path::rounded({-21, -30, 42, 42}, 8), hues::red);
    paintSolid(square, Path::circle({0, -12}, 9), hue, -21, -3);
    paintSolid(square, Path::rounded({28, -8, 14, 54}, 6).paired(), hue);
    paintSolid(square, Path::rounded({-30, 8, 60, 12}, 5), hues::red, 8, 20);
    paintSolid(square, Path::rounded({-45, 19, 90, 13}, 3), hue, 19, 32);
}

void paintScroll(const Canvas& square, const Hue& hue) {
    paintSolid(square, Path::rect({-34, -28, 68, 56}), hues::paper);
    square.stroke("M-17 -16 L-17 8 M-6 -16 L-6 16 M6 -16 L6 12 M17 -16 L17 16", 3, hues::wood.base);
    paintSolid(square, Path::rounded({31, -37, 12, 74}, 5).paired(), hue);
}

void paintPacket(const Canvas& square, const Hue& hue) {
    paintSolid(square, Path::rounded({-33, -44, 66, 88}, 7), hue);
    square.stroke("M-32 -22 Q0 2 32 -22", 2.5, gold.base);
    paintSolid(square, Path::circle({0, -9}, 11), gold, -20, 2);
}

void paintBoat(const Canvas& square, const Hue& hue) {
    paintSolid(square, "M-8 -44 Q34 -30 28 10 L-14 10 Q0 -14 -8 -44 Z", hues::paper);
    paintSolid(square, "M-48 6 Q-20 20 20 16 L48 2 Q42 36 20 38 L-24 38 Q-42 32 -48 6 Z", hue, 0, 40);
}

void paintLantern(const Canvas& square, const Hue& hue) {
    square.stroke("M0 -70 L0 66", 3, gold.base);
    paintSolid(square, Path::rounded({-15, -41, 30, 82}, 3), gold);
    paintSolid(square, Path::ellipse({-44, -35, 88, 70}), hue);
    square.stroke(Path::ellipse({-22, -35, 44, 70}), 1.5, gold.base.withAlpha(0.6));
}

/// A horned beast's head, fangs bared and eyes aglow.
void paintBeast(const Canvas& square, const Hue& hue) {
    paintSolid(square, Path("M20 -22 Q30 -44 46 -48 Q40 -30 32 -14 Z").paired(), hues::paper);
    paintSolid(square, Path("M0 -34 Q30 -34 40 -10 L46 6 L34 10 Q30 36 0 44").symmetric(), hue);
    square.fill(Path("M9 -6 L27 -14 L22 2 Z").paired(), gold.light);
    square.fill(Path::circle({18, -5}, 3).paired(), ink.dark);
    square.fill(Path::rounded({-20, 14, 40, 18}, 6), hue.dark);
    // Painted after the mouth, which would hide them. One tooth hangs from the mouth's top edge at
    // y = 14 down to 28, the other stands on its lower edge at 32 and rises to 22; mirroring makes
    // them four.
    square.fill(Path("M12 14 L16 28 L20 14 Z M-6 32 L-2 22 L2 32 Z").paired(), Color::white());
}

// One row of the table. `name` is matched whole against a look's variant, and `hue` applies only
// when the look brings none of its own.
struct Thing {
    std::string_view name;
    void (*paint)(const Canvas&, const Hue&);
    Hue hue;
};

constexpr Hue silver{Color::rgb(0xffffff), Color::rgb(0xc5ccd6), Color::rgb(0x69727f)};
// Searched from the top, so the first row of a name wins. One painter may serve several rows with
// different hues, as for `ingot` and `silver`; a variant without a row is drawn as an icon.
constexpr Thing things[] = {
    {"ingot", paintIngot, gold},
    {"silver", paintIngot, silver},
    {"coin", paintCoin, gold},
    {"gem", paintGem, hues::blue},
    {"grain", paintGrain, hues::paper},
    {"helmet", paintHelmet, silver},
    {"chest", paintClosedChest, hues::red},
    {"open", paintOpenChest, hues::red},
    {"egg", paintEgg, gold},
    {"rock", paintRock, hues::grey},
    {"hammer", paintHammer, gold},
    {"flag", paintFlag, hues::red},
    {"cup", paintCup, gold},
    {"tripod", paintTripod, hues::jade},
    {"throne", paintThrone, hues::jade},
    {"scroll", paintScroll, hues::red},
    {"packet", paintPacket, hues::red},
    {"boat", paintBoat, hues::red},
    {"lantern", paintLantern, hues::red},
    {"beast", paintBeast, hues::red},
};

}  // namespace

// The outline is stroked first and the fill then covers its inner half, so about 1.5 of its 3
// units show, outside the shape. The shading runs from height `top` to height `bottom`, in the
// shape's own coordinates, and stops halfway to `hue.dark`, which keeps it apart from the outline.
void paintSolid(const Canvas& square, const Path& shape, const Hue& hue, double top, double bottom) {
    square.stroke(shape, 3, hue.dark.mixed(ink.dark, 0.4));
    square.fill(shape, Paint::down(top, bottom, {hue.light, hue.base, hue.base.mixed(hue.dark, 0.5)}));
}

void paintIcon(const Canvas& canvas, const Look& look) {
    const Canvas square = look.square(canvas);
    const Hue hue = look.ownHue();
    const Rect jewel = Rect::around({}, {78, 78});
    // A four-pointed star with equal radii has eight corners on one circle, which makes an
    // octagon; the turn of 22.5 degrees, half the step between corners, lays it on a flat side.
    const Path shapes[] = {Path::circle({}, 40), Path::notched(jewel.grown(-1), 10), Path::rounded(jewel.grown(-1), 22),
                           Path::star({}, 4, 41, 41).turned({}, 22.5)};
    // `chance` has to be below 1 for the index to stay in the array: 0.6 * 4 = 2.4 gives 2, the
    // rounded square. The emblem further down is picked in the same way, but with a chance of its
    // own.
    const Path& shape = shapes[static_cast<std::size_t>(look.chance(1) * std::size(shapes))];
    square.fill(shape, Paint::radial({-70, -84, 124, 136}, {hue.light, hue.base, hue.dark}));
    square.stroke(shape, 2.2, gilded(jewel));
    // The name keeps above the lower corner, where an award's count is written over the icon.
    if (!look.caption.empty()) return writeSeal(square, look.caption, {0, -11}, 50, goldLetters(0));
    constexpr std::string_view emblems[] = {"flower", "star", "flame", "leaf", "book", "gift"};
    const std::string_view emblem = emblems[static_cast<std::size_t>(look.chance(2) * std::size(emblems))];
    // A variant, when there is one, names the symbol itself. `paintThing` also comes here with a
    // variant it has no row for, so such a name reaches `paintSymbol` unchanged.
    paintSymbol(square.at({}, 0.52), look.variant.empty() ? emblem : look.variant, gilded(wholeSquare.grown(20)));
}

void paintThing(const Canvas& canvas, const Look& look) {
    const auto thing = std::ranges::find(things, look.variant, &Thing::name);
    if (thing == std::end(things)) return paintIcon(canvas, look);
    const Canvas square = look.square(canvas);
    // On a picture whose short side is over 60 the thing shrinks to 0.88, its ±50 becoming ±44,
    // which leaves a margin. The look's own hue goes before the table's.
    thing->paint(square.at({}, look.shortSide() > 60 ? 0.88 : 1), look.hue.value_or(thing->hue));
    // Written on the unshrunk square, so the caption stands in the same place at either scale, and
    // after the thing, so it lies on top.
    square.write(look.caption, {0, 34}, goldLetters(24, 96));
}

namespace {

/// A die seen from above one corner, its top, left and right faces showing one, two and three: a die as such, not one
/// throw of it.
void paintCube(const Canvas& square) {
    // The whole outline is filled as one solid, then the top and right faces are laid over it; the
    // left face is what remains of this first fill.
    paintSolid(square, "M0 -44 L38 -24 L38 24 L0 44 L-38 24 L-38 -24 Z",
               {Color::white(), hues::paper.base, hues::paper.dark});
    square.fill("M0 -42 L35 -24 L0 -6 L-35 -24 Z", hues::paper.light);
    square.fill("M35 -22 L35 23 L2 40 L2 -4 Z", hues::paper.dark);
    square.fill(Path::ellipse(Rect::around({0, -24}, {20, 11})), hues::red.base);
    for (const Point pip : {Point{-28, -8}, Point{-10, 26}}) square.fill(Path::circle(pip, 5), ink.base);
    for (const Point pip : {Point{10, 2}, Point{19, 10}, Point{28, 18}}) square.fill(Path::circle(pip, 4.5), ink.dark);
}

}  // namespace

void paintDice(const Canvas& canvas, const Look& look) {
    const Canvas square = look.square(canvas);
    if (look.caption == "cube") return paintCube(square);
    if (look.caption == "pair") {
        paintCube(square.at({-18, 10}, 0.62));
        return paintCube(square.at({18, -10}, 0.62));
    }
    // `atoi` gives 0 for an empty or wordy caption, which the clamp turns into 1; `9` becomes 6.
    const int face = std::clamp(std::atoi(look.caption.c_str()), 1, 6);
    paintSolid(square, Path::rounded(wholeSquare.grown(-5), 16), {Color::white(), hues::paper.light, hues::paper.dark});
    const Color color = face == 1 || face == 4 ? hues::red.base : ink.base;
    // Multiplying by -1 mirrors the pip through the centre, so (22, -23) brings (-22, 23) with it.
    const auto addPair = [&](Point pip) {
        square.fill(Path::circle(pip, 8.5).add(Path::circle(pip * -1, 8.5)), color);
    };
    // Odd faces get the centre pip and pairs add the rest: 5 is the centre, the pair from `face >=
    // 2` and the pair from `face >= 4`, 1 + 2 + 2.
    if (face % 2 == 1) square.fill(Path::circle({}, face == 1 ? 15 : 8.5), color);
    if (face >= 2) addPair({22, -23});
    if (face >= 4) addPair({22, 23});
    if (face == 6) addPair({22, 0});
}

}  // namespace skin
