// The fight as the server decided it, played strike by strike on a stage over the pre-fight view, then its result.
#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/stamps.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/media/musicMod.hpp"
#include "scenes/croPrinceFight/scene.hpp"
#include "store/minister.hpp"
#include "store/role.hpp"
#include "store/settings/ministerPK.hpp"

namespace croPrinceFight {
namespace {

enum Side { opponent = 1, player = 2 };

const std::string stageTag = "croPrinceFight.stage";
constexpr Millis skipAfter = 3000, resultListenAfter = 200;
constexpr Count winGrowth = 10, winMerit = 5;
constexpr int winsPerDraw = 5;

struct Fighter {
    std::string userUid;
    int ministerID = 0;
    std::string ministerName;
    Quadruple talent;
    int lv = 0;
    PerAttribute<int> skillStar;
    Count HP = 0;
    Count NHP = 0;
    std::optional<AwardTuple> awardTable;
    int tType = 0;
};

/// One step of the playback: what it is, which side it concerns, and its arguments.
struct ActionRecord {
    enum class Kind { attack, hurt, reflex, allreseat, crit, critHurt, reseat, die, result } kind;
    int side = 0;  ///< for `result`: 1 the player won, 2 he lost
    int taskIndex = 0;
    int taskType = 0;
    Count blood = 0;
};
using Kind = ActionRecord::Kind;

const Json& at(const Json& list, int position) { return list[position - 1]; }

int lineCount(int taskType) {
    const auto attribute = toAttribute(taskType);
    return attribute ? static_cast<int>(gSetting::ministerPK().fightTask.lines[*attribute].exchanges.size()) : 0;
}

/// The action list: each strike of the reply as the records that play it, and then the loser's end and the result.
std::vector<ActionRecord> addInFight(const Json& attackStr) {
    std::vector<ActionRecord> actions;
    LineDraw draw;
    int striker = at(attackStr, 3).integer() == 1 ? player : opponent;
    const Json& strikes = at(attackStr, 4);
    for (std::size_t entry = 0; entry < strikes.size(); ++entry) {
        const Json& strike = strikes[entry];
        const int struck = striker == player ? opponent : player;
        const int taskType = at(strike, 1).integer();
        const int taskIndex = draw.getTaskIndex(taskType, lineCount(taskType));
        const Count damage = at(strike, 3).count();
        if (at(strike, 2).integer() == 1) {
            actions.push_back({.kind = Kind::crit, .side = striker, .taskType = taskType});
            actions.push_back({.kind = Kind::critHurt, .side = struck, .taskType = taskType, .blood = damage});
            actions.push_back({.kind = Kind::reseat, .side = struck});
        } else {
            actions.push_back({.kind = Kind::attack, .side = striker, .taskIndex = taskIndex, .taskType = taskType});
            actions.push_back({.kind = Kind::hurt, .side = struck, .blood = damage});
            actions.push_back({.kind = Kind::reflex, .side = struck, .taskIndex = taskIndex, .taskType = taskType});
            actions.push_back({.kind = Kind::allreseat, .side = struck});
        }
        if (entry + 1 == strikes.size()) {
            actions.push_back({.kind = Kind::die, .side = struck});
            actions.push_back({.kind = Kind::result, .side = struck == opponent ? 1 : 2});
        }
        striker = struck;
    }
    return actions;
}

class Stage;

/// One side's plate, HP bar and half figure, which scales and turns about its centre.
class FighterPanel : public View {
public:
    FighterPanel(Group parent, Stage& stage, const Fighter& fighter, int side);

    void attack(int taskIndex, int taskType);
    void hurt(Count blood);
    void crit(Count blood, int taskType);
    void reflex(int taskIndex, int taskType);
    void reseat(bool isContinue);
    void die();

    Group portrait;
    Point bubblePlace;

private:
    void showBubble(Size size, const Rich& words, Millis delay = 0);
    void lose(Count blood);

