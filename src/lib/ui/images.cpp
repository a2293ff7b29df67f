/*
 * Small builders for pictures, digit rows, cursors, plaques, explosions and bouncing letters. They
 * put their objects into the caller's group and return them for further placing. The cursor and
 * the letters also start motions that repeat by themselves, through `pulse` and `startWave`.
 */
#include "lib/ui/images.hpp"

#include "engine/motion/tween.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "lib/common/characters.hpp"

namespace ui {
namespace {

// Four beats of 250 make a cycle of one second. The last one returns to scale 1, so the next cycle
// starts without a jump.
void pulse(Image cursor) {
    constexpr Millis beat = 250;
    tween::repeat(cursor, {{.time = beat, .scale = 0.9},
                           {.time = beat, .scale = 0.8, .alpha = 0.5},
                           {.time = beat, .scale = 0.9, .alpha = 1},
                           {.time = beat, .scale = 1}});
}

// Makes one round of hops and then calls itself. `restY` is passed along instead of being read
// from a letter, so a letter caught in mid-hop cannot shift the line.
void startWave(Group letters, double restY) {
    constexpr Millis firstWait = 500, stagger = 200, hopTime = 400;
    constexpr double hopHeight = 20;
    const int count = letters.numChildren();
    for (int index = 0; index < count; ++index) {
        tween::wait(letters, firstWait + stagger * index, [=] {
            // The last letter's turn starts the next round. With five letters the hops begin at
            // 500, 700, 900, 1100 and 1300; the new round is set up at 1300, so the first letter
            // hops again at 1800. An empty group starts nothing.
            if (index == count - 1) startWave(letters, restY);
            tween::chain(letters.child(index),
                         {{.time = hopTime, .y = restY - hopHeight}, {.time = hopTime, .y = restY}});
        });
    }
}

}

Object newImage(Group group, const ImageOptions& options) {
    const Object image = options.object ? options.object : imgMod::newImage(group, options.path);
    // A picture made from a path is already in the group; only a given object has to be moved
    // there.
    if (options.object) group.insert(image);
    image.at(options.x, options.y).setScale(options.xScale, options.yScale).anchor(options.anchorX, options.anchorY);
    if (options.width) image.setWidth(*options.width);
    if (options.height) image.setHeight(*options.height);
    if (!options.name.empty()) image.setName(options.name);
    return image;
}

// Sets one picture per character from left to right, beginning at the group's own x of 0.
Group createNum(Group parent, const NumOptions& options) {
    const Group number = display::newGroup(parent);
    double x = 0;
    // Split by `ustring` rather than by byte, so a character of several bytes names a single
    // picture.
    for (const std::string& character : common::ustring(options.number)) {
        const std::string name = options.prefix + character;
        Image digit;
        if (options.sheet) {
            // Atlases name their frames with or without the file's ending.
            const int frame = std::max(options.sheet->indexOf(name + ".png"), options.sheet->indexOf(name));
            digit = display::newImage(number, options.sheet, frame);
        } else {
            digit = imgMod::newImage(number, name + ".png");
        }
        digit.setAnchorX(0).setX(x);
        // A fixed `digitWidth` of 30 puts the characters at 0, 30 and 60 whatever their pictures
        // measure; otherwise each picture's own width is the step.
        x += options.digitWidth.value_or(digit.width());
    }
    return number;
}

Image newCursor(Group group, const CursorOptions& options) {
    // Only the default picture is turned by 90 degrees; one given by path is shown as it is.
    const Image cursor = options.path.empty()
                             ? imgMod::newImage(group, "assets/unpack/other/cursor2.png").setRotation(90)
                             : imgMod::newImage(group, options.path);
    if (!options.noPulse) pulse(cursor);
    return cursor.at(options.x, options.y);
}

Group createPlaque(Group parent, const std::string& title) {
    const std::string folder = "assets/unpack/title/plaque/";
    const Group plaque = display::newGroup(parent);
    // The pieces are centred on the screen's middle by their own x, so the group itself should
    // stay at x 0 and be moved by y.
    imgMod::newImage(plaque, folder + "plaque_bg.png", screenMW(), 0);
    imgMod::newImage(plaque, folder + title + ".png", screenMW(), -3);
    return plaque;
}

// Only the crit sprite keeps its own size. None is played here, so starting it is left to the
// caller.
Sprite newExplode(Group group, Explosion kind) {
    if (kind == Explosion::crit) return spriteMod::createSprite(group, {.sprName = "fight_crit"});
    return spriteMod::createSprite(group, {.sprName = kind == Explosion::boom ? "boom_effect1" : "fight_light"})
        .setScale(1.5);
}

Group textBounce(Group parent, const std::string& stripPath, int letterCount, Size letterSize, Point start) {
    const Group letters = display::newGroup(parent);
    // The strip holds its letters in equal cells, and cell `index` becomes letter `index`.
    const display::Sheet strip = display::newSheet(stripPath, letterSize, letterCount, letterCount);
    for (int index = 0; index < letterCount; ++index) {
        // From x 100 with cells 40 wide the letters stand at 100, 140 and 180.
        display::newImage(letters, strip, index).at(start.x + index * letterSize.width, start.y);
    }
    // Must come after the loop, because the wave counts the group's children when it starts.
    startWave(letters, start.y);
    return letters;
}

}
