// The two princes face each other before the fight; the player may shoot arrows at the other one first.
#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/loops.hpp"
#include "lib/func/prompt.hpp"
#include "net/routeRtUtils.hpp"
#include "scenes/croPrinceFight/scene.hpp"
#include "store/minister.hpp"
#include "store/role.hpp"

namespace croPrinceFight {
namespace {

// Each hit takes a tenth of the opponent's blood, so nine hits leave him 10%; a tenth would leave
// nothing to fight.
constexpr int maxHits = 9;
constexpr double leftX = 170, rightX = 580, figureScale = 0.7;
constexpr double barWidth = 232, digitStep = 26;
constexpr Millis fadeIn = 1000;
constexpr auto proudWords = "知道本王箭术的厉害了吧！哈哈哈！";
constexpr auto readyWords = "点击本王射他一箭！";
constexpr auto bowlessWords = "算你命大，本王今日没带弓箭，不然把你射成刺猬！";

double figureY() { return screenH() - 560; }
// Measured from the bottom edge, 150 above the billboard's bar, so the plates follow the screen's
// height.
double plateY() { return screenH() - EX_B() - gameUiMod::Billboard::barHeight - 150; }

// One streak line: a caption picture, the number in digit pictures from the folder `digits`, and a
// closing picture.
struct Plate {
    std::string caption;
    Count number;
    std::string digits;
    std::string secondCaption;
};

// Draws both sides once from the model's state and leaves the parts that arrows change in the
// scene's `controlG`. It reads `my`, `enemy` and `controlG` without checks, so
// `DuelScene::preFightView()` must have made sure of them.
class PreFightView : public View {
public:
    PreFightView(Group parent, DuelScene& scene, bool isChallenge)
        : View(parent), scene(scene), isChallenge(isChallenge), hadArrows(scene.dataT().my->arrowNum != 0) {}

    void build();

private:
    void addFrame();
    void addPlayerSide();
    void addEnemySide();
    void addPlate(const Plate& plate, double x, bool isLeft);
    void addInfo(double x, const std::vector<std::string>& lines, int areaId, bool isOwn, double share,
                 const std::string& bloodText, bool isEnemy);
    void addEnemyLoss(Text bloodText);
    void addFightButton();
    std::string bubbleWords() const;
    void onArrow();

