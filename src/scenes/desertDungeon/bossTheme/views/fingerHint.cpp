/*
 * Swings a finger picture about its lower right corner and flashes a light each time the swing
 * ends. One round takes two tweens of 500 ms, out to -30 degrees and back to 0, with the light
 * shown only during the way back.
 */
#include "scenes/desertDungeon/bossTheme/views/fingerHint.hpp"

#include <memory>

#include "engine/motion/tween.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spriteMod.hpp"

namespace desertDungeon::boss {
namespace {

constexpr Millis turnTime = 500;
constexpr double turnedDegrees = -30;

void turn(Image finger, Sprite light) {
    tween::to(finger, {.time = turnTime, .rotation = turnedDegrees, .onComplete = [finger, light] {
                           light.setVisible(true);
                           light.play();
                           tween::to(finger, {.time = turnTime, .rotation = 0, .onComplete = [finger, light] {
                                                  light.setVisible(false);
                                                  // The next round starts from the finished tween,
                                                  // which keeps the motion repeating without a timer.
                                                  turn(finger, light);
                                              }});
                       }});
}

}

Group createFingerAni(Group parent) {
    const Group group = display::newGroup(parent);
    const Sprite light = spriteMod::createSprite(group, {.sprName = "pirate_light2"});
    light.at(-90, -10).setVisible(false);
    const Image finger = imgMod::newImage(group, "assets/unpack/other_new/finger.png").anchor(1, 1);
    turn(finger, light);
    return group;
}

}
