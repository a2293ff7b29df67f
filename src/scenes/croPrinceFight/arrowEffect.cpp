// The arrow that the player's prince shoots at the other one in the pre-fight view.
#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/loops.hpp"
#include "modules/media/musicMod.hpp"
#include "scenes/croPrinceFight/scene.hpp"

namespace croPrinceFight {
namespace {

// Also keeps the blood bar from running empty: nine hits leave (10 - 9) / 10, a tenth.
constexpr int maxHits = 9;

/// Where the nth arrow sticks in the other prince; the table holds the nine points twice.
Point arrowPosT(int row) {
    // Heights are measured up from the foot of the screen, while y runs down from its top: on a
    // screen 1000 high, 624 becomes y = 376.
    constexpr struct {
        double x, yAboveBottom;
    } points[] = {{660, 624}, {545, 642}, {540, 592}, {562, 560}, {558, 670},
                  {535, 626}, {670, 575}, {638, 631}, {648, 672}};
    // Rows count from 1 and wrap after nine, so row 10 gives (10 - 1) % 9 = 0, the first point
    // again. A row below 1 would index before the table.
    const auto& point = points[(row - 1) % maxHits];
    return {point.x, screenH() - point.yAboveBottom};
}

}

// Runs as a chain of callbacks: the player's prince slips away, the arrow flies, the hit is shown,
// and then the prince comes back while the damage number rises. `hitArrows` has to include this
// shot already, since a count of 1 is drawn as the first hit. The later steps fetch the controls
// from the scene again instead of keeping the reference taken here.
void usePropsView(DuelScene& scene, Group group, const std::string& talkText) {
    if (!scene.controlG() || !scene.dataT().enemy || !scene.dataT().my) return;
    ControlG& control = *scene.controlG();
    const int n = std::clamp(scene.dataT().enemy->hitArrows, 1, maxHits);
    // Almost transparent, and kept until the damage number has faded. That is 670 after the hit
    // (50 + 100 + 50 + 20 + 450), against 450 for the buttons to return (150 + 300), so the layer
    // outlasts their fade.
    const Shape mask = uiMod::createMaskLayer(group, {.alpha = 0.01});
    control.arrowG.setVisible(false).setAlpha(0);
    control.fightBtn.setVisible(false).setAlpha(0);
    // Adding nine leaves the point the same because of the wrap: n = 3 gives row 12, and 11 % 9 =
    // 2 is the third point.
    const Point hit = arrowPosT(n + maxHits);
    const Group prince = control.ourPrinceG;
    // The shift of -200 is undone by the +200 when he returns; the two have to stay equal, or he
    // would drift with each shot.
    tween::to(prince,
              {.time = 150, .dx = -200, .alpha = 0, .onComplete = [&scene, group, mask, hit, n, talkText, prince] {
                   const Image arrow =
                       imgMod::newImage(group, "assets/scene/east_palace/east_palace_1/arrow.png").at(-40, hit.y);
                   timer::after(arrow, 20, [] { musicMod::playMusic("princeFight", "princeArrow"); });
                   tween::to(
                       arrow,
                       {.time = 300,
                        .x = hit.x,
                        .easing = Easing::inQuint,
                        .onComplete = [&scene, group, mask, n, talkText, prince, arrow] {
                            musicMod::playMusic("princeFight", "princeHurt");
                            arrow.remove();
                            // The controls may have gone while the arrow was in flight.
                            if (!scene.controlG()) return;
                            ControlG& landed = *scene.controlG();
                            const Enemy& enemy = *scene.dataT().enemy;
                            // The first hit makes room for the loss label. The blood text is moved
                            // before its right edge is read, so the label lands 16 beyond the new
                            // edge. Later hits reuse the label, or the text would move left again
                            // each time.
                            if (n == 1) {
                                landed.enemyBloodText.moveBy(-30, 0);
                                const Group status = display::newGroup(group).at(
                                    landed.enemyBloodText.boundsInParent().right() + 16, landed.enemyBloodText.y());
                                const Image flag =
                                    imgMod::newImage(status, "assets/unpack/other/union_up_flag.png").setYScale(-1);
                                animations::apply19({.target = flag});
                                uiMod::newText(status, {.text = text::cat(n, "0%"), .size = 24, .color = "newColor19"})
                                    .anchor(0, 0.5)
                                    .at(14, 0);
                                landed.statusText = status;
                            }
                            // Each hit takes a tenth of the full blood, and fractions are dropped:
                            // 1255 after 3 hits gives 1255 * 7 / 10 = 878.5, shown as 878.
                            landed.enemyBloodText.setText(
                                text::cat("血量：", toCount(std::floor(enemy.maxBlood * (10 - n) / 10.0))));
                            // The label changes once the bar has finished moving. The status group
                            // holds the flag as well as the words, so the cast picks out the text;
                            // "0%" is put after n, so 3 hits read 30%.
                            landed.bloodProgress->setBarScale((10 - n) / 10.0, 400, [&scene, n] {
                                if (!scene.controlG() || !scene.dataT().enemy) return;
                                const Group status = scene.controlG()->statusText;
                                for (const Object& child : status.children()) {
                                    if (const Text words = child.as<Text>()) words.setText(text::cat(n, "0%"));
                                }
                            });
                            landed.arrowText.setText(text::cat("弓箭数量：", scene.dataT().my->arrowNum));
                            tween::to(prince, {.time = 150, .dx = 200, .alpha = 1, .onComplete = [&scene, talkText] {
                                                   if (!scene.controlG()) return;
                                                   ControlG& back = *scene.controlG();
                                                   // With the last arrow spent, the bow's background
                                                   // goes for good.
                                                   if (scene.dataT().my->arrowNum == 0) back.bowBg.remove();
                                                   back.arrowBubble->setText(talkText);
                                                   // Both were hidden with alpha 0 at the start, so
                                                   // they need to be visible again before the fade can
                                                   // be seen.
                                                   back.fightBtn.setVisible(true);
                                                   back.arrowG.setVisible(true);
                                                   tween::to(back.fightBtn, {.time = 300, .alpha = 1});
                                                   tween::to(back.arrowG, {.time = 300, .alpha = 1});
                                               }});
                            // The other prince jerks, and his loss rises off him.
                            const Group enemyG = landed.enemyG;
                            tween::chain(enemyG, {{.time = 50, .dx = 15}, {.time = 50, .dx = -15}});
                            // The loss is worked out here, not when the timer fires, so the
                            // delayed step does not need the enemy's data.
                            timer::after(group, 50, [group, mask, loss = enemy.maxBlood / 10] {
                                const Group damage = uiMod::createNumImage(
                                    group,
                                    {.str = text::cat("-", loss), .color = "red4", .increateX = 15, .scale = 0.8});
                                damage.at(screenW() - 120, screenMH());
                                // The number swells, settles, holds for a moment and then rises 70
                                // as it fades. Its end also lifts the mask.
                                tween::chain(damage,
                                             {{.time = 100, .scale = 1.5},
                                              {.time = 50, .scale = 1.4},
                                              {.time = 20},
                                              {.time = 450, .dy = -70, .alpha = 0}},
                                             [damage, mask] {
                                                 damage.remove();
                                                 mask.remove();
                                             });
                            });
                        }});
               }});
}

}
