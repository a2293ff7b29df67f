/*
 * Plays a scripted duel in which each animation starts the next through its completion callback.
 * The fight button only dispatches an event; the guide's pointer listens for it and calls fight().
 * From there the general charges and strikes, and then either the battle is decided at once or the
 * boss strikes back first. Both branches meet in decide(), which leads to the result picture, and
 * a touch on that ends in onLeave. The outcome comes from the options, while the fighting value
 * affects only the numbers shown.
 */
#include "modules/guide/bossBattle.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/entrances.hpp"
#include "lib/func/ministerValues.hpp"
#include "modules/guide/guideMod.hpp"
#include "modules/guide/stage.hpp"
#include "modules/media/musicMod.hpp"

namespace guideMod {
namespace {

// Both the number first shown on the bar and the divisor that turns remaining health into a bar
// scale.
constexpr double bossHealth = 40'000;
constexpr double figureScale = 0.8;
constexpr double barWidth = 300;
// Where the general starts, where he is put back after his charge, and where the boss's cuts land.
constexpr Point generalPlace{screenMW() + 10, 1040};
constexpr Millis slashDelay = 400, resultSlideTime = 100;

class BossBattle : public View {
public:
    BossBattle(Group parent, BossBattleOptions given) : View(parent), options(std::move(given)) {
        addBoss();
        addFightButton();
        addGeneral();
    }

    void fight() {
        combatPlate.setVisible(false);
        // Almost invisible during the fight; showResult() darkens this same layer and gives it the
        // touch handler.
        shade = uiMod::createMaskLayer(root, {.alpha = 0.01});
        musicMod::playMusic("common", "burst");
        const tween::Options windUp{.delay = 600, .dy = 80, .easing = Easing::outQuart};
        // The cuts on the boss start with the charge and run beside it. They are silent and lead
        // to nothing; the chain's own callback goes on to strikeBoss().
        const tween::Options charge{.y = boss.y(), .scale = 0.5, .easing = Easing::inQuint, .onStart = [this] {
                                        slash(boss.position(), false, {});
                                    }};
        tween::chain(general, {windUp, charge}, [this] { strikeBoss(); });
    }

private:
    void addBoss() {
        boss = imgMod::newImage(root, "assets/unpack/avatar/guide/dazuo.png", screenMW(), 200 + EX_T());
        // Measured after scaling, so that the name plate and the health bar line up with the
        // figure as drawn.
        const double foot = boss.setScale(figureScale).boundsInParent().bottom();
        const Image plate = imgMod::newImage(root, "assets/unpack/other/word_bg.png", screenMW() + 40, foot - 40);
        uiMod::newText(root, {"宫本大佐", 26, "color2"}).at(plate.x() - 30, plate.y());
        // With a width of 300 the x works out at screenMW() - 10.
        healthBar =
            gameUiMod::createProgressBar(
                root,
                {.color = "red", .width = barWidth, .height = 34, .curValue = 1, .label = {text::cat(bossHealth), 22}})
                .at(screenMW() - 160 + barWidth / 2, foot);
    }

    void addFightButton() {
        const auto press = [this] {
            // The name must match the one that showBossBattle() gives to pointAt, or the fight
            // never starts.
            dispatchEvent("fightBoss");
            fightButton.setVisible(false);
        };
        fightButton = myWidget::newSingleBtn(root, {.normal = 7, .onRelease = press}, "fight").at(HALF_W(), HALF_H());
    }

    void addGeneral() {
        general = imgMod::newImage(root, "assets/unpack/avatar/others/4.png").setScale(figureScale).at(generalPlace);
        combatPlate = display::newGroup(root).at(generalPlace.x, general.boundsInParent().bottom() + 20);
        imgMod::newImage(combatPlate, "assets/unpack/other/map_bar1.png").setScale(1, 0.8);
        uiMod::newText(combatPlate, {"战斗力: ", 24}).setAnchorX(0).setX(-100);
        uiMod::newText(combatPlate, {text::cat(fightValue), 24, "color8"}).setAnchorX(0);
    }