    DuelScene& scene;
    const bool isChallenge;
    // Whether the player had arrows when the view opened. It stays fixed, so `onArrow()` can tell
    // a spent stock from a prince who came without a bow.
    const bool hadArrows;
    // Holds both sides and the fight button, which fade in together; the frame and the billboard
    // hang on `root` and do not fade.
    Group content;
};

void PreFightView::build() {
    scene.controlG()->createWiningView = nullptr;
    addFrame();
    imgMod::newImage(root, "assets/unpack/other/areabg_vs.png").anchor(0.5, 0).at(screenMW(), EX_T() + 100);
    content = display::newGroup(root).setAlpha(0.01);
    tween::to(content, {.time = fadeIn, .alpha = 1});
    addPlayerSide();
    addEnemySide();
    addFightButton();
    createBillboard(scene, root);
}

void PreFightView::addFrame() {
    const auto frame = gameUiMod::createNewBoardBgNew(
        root, {.style = 1,
               .titleImage = "croprince_fight",
               .bgPath = "assets/unpack/bg/croprince_bg.jpg",
               .ruleIndex = 38,
               .rankListener = guard([this] {
                   scene.model().requireRankData({guard([this](const std::vector<Board>& boards) {
                       createRankView(root, boards);
                       // The board reply may have brought a newer notice, which the model has
                       // stored by now. The billboard may be absent, hence the check.
                       if (scene.controlG()->gBillBoard) scene.controlG()->gBillBoard->refreshBottomNotice();
                   })});
               }),
               .closeListener = guard([this] {
                   root.remove();
                   scene.createMainView();
               })});
    // The top bar stands above everything the view adds, and its buttons above its shade.
    tween::wait(root, 0, [frame] {
        // The wait of 0 puts this off until `build()` has added the rest; done at once, the later
        // objects would cover the bar.
        frame->topBgGroup.toFront();
        for (const auto& button : {frame->btnRule, frame->btnRank, frame->btnClose}) button.toFront();
    });
}

void PreFightView::addPlayerSide() {
    const My& my = *scene.dataT().my;
    const CrownPrince* prince = scene.prince();
    const int imageNum = prince ? prince->imageNum : 0;
    ControlG& control = *scene.controlG();
    control.ourPrinceG = display::newGroup(content).at(leftX, figureY());
    // The bow enters the group before the figure does, so it is drawn behind him. With no arrows
    // there is no bow and `bowBg` is not set here.
    if (my.arrowNum != 0) {
        // Slung across his back: it shows past his shoulder.
        control.bowBg = imgMod::newImage(control.ourPrinceG, "assets/scene/east_palace/east_palace_1/bow.png")
                            .setRotation(-18)
                            .at(-60, -90);
    }
    // Tapping the prince does the same as tapping his bubble. Both pictures need the same scale,
    // or he would change size when pressed.
    myWidget::newButton(control.ourPrinceG, {.defaultFile = drawHoldBody(content, imageNum).setScale(figureScale),
                                             .overFile = drawBodyHalo(content, imageNum).setScale(figureScale),
                                             .onRelease = guard([this] { onArrow(); })});
    addPlate({"assets/unpack/text/attack.png", my.comboWin, "green1", "assets/unpack/text/comwin2.png"}, leftX, true);
    // The blood share is computed as a double, since whole numbers would divide to 0: 300 of 400
    // gives 0.75. A maximum of 0 shows an empty bar instead of dividing by zero.
    addInfo(leftX,
            {text::cat("皇阿玛:", gConfigure::rank().name), text::cat("太子等级：", prince ? prince->lv : 0),
             text::cat("综合资质：", getPrinceTotalTalent())},
            routeRtUtils::getCurAreaId(), true, my.maxBlood > 0 ? static_cast<double>(my.blood) / my.maxBlood : 0,
            text::cat("血量：", my.blood), false);
    control.arrowText = uiMod::newText(content, {.text = text::cat("暗箭数量：", my.arrowNum), .size = 22})
                            .anchor(0, 0)
                            .at(40, EX_T() + 440);
    control.arrowBubble = gameUiMod::createBubbleBox(
        content, {.label = {.text = bubbleWords(), .size = 22}, .width = 260, .height = 110, .isAnimated = false});
    control.arrowBubble.at(leftX + 170, figureY() - 270);
    // Both names refer to the one bubble, so moving or removing it through either affects the
    // other.
    control.arrowG = control.arrowBubble;
    uiMod::touchDelegate(control.arrowBubble, guard([this] { onArrow(); }));
}

void PreFightView::addEnemySide() {
    const Enemy& enemy = *scene.dataT().enemy;
    ControlG& control = *scene.controlG();
    control.enemyG = display::newGroup(content).at(rightX, figureY());
    // The negative horizontal scale mirrors him, so that he faces the player's prince.
    drawHoldBody(control.enemyG, enemy.imageNum).setScale(-figureScale, figureScale);
    addPlate({"assets/unpack/text/defend.png", enemy.defendWin, "red4", "assets/unpack/text/defsuc.png"}, rightX,
             false);
    // Derived from the hits, not from a stored blood value. Three hits give 0.7, and of 1234 blood
    // the text shows 863, the fraction of 863.8 being dropped.
    const double share = (10.0 - enemy.hitArrows) / 10;
    addInfo(rightX,
            {text::cat("皇阿玛:", enemy.fatherName), text::cat("太子等级：", enemy.lv),
             text::cat("综合资质：", enemy.talent.sum())},
            enemy.areaId, isOurArea(enemy.areaId) == 1, share,
            text::cat("血量：", toCount(std::floor(enemy.maxBlood * share))), true);
}

void PreFightView::addPlate(const Plate& plate, double x, bool isLeft) {
    const Group group = display::newGroup(content).at(x, plateY());
    // The box is flipped for the right side, so the two plates mirror each other; its pictures and
    // digits are not flipped.
    uiMod::createFadeBox(group, {.normal = 6, .width = 300, .height = 50}).setXScale(isLeft ? 1 : -1);
    std::vector<Object> parts{imgMod::newImage(group, plate.caption)};
    const Group digits = display::newGroup(group);
    double digitX = 0;
    // Each character of the number names a picture, so 120 loads three, at 0, 26 and 52. The
    // number must not be negative, as the sign would be taken for a digit too.
    for (const char digit : text::cat(plate.number)) {
        imgMod::newImage(digits, text::cat("assets/unpack/num/", plate.digits, "/", std::string(1, digit), ".png"))
            .anchor(0, 0.5)
            .at(digitX, 0);
        digitX += digitStep;
    }
    // The digits join the row as one group, so the padding falls around the number and not between
    // its digits.
    parts.push_back(digits);
    parts.push_back(imgMod::newImage(group, plate.secondCaption));
    uiMod::layout(parts, {.align = "center", .padding = 6});
}

// Stacks the area tag, the blood bar and the lines downwards from 250 below the top: the bar at
// 294, the lines at 330, 366 and 402. `isOwn` concerns the tag alone and is separate from
// `isEnemy`, because an opponent can come from the player's own area.
void PreFightView::addInfo(double x, const std::vector<std::string>& lines, int areaId, bool isOwn, double share,
                           const std::string& bloodText, bool isEnemy) {
    double y = EX_T() + 250;
    createAreaSmallG(content, isOwn ? 1 : 0, areaId).at(x, y);
    y += 44;
    const auto bar =
        gameUiMod::createProgressBarNew(content, {.color = "orange", .width = barWidth, .curValue = share});
    bar.at(x, y);
    const Text blood = uiMod::newText(content, {.text = bloodText, .size = 22}).at(x, y);
    // The opponent's bar and text are kept for later changes, as arrows wound him while this view
    // is open; the player's are not.
    if (isEnemy) {
        scene.controlG()->bloodProgress = bar;
        scene.controlG()->enemyBloodText = blood;
        if (scene.dataT().enemy->hitArrows != 0) addEnemyLoss(blood);
    }
    for (const std::string& line : lines) {
        y += 36;
        uiMod::newText(content, {.text = line, .size = 22}).at(x, y);
    }
}

void PreFightView::addEnemyLoss(Text bloodText) {
    // Shifted first, because the loss is placed by the text's right edge on the next line.
    bloodText.moveBy(-30, 0);
    const Group status = display::newGroup(content).at(bloodText.boundsInParent().right() + 16, bloodText.y());
    // The flag points up as drawn; the negative vertical scale turns it downwards to show a loss.
    const Image flag = imgMod::newImage(status, "assets/unpack/other/union_up_flag.png").setYScale(-1).at(0, 0);
    animations::apply19({.target = flag});
    // The text "0%" is appended to the hits, so 3 reads "30%", in step with the tenth per arrow in
    // `addEnemySide()`. No hits would read "00%", which is why `addInfo()` skips this case.
    uiMod::newText(status, {.text = text::cat(scene.dataT().enemy->hitArrows, "0%"), .size = 24, .color = "newColor19"})
        .anchor(0, 0.5)
        .at(14, 0);
    scene.controlG()->statusText = status;
}

// The fight view opens from the reply, not from the tap, so this view stays when the reply is
// incomplete. `isChallenge` is passed on so that the model deducts no sortie for a challenge.
void PreFightView::addFightButton() {
    scene.controlG()->fightBtn =
        myWidget::newButton(content,
                            {.normal = 18, .label = {"开  战"}, .onRelease = guard([this] {
                                                                    scene.model().requireToFight(
                                                                        {guard([this](const FightReply& reply) {
                                                                            createFightViewNew(scene, root, reply);
                                                                        })},
                                                                        isChallenge);
                                                                })})
            .at(screenMW(), screenH() - EX_B() - gameUiMod::Billboard::barHeight - 60);
}

std::string PreFightView::bubbleWords() const {
    // The limit is tested before the stock: after nine hits the proud words stand, whether or not
    // arrows are left.
    if (scene.dataT().enemy->hitArrows >= maxHits) return proudWords;
    return scene.dataT().my->arrowNum != 0 ? readyWords : bowlessWords;
}

// The order of the checks picks the message: first a stock spent during this visit, then the hit
// limit, then a prince who came without arrows. The state is read anew at each tap, so earlier
// shots count.
void PreFightView::onArrow() {
    const My& my = *scene.dataT().my;
    const Enemy& enemy = *scene.dataT().enemy;
    if (hadArrows && my.arrowNum == 0) {
        func::prompt("弓箭数量不足！");
        return;
    }
    if (enemy.hitArrows >= maxHits) {
        func::prompt("不能再射了，再射真变刺猬了！");
        return;
    }
    if (my.arrowNum == 0) {
        func::prompt("今日太子没带弓箭，不能射他啊！");
        return;
    }
    // Nothing is spent until the player confirms; the arrow count in the text is the one at the
    // moment of opening.
    popupMod::createPromptBox({.style = 4,
                               .label = {"射他一箭"},
                               .container = {.text = text::cat("让他尝尝太子的箭术！\n(弓箭数量: ", my.arrowNum, ")")},
                               .buttonType = popupMod::Buttons::confirmAndCancel,
                               .okListener = guard([this] {
                                   scene.model().requireUseArrow(
                                       1, {guard([this] {
                                           // The model has already counted this arrow, so a shot
                                           // that raises the hits from 8 to 9 is answered with the
                                           // proud words.
                                           const bool isFull = scene.dataT().enemy->hitArrows >= maxHits;
                                           usePropsView(scene, content, isFull ? proudWords : readyWords);
                                       })});
                                   return true;
                               })});
}

}

void DuelScene::preFightView(bool isChallenge) {
    // Without a matched opponent, an enter reply or the control group nothing is drawn, as the
    // view dereferences all three.
    if (!controlG() || !dataT().enemy || !dataT().my) return;
    makeView<PreFightView>(sceneGroup(), *this, isChallenge)->build();
}

}