    Stage& stage;
    const Fighter fighter;
    const int side;
    Count hp = 0;
    Widget<gameUiMod::ProgressBar> bar;
    Group bubble;
};

class Stage : public View {
public:
    Stage(Group parent, DuelScene& scene, std::vector<Fighter> fighters, std::vector<ActionRecord> actions)
        : View(parent), scene(scene), fighters(std::move(fighters)), actions(std::move(actions)) {}

    /// Lays the stage and starts the VS intro, after which the action list plays by itself.
    void createFightEffect();
    /// Plays the record under the cursor and moves on.
    void battleAction();
    /// After `delay`, unless the fight has been skipped.
    void after(Millis delay, Fn<void()> next);
    void showCrit(int side, int taskType);

    DuelScene& scene;

private:
    Ref<FighterPanel> createOurInfo() { return makeView<FighterPanel>(root, *this, fighters[1], player); }
    Ref<FighterPanel> createEnemyInfo() { return makeView<FighterPanel>(root, *this, fighters[0], opponent); }
    void createTitle();
    void skip();
    void showResult(int result);

    std::vector<Fighter> fighters;
    std::vector<ActionRecord> actions;
    std::size_t cursor = 0;
    bool isOver = false;
    Ref<FighterPanel> enemyPanel;
    Ref<FighterPanel> ourPanel;
    Widget<myWidget::Button> skipButton;
};

FighterPanel::FighterPanel(Group parent, Stage& stage, const Fighter& fighter, int side)
    : View(parent), stage(stage), fighter(fighter), side(side), hp(fighter.NHP) {
    const bool isTop = side == opponent;
    const double y = isTop ? EX_T() + 170 : screenH() - EX_B() - 230;
    const double infoX = isTop ? 40 : 300;
    uiMod::createFadeBox(root, {.normal = 1, .width = 300, .height = 50, .alpha = 0.5}).anchor(0, 0.5).at(infoX, y);
    uiMod::newText(root, {.text = fighter.userUid, .size = 34, .color = "newColor17"}).anchor(0, 0.5).at(infoX + 10, y);
    const Group name = uiMod::richText(
        root,
        {{.content = fighter.ministerName, .size = 30}, {.content = text::cat("(等级:", fighter.lv, ")"), .size = 26}},
        {.isBold = true});
    name.anchor(0, 0.5).at(infoX, y + 50);
    bar = gameUiMod::createProgressBarNew(root, {.color = "red",
                                                 .width = 280,
                                                 .curValue = fighter.HP > 0 ? static_cast<double>(hp) / fighter.HP : 0,
                                                 .label = {.text = text::cat(hp), .size = 22}});
    bar.anchor(0, 0.5).at(infoX, y + 94);
    const Rich aptitude = {{.content = "综合资质："},
                           {.content = text::cat(fighter.talent.sum()), .color = "newColor7"}};
    uiMod::richText(root, aptitude, {.size = 24}).anchor(0, 0.5).at(infoX, y + 134);
    const double portraitX = isTop ? screenW() - 150 : 150;
    portrait = display::newGroup(root).at(portraitX, isTop ? y + 60 : y - 60);
    createHalfBody(portrait,
                   side == player ? (stage.scene.prince() ? stage.scene.prince()->imageNum : 0) : fighter.ministerID)
        .setScale(0.5);
    bubblePlace = {isTop ? portraitX - 260 : portraitX + 260, isTop ? y + 310 : y - 230};
}

void FighterPanel::showBubble(Size size, const Rich& words, Millis delay) {
    bubble.remove();
    bubble = display::newGroup(root).at(bubblePlace).setVisible(delay == 0);
    gameUiMod::createBubbleBox(bubble, {.width = size.width, .height = size.height, .isAnimated = false});
    uiMod::richText(bubble, words, {.width = size.width - 40, .size = 24, .color = "ink"});
    if (delay > 0) stage.after(delay, [shown = bubble] { shown.setVisible(true); });
}

void FighterPanel::attack(int taskIndex, int taskType) {
    const auto attribute = toAttribute(taskType);
    const auto& lines = gSetting::ministerPK().fightTask.lines;
    const gSetting::DuelExchange* exchange = attribute ? nth(lines[*attribute].exchanges, taskIndex) : nullptr;
    showBubble({400, 211}, {{.imgPath = text::cat("assets/scene/drillground/drillground_2/icon_new", taskType, ".png")},
                            {.content = text::cat(" 资质:", attribute ? fighter.talent[*attribute] : 0)},
                            {.yPadding = 6},
                            {.content = exchange ? exchange->attack : ""}});
    tween::chain(portrait, {{.time = 250, .scale = 1.15, .tag = stageTag},
                            {.time = 200, .xScale = 1.15, .yScale = 1.15 * 1.16, .rotation = -12, .tag = stageTag},
                            {.time = 200, .scale = 1.15, .rotation = 0, .tag = stageTag},
                            {.time = 750, .tag = stageTag}});
    stage.after(1400, [this] { stage.battleAction(); });
}

void FighterPanel::lose(Count blood) {
    hp = std::max<Count>(0, hp - blood);
    bar->setBarScale(fighter.HP > 0 ? static_cast<double>(hp) / fighter.HP : 0);
}

void FighterPanel::hurt(Count blood) {
    musicMod::playMusic("common", "knife2");
    lose(blood);
    const Millis shrink = side == opponent ? 300 : 200;
    tween::to(
        portrait,
        {.time = shrink, .scale = 0.85, .tag = stageTag, .onComplete = [this, blood] {
             bar->setText(text::cat(hp));
             // Above the bar's far end, clear of the name over its start.
             const Text damage =
                 uiMod::newText(root, {.text = text::cat("-", blood), .size = 40, .color = "newColor11"})
                     .anchor(0, 0.5)
                     .at(bar.x() + 235, bar.y() - 30);
             tween::to(damage, {.time = 300, .dy = -30, .alpha = 0.5, .tag = stageTag, .onComplete = [damage] {
                                    damage.remove();
                                }});
             spriteMod::createSprite(portrait, {.sprName = "boss_fight4", .time = 200, .autoRemove = true}).play();
             tween::to(portrait, {.time = 300, .scale = 1, .tag = stageTag});
         }});
    stage.after(side == opponent ? 600 : 500, [this] { stage.battleAction(); });
}

void FighterPanel::crit(Count blood, int) {
    lose(blood);
    musicMod::playMusic("common", "knife2");
    spriteMod::createSprite(portrait, {.sprName = "fight_crit",
                                       .loopCount = 1,
                                       .autoRemove = true,
                                       .onComplete = [this] { stage.after(0, [this] { stage.battleAction(); }); }})
        .setVisible(false)
        .play();
    tween::to(portrait,
              {.time = 300, .scale = 0.85, .tag = stageTag, .onComplete = [this, blood] {
                   bar->setText(text::cat(hp));
                   // Beside the bar, on the side away from the portrait.
                   const bool isTop = side == opponent;
                   const Group damage = uiMod::createNumImage(
                       root,
                       {.str = text::cat("-", blood), .color = "red4", .scale = 1.3, .gAnchorX = isTop ? 0.0 : 1.0});
                   damage.at(isTop ? bar.x() + 290 : bar.x() - 10, bar.y());
                   tween::chain(damage,
                                {{.time = 100, .scale = 1.725, .tag = stageTag},
                                 {.time = 100, .scale = 1.62, .tag = stageTag},
                                 {.time = 300, .dy = -30, .alpha = 0.5, .tag = stageTag}},
                                [damage] { damage.remove(); });
               }});
}

void FighterPanel::reflex(int taskIndex, int taskType) {
    const auto attribute = toAttribute(taskType);
    const gSetting::DuelExchange* exchange =
        attribute ? nth(gSetting::ministerPK().fightTask.lines[*attribute].exchanges, taskIndex) : nullptr;
    showBubble({340, 110}, {{.content = exchange ? exchange->rebuttal : ""}}, 200);
    stage.after(800, [this] { stage.battleAction(); });
}

void FighterPanel::reseat(bool isContinue) {
    tween::to(portrait, {.time = 200, .scale = 1, .tag = stageTag});
    bubble.remove();
    if (isContinue) stage.after(200, [this] { stage.battleAction(); });
}

void FighterPanel::die() {
    const auto& lines = gSetting::ministerPK().fightTask.defeatLines;
    showBubble({320, 110}, {{.content = lines.empty() ? "" : rng::pick(lines)}}, 200);
    tween::to(bubble, {.time = 1000, .delay = 700, .alpha = 0, .tag = stageTag});
    tween::to(portrait, {.time = 1000, .alpha = 0, .tag = stageTag});
    stage.after(1200, [this] { stage.battleAction(); });
}

void Stage::after(Millis delay, Fn<void()> next) {
    tween::wait(
        root, delay,
        [this, next = std::move(next)] {
            if (!isOver) next();
        },
        stageTag);
}

void Stage::createFightEffect() {
    musicMod::playMusic("drillGround", "PKfight");
    display::newRect(root, {-50, -50, screenW() + 100, screenH() + 100})
        .setFillColor(Color::black(0.1))
        .swallowTouches();
    const Image background =
        imgMod::newImage(root, "assets/unpack/bg/drillground_fight_3.jpg").at(screenMW(), screenMH());
    uiMod::touchDelegate(background, guard([this] { skipButton.setVisible(true); }));
    imgMod::newImage(root, "assets/scene/east_palace/drillground_fight_2.jpg").anchor(0.5, 0).at(screenMW(), 0);
    imgMod::newImage(root, "assets/scene/east_palace/drillground_fight_1.jpg").anchor(0.5, 1).at(screenMW(), screenH());
    enemyPanel = createEnemyInfo();
    ourPanel = createOurInfo();
    enemyPanel->root.setX(screenW());
    ourPanel->root.setX(-screenW());
    skipButton = myWidget::newButton(
                     root, {.defaultFile = "assets/unpack/button/skip_new.png", .onRelease = guard([this] { skip(); })})
                     .at(screenW() - 80, screenH() - EX_B() - 50);
    skipButton.setVisible(false);
    timer::after(skipButton, skipAfter, [button = skipButton] { button.setVisible(true); });
    createTitle();
}

void Stage::createTitle() {
    const Shape mask = uiMod::createMaskLayer(root, {.alpha = 1});
    const Group ours = createHalfBody(root, scene.prince() ? scene.prince()->imageNum : 0).at(-200, screenMH() + 200);
    const Group theirs = createHalfBody(root, fighters[0].ministerID).at(screenW() + 200, screenMH() - 200);
    tween::to(ours, {.time = 250, .x = screenMW() - 160, .tag = stageTag});
    tween::to(theirs, {.time = 250, .x = screenMW() + 160, .tag = stageTag});
    const Group vs = display::newGroup(root).at(screenMW(), screenMH());
    const Image flame =
        imgMod::newImage(vs, "assets/unpack/other/fire.png").setSize(screenW(), screenH()).setScale(0.526);
    const Image emblem = imgMod::newImage(vs, "assets/unpack/other/boss_vs.png").setSize(318, 453);
    musicMod::playMusic("common", "burst");
    tween::chain(flame,
                 {{.time = 250, .scale = 0.406, .tag = stageTag}, {.time = 250, .scale = 0.776, .tag = stageTag}});
    tween::chain(
        emblem, {{.time = 250, .scale = 0.8333, .tag = stageTag}, {.time = 250, .scale = 1, .tag = stageTag}},
        [this, vs, flame, emblem, ours, theirs, mask] {
            emblem.remove();
            const Image left = imgMod::newImage(vs, "assets/unpack/other/boss_vs1.png");
            const Image right = imgMod::newImage(vs, "assets/unpack/other/boss_vs2.png");
            spriteMod::createSprite(vs, {.sprName = "fight_line", .loopCount = 1, .autoRemove = true})
                .setRotation(57)
                .play();
            tween::to(flame, {.time = 250, .scale = 1.436, .tag = stageTag});
            tween::to(left, {.time = 250, .dx = -300, .dy = 300, .tag = stageTag});
            tween::to(right, {.time = 250, .dx = 300, .dy = -300, .tag = stageTag});
            tween::to(ours, {.time = 250, .dx = -300, .dy = 300, .tag = stageTag});
            tween::to(
                theirs,
                {.time = 250, .dx = 300, .dy = -300, .tag = stageTag, .onComplete = [this, vs, ours, theirs, mask] {
                     vs.remove();
                     ours.remove();
                     theirs.remove();
                     mask.remove();
                     enemyPanel->root.setX(0);
                     ourPanel->root.setX(0);
                     const Image title = imgMod::newImage(root, "assets/scene/drillground/drillground_4/alltitle.png");
                     title.at(screenMW(), screenMH());
                     animations::apply8_1({.target = title, .parent = root, .listener = [this, title] {
                                               tween::to(title, {.time = 200,
                                                                 .delay = 200,
                                                                 .x = 120,
                                                                 .y = EX_T() + 60,
                                                                 .scale = 1,
                                                                 .easing = Easing::inExpo,
                                                                 .tag = stageTag});
                                               after(400, [this] { battleAction(); });
                                           }});
                 }});
        });
}

void Stage::battleAction() {
    if (cursor >= actions.size()) return;
    const ActionRecord record = actions[cursor++];
    FighterPanel& side = record.side == player ? *ourPanel : *enemyPanel;
    FighterPanel& other = record.side == player ? *enemyPanel : *ourPanel;
    switch (record.kind) {
        case Kind::attack: return side.attack(record.taskIndex, record.taskType);
        case Kind::hurt: return side.hurt(record.blood);
        case Kind::reseat: return side.reseat(true);
        case Kind::reflex: return side.reflex(record.taskIndex, record.taskType);
        case Kind::result: return showResult(record.side);
        case Kind::critHurt: return side.crit(record.blood, record.taskType);
        case Kind::crit: return showCrit(record.side, record.taskType);
        case Kind::die: other.reseat(false); return side.die();
        case Kind::allreseat: enemyPanel->reseat(false); return ourPanel->reseat(true);
    }
}

void Stage::showCrit(int side, int taskType) {
    FighterPanel& panel = side == player ? *ourPanel : *enemyPanel;
    const auto attribute = toAttribute(taskType);
    const std::string line = attribute ? gSetting::ministerPK().fightTask.lines[*attribute].skill : "";
    const bool isTop = side == opponent;
    after(300, [this, &panel, line, isTop, side, taskType, attribute] {
        const Group words = display::newGroup(root).at(panel.bubblePlace);
        gameUiMod::createBubbleBox(words, {.width = 340, .height = 180, .isAnimated = false});
        uiMod::richText(words, {{.content = line}}, {.width = 300, .size = 26, .color = "ink"});
        after(900, [this, words, &panel, isTop, side, taskType, attribute] {
            words.remove();
            const Group cutIn = display::newGroup(root);
            const double edge = isTop ? screenW() + 300 : -300;
            const double glareY = isTop ? EX_T() + 200 : screenH() - 200;
            const Image first = imgMod::newImage(cutIn, "assets/unpack/other_new/eye1.jpg").at(edge, glareY);
            tween::to(
                first,
                {.time = 200, .delay = 50, .x = screenMW(), .tag = stageTag, .onComplete = [=, this, &panel] {
                     const Image second =
                         imgMod::newImage(cutIn, "assets/unpack/other_new/eye2.jpg").at(screenMW(), glareY);
                     after(150, [first] { first.toFront(); });
                     after(300, [second] { second.toFront(); });
                     after(450, [=, this, &panel] {
                         first.remove();
                         panel.root.setVisible(false);
                         tween::to(second, {.time = 200,
                                            .y = screenMH() + (isTop ? -150 : 150),
                                            .tag = stageTag,
                                            .onComplete = [second] {
                                                tween::to(second,
                                                          {.time = 300, .scale = 2, .alpha = 0, .tag = stageTag});
                                            }});
                         const std::string folder = "assets/scene/debate_fight/debate_fight_1/";
                         const Group band = display::newGroup(cutIn).at(screenMW(), screenMH());
                         imgMod::newImage(band, "assets/unpack/box/fight_black_bg.png");
                         const Image skill1 = imgMod::newImage(band, text::cat(folder, "skill", taskType, "_1.png"));
                         const int stars = attribute ? fighters[side == player ? 1 : 0].skillStar[*attribute] : 0;
                         if (stars >= 5) {
                             skill1.moveBy(60, 0);
                             imgMod::newImage(band, text::cat(folder, "star_", stars, ".png")).at(-140, 0);
                             imgMod::newImage(band, folder + "star.png").at(-90, 0);
                         }
                         animations::apply8_1({.target = skill1, .parent = band});
                         for (int k = 2; k <= 3; ++k) {
                             const Image image =
                                 imgMod::newImage(cutIn, text::cat(folder, "skill", taskType, "_", k, ".png"))
                                     .at(screenMW(), screenMH() + 10 + (k - 1) * 120)
                                     .setVisible(false);
                             after((k - 1) * 600, [image] {
                                 image.setVisible(true).setScale(3).setAlpha(0);
                                 tween::to(
                                     image,
                                     {.time = 500, .scale = 1, .alpha = 1, .easing = Easing::inExpo, .tag = stageTag});
                             });
                         }
                         after(1700, [this, cutIn, &panel] {
                             panel.root.setVisible(true).setAlpha(0);
                             tween::to(panel.root, {.time = 200, .delay = 150, .alpha = 1, .tag = stageTag});
                             tween::to(cutIn, {.time = 270,
                                               .delay = 500,
                                               .alpha = 0.3,
                                               .tag = stageTag,
                                               .onComplete = [this, cutIn] {
                                                   cutIn.remove();
                                                   battleAction();
                                               }});
                         });
                     });
                 }});
        });
    });
}

void Stage::skip() {
    Tweens(stageTag).cancel();
    cursor = actions.empty() ? 0 : actions.size() - 1;
    battleAction();
}

/// What a win brings on the client: a streak, growth points of the fight's attribute and merit.
void bookWin(DuelScene& scene, int tType) {
    if (scene.dataT().my) ++scene.dataT().my->comboWin;
    CrownPrince* prince = scene.prince();
    if (!prince) return;
    prince->exploit += winMerit;
    if (const auto attribute = toAttribute(tType)) prince->talentTb[*attribute].points += winGrowth;
}

void Stage::showResult(int result) {
    if (isOver) return;
    isOver = true;
    Tweens(stageTag).cancel();
    const bool isWon = result == 1;
    musicMod::playMusic("common", isWon ? "PKwin" : "PKlose");
    skipButton.remove();
    display::newRect(root, {-50, -50, screenW() + 100, screenH() + 100}).setFillColor(Color::clear()).swallowTouches();
    const Fighter& mine = fighters[1];
    Widget<gameUiMod::RewardView> box;
    if (isWon) {
        bookWin(scene, mine.tType);
        const Count streak = scene.dataT().my ? scene.dataT().my->comboWin : 0;
        const Count left = (streak + winsPerDraw - 1) / winsPerDraw * winsPerDraw - streak;
        const std::string attributeName =
            toAttribute(mine.tType) ? std::string(::attributeName(*toAttribute(mine.tType))) : "";
        const auto number = [](std::string value) {
            return RichSegment{.content = std::move(value), .size = 30, .color = "newColor7"};
        };
        box = gameUiMod::createCongratulationView(
            {.parent = root,
             .rich = {{.content = "进攻连胜数：", .size = 30},
                      number("+1"),
                      {.yPadding = 8},
                      {.content = attributeName + "成长点：", .size = 30},
                      number("+10"),
                      {.yPadding = 8},
                      {.content = "功勋：", .size = 30},
                      number("+5"),
                      {.yPadding = 16},
                      {.content = left == 0 ? "恭喜圣上获得一次抽奖机会" : text::cat("再连胜", left, "场获得抽奖机会"),
                       .size = 30,
                       .color = "newColor17"}},
             .height = 400});
    } else {
        if (scene.dataT().my) scene.dataT().my->comboWin = 0;
        box = gameUiMod::createFailedView(
            {.parent = root, .rich = {{.content = "进攻连胜数归零", .size = 30}}, .hideSprite = true});
    }
    box->setMaskNotTouchable();
    const auto award = mine.awardTable;
    timer::after(root, resultListenAfter, [this, isWon, award, box] {
        display::newRect(root, {-50, -50, screenW() + 100, screenH() + 100})
            .setFillColor(Color::clear())
            .onTap([this, isWon, award, box] {
                DuelScene& duel = scene;
                const Group preFight = root.parent();
                if (!isWon || !award) {
                    musicMod::stopMusic(false);
                    preFight.remove();
                    duel.createMainView();
                    return;
                }
                box.remove();
                root.removeChildren();
                display::newRect(root, {-50, -50, screenW() + 100, screenH() + 100})
                    .setFillColor(Color::clear())
                    .swallowTouches();
                comboAwardView(duel, {.comboAwardInfo = getRewardInfo(),
                                      .group = root,
                                      .awardTable = *award,
                                      .ministerID = duel.prince() ? duel.prince()->imageNum : 0,
                                      .comboWin = duel.dataT().my ? duel.dataT().my->comboWin : 0,
                                      .isAfterFight = true,
                                      .closeListener = [&duel, preFight] {
                                          musicMod::stopMusic(false, 2);
                                          preFight.remove();
                                          duel.createMainView();
                                      }});
            });
    });
}

}

int LineDraw::getTaskIndex(int taskType, int count) {
    int index = rng::between(1, std::max(count, 1));
    // With a single line there is no other to draw.
    while (taskType == previousType && count > 1 && index == previousIndex) index = rng::between(1, count);
    previousType = taskType;
    previousIndex = index;
    return index;
}

void createFightViewNew(DuelScene& scene, Group group, const FightReply& reply) {
    const DataT& data = scene.dataT();
    const Enemy enemy = data.enemy.value_or(Enemy{});
    const Json& body = reply.body;
    const Json& attackStr = body["AttackStr"];
    const Json& em = body["EM"];
    const CrownPrince* prince = scene.prince();
    Fighter theirs{.userUid = enemy.fatherName,
                   .ministerID = enemy.imageNum,
                   .ministerName = enemy.princeName,
                   .talent = enemy.talent,
                   .lv = enemy.lv,
                   .HP = enemy.maxBlood,
                   .NHP = at(attackStr, 2).count()};
    Fighter ours{.userUid = gConfigure::rank().name,
                 .ministerName = prince ? prince->name : "",
                 .lv = prince ? prince->lv : 0,
                 .HP = data.my ? data.my->maxBlood : 0,
                 .NHP = at(attackStr, 1).count(),
                 .awardTable = reply.comboAward,
                 .tType = at(em, 5).integer()};
    const Json& stars = at(em, 7);
    for (const Attribute attribute : allAttributes) {
        const int index = numberOf(attribute) - 1;
        theirs.skillStar[attribute] = stars[index].integer();
        if (prince) {
            ours.talent[attribute] = prince->talent[attribute] + prince->talentTb[attribute].breakthrough;
            ours.skillStar[attribute] = prince->talentTb[attribute].skillStarLv;
        }
    }
    makeView<Stage>(group, scene, std::vector<Fighter>{theirs, ours}, addInFight(attackStr))->createFightEffect();
    if (body.has("Enemy")) scene.dataT().enemy = readEnemy(body["Enemy"]);
}

}
