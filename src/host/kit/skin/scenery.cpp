// Landscapes, halls and buildings. Backdrops stay dusky, since light text is written straight onto them.
#include <algorithm>
#include <array>
#include <cmath>

#include "host/kit/skin/painters.hpp"

namespace skin {
namespace {

/// Scenery is composed on a sheet of this width, whatever the size of the picture.
constexpr double sheetWidth = 750;

// The first three colours run from the top of the sky down to the horizon, in the order
// paintLandscape hands them to its gradient. The land colour is both the nearest ridge and the
// ground, and palace walls, roofs and trim are mixed from it so that they keep the mood of the
// sky.
struct Sky {
    std::string_view name;
    Color zenith;
    Color middle;
    Color horizon;
    Color land;
};

// Order matters here: a picture that names no known sky draws from the front of this list, while
// the entries further back appear only when asked for by name.
constexpr std::array skies{
    Sky{"palace", Color::rgb(0x241a2e), Color::rgb(0x6b2f35), Color::rgb(0xc47a48), Color::rgb(0x211416)},
    Sky{"hills", Color::rgb(0x15262f), Color::rgb(0x2d5557), Color::rgb(0x93a078), Color::rgb(0x101e1f)},
    Sky{"night", Color::rgb(0x0e1228), Color::rgb(0x232f58), Color::rgb(0x66608c), Color::rgb(0x0e101f)},
    Sky{"sea", Color::rgb(0x14233c), Color::rgb(0x2c5272), Color::rgb(0xa8957c), Color::rgb(0x0f2638)},
    Sky{"desert", Color::rgb(0x33243a), Color::rgb(0x84493a), Color::rgb(0xcf9552), Color::rgb(0x40261a)},
    Sky{"war", Color::rgb(0x1a1216), Color::rgb(0x54201d), Color::rgb(0xad502c), Color::rgb(0x170e0e)},
    /// A war sky over a paved yard.
    Sky{"fort", Color::rgb(0x1a1216), Color::rgb(0x54201d), Color::rgb(0xad502c), Color::rgb(0x170e0e)},
    Sky{"garden", Color::rgb(0x2a2140), Color::rgb(0x6c3f5e), Color::rgb(0xc58585), Color::rgb(0x1d1a26)},
};
// Counts from the front of the list, so palace, hills and night are the skies that may turn up
// unasked. A sky inserted among the first three changes what unnamed landscapes look like.
constexpr std::size_t everydaySkies = 3;

// A chance of 0.5 gives 1.5, cut down to index 1, the hills. The draw has to stay below 1, since
// exactly 1 would give index 3 and let the sea in.
const Sky& skyOf(const Look& look) {
    const auto named = std::ranges::find(skies, look.variant, &Sky::name);
    return named != skies.end() ? *named : skies[static_cast<std::size_t>(look.chance(1) * everydaySkies)];
}

void paintMoon(const Canvas& canvas, Point center, const Sky& sky) {
    const Color light = sky.horizon.mixed(hues::paper.light, 0.7);
    // The halo's last stop is fully transparent, so the square it is filled into leaves no visible
    // outline in the sky.
    const Rect halo = Rect::around(center, {440, 440});
    canvas.fill(Path::rect(halo),
                Paint::radial(halo, {light.withAlpha(0.3), light.withAlpha(0.08), light.withAlpha(0)}));
    canvas.fill(Path::circle(center, 56),
                Paint::down(center.y - 56, center.y + 56, {light.withAlpha(0.55), light.withAlpha(0.2)}));
}

/// A skyline that rises up to `relief` above `level`; `roughness` 0 gives dunes and waves.
Path ridge(const Look& look, unsigned index, double level, double relief, double roughness, double bottom) {
    // Every ridge draws its own phase, or else the ridges would rise and dip together like copies
    // of one line.
    const double phase = look.chance(10 + index) * 40;
    Path path;
    path.moveTo({0, bottom});
    // 750 is a multiple of 5, so the last point falls exactly on the right edge and the ridge ends
    // in an upright side. Another step or sheet width has to keep this.
    for (double x = 0; x <= sheetWidth; x += 5) {
        // The two waves add up to between 0 and 1, which keeps a smooth ridge between `level` and
        // `level - relief`. The crags add at most 0.09 either way: with a relief of 100 and full
        // roughness the line runs from 109 above the level to 9 below it. paintLandscape's strips
        // are deep enough to allow for that dip.
        const double swell = 0.5 + 0.32 * std::sin(x / 115 + phase) + 0.18 * std::sin(x / 53 + phase * 2);
        const double crags = 0.07 * std::sin(x / 21 + phase * 3) + 0.02 * std::sin(x / 9 + phase);
        path.lineTo({x, level - relief * (swell + crags * roughness)});
    }
    return path.lineTo({sheetWidth, bottom}).close();
}

/// A hipped roof 300 wide with upturned eaves, whose lower edge lies on the origin.
void paintRoof(const Canvas& canvas, const Paint& tiles, Color trim) {
    const Path roof = Path("M0 -62 L66 -62 L70 -74 L78 -72 L78 -60 Q104 -22 156 -24 Q146 -2 116 0 L0 0").symmetric();
    canvas.fill(roof, tiles);
    // Five ribs a side, at 7, 21, 35, 49 and 63. Each spreads as it falls, the outermost from 63
    // at the top to about 107 at the eaves, which still lies within the roof's straight lower edge
    // at 116.
    for (double rib = 7; rib < 72; rib += 14)
        canvas.stroke(Path{}.moveTo({rib, -58}).quadTo({rib * 1.2, -26}, {rib * 1.7, -4}).paired(), 1.4,
                      Color::black(0.2));
    // The second curve repeats the eaves of the outline above, so the two have to be changed
    // together.
    canvas.stroke(Path("M0 -61 L76 -61 M156 -24 Q146 -2 116 0 L0 0").paired(), 2.6, trim);
}

/// A hall of two roofs on a terrace, 360 wide and 250 high, standing on the origin.
void paintHall(const Canvas& canvas, const Hue& walls, const Paint& tiles, Color trim, Color lamplight) {
    // The upper storey hides behind both roofs: the lower one tops out near -175 and the upper one
    // ends at -176, and this wall closes the seam between them. It must therefore be painted
    // before them.
    canvas.fill(Path::rect({-82, -182, 164, 44}), walls.dark);
    canvas.fill(Path::rect({-124, -112, 248, 90}), Paint::down(-112, -40, {walls.dark, walls.base}));
    // Five bays, 46 apart. The middle opening is 68 high and reaches from -92 down to the terrace
    // at -24, which makes it the door; the others stop at -50.
    for (int bay = -2; bay <= 2; ++bay) {
        const Rect window{bay * 46.0 - 15, -92, 30, bay == 0 ? 68.0 : 42.0};
        canvas.fill(Path::rect(window), lamplight);
        canvas.stroke(Path::line({window.center().x, window.top()}, {window.center().x, window.bottom()})
                          .add(Path::line({window.left(), -76}, {window.right(), -76})),
                      2, walls.dark);
    }
    paintRoof(canvas.at({0, -106}, 1.12), tiles, trim);
    paintRoof(canvas.at({0, -176}, 0.86), tiles, trim);
    // Painted last, because the wall runs down to -22 and the terrace, starting at -24, has to
    // cover its foot.
    canvas.fill(Path("M0 -24 L150 -24 L150 -13 L172 -13 L172 0 L0 0").symmetric(), walls.dark.mixed(trim, 0.3));
}

void paintPalace(const Canvas& canvas, double ground, const Sky& sky) {
    const Hue walls{.base = sky.land.mixed(hues::red.base, 0.42), .dark = sky.land.mixed(hues::red.dark, 0.35)};
    const Color tiles = sky.land.mixed(sky.middle, 0.22);
    const Color trim = sky.land.mixed(hues::gold.base, 0.42);
    const Color lamplight = hues::amber.light.withAlpha(0.45);
    // The long wall and its coping go first, so that the halls stand in front of them.
    canvas.fill(Path::rect({0, ground - 44, sheetWidth, 44}), walls.dark);
    canvas.fill(Path::rect({0, ground - 52, sheetWidth, 10}), tiles);
    // At these places and scales the eaves of the side halls end at about 186 from either edge,
    // just where those of the main hall begin. Moving or enlarging one hall makes the roofs
    // overlap or opens a gap.
    for (const double x : {78.0, sheetWidth - 78})
        paintHall(canvas.at({x, ground}, 0.62), walls, tiles, trim, lamplight);
    paintHall(canvas.at({sheetWidth / 2, ground}, 1.08), walls, tiles, trim, lamplight);
}

/// The paved court before the halls, down to the picture's foot: its joints run towards the main hall's door, and the
/// imperial way, lighter, leads from that door straight to the one who looks.
void paintCourtyard(const Canvas& canvas, double ground, double height, const Sky& sky) {
    const double depth = height - ground;
    // A strip this low has no room for perspective. A poster of 750 by 420 leaves about 17 below
    // the ground line, so it shows the palace without paving.
    if (depth < 60) return;
    const double middle = sheetWidth / 2;
    const Color joint = sky.middle.mixed(sky.horizon, 0.4).withAlpha(0.28);
    for (int row = 1; row <= 9; ++row) {
        const double share = row / 9.0;
        // Squaring the share crowds the joints near the halls and spreads them towards the viewer:
        // with a depth of 810 they lie at 10, 40, 90 and so on, down to 810.
        const double y = ground + depth * share * share;
        canvas.stroke(Path::line({0, y}, {sheetWidth, y}), 1 + share, joint);
    }
    for (int file = -7; file <= 7; ++file)
        canvas.stroke(Path::line({middle + file * 46, ground}, {middle + file * 210, height}), 1.5, joint);
    // The way is 40 to either side at the door and 190 at the foot, just inside the first joints
    // at 46 and 210. It is filled after the joints and so covers those that would cross it.
    const Path way = Path{}
                         .moveTo({middle - 40, ground})
                         .lineTo({middle + 40, ground})
                         .lineTo({middle + 190, height})
                         .lineTo({middle - 190, height})
                         .close();
    canvas.fill(way, Paint::down(ground, height, {sky.middle.mixed(sky.land, 0.45), sky.middle.mixed(sky.land, 0.7)}));
    canvas.stroke(way, 3, sky.horizon.withAlpha(0.35));
}

void paintLandscape(const Canvas& canvas, const Look& look, double height) {
    const Sky& sky = skyOf(look);
    const bool isSmooth = sky.name == "sea" || sky.name == "desert";
    // Tall pictures get a higher horizon, leaving room for the land: a height of 1624 puts it at
    // about 747, one of 420 at about 302.
    const double horizon = height * (height > sheetWidth ? 0.46 : 0.72);
    // Capped, so that on very tall pictures the ridges do not stretch and the ground takes up the
    // rest.
    const double depth = std::min(height, 900.0);
    canvas.fill(Path::rect({0, 0, sheetWidth, height}), Paint::down(0, horizon, {sky.zenith, sky.middle, sky.horizon}));
    paintMoon(canvas, {look.chance(2) < 0.5 ? 170.0 : 580.0, horizon * 0.45}, sky);
    for (unsigned cloud = 0; cloud < 4; ++cloud) {
        const Point place{60 + 210.0 * cloud, horizon * (0.25 + 0.45 * look.chance(20 + cloud))};
        paintCloudCurl(canvas.at(place, 0.6 + 0.5 * look.chance(30 + cloud)), hues::paper.base.withAlpha(0.13));
    }
    constexpr unsigned ridges = 4;
    // From far to near, each ridge covering the foot of the one behind it.
    for (unsigned index = 0; index < ridges; ++index) {
        const double nearness = (index + 1.0) / ridges;
        const double level = horizon + depth * 0.11 * index;
        const double relief = depth * (sky.name == "sea" ? 0.04 : isSmooth ? 0.13 : 0.24);
        const Color crest = sky.middle.mixed(sky.land, nearness);
        const Color mist = index + 1 == ridges ? sky.land : crest.mixed(sky.horizon, 0.36 * (1 - nearness));
        // The next ridge's level lies 0.11 of the depth lower, and its crags may dip some 0.02
        // further, so a strip of 0.15 leaves no sky showing between them. The nearest ridge fills
        // down to the picture's foot.
        const double bottom = index + 1 == ridges ? height : level + depth * 0.15;
        canvas.fill(ridge(look, index, level, relief, isSmooth ? 0 : 1, bottom),
                    Paint::down(level - relief * 0.8, level + depth * 0.06, {crest, mist}));
    }
    if (sky.name == "palace" || sky.name == "garden" || sky.name == "night" || sky.name == "fort") {
        // With a height of 1624 the ground starts at about 963, over the lower part of the ridges.
        // The yard comes before the palace, whose halls stand on the ground line.
        const double ground = std::min(height, horizon + depth * 0.24);
        canvas.fill(Path::rect({0, ground, sheetWidth, height - ground}),
                    Paint::down(ground, ground + 320, {sky.land.mixed(sky.middle, 0.3), sky.land}));
        paintCourtyard(canvas, ground, height, sky);
        if (sky.name != "fort") paintPalace(canvas, ground, sky);
    }
}

void paintLantern(const Canvas& canvas) {
    const Rect halo = Rect::around({}, {260, 260});
    const Color light = hues::amber.light;
    canvas.fill(Path::rect(halo),
                Paint::radial(halo, {light.withAlpha(0.3), light.withAlpha(0.07), light.withAlpha(0)}));
    // The cord begins 260 above the lantern's middle. paintInterior hangs lanterns no lower than
    // 250, so the cord always runs out through the top of the picture.
    canvas.stroke("M0 -260 L0 -30 M0 30 L0 70", 3, hues::gold.dark);
    // Only the ends of this block stay visible, as a cap and a foot of 5 each, once the body is
    // painted over its middle.
    canvas.fill(Path::rounded({-14, -36, 28, 72}, 3), hues::gold.dark);
    const Rect body = Rect::around({}, {76, 62});
    canvas.fill(Path::ellipse(body), Paint::radial(body, {light, hues::red.light, hues::red.base}));
    canvas.stroke(Path::ellipse(Rect::around({}, {38, 62})), 1.5, hues::red.dark.withAlpha(0.5));
}

void paintInterior(const Canvas& canvas, double height) {
    const double floor = height * 0.62;
    const Rect wall{0, 0, sheetWidth, floor};
    const Color gilt = hues::gold.base.withAlpha(0.16);
    canvas.fill(Path::rect(wall), Paint::radial(wall.grown(160), {Color::rgb(0x63301f), Color::rgb(0x1f1010)}));
    canvas.fill(Path::rect({0, floor, sheetWidth, height - floor}),
                Paint::down(floor, height, {Color::rgb(0x33201a), hues::ink.dark}));
    // The origin moves to the middle of the floor line: the carpet runs towards positive y, and
    // the round window sits at negative y on the wall.
    const Canvas middle = canvas.at({sheetWidth / 2, floor});
    middle.fill(
        Path{}.moveTo({0, 0}).lineTo({110, 0}).lineTo({260, height - floor}).lineTo({0, height - floor}).symmetric(),
        Paint::down(0, height - floor, {hues::red.dark, hues::red.dark.withAlpha(0.25)}));
    const Point window{0, -floor * 0.42};
    // Bound to the wall's height as well, so the window shrinks with low pictures and its top
    // stays below the ceiling: 0.42 and 0.34 add up to 0.76 of the wall.
    const double radius = std::min(180.0, floor * 0.34);
    middle.stroke(Path::circle(window, radius).add(Path::circle(window, radius - 14)), 3, gilt);
    paintCloudCurl(middle.at(window + Point{-8, radius * 0.2}, radius / 150), gilt);
    // The pillars end 40 below the floor line, and their bases, from 26 to 54, hide that end.
    for (const double x : {52.0, sheetWidth - 52}) {
        canvas.fill(Path::rect({x - 30, 0, 60, floor + 40}),
                    Paint::across(x - 30, x + 30, {Color::rgb(0x340d0c), Color::rgb(0x7d2019), Color::rgb(0x340d0c)}));
        canvas.fill(Path::rounded({x - 38, floor + 26, 76, 28}, 8), hues::wood.base);
    }
    for (const double x : {160.0, sheetWidth - 160}) paintLantern(canvas.at({x, std::min(250.0, floor * 0.36)}));
}

void paintBrocade(const Canvas& canvas, const Hue& hue, double height) {
    const Rect sheet{0, 0, sheetWidth, height};
    canvas.fill(Path::rect(sheet), Paint::radial(sheet.grown(200), {hue.base.mixed(hue.dark, 0.35), hue.dark}));
    // Odd rows are shifted by half a step. The extra 60 on the width keeps the curl at 750, whose
    // left half still shows in even rows.
    for (int row = 0; row * 150 < height; ++row)
        for (double x = row % 2 * 125; x < sheetWidth + 60; x += 250)
            paintCloudCurl(canvas.at({x, row * 150 + 90.0}, 0.55), hues::gold.base.withAlpha(0.06));
}

}  // namespace

void paintBackdrop(const Canvas& canvas, const Look& look) {
    // All scenery below works in sheet units: a picture 375 by 812 gives a unit of 0.5 and a sheet
    // height of 1624. The width must be above zero, since the height is divided by the unit. A
    // variant that is neither hall nor plain goes to the landscape, where an unknown sky is
    // replaced by an everyday one.
    const double unit = look.size.width / sheetWidth;
    const Canvas sheet = canvas.at({}, unit);
    const double height = look.size.height / unit;
    if (look.variant == "hall")
        paintInterior(sheet, height);
    else if (look.variant == "plain")
        paintBrocade(sheet, look.hue.value_or(hues::ink), height);
    else
        paintLandscape(sheet, look, height);
}

void paintPoster(const Canvas& canvas, const Look& look) {
    paintBackdrop(canvas, look);
    const auto [width, height] = look.size;
    // The veil goes between scenery and lettering, to hold the picture back behind the gold
    // caption.
    canvas.fill(Path::rect(look.box()), Color::black(0.18));
    canvas.write(look.caption, {width / 2, height * 0.26}, goldLetters(std::min(64.0, height * 0.26), width * 0.8));
    // A stroke 2 wide lies half outside its path, so the frame is drawn 1 further in to show in
    // full.
    canvas.stroke(Path::rect(look.box().grown(-1)), 2, hues::gold.dark);
}

void paintBuilding(const Canvas& canvas, const Look& look) {
    const auto [width, height] = look.size;
    // The smaller ratio wins, so the hall fits whole: 260 by 190 gives a scale of about 0.72, set
    // by the width.
    const Canvas site = canvas.at({width / 2, height * 0.96}, std::min(width / 360, height / 260));
    const Hue tiles = look.hue.value_or(hues::amber);
    paintHall(site, hues::red, shaded(tiles, {0, -70, 0, 70}), hues::gold.base, hues::gold.base.withAlpha(0.85));
    if (look.caption.empty()) return;
    // The board covers the windows from -92 to -32, which is why it is painted only when there is
    // something to write. The caption gets 186 of its 210, leaving 12 free on each side.
    const Rect board = Rect::around({0, -62}, {210, 60});
    site.fill(Path::notched(board, 9), hues::ink.dark);
    site.stroke(Path::notched(board, 9), 3, gilded(board));
    site.write(look.caption, board.center(), goldLetters(42, 186));
}

void paintCloud(const Canvas& canvas, const Look& look) {
    const double unit = std::min(look.size.width / 224, look.size.height / 76);
    // The curl does not lie centred on its own origin. The offset that brings it to the middle is
    // multiplied by the unit so that it holds at every size.
    paintCloudCurl(canvas.at(look.center() + Point{-12, 34} * unit, unit),
                   look.hue.value_or(hues::paper).light.withAlpha(0.75));
}

}  // namespace skin
