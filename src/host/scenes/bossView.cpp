#include "host/scenes/bossView.hpp"

#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"

namespace bossView {
namespace {

struct State {
    Group shown;
};
ModuleState<State> state{"scenes.newTerritory.strongHold.bossView", Until::restart};

constexpr double sideX = 185, headSize = 72;
/// A fighter of a higher id is of the cast that no player owns, an enemy's man, whom the cast names and pictures.
constexpr int lastMinisterId = 9000;
constexpr double vsScale = 0.45;
/// The rows of the stage, as shares of the screen's height within its insets, from the top: the round, the parties'
/// captions beside a small versus plate, the fighters, their blood and the ministers who wait behind them.
constexpr double titleRow = 0.16, captionRow = 0.25, fighterRow = 0.52, bloodRow = 0.73, queueRow = 0.83;
/// The fighters stand at full size on the shortest screen and grow with a taller one.
constexpr double shortestScreen = 1334;

/// The rows' heights, from the fighters' row.
struct Rows {
    double title, caption, blood, queue, scale;
};

Rows rowsOfScreen() {
    const double height = screenH() - EX_T() - EX_B();
    const auto from = [height](double row) { return (row - fighterRow) * height; };
    return {from(titleRow), from(captionRow), from(bloodRow), from(queueRow), height / shortestScreen};
}
constexpr Millis readyTime = 500, lungeTime = 160, bleedTime = 500, roundTime = 2000;

/// One of the two parties of a round.
struct Side {
    int direction;  ///< -1 on the left, 1 on the right
    std::string caption;
    Fighter fighter;
    std::vector<Waiting> queue;
    int count;
};

class FightView : public View {
public:
    FightView(Group parent, Options given) : View(parent), options(std::move(given)) {
        // The stronghold's paved yard, which the rows of the stage stand on down to the screen's bottom.
        if (options.isShowBg) imgMod::newBackdrop(root, "assets/unpack/bg/stronghold_fight_bg.jpg");
        uiMod::createMaskLayer(root, {.alpha = options.isShowBg ? 0.2 : 0.8, .maskListener = [this] {
                                          if (!options.isAutomatic && !roundInPlay) playNextRound();
                                      }});
        stage = display::newGroup(root).at(screenMW(), EX_T() + fighterRow * (screenH() - EX_T() - EX_B()));
        tween::wait(root, 0, [this] { playNextRound(); });
    }

private:
    void playNextRound() {
        if (isOver) return;
        const std::optional<Round> round = options.getFightSequence(++roundNumber);
        isOver = !round;
        if (isOver) return func::tryCall(options.showResult);

        const std::string mine = "我方", theirs = options.isNpc ? "守军" : "敌方";
        stage.removeChildren();
        gameUiMod::createTitleWithBox(stage, {.label = {text::cat("第", roundNumber, "回合")}}).at(0, rows.title);
        addSide(
            {-1, options.isVictim ? theirs : mine, round->fightContent.attacker, round->attackQueue, round->attackNum});
        addSide(
            {1, options.isVictim ? mine : theirs, round->fightContent.defender, round->defendQueue, round->defendNum});
        imgMod::newImage(stage, "assets/unpack/other/boss_vs.png").setScale(vsScale).at(0, rows.caption);
        roundInPlay = tween::wait(root, roundTime, [this] {
            if (options.isAutomatic) playNextRound();
        });
    }

    void addSide(const Side& side) const {
        const Group group = display::newGroup(stage).at(side.direction * sideX, 0);
        uiMod::strokeText(group, {text::cat(side.caption, "  ", side.count, "人"), 30, "newColor2"})
            .at(0, rows.caption);
        addFighter(group, side.fighter, side.direction);
        if (options.isSingle) return;
        std::vector<Object> heads;
        for (const auto& [ministerId, skinId] : side.queue)
            heads.push_back(headMod::newMinisterSquareHeadNew(group, {ministerId, skinId, headSize}));
        uiMod::gridLayout(
            heads, {.y = rows.queue, .xPadding = headSize + 8, .yPadding = headSize + 8, .align = Align::center});
    }

    void addFighter(Group group, const Fighter& fighter, int direction) const {
        const Group figure = headMod::newMinisterHalfWithName(group, {.ministerId = fighter.id,
                                                                      .skinId = fighter.skinId,
                                                                      .isNPC = fighter.id > lastMinisterId,
                                                                      .scale = rows.scale});
        const auto blood = gameUiMod::createProgressBarNew(group, {.color = "red",
                                                                   .curValue = fighter.beforeBlood,
                                                                   .maxValue = fighter.maxBlood,
                                                                   .label = {text::cat(fighter.beforeBlood)}});
        blood.at(0, rows.blood);
        const double lossY = -120 * rows.scale;
        const auto takeHit = [=] {
            blood->setBarScale(fighter.maxBlood > 0 ? fighter.afterBlood / fighter.maxBlood : 0, bleedTime);
            blood->setText(text::cat(fighter.afterBlood));
            const Text loss =
                uiMod::strokeText(group, {text::cat(fighter.afterBlood - fighter.beforeBlood), 44, "newColor11"});
            tween::to(loss.at(0, lossY), {.time = 900, .dy = -120, .alpha = 0, .easing = Easing::inQuad});
        };
        tween::chain(figure.at(0, 0),
                     {{.time = lungeTime, .delay = readyTime, .x = -direction * 90, .onComplete = takeHit},
                      {.time = lungeTime, .x = 0},
                      {.time = bleedTime, .alpha = fighter.afterBlood > 0 ? 1 : 0.3}});
    }

    Options options;
    Rows rows = rowsOfScreen();
    Group stage;
    Tween roundInPlay;
    int roundNumber = 0;
    bool isOver = false;
};

}

Group create(Group parent, const Options& options) {
    destroy();
    return state->shown = makeView<FightView>(parent, options).root();
}

void destroy() { state->shown.remove(); }

}
