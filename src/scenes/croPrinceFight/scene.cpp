/*
 * Runs the duel scene from its opening to its end. Creation puts up a bare frame, asks the model
 * for the player's data and, on the reply, swaps the frame for the main view, which draws the
 * prince, his speech bubble, the streak bar and the buttons from that data. The views share the
 * scene's model and the `controlG` registry, through which the streak bar can be redrawn from
 * elsewhere. When a rest ends, the main view is removed and built anew. The registry lives from
 * creation to destruction, and its absence stops a late build.
 */
#include "scenes/croPrinceFight/scene.hpp"

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/loops.hpp"
#include "lib/common/timeTexts.hpp"
#include "lib/func/prompt.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/navigation/convertMod.hpp"
#include "store/minister.hpp"

namespace croPrinceFight {
namespace {

constexpr int ruleBook = 38;
constexpr Millis closeDelay = 10;
/// Two seconds past the hour at which the server gives a sortie back.
constexpr Count restAfterSortie = 3602;
constexpr Size bubbleSize{300, 130};
constexpr double princeScale = 0.8, barWidth = 250, streakBarHeight = 80;
/// The frame's top bar, from the top of the safe area.
constexpr double topBarHeight = 98;
const std::string mainBackground = "assets/unpack/bg/croprince_bg1.jpg";

/// The prince stands in the middle of the band between the frame's top bar and the streak bar, on any phone.
double princeY() {
    // Works upwards from the bottom of the screen: safe area, billboard, then the streak bar's own
    // height. With no top inset and the streak bar starting at 900, the prince stands at (0 + 98 +
    // 900) / 2 = 499.
    const double streakTop = screenH() - EX_B() - gameUiMod::Billboard::barHeight - streakBarHeight;
    return (EX_T() + topBarHeight + streakTop) / 2;
}

gameUiMod::BoardOptions frameOptions(const std::string& background) {
    return {.style = 1, .titleImage = "croprince_fight", .bgPath = background, .ruleIndex = ruleBook};
}

/// A number in the digit pictures of one set, a picture a digit.
Group digitImages(Group parent, Count number, const std::string& set, double step = 26) {
    // The number is walked as decimal text: 105 gives the pictures 1, 0 and 5 at x 0, 26 and 52.
    // They are anchored at the left, so the group's origin is the left end of the number and a
    // caller can set it right behind a label.
    const Group digits = display::newGroup(parent);
    double x = 0;
    for (const char digit : text::cat(number)) {
        imgMod::newImage(digits, text::cat("assets/unpack/num/", set, "/", std::string(1, digit), ".png"))
            .anchor(0, 0.5)
            .at(x, 0);
        x += step;
    }
    return digits;
}

class MainView : public View {
public:
    MainView(Group parent, DuelScene& scene) : View(parent), scene(scene) {}

    void build();

private:
    void addFrame();
    void addPrince();
    void addBubble();
    void addCountdown(Group bubbleContent);
    void drawStreakBar();
    void addMessagesButton();
    void onPrinceTapped();

