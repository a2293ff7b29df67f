/*
 * Supplies the lines, backdrops and finger masks from which the tutorial steps are built, all
 * drawn into the layer that guideG() returns. A step usually lays a backdrop and then waits,
 * either for a dialogue to close or for a mask to be answered; the callback it handed over carries
 * the tutorial on. Buttons and masks meet through event tags. Because everything shares one layer,
 * cleanGuideLayer() takes a whole step away at once.
 */
#include "modules/guide/stage.hpp"

#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "modules/guide/guideMod.hpp"

namespace guideMod {
namespace {

using dialogMod::Role;
using dialogMod::Speaker;

constexpr double dialogueShade = 0.2;
constexpr Role chancellor{Speaker::minister, chancellorId, 1}, scholar{Speaker::minister, scholarId, 1},
    general{Speaker::minister, generalId, 2}, enemy{Speaker::npc, 2, 2};

// Callers name these by position: line(1) is story[0]. A line put in the middle shifts the number
// of every later one.
constexpr struct {
    Role speaker;
    const char* text;
} story[] = {
    {general, "启禀皇上，臣有要事启奏！"},
    {general, "边关八百里加急：邻国遭强敌入侵，都城危在旦夕，其国王遣使泣血求援。是战是和，请皇上圣裁！"},
    {general, "臣以为当即刻发兵，既解邻国之围，也叫四海见识我天朝的军威！"},
    {scholar, "万万不可。此去山高路远，耗费钱粮无数，为区区小寇劳师远征，实在得不偿失。"},
    {general, "唇亡则齿寒！邻国若失，贼寇下一步便是京师。臣愿领兵出征，不破敌军誓不还朝！"},
    {scholar, "兵马未动，粮草先行。皇上既已决意出征，还请先征收银两粮草，以备军需。"},
    {general, "如今兵强马壮，粮草充足，臣这就点齐三军，即日开拔！"},
    {general, "天兵已至，尔等还不速速下马受降！"},
    {enemy, "好大的口气！想要我投降，先问过我手中这把刀！"},
    {enemy, "哈哈哈！天朝大军不过如此，回去再练上十年吧！"},
    {general, "臣轻敌冒进，损兵折将，有负圣恩，请皇上降罪！"},
    {chancellor, "胜败乃兵家常事。将军忠勇，皇上若能提拔勉励，他再战必能取胜。"},
    {general, "败军之将，竟蒙皇上如此厚爱，臣叩谢天恩！"},
    {general, "臣愿立军令状，此去定不辱命！"},
    {general, "捷报！敌军全线溃败，已被尽数逐出。皇上天威，四海咸服！"},
};

}

dialogMod::Line line(int number) { return {story[number - 1].speaker, story[number - 1].text}; }

dialogMod::Line emperorSays(std::string text) { return {{Speaker::emperor}, std::move(text)}; }

Widget<dialogMod::DialogView> showDialogue(std::vector<dialogMod::Line> lines, Fn<void()> onClose, bool isFigureShown) {
    return dialogMod::createDialogView_new({.parent = guideG(),
                                            .dialog = std::move(lines),
                                            .alpha = dialogueShade,
                                            .isFigureShown = isFigureShown,
                                            .onClose = std::move(onClose)});
}

Image addBackdrop(const std::string& path) {
    return imgMod::newImageRect(guideG(), path, screenW(), screenH()).at(screenMW(), screenMH()).swallowTouches();
}

void addThroneBackdrop(Backdrop form) {
    const Image backdrop = addBackdrop("assets/unpack/bg/throne_bg_noking.jpg");
    if (form == Backdrop::tall) backdrop.setHeight(MAX_H()).setAnchorY(1).setY(screenH());
}

// Events with another tag leave the mask standing. `then` is called directly, so a caller with
// nothing to add passes an empty lambda.
void pointAt(Point target, int dir, std::string tag, Fn<void()> then) {
    createGuideMask({.pos = target, .dir = dir, .onRelease = [tag, then](const GuideEvent& event, GuideMask& mask) {
                         if (event.tag != tag) return;
                         mask.clean();
                         then();
                     }});
}

// Replaces any `onTouch` that came in the options. Here `then` may be left out.
Widget<GuideMask> pointUntilTouched(MaskOptions options, Fn<void()> then) {
    options.onTouch = [then](GuideMask&) {
        cleanGuideLayer();
        func::tryCall(then);
    };
    return createGuideMask(std::move(options));
}

Point returnButtonTarget() { return {700, 55 + EX_T()}; }

void pointAtReturnButton(Point target, Fn<void()> then) {
    // Its top right corner is the screen's, below the notch: whole on the screen, and the finger's ring around it.
    myWidget::newButton(
        guideG(), {.defaultFile = "assets/unpack/button/btn_return.png", .onRelease = [] { dispatchEvent("close"); }})
        .anchor(1, 0)
        .at(SCREEN_W(), EX_T());
    pointAt(target, toTheLeft, "close", [then] {
        cleanGuideLayer();
        then();
    });
}

// The layer is cleared first, since the step draws into it. advanceTo(3) writes 3, saves it
// because row 3 has `isSend`, and runs step3. The row after step22 has no action and cannot be run
// this way.
void advanceTo(int step) {
    cleanGuideLayer();
    updateProgress(step);
    getGuideCfg().get(step).action();
}

}
