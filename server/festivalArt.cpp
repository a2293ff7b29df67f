/*
 * Paints a festival's pictures in code and hands them out as functions under their names, each of
 * which draws and encodes its PNG only when called. The festival's motif is chosen once, as
 * colours and two drawing functions, and the same layouts serve either motif through them. Shapes
 * are laid over one another from back to front, so the order of the drawing calls matters
 * throughout. Positions that look random come from arithmetic on an index.
 */
#include "server/festivalArt.hpp"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/text.hpp"
#include "server/sketch.hpp"

namespace server {
namespace {

constexpr Ink gold{0xe8bf62}, paleGold{0xfff3c4}, lacquer{0x9c2420}, darkLacquer{0x4d100f}, bark{0x3a2418};
constexpr Ink candle{0xffc46b, 0.85};

/// One for each item of a shop.
const std::array<Wash, 4> itemColors = {
    Wash({0xff8f7d}, {0xd62e3a}), {{0xffe58a}, {0xf0962b}}, {{0xb9f2c8}, {0x2f9e78}}, {{0xe6bdff}, {0x8c45c7}}};

/// Evenly scattered from 0 to 1, and the same on every run.
double scatter(int index, double step) { return std::fmod(index * step, 1.0); }
// The two steps differ so that the points spread over the area instead of lining up on its
// diagonal: index 1 gives about (0.75, 0.57), index 2 about (0.51, 0.14).
double scatterX(int index) { return scatter(index, 0.7548776662); }
double scatterY(int index) { return scatter(index, 0.5698402910); }

void drawLantern(Sketch& sketch, Spot at, double radius, Wash silk) {
    sketch.stroke({at.x, at.y - radius * 1.35}, {at.x, at.y + radius * 1.2}, radius * 0.04, gold);
    sketch.box({at.x, at.y + radius * 1.3}, radius * 0.11, radius * 0.26, {gold, silk.bottom});
    sketch.box(at, radius * 0.42, radius * 0.96, gold);
    // Widest rib first, since each oval covers the middle of the one before. The silk is 0.04 of
    // the radius narrower than the gold beneath it, which leaves the gold showing as a thin rib.
    for (const double rib : {1.0, 0.72, 0.36}) {
        sketch.oval(at, radius * rib, radius * 0.84, gold);
        sketch.oval(at, radius * (rib - 0.04), radius * 0.82, silk);
    }
}

void drawBlossom(Sketch& sketch, Spot at, double radius, Wash petals) {
    constexpr int petalCount = 5;
    // Angle 0 points straight up, because y grows downwards, and each further petal turns 72
    // degrees clockwise.
    const auto towards = [&](int petal, double reach) {
        const double angle = 2 * std::numbers::pi * petal / petalCount;
        return Spot{at.x + std::sin(angle) * radius * reach, at.y - std::cos(angle) * radius * reach};
    };
    for (int petal = 0; petal < petalCount; ++petal) sketch.oval(towards(petal, 0.68), radius / 2, radius / 2, petals);
    sketch.oval(at, radius * 0.4, radius * 0.4, petals.bottom);
    for (int petal = 0; petal < petalCount; ++petal) sketch.stroke(at, towards(petal, 0.46), radius * 0.04, paleGold);
    sketch.oval(at, radius * 0.17, radius * 0.17, gold);
}

/// Eaves that sweep up at both ends.
void drawRoof(Sketch& sketch, Spot at, double halfWidth, double rise, Wash tiles, Ink edge) {
    // One column a pixel wide for each step, centred on the pixel by the floor and the half below.
    // The bounds keep `out` within 0 and 1; beyond 1 the power of 1.5 would get a negative base
    // and yield NaN.
    for (double dx = -halfWidth; dx <= halfWidth; ++dx) {
        const double out = std::abs(dx) / halfWidth;
        // The fifth power keeps the eaves nearly level until close to the ends: with a rise of 40
        // they lift by 0.6 halfway out and by 20 at the tip.
        const double eave = at.y - std::pow(out, 5) * rise * 0.5;
        // Full height up to about 0.55 of the way out, where (1 - out) * 2.2 falls below 1, then a
        // curve down to one pixel at the tip.
        const double thickness = 1 + rise * std::min(1.0, std::pow((1 - out) * 2.2, 1.5));
        sketch.box({std::floor(at.x + dx) + 0.5, eave - thickness / 2}, 0.5, thickness / 2, tiles);
        sketch.box({std::floor(at.x + dx) + 0.5, eave}, 0.5, rise * 0.06, edge);
    }
}

/// A tower of four storeys, lit from the ground up.
void drawLanternTower(Sketch& sketch, int stage) {
    constexpr int storeys = 4;
    constexpr double storeyHeight = 108;
    const double middle = sketch.width / 2.0, ground = sketch.height - 28;
    sketch.glow({middle, ground / 2 + 20}, middle, {candle.rgb, 0.2 * stage});
    for (int storey = 0; storey < storeys; ++storey) {
        const double floor = ground - storey * storeyHeight, halfWidth = 135 - storey * 26;
        // Storeys count from 0 at the ground, so stage 0 leaves the tower dark and stage 4 lights
        // all of it.
        const bool isLit = storey < stage;
        sketch.box({middle, floor - storeyHeight / 2}, halfWidth, storeyHeight / 2, {darkLacquer, lacquer});
        for (const int bay : {-1, 0, 1})
            sketch.box({middle + bay * halfWidth * 0.62, floor - 36}, halfWidth * 0.2, 22,
                       isLit ? Wash(paleGold, candle) : Wash(bark));
    }
    // A second pass, after all the walls: a roof reaches about 9 pixels above the foot of the next
    // storey, whose wall would otherwise paint over its ridge.
    for (int storey = 0; storey < storeys; ++storey) {
        const double eaves = ground - storey * storeyHeight - 76, reach = 215 - storey * 32;
        for (const int side : {-1, 1}) {
            const Spot hook{middle + side * (reach - 24), eaves + 22};
            if (storey < stage) sketch.glow(hook, 52, candle);
            drawLantern(sketch, hook, 20, storey < stage ? itemColors[0] : Wash(darkLacquer));
        }
        drawRoof(sketch, {middle, eaves}, reach, 40, {{0x2f6b62}, {0x173a3a}}, gold);
    }
    sketch.oval({middle, ground - storeys * storeyHeight - 20}, 10, 16, {paleGold, gold});
    sketch.box({middle, ground + 6}, 165, 7, {{0xd9c9a8}, {0x8d7c62}});
    sketch.box({middle, ground + 20}, 195, 7, {{0xd9c9a8}, {0x8d7c62}});
}

/// Forks until it is thin, and notes where its twigs end.
void drawBranch(Sketch& sketch, Spot from, double angle, double length, std::vector<Spot>& twigs) {
    const Spot to{from.x + std::sin(angle) * length, from.y - std::cos(angle) * length};
    sketch.stroke(from, to, length * length / 1300 + 1, bark);
    // Inner forks shorter than 90 are noted too, not only the tips, so blossoms also grow along
    // the boughs.
    if (length < 90) twigs.push_back(to);
    // Ends the recursion, which is sure to get here because both forks are shorter than their
    // parent. From 138 it takes five forkings.
    if (length < 36) return;
    drawBranch(sketch, to, angle - 0.52, length * 0.72, twigs);
    drawBranch(sketch, to, angle + 0.44, length * 0.74, twigs);
}

void drawPeachTree(Sketch& sketch, int stage) {
    const Spot root{sketch.width / 2.0, sketch.height - 36.0};
    sketch.glow({root.x, 230}, 230, {0xffc2d4, 0.2 * stage});
    std::vector<Spot> twigs;
    drawBranch(sketch, root, 0.03, 138, twigs);
    sketch.oval({root.x, root.y + 14}, 150, 20, {{0x6aa66b}, {0x2c5a3f}});
    // The tree notes 60 twigs, so stages 0 to 4 carry 10, 20, 50, 100 and 170 blossoms.
    const int blossoms = twigs.size() * (1 + stage * stage) / 6;
    for (int index = 0; index < blossoms; ++index) {
        // Steps of 7 share no factor with the 60 twigs, so every twig gets a blossom before one
        // gets a second, and the first few are spread over the crown.
        const Spot twig = twigs[index * 7 % twigs.size()];
        drawBlossom(sketch, {twig.x + scatterX(index) * 44 - 22, twig.y + scatterY(index) * 44 - 22}, 8 + index % 5,
                    {{0xffe3ea}, {0xf27e9f}});
    }
}

struct Motif {
    Wash sky;
    Ink hills;
    void (*drawItem)(Sketch&, Spot, double radius, Wash);
    void (*drawFigure)(Sketch&, int stage);
};

// Any motif other than "lantern" gets the blossoms and the peach tree.
Motif motifOf(const Json& festival) {
    if (festival["motif"] == "lantern") return {{{0x0d1030}, {0x8a3434}}, {0x1d1024}, drawLantern, drawLanternTower};
    return {{{0x1f4450}, {0xd99a92}}, {0x1c3832}, drawBlossom, drawPeachTree};
}

Sketch landscape(const Motif& motif, int width, int height, double horizon) {
    Sketch sketch(width, height);
    // One pixel past the horizon, so that no gap shows where sky and ground meet.
    sketch.box({width / 2.0, horizon / 2}, width, horizon / 2 + 1, motif.sky);
    for (int star = 1; star <= 50; ++star)
        sketch.glow({scatterX(star) * width, scatterY(star) * horizon * 0.8}, 2 + star % 3, paleGold);
    const Spot moon{width * 0.84, horizon * 0.56};
    sketch.glow(moon, 90, {paleGold.rgb, 0.6});
    sketch.oval(moon, 25, 25, {paleGold, gold});
    for (int hill = 1; hill <= 7; ++hill)
        sketch.oval({scatterX(hill) * width, horizon + 10}, width * 0.24, 30 + scatterY(hill) * 44,
                    {{motif.hills.rgb, 0.55}});
    // Painted after the hills, to cover the part of their ovals that lies below the horizon.
    sketch.box({width / 2.0, (horizon + height) / 2}, width, (height - horizon) / 2, {motif.hills, {0x0e0809}});
    for (int drifting = 1; drifting <= 12; ++drifting) {
        // Shifted by 60 so that these do not land on the places of the 50 stars. They keep between
        // 0.64 and 0.9 of the way down to the horizon.
        const Spot at{scatterX(drifting + 60) * width, (0.64 + 0.26 * scatterY(drifting + 60)) * horizon};
        sketch.glow(at, 16, {candle.rgb, 0.5});
        motif.drawItem(sketch, at, 4 + drifting % 3, itemColors[drifting % 2]);
    }
    return sketch;
}

std::string poster(const Motif& motif, const std::string& title) {
    Sketch sketch = landscape(motif, 620, 320, 290);
    for (int index = 0; index < 4; ++index) motif.drawItem(sketch, {85.0 + index * 150, 62}, 30, itemColors[index]);
    sketch.write(title, {265, 190}, 76, {paleGold, gold});
    return sketch.png();
}

std::string titleBoard(const Motif& motif, const std::string& title) {
    Sketch sketch(420, 96);
    sketch.stroke({44, 48}, {376, 48}, 40, gold);
    sketch.stroke({44, 48}, {376, 48}, 37, lacquer);
    for (const double x : {50, 370}) motif.drawItem(sketch, {x, 46}, 20, itemColors[1]);
    sketch.write(title, {210, 48}, 52, {paleGold, gold});
    return sketch.png();
}

// The canvas is sized from `letters`, not measured from the words, so the caller must pass a count
// that fits them: 2 letters at size 36 make it 36 * 2.5 = 90 wide.
std::string lettering(const std::string& words, int letters, int size, Wash wash) {
    Sketch sketch(size * (letters * 1.1 + 0.3), size * 1.4);
    sketch.write(words, {sketch.width / 2.0, sketch.height / 2.0}, size, wash);
    return sketch.png();
}

std::string itemIcon(const Motif& motif, Wash color) {
    Sketch sketch(128, 128);
    sketch.glow({64, 60}, 60, color.top);
    motif.drawItem(sketch, {64, 58}, 36, color);
    return sketch.png();
}

std::string figure(const Motif& motif, int stage) {
    Sketch sketch(540, 520);
    motif.drawFigure(sketch, stage);
    return sketch.png();
}

}

std::map<std::string, Fn<std::string()>> festivalPictures(const Json& festival, const Json& stages) {
    const Motif motif = motifOf(festival);
    const std::string title = festival["title"].string(), points = festival["pointsCaption"].string();
    // The painters run after this function has returned, so they capture copies; references to its
    // locals would dangle.
    std::map<std::string, Fn<std::string()>> painters = {{"bg", [=] { return landscape(motif, 375, 812, 580).png(); }},
                                                         {"poster", [=] { return poster(motif, title); }},
                                                         {"imgPaper", [=] { return poster(motif, title); }},
                                                         {"title", [=] { return titleBoard(motif, title); }},
                                                         {"text", [=] {
                                                              return lettering(points, 2, 36, {paleGold, gold});
                                                          }}};
    // The stage's value goes into the name, but its position in the list decides how far the
    // figure has come.
    for (int stage = 0; stage < std::ssize(stages); ++stage)
        painters["state" + stages[stage].string()] = [=] { return figure(motif, stage); };
    for (int index = 0; index < std::ssize(festival["shop"]); ++index) {
        // Icon and caption are named by the second element of the shop entry's item. Should two
        // entries share it, the later one's painters replace the earlier's.
        const std::string name = "item" + festival["shop"][index]["item"][1].string();
        const std::string cheer = festival["cheers"][index].string();
        // A fifth item starts over with the first colour.
        const Wash color = itemColors[index % itemColors.size()];
        painters[name] = [=] { return itemIcon(motif, color); };
        painters[name + "_text"] = [=] { return lettering(cheer, 4, 60, {paleGold, color.top}); };
    }
    return painters;
}

}