    DuelScene& scene;
    Group streakG;
    Widget<gameUiMod::BubbleBox> bubble;
    Widget<myWidget::Button> messagesButton;
};

// Needs the registry and the player's record, which `createMainView` has checked. The order of the
// steps matters, since later ones use what earlier ones set.
void MainView::build() {
    musicMod::playMusic("princeFight", "bgm");
    addFrame();
    // Comes before the prince and the bubble are drawn, because both choose what to show by
    // `fightTimes`.
    if (scene.dataT().my && scene.dataT().my->fightTimes == 0) scene.model().addFightTimes();
    addPrince();
    addBubble();
    streakG = display::newGroup(root);
    // `streakG` must exist by now, as the redraw empties and refills it. The hook lets other views
    // repaint the bar without knowing this class.
    scene.controlG()->createWiningView = guard([this] { drawStreakBar(); });
    drawStreakBar();
    addMessagesButton();
    createBillboard(scene, root);
    const My& my = *scene.dataT().my;
    if (my.comboAward) {
        // Without a crown prince the id is 0, which lies outside 1000 to 9999, so the draw credits
        // no growth points or merit.
        comboAwardView(scene, {.comboAwardInfo = getRewardInfo(),
                               .group = root,
                               .awardTable = *my.comboAward,
                               .ministerID = scene.prince() ? scene.prince()->imageNum : 0,
                               .comboWin = my.comboWin,
                               .isDouble = isDoubleReward(),
                               .closeListener = [&scene = scene] {
                                   // Clearing the award keeps a later build from offering the same
                                   // draw again. The listener holds the scene and not this view,
                                   // and it tests `my` afresh because it runs some time after the
                                   // build.
                                   if (scene.dataT().my) scene.dataT().my->comboAward.reset();
                               }});
    }
}

void MainView::addFrame() {
    gameUiMod::BoardOptions options = frameOptions(mainBackground);
    // The ranking opens only when the reply is in. The streak bar and the billboard's notice are
    // then refreshed, each only if it is present in the registry.
    options.rankListener = guard([this] {
        scene.model().requireRankData({guard([this](const std::vector<Board>& boards) {
            createRankView(root, boards);
            if (scene.controlG()->createWiningView) scene.controlG()->createWiningView();
            if (scene.controlG()->gBillBoard) scene.controlG()->gBillBoard->refreshBottomNotice();
        })});
    });
    // The short timer lets the frame's tap handler return before the scene change starts.
    options.closeListener = guard([this] { timer::after(root, closeDelay, [&scene = scene] { scene.goBack(); }); });
    gameUiMod::createNewBoardBgNew(root, options);
}

void MainView::addPrince() {
    const DataT& data = scene.dataT();
    const int imageNum = scene.prince() ? scene.prince()->imageNum : 0;
    myWidget::newButton(root, {.defaultFile = drawHoldBody(root, imageNum).setScale(princeScale),
                               .overFile = drawBodyHalo(root, imageNum).setScale(princeScale),
                               .onRelease = guard([this] { onPrinceTapped(); })})
        .at(screenMW() - 110, princeY());
    const My& my = *data.my;
    // A maximum of 0 gives an empty bar instead of a division by zero. The cast keeps the
    // fraction: 30 HP of 120 fill 0.25 of the bar.
    const double share = my.maxBlood > 0 ? static_cast<double>(my.blood) / my.maxBlood : 0;
    gameUiMod::createProgressBarNew(root, {.color = "orange",
                                           .width = barWidth,
                                           .curValue = share,
                                           .label = {.text = text::cat("血量：", my.blood), .size = 22}})
        .at(screenMW() - 110, princeY() + 370);
    // No opponent counts as waiting, just like one who is matched but not yet being fought. The
    // mark needs a sortie left as well.
    const bool isWaiting = !data.enemy || data.enemy->state == Engagement::matched;
    if (my.fightTimes > 0 && isWaiting) {
        const Image mark =
            imgMod::newImage(root, "assets/unpack/other/taskwarn.png").at(screenMW() - 110, princeY() - 380);
        // It pulses for as long as it stands, as its design has it; the rest check knows.
        animations::apply20({.target = mark, .time = 500});
    }
}

// Shows one of three contents, tested in this order: a fight under way, sorties left, or resting
// with a countdown. A fight under way wins even when sorties are left. The box is kept in `bubble`
// because `onPrinceTapped` may have to reveal it.
void MainView::addBubble() {
    const DataT& data = scene.dataT();
    const My& my = *data.my;
    bubble =
        gameUiMod::createBubbleBox(root, {.width = bubbleSize.width, .height = bubbleSize.height, .isAnimated = false});
    bubble.at(screenMW() + 150, princeY() - 260);
    uiMod::touchDelegate(bubble, guard([this] { onPrinceTapped(); }));
    const Group content = display::newGroup(bubble);
    if (data.enemy && data.enemy->state != Engagement::matched) {
        fireIngView(content, data.enemy->state == Engagement::sortie ? 1 : 2).at(0, 0);
        return;
    }
    if (my.fightTimes > 0) {
        uiMod::newText(
            content, {.text = text::cat("儿臣请求出使！\n（出使次数: ", my.fightTimes, "/", data.totalFightTimes, "）"),
                      .size = 24,
                      .color = "ink",
                      .width = bubbleSize.width,
                      .align = Align::center});
        return;
    }
    uiMod::newText(content, {.text = "儿臣正在休息中。", .size = 24, .color = "ink"}).at(0, -22);
    addCountdown(content);
    // With no opponent the resting bubble is built and its countdown runs, but it stays hidden
    // until the prince is tapped.
    if (!data.enemy) bubble.setVisible(false);
}

void MainView::addCountdown(Group bubbleContent) {
    const Text countdown =
        uiMod::newText(bubbleContent, {.text = "（倒计时：00:00:00）", .size = 24, .color = "ink"}).at(0, 22);
    // The end is read afresh at each tick: the last sortie's time may change under it.
    const auto timeLeft = [this] {
        // A last sortie at 1000 ends its rest at 4602, so at server time 4600 two seconds are
        // left.
        const Stamp2010 end = scene.dataT().my->lastTime + restAfterSortie;
        return end - timelib::getServer2010Stamp();
    };
    const auto show = [countdown](Count left) {
        countdown.setText(text::cat("（倒计时：", common::formatTime(left), "）"));
    };
    // Paints the true time at once instead of a second later. If the rest is already over, the
    // zeros stay until the first tick sends the request.
    if (timeLeft() > 0) show(timeLeft());
    // The callback has to cancel the very timer that it belongs to, which does not exist yet when
    // the callback is made. Both therefore share this holder, filled by the assignment below.
    const auto ticker = std::make_shared<Timer>();
    *ticker = timer::every(countdown, 1000, [this, timeLeft, show, ticker] {
        if (const Count left = timeLeft(); left > 0) return show(left);
        // Cancelled before the request goes out, so waiting for the reply does not send another
        // one each second.
        ticker->cancel();
        // The view may have gone before the reply comes, so its group is held as a handle and
        // tested first. Scene and group are captured instead of `this`, because the handler
        // removes the view and then goes on to build its successor.
        scene.model().requireTimeOut({[&scene = scene, mainView = root] {
            if (!mainView) return;
            mainView.remove();
            scene.createMainView();
        }});
    });
}

// Can run any number of times: it empties its group and draws again from the current record. Each
// piece is set at the right edge of the one before, so a longer number pushes its closing picture
// along. The defence half starts at a fixed 400.
void MainView::drawStreakBar() {
    const My& my = *scene.dataT().my;
    streakG.removeChildren();
    // The middle of the bar, on which the texts and pictures are centred; the backing rectangle
    // starts half a bar height above it.
    const double y = screenH() - EX_B() - gameUiMod::Billboard::barHeight - streakBarHeight / 2;
    display::newRect(streakG, {0, y - streakBarHeight / 2, screenW(), streakBarHeight}).setFillColor(Color::black(0.6));
    const Text attack = uiMod::newText(streakG, {.text = "当前进攻: ", .size = 26}).anchor(0, 0.5).at(30, y);
    const Group attackDigits = digitImages(streakG, my.comboWin, "green1").at(attack.boundsInParent().right(), y);
    imgMod::newImage(streakG, "assets/unpack/text/comwin2.png")
        .anchor(0, 0.5)
        .at(attackDigits.boundsInParent().right() + 8, y);
    const Text defend = uiMod::newText(streakG, {.text = "当前防守: ", .size = 26}).anchor(0, 0.5).at(400, y);
    const Group defendDigits = digitImages(streakG, my.defendWin, "red4").at(defend.boundsInParent().right(), y);
    imgMod::newImage(streakG, "assets/unpack/text/defsuc.png")
        .anchor(0, 0.5)
        .at(defendDigits.boundsInParent().right() + 8, y);
}

void MainView::addMessagesButton() {
    const Count unread = scene.dataT().my->unreadMessages;
    messagesButton = myWidget::newButton(
        root, {.defaultFile = "assets/unpack/button/btn_visit_new.png",
               .onRelease = guard([this] {
                   // The badge goes at the tap, without waiting for the log to arrive.
                   messagesButton->setRoundNum(false);
                   // The reply may come after the scene has gone.
                   scene.model().requireVisitInfo({scene.guard(
                       [&scene = scene](const std::vector<DefendMessage>& log) { createVisitView(scene, log); })});
               })});
    messagesButton.at(screenW() - 70, EX_T() + 170);
    if (unread != 0) messagesButton->setRoundNum(true, unread);
}

// Acts on the opponent's state first and on the sorties only when there is no opponent. A fight
// under way leads straight to the pre-fight view, and a matched opponent to the dialogue.
void MainView::onPrinceTapped() {
    const DataT& data = scene.dataT();
    if (data.enemy && data.enemy->state != Engagement::matched) {
        const bool isChallenge = data.enemy->state == Engagement::challenging;
        root.remove();
        scene.preFightView(isChallenge);
        return;
    }
    if (data.enemy) {
        toFingtDialog(data, guard([this] {
                          // Consent in the dialogue is not enough: the server has the last word.
                          // Only status 1 leaves this view, as a sortie and not a challenge.
                          // Status 0 and all others keep it standing and show an alert, with a
                          // text of its own for 0.
                          scene.model().requireAllowFight({guard([this](int status) {
                              if (status == 1) {
                                  root.remove();
                                  scene.preFightView(false);
                                  return;
                              }
                              popupMod::alertView({.parent = root,
                                                   .lines = {status == 0 ? "太子正在出使中！" : "对方太子已被罢免！"},
                                                   .size = 24,
                                                   .isGive = false});
                          })});
                      }));
        return;
    }
    if (data.my->fightTimes > 0) {
        func::prompt("暂无可匹配太子！");
        return;
    }
    // Neither an opponent nor a sortie is left, which is the case in which `addBubble` hid the
    // countdown.
    bubble.setVisible(true);
}

}

DuelScene::DuelScene() {
    addEventListener("createScene", [this](const SceneParams&) { createScene(); });
    addEventListener("destroyScene", [this](const SceneParams&) { destroyScene(); });
}

CrownPrince* DuelScene::prince() const { return globalFunction::getCrownPrince(); }

void DuelScene::goBack() {
    musicMod::stopMusic(false);
    convertMod::gotoScene(Scene::SCENE_EAST);
}

void DuelScene::createScene() {
    group = view();
    // The model and the registry must stand before the request is sent, since the reply builds a
    // main view that uses both.
    duelModel = std::make_shared<Model>();
    registry.emplace();
    gameUiMod::BoardOptions options = frameOptions(mainBackground);
    // The placeholder can be closed too, so the player is able to leave while the reply is still
    // awaited.
    options.closeListener = guard([this] { goBack(); });
    const auto placeholder = gameUiMod::createNewBoardBgNew(group, options);
    duelModel->requireEnterFight({guard([this, placeholder] {
        // The main view is built before the placeholder goes, so the background does not vanish in
        // between.
        createMainView();
        placeholder.remove();
    })});
}

void DuelScene::createMainView() {
    // The registry is tested first because `dataT()` goes through the model, which `destroyScene`
    // has released by then. Without the player's record there is nothing to draw.
    if (!registry || !group || !dataT().my) return;
    makeView<MainView>(group, *this)->build();
}

void DuelScene::destroyScene() {
    // From here on `controlG()` is empty and `model()` and `dataT()` must not be called until the
    // scene is created again.
    registry.reset();
    duelModel.reset();
    group.removeChildren();
    group = {};
}

}