    // The sprite removes itself when it has played, and then carries the sequence on; it may be
    // empty where nothing follows.
    void playOnce(const std::string& sprite, Point place, Fn<void()> then) {
        spriteMod::createSprite(root, {.sprName = sprite, .autoRemove = true, .onComplete = then}).at(place).play();
    }

    /// Two cuts, one after the other.
    void slash(Point place, bool isHeard, Fn<void()> then) {
        // The callbacks copy place, isHeard and then, because they run after slash() has returned.
        tween::wait(root, slashDelay, [=, this] {
            if (isHeard) musicMod::playMusic("common", "knife1");
            playOnce("boss_fight3", place, [=, this] {
                if (isHeard) musicMod::playMusic("common", "knife2");
                playOnce("boss_fight2", place, then);
            });
        });
    }

    // The general vanishes behind the blast. The end of the blast, not of the shaking, decides how
    // the fight goes on.
    void strikeBoss() {
        general.setVisible(false);
        musicMod::playMusic("crusadeWk", "bomb");
        playOnce("fight_crit", boss.position(), [this] { options.isWon ? decide() : strikeBack(); });
        // Two shakes in a row, the second begun by the end of the first.
        shakeBoss([this] { shakeBoss({}); });
    }

    void shakeBoss(Fn<void()> then) {
        animations::apply1({.target = boss, .time1 = 10, .rotation = 3, .listener = then});
    }

    void strikeBack() {
        musicMod::playMusic("common", "burst");
        // A fighting value of 12,500 leaves 27,500, a bar scale of 0.6875. A value above
        // bossHealth stops at 0, and the general still goes on to lose.
        showHealth(std::max(0.0, bossHealth - fightValue));
        // Undoes the charge, which moved him up to the boss and shrank him, and strikeBoss(),
        // which hid him.
        general.at(generalPlace).setScale(figureScale).setVisible(true);
        combatPlate.setVisible(true);
        // The boss leans into the blow, is set upright again, and only then do the cuts fall that
        // lead to decide().
        tween::to(boss, {.time = 200, .delay = 500, .rotation = -12, .onComplete = [this] {
                             boss.setRotation(0);
                             slash(generalPlace, true, [this] { decide(); });
                         }});
    }

    void showHealth(double health) {
        healthBar->setBarScale(health / bossHealth, 500);
        healthBar->setText(text::cat(health));
    }

    // Reached straight from strikeBoss() in a victory, and after the boss's cuts in a defeat.
    void decide() {
        combatPlate.setVisible(false);
        if (options.isWon) {
            showHealth(0);
        } else {
            // Runs together with the fade below, so the beaten general spins away while he
            // disappears.
            tween::to(general, {.dx = -200, .dy = 200, .rotation = 720});
        }
        // Needed in a victory too, although the general is already hidden: its completion is what
        // calls showResult().
        tween::to(general, {.alpha = 0, .onComplete = [this] { showResult(); }});
    }

    void showResult() {
        const auto path = options.isWon ? "assets/scene/map/map_1/win.png" : "assets/unpack/text/lose3.png";
        const Image result = imgMod::newImage(root, path, SCREEN_W(), screenMH());
        tween::to(result, {.time = resultSlideTime, .x = screenMW()});
        // The handler holds its own copies of the picture and of onLeave instead of this. onLeave
        // runs once the picture has slid on to x = 0.
        uiMod::touchDelegate(shade.setAlpha(0.7), [result, onLeave = options.onLeave] {
            tween::to(result, {.time = resultSlideTime, .x = 0, .onComplete = onLeave});
        });
    }

    BossBattleOptions options;
    // Set before the constructor's body runs, so addGeneral() can already print it.
    double fightValue = func::getRoleFightValue({.id = generalId}).fightValue;
    Image boss, general;
    Group combatPlate, fightButton;
    Widget<gameUiMod::ProgressBar> healthBar;
    Shape shade;
};

}

void showBossBattle(const BossBattleOptions& options) {
    const auto battle = makeView<BossBattle>(guideG(), options);
    // The battle is built first, so its button is in place when the finger points at the middle of
    // the screen.
    pointAt({HALF_W(), HALF_H()}, toTheRight, "fightBoss", [battle] { battle->fight(); });
}

}
