/*
 * Builds the levy screen, passes button presses to the scene and shows what comes of them. The
 * constructor sets up only the frame; load fills gTop and gLevy, so refresh, showYield and
 * showBurst must not run before it. Presses go out through callAction, and the callbacks sent
 * along start the effects and redraws. The boards draw from the shared model, which must already
 * hold the new values when a redraw is asked for.
 */
#include "scenes/diligence/enterView.hpp"

#include "host/kit/imgMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/effects.hpp"
#include "lib/numlib/numlib.hpp"
#include "scenes/diligence/treasuryBox.hpp"

namespace diligence {
namespace {

// Part of the file names of the icons and of the sprite names, so silver shows money.png and plays
// diligence_money.
constexpr PerKind<const char*> resourceNames{"money", "food", "soldier"};
constexpr PerKind<double> boardX{screenMW() - 240, screenMW(), screenMW() + 240};
constexpr double oneKeyOffset = 220;
constexpr Millis singleRiseTime = 1000, frameRiseTime = 500;
constexpr int iconsOfOneLevy = 20, iconsOfEachFurther = 3;

std::string smallIcon(Kind kind) {
    return std::string("assets/unpack/icon/prop_small/") + resourceNames[kind] + ".png";
}

}

EnterView::EnterView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    bg = gameUiMod::createNewBoardBgNew(root, {.style = 2,
                                               .sTitle = "Orvane政务",
                                               .bgPath = "assets/unpack/bg/visit_qiqiao_bg.jpg",
                                               .alpha = 0.25,
                                               .isBlackRect = true,
                                               .isShowTopWood = true,
                                               .isNotBottom = false,
                                               .isNotSecondBottom = true,
                                               .ruleIndex = 17,
                                               .closeListener = action(&Action::goBack)});
}

void EnterView::load(const Shown& model) { configUi(model); }

void EnterView::configUi(const Shown& model) {
    gTop = makeView<StockBar>(bg->getOnBgGroup(), model);
    gTop.root().setY(bg->area.top() + 44);
    for (const Kind kind : levyKinds) {
        gLevy[kind] = makeView<LevyBoard>(
            bg->getOnBgGroup(), model, kind, [this, kind] { levy(kind); }, [this, kind] { quicken(kind); });
        gLevy[kind].root().at(boardX[kind], screenMH() - 24);
    }

    // The shared pointer is copied into the callback, because the press comes long after configUi
    // and its reference parameter are done.
    const auto openTreasury = [this, model] { makeView<TreasuryBox>(root, delegate, model); };
    myWidget::newButton(bg->content,
                        {.defaultFile = "assets/scene/diligence_New/btn_treasury.png", .onRelease = openTreasury})
        .at(screenW() - 90, bg->area.bottom() - 66);

    // One press may bring many yields, one for each charge spent, so these numbers rise in 500 ms
    // instead of the 1000 ms of a single levy.
    const auto oneKeyLevy = [this] {
        callAction(&Action::oneKeyLevy,
                   guard([this](Kind kind, Count amount) { showYield(kind, amount, frameRiseTime); }),
                   guard([this](Kind kind, int total) { showBurst(kind, total); }));
    };
    const auto oneKeyQuick = [this] { callAction(&Action::oneKeyQuick, guard([this] { refresh(); })); };
    myWidget::newButton(bg->bottomBox, {.label = {"一键征收"}, .width = 140, .onRelease = oneKeyLevy})
        .at(screenMW() - oneKeyOffset, screenH() - 50);
    myWidget::newButton(bg->bottomBox, {.label = {"全部加速"}, .width = 140, .onRelease = oneKeyQuick})
        .at(screenMW() + oneKeyOffset, screenH() - 50);
}

// The icons fly before the reply is known; the number has to wait for it, since the amount comes
// with the result.
void EnterView::levy(Kind kind) const {
    callAction(&Action::levy, kind, guard([this, kind] { showBurst(kind, 1); }),
               guard([this, kind](const LevyResult& result) { showYield(kind, result.levyNum, singleRiseTime); }));
}

void EnterView::quicken(Kind kind) const {
    callAction(&Action::quicken, kind, guard([this] { refresh(); }));
}

void EnterView::refresh() const {
    for (const Kind kind : levyKinds) gLevy[kind]->refresh();
}

// Both effects clean up after themselves: the sprite through autoRemove, the number when its tween
// ends. The redraws at the end wait for neither.
void EnterView::showYield(Kind kind, Count amount, Millis riseTime) const {
    spriteMod::createSprite(root, {.sprName = std::string("diligence_") + resourceNames[kind], .autoRemove = true})
        .at(aniPos(kind) + Point{0, 50})
        .play();

    const Group number = display::newGroup(root).at(aniPos(kind) + Point{0, 250});
    uiMod::layout({imgMod::newImage(number, smallIcon(kind)),
                   uiMod::strokeText(number, {"+" + numlib::formatYiWanNZNew(amount), 30, "newColor2"})},
                  {.align = "center", .padding = 4});
    // y grows downwards, so -60 lifts the number. Removing the group takes the icon and the text
    // with it.
    tween::to(number, {.time = riseTime, .dy = -60, .onComplete = [number] { number.remove(); }});

    refreshTopResource();
    refresh();
}

// `total` counts from 1: one levy sends 20 icons, five send 20 + 4 * 3 = 32.
void EnterView::showBurst(Kind kind, int total) const {
    animations::collectEffect1({.parent = root,
                                .startPos = aniPos(kind) + Point{0, 300},
                                .endPos = gTop->placeOf(kind),
                                .imgUrl = smallIcon(kind),
                                .count = iconsOfOneLevy + (total - 1) * iconsOfEachFurther});
}

}
