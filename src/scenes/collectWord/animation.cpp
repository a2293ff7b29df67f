/*
 * Plays the curtain, the hammer blow and the flight of a won word. The hammer's steps run one
 * after another through swingHammer, which keeps the number of finished steps as the state stored
 * under the hammer's name and calls the strike callback in between. The word's flight is one chain
 * of tweens that ends by setting off the slot's own animation and the caller's callback.
 */
#include "scenes/collectWord/animation.hpp"

#include "engine/motion/tween.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "lib/func/layout.hpp"
#include "modules/media/musicMod.hpp"
#include "scenes/collectWord/layout.hpp"

namespace collectWord {
namespace {

constexpr char curtainName[] = "imgCurtain", hammerName[] = "imgHammer";
constexpr Size curtainSize{750, 275};

/// The hammer comes in, rears, strikes, rebounds, sinks and fades.
const tween::Options hammerSteps[] = {
    {.time = 150, .delay = 50, .dx = -100, .dy = -20, .alpha = 1, .rotation = 40},
    {.time = 150, .dx = 40, .dy = -180, .rotation = 110},
    {.time = 100, .dx = -250, .dy = 180, .rotation = 40},
    {.time = 200, .dx = 150, .dy = -120, .alpha = 0.5, .easing = Easing::outCubic},
    {.time = 300, .dx = 100, .dy = 80, .alpha = 0.3},
    {.time = 200, .alpha = 0},
};
// Counted in finished steps: the blow lands after the first three, which take 50 + 150 + 150 + 100
// = 450 ms with the delay.
constexpr int strikingStep = 3;

}

Group Animation::showCurtain(Group parent) {
    curtain = display::newGroup(parent);
    // The cloth hangs in a container of fixed size, and raiseCurtain moves it up by its own
    // height, out of that window.
    const Container window = display::newContainer(curtain, curtainSize.width, curtainSize.height).anchor(0.5, 0);
    add(curtainName, imgMod::newImage(window, artPath("curtain.png")));
    return curtain;
}

void Animation::raiseCurtain() const {
    const Object cloth = get(curtainName);
    // The handler holds its own copy of the group's handle, so it does not depend on the member
    // when the tween ends.
    tween::to(cloth, {.time = 500, .y = -cloth.height(), .onComplete = [curtain = curtain] {
                          func::delayToRemove(curtain, 100);
                      }});
}

void Animation::renewHammer(Group parent) {
    get(hammerName).remove();
    add(hammerName, imgMod::newImage(parent, artPath("hammer.png")).setVisible(false));
}

// Needs the image that renewHammer has put under this name. Position, angle, opacity and step
// count are all set back to the start before the first step.
void Animation::showHammerEffect(Object maskLayer, Fn<void()> onStrike) {
    get(hammerName).setVisible(true).setAlpha(0).setRotation(40).at(aboveCenter(400) + Point{350, 0});
    setState(hammerName, 0);
    swingHammer(maskLayer, onStrike);
}

void Animation::swingHammer(Object maskLayer, Fn<void()> onStrike) {
    // Each finished step leads back here, so this runs with 0 to 6 in turn.
    const int stepsDone = getState(hammerName);
    if (stepsDone == strikingStep) {
        musicMod::playMusic("collectWord", "openEgg");
        onStrike();
    }
    // nth counts from 1, so stepsDone + 1 is the next step. After the sixth there is none, and
    // removing the mask ends the sequence.
    const tween::Options* step = nth(hammerSteps, stepsDone + 1);
    if (!step) return maskLayer.remove();
    setState(hammerName, stepsDone + 1);
    tween::chain(get(hammerName), {*step}, [=, this] { swingHammer(maskLayer, onStrike); });
}

Group showGetWordItemEffect(Group parent, const AwardTuple& getItem, const WordSlots& tItemEffect,
                            Fn<void()> onComplete) {
    // Keeps the lookup below from asking for a word that has no slot.
    if (!tItemEffect.contains(getItem.smallType)) return {};
    const WordSlot& slot = tItemEffect.at(getItem.smallType);
    const Group word = display::newGroup(parent).at(aboveCenter(350)).setVisible(false);
    headMod::newAwardItem(
        word, {.award = getItem, .width = wordWidth, .hideSprite = true, .hideNumber = true, .touchDisabled = true});
    spriteMod::createSprite(word, {.sprName = "collect_word_effect", .time = 800, .loopCount = 0, .autoRemove = true})
        .play();

    const auto appear = [word] { word.setVisible(true); };
    const auto whoosh = [] { musicMod::playMusic("collectWord", "itemFly"); };
    // The slot is captured as a copy, so the landing does not need the caller's map to last.
    // onComplete runs before the word is removed.
    const auto land = [word, slot, onComplete] {
        slot.scaleAni();
        onComplete();
        word.remove();
    };
    // Only the slot's x counts, as all slots lie in one row.
    const Point home = wordRowPlace() + Point{slot.x, 0};
    // Delays and times add up to 1250 ms. The word stays hidden until the first step starts, and
    // the slot's animation begins as the word fades.
    tween::chain(word,
                 {{.time = 120, .delay = 200, .scale = 1.8, .onStart = appear},
                  {.time = 120, .scale = 0.9},
                  {.time = 120, .scale = 1.3},
                  {.time = 120, .scale = 1},
                  {.time = 150, .delay = 220, .x = home.x, .y = home.y, .onStart = whoosh},
                  {.time = 200, .alpha = 0, .onStart = slot.playAni}},
                 land);
    return word;
}

}
