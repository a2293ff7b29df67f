/*
 * Shows the founding ministers as cards, in a grid or a list, and opens a page for the one that is
 * tapped. The page gives his level and attributes and a button that promotes him through the
 * server. After a promotion the cards and the page are drawn again from the stored data instead of
 * being changed in place. Taps and outcomes are also sent as events to the guide, which may be
 * leading the player through these very steps.
 */
#include "host/scenes/ministerHall/scene.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "host/scenes/ministerHall/commonView.hpp"
#include "lib/func/prompt.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/guide/guideMod.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/system/oneKeyRecordMod.hpp"
#include "net/dataNetMod.hpp"
#include "store/settings/minister.hpp"

namespace ministerHall {
namespace {

constexpr auto backdrop = "assets/unpack/bg/hanlin_bg.jpg";
// Their ids run from 1 to this number without a gap, as `drawCards` counts through them.
constexpr int foundingMinisters = 4;
constexpr double portraitX = 220, levelX = 560;

/// The player's choice, which the server keeps.
bool isListed() { return oneKeyRecordMod::getCheckBoxSelect(oneKeyRecordMod::HANLIN_MINISTER_SHOW_TYPE); }

/// Three to a row, or one below the other.
Point cardPlace(int index) {
    if (isListed()) {
        return {130, EX_T() + 230 + index * 220};
    }
    const int row = index / 3, column = index % 3;
    return {144.0 + column * 231, EX_T() + 320 + row * 276};
}

std::string levelText(int ministerId) {
    // A minister without a stored level counts as level 1.
    return text::cat("等级 ", ministerMod::getMinisterData(ministerId, &MinisterRecord::lv).value_or(1));
}

/// The rows end above the paper of a dialogue with an answer, which the tutorial tells over this page.
void addAttributes(Group parent, int ministerId) {
    double y = getMiddlePosY() + 4;
    for (const Attribute attribute : allAttributes) {
        const double value = globalFunction::getHanlinAttr(ministerId, attribute).total;
        imgMod::newKitImage(parent, "card", {680, 80}).at(screenMW(), y);
        uiMod::newText(parent, {std::string(attributeName(attribute)), 30}).setAnchorX(0).at(80, y);
        uiMod::newText(parent, {numlib::formatYiWanNZ(value), 30, "newColor2"}).setAnchorX(1).at(screenW() - 80, y);
        // A row is 80 high, and the step of 88 leaves a gap of 8.
        y += 88;
    }
}

/// The empire's strength is the server's figure: it is asked again once a promotion has raised it.
void askStrength() {
    // It runs in the background, so neither a loading sign nor an error is to disturb the player.
    dataNetMod::callNewServer(
        {.data = roleCommand("Old.GetUserPower"), .isSend = true, .noLoading = true, .noShowErr = true});
}

}

void HallScene::create() {
    const auto board = gameUiMod::createNewBoardBgNew(
        view(), {.sTitle = "翰林院", .bgPath = backdrop, .alpha = 0.3, .closeListener = [] {
                     convertMod::gotoScene(Scene::SCENE_MAIN_CITY);
                 }});
    // The cards have a group of their own, so `drawCards` can empty it without touching the board
    // or the check box.
    cards = display::newGroup(board->content);
    drawCards();
    layoutBox = gameUiMod::createCheckBox(
        board->content, {.isSelected = isListed(), .label = {"列表排列", 28}, .onRelease = [this] { switchLayout(); }});
    layoutBox.at(screenMW() - 60, screenH() - EX_B() - 110);
}

void HallScene::didShow() { guideMod::loadGuide2(); }

void HallScene::drawCards() {
    cards.removeChildren();
    for (int id = 1; id <= foundingMinisters; ++id) {
        const Group card = display::newGroup(cards).at(cardPlace(id - 1));
        imgMod::newKitImage(card, "card", {208, 212});
        headMod::newMinisterSquareHead(card, {.ministerId = id, .width = 120}).setY(-34);
        uiMod::newText(card, {gSetting::minister().get(id).name, 26, "newColor2"}).setY(48);
        uiMod::newText(card, {levelText(id), 22}).setY(80);
        uiMod::btnClickEffect(card, [this, id] {
            // The page is drawn before the event goes out, so that a guide step that answers it
            // finds the button to point at.
            drawPage(id);
            guideMod::dispatchEvent("showMinister");
        });
    }
}

/// The list changes once the server has kept the choice.
void HallScene::switchLayout() {
    const auto redraw = guard([this] {
        // The choice is read again here, not assumed, so box and cards agree with what was saved.
        layoutBox->setSelected(isListed());
        drawCards();
    });
    oneKeyRecordMod::requestSaveCheckBox({.name = oneKeyRecordMod::HANLIN_MINISTER_SHOW_TYPE,
                                          .flag = !isListed(),
                                          .listener = redraw,
                                          .netErrorCallBack = [] { func::prompt("排列方式保存失败，请重试"); }});
}

void HallScene::drawPage(int ministerId) {
    // The old page goes first, so pages do not pile up when a promotion draws the page again.
    page.remove();
    const auto board = gameUiMod::createNewBoardBgNew(
        view(), {.sTitle = gSetting::minister().get(ministerId).name, .bgPath = backdrop, .alpha = 0.3});
    page = board;

    // With the middle at 667 and EX_T 0 the panel runs from 130 to 612, and its centre is 371. The
    // level then stands at 351 and the button at 511, while the first attribute card starts at
    // 631, clear of the panel.
    const Rect upper = Rect::fromEdges(35, EX_T() + 130, screenW() - 35, getMiddlePosY() - 55);
    const double y = upper.center().y;
    imgMod::newKitImage(board->content, "panel", upper.size()).at(upper.center());
    headMod::newMinisterHalfWithName(board->content, {.ministerId = ministerId, .isShowName = false, .scale = 0.9})
        .at(portraitX, y);
    uiMod::strokeText(board->content, {levelText(ministerId), 44, "newColor2"}).at(levelX, y - 20);
    myWidget::newButton(board->content, {.label = {"升  级"}, .onRelease = [this, ministerId] { promote(ministerId); }})
        .at(levelX, y + 140);
    addAttributes(board->content, ministerId);
}

void HallScene::promote(int ministerId) {
    // Sent after a failed request as well as after a promotion, so a guide that waits for the end
    // of the upgrade is not left hanging.
    const auto finish = [] { guideMod::dispatchEvent("upgradeDone"); };
    const auto show = guard([this, ministerId, finish](const Json&) {
        askStrength();
        drawCards();
        drawPage(ministerId);
        // `drawPage` has replaced `page` just before. Created any earlier, the effect would vanish
        // with the old page.
        spriteMod::createSprite(page, {.sprName = "update_lv", .autoRemove = true}).at(portraitX, EX_T() + 360).play();
        finish();
    });
    // This goes out before the request, so the guide hears of the start before it can hear of the
    // end.
    guideMod::dispatchEvent("upgrade");
    dataNetMod::callNewServer({.data = roleCommand("MinisterHall.Promote", {{"ministerId", ministerId}}),
                               .isSend = true,
                               .funcCallBack = show,
                               .errorAfter = finish});
}

}
