// Steps 2 to 9: an audience, the memorial and its seal, and the first levy.
#include "engine/core/timer.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "launch/screen.hpp"
#include "lib/animations/stamps.hpp"
#include "modules/guide/guideMod.hpp"
#include "modules/guide/stage.hpp"
#include "modules/guide/steps.hpp"
#include "modules/navigation/convertMod.hpp"

namespace guideMod {
namespace {

const std::string throneRoomArt = "assets/scene/throne_room/throne_room_1/";
constexpr Millis pauseBeforeAudience = 800;
constexpr Point sealPlace{100, 680}, imprintPlace{175, 600}, sheetFingerPlace{520, 620};

/// Leads to the `jump` of that step's row, which `runJump` then plays.
void addSkipButton(int step, Widget<dialogMod::DialogView> dialogue, Fn<void()> runJump) {
    // The step's row must have a `jump`. Row 2 has 3, so skipping the audience notes step 3 and
    // plays it. The layer is cleared before `runJump`, which draws into it anew.
    const auto skip = [step, dialogue, runJump] {
        dialogue->close();
        cleanGuideLayer();
        updateProgress(*getGuideCfg().get(step).jump);
        runJump();
    };
    myWidget::newButton(guideG(), {.defaultFile = "assets/unpack/button/skip.png", .width = 100, .onRelease = skip})
        .at(680, 40 + EX_T());
}

/// On both sides of the heading, from right to left. The real picture brings its own writing.
void addMemorialText() {
    constexpr struct {
        double x;
        const char* words;
    } columns[] = {{640, "臣图海谨奏"},       {585, "邻国突遭强敌入侵"}, {530, "连失数城"}, {475, "都城危在旦夕"},
                   {275, "其王遣使泣血求援"}, {220, "唇齿之邦"},         {165, "不可不救"}, {110, "伏乞圣裁"}};
    // Anchored at the top, so that columns of unequal length all begin at y 256.
    for (const auto& [x, words] : columns) uiMod::verticalText(guideG(), {words, 28, "ink"}).setAnchorY(0).at(x, 256);
}

void dropStamp() {
    animations::stampImg({.target = imgMod::newImage(guideG(), "assets/unpack/stamp/stamp.png").at(imprintPlace),
                          .parent = guideG(),
                          .time = 200,
                          .delay = 200,
                          .disY = -350,
                          .isPlaySound = true,
                          .listener = [] { advanceTo(7); }});
}

// The mask on the seal goes when it hears "stamp". Its callback is empty because the stamp
// animation's listener makes the move to step 7.
void offerSeal() {
    const Image seal = imgMod::newImage(guideG(), "assets/unpack/other/bigjade2.png").at(sealPlace);
    uiMod::touchDelegate(seal, [seal] {
        // The event goes first, so that the finger is gone before the seal it points at.
        dispatchEvent("stamp");
        seal.remove();
        dropStamp();
    });
    pointAt(sealPlace, toTheRight, "stamp", [] {});
}

void offerLevy() {
    const Point place{145, screenH() - 349};
    imgMod::newImage(guideG(), "assets/unpack/other_new/emperor2.png", screenMW(), screenH()).setAnchorY(1);
    myWidget::newButton(
        guideG(), {.defaultFile = throneRoomArt + "diligence.png", .onRelease = [] { dispatchEvent("diligence"); }})
        .at(place);
    pointAt(place, toTheRight, "diligence", [] {
        // Row 8 has no `isSend`, so this call sends nothing; resumableStep(8) gives 7, which
        // offers the levy again.
        updateProgress(8);
        cleanGuideLayer();
        convertMod::gotoScene(Scene::SCENE_DILIGENCE);
        // It comes after the layer is cleared, or its mask would be swept away with the rest.
        step8();
    });
}

// One mask serves the whole levy: hidden at "oneKey", shown again at a new target on "oneKeyDone",
// and removed at "close". Step 9 is noted and saved already at "oneKey", so a login after that
// does not return to the levy. Nothing here starts step 9.
void followLevy(const GuideEvent& event, GuideMask& mask) {
    if (event.tag == "oneKey") {
        mask.root.setVisible(false);
        updateProgress(9);
    } else if (event.tag == "oneKeyDone") {
        mask.root.setVisible(true);
        mask.setTouch({720, 25 + EX_T()});
    } else if (event.tag == "close") {
        mask.clean();
    }
}

}

void step2() {
    addThroneBackdrop(Backdrop::full);
    // The timer belongs to something inside the layer, so that clearing the layer ends it.
    timer::after(display::newGroup(guideG()), pauseBeforeAudience, [] {
        const auto audience = showDialogue(
            {line(1), emperorSays("爱卿但说无妨。"), line(2), emperorSays("速将奏折呈上来！")}, [] { advanceTo(3); });
        addSkipButton(2, audience, step3);
    });
}

void step3() {
    const Point place{600, screenH() - 344};
    addThroneBackdrop(Backdrop::tall);
    uiMod::touchDelegate(imgMod::newImage(guideG(), throneRoomArt + "paper.png").at(place),
                         [] { dispatchEvent("paper"); });
    pointAt(place, toTheLeft, "paper", [] { advanceTo(4); });
}

// Serves two steps. Unsealed, a touch on the sheet leads to step 5; when sealing, the sheet takes
// no touch of its own and the seal leads to step 7.
void step4(bool isSealing) {
    addThroneBackdrop(Backdrop::tall);
    const Image sheet = imgMod::newImage(guideG(), "assets/unpack/box/paper_bg.png", screenMW(), 490);
    if (imgMod::newImage(guideG(), "assets/unpack/text/paper.png", screenMW(), 480).isStandIn()) addMemorialText();
    if (isSealing) return offerSeal();
    swingFinger(imgMod::newImage(guideG(), "assets/unpack/other_new/finger2.png").at(sheetFingerPlace), toTheRight);
    uiMod::touchDelegate(sheet, [] {
        // The layer is not cleared here: step 5 lays its own backdrop over the sheet, and both go
        // when the debate ends or is skipped.
        updateProgress(5);
        step5();
    });
}

void step5() {
    addThroneBackdrop(Backdrop::tall);
    const auto debate = showDialogue({emperorSays("邻国求援一事，众爱卿有何高见？"), line(3), line(4), line(5),
                                      emperorSays("将军所言正合朕意。准奏，即日出兵！")},
                                     [] { advanceTo(6); });
    // Skipping plays the same sealing as step 6, although the step noted is 4, the row's `jump`.
    // Both ways meet again at step 7.
    addSkipButton(5, debate, [] { step4(true); });
}

void step6() { step4(true); }

void step7() {
    addThroneBackdrop(Backdrop::tall);
    // The levy is offered when the line is closed, over the backdrop that is still standing.
    showDialogue({line(6)}, offerLevy);
}

void step8() { createGuideMask({.pos = {150, screenH() - 50}, .dir = toTheLeft, .onRelease = followLevy}); }

void step9() {
    addThroneBackdrop(Backdrop::full);
    showDialogue({line(7)}, [] {
        // The layer is already empty when this callback runs, so step10 starts on a clear one
        // after the change of scene. Row 10 has no `isSend`: resumableStep(10) gives 9.
        pointAtReturnButton(returnButtonTarget(), [] {
            updateProgress(10);
            convertMod::gotoScene(Scene::SCENE_MAIN_CITY);
            step10();
        });
    });
}

}
