/*
 * Draws the board and plays its effects: the grid of boxes, the chapter panel, the payment row and
 * the two team seats. It reads everything about the board from a const model and sends taps out as
 * Action calls; the scene changes the model and then calls the update or show methods here. The
 * cells, keyed by column and then row, tie each box of the model to its widgets: createChapterMap
 * rebuilds them, and the redraws and flights look them up. Layers are built from back to front, so
 * the order in the constructor decides what covers what.
 */
#include "scenes/doubleAppraisal/game/view.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "layer/chatBar.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/doubleAppraisal/component/vipCard.hpp"
#include "store/settings/activities.hpp"

namespace doubleAppraisal::game {
namespace {

const std::string art = "assets/scene/double_appraisal/";
constexpr double cellWidth = 143, cellHeight = 173;
// Lifts the middle of the grid this far above the middle of the screen.
constexpr double gridAbove = 30;
constexpr Millis diagonalStep = 60, dropTime = 160;
constexpr double dropHeight = 100;
constexpr double seatPitch = 575, keyPitch = 40;
constexpr double chapterY = 130, baseAboveBottom = 250, seatsAboveBottom = 190;  // names clear of the chat bar
constexpr Millis labelFadeIn = 300, labelRise = 1000, ballFlight = 300, lightTime = 400;

AwardTuple keyItemTuple(Count count) { return {2, keyItem, 0, static_cast<double>(count)}; }

std::string scoreTitle() { return logicMod::getKgState("xuanyuanArea") == 1 ? gSetting::commonRunTitle() : "个人积分"; }

}

BoardView::BoardView(Group parent, Delegate<Action> delegate, const BoardModel& model)
    : ActivityView(parent, delegate), model(model) {
    gView = gameUiMod::createNewBoardBgNew(root, {.style = 1,
                                                  .sTitle = "双人鉴宝",
                                                  .bgPath = "assets/unpack/bg/doubleappraisal_bg.jpg",
                                                  .closeListener = action(&Action::goBack)});
    // The stock header and close button give way to the board's own panel and a close button that
    // asks before leaving.
    gView->topBgGroup.setVisible(false);
    gView->btnClose.setVisible(false);
    const Group content = gView->content;
    imgMod::newImage(content, art + "top_mask.png").anchor(0.5, 0).at(screenMW(), EX_T());
    imgMod::newImage(content, art + "bottom_mask.png").anchor(0.5, 1).at(screenMW(), screenH());
    // Made before the two panels so that boxes, which are rebuilt inside this layer for every
    // chapter, stay underneath them.
    gMapLayer = display::newGroup(content);
    imgMod::newImage(content, art + "top_panel.png").at(screenMW(), EX_T() + chapterY - 10);
    imgMod::newImage(content, art + "bottom_panel.png").at(screenMW(), screenH() - baseAboveBottom + 20);
    commonLayer::createChatBar(gView, {.style = 4, .schemeType = 20, .pubChatId = callAction(&Action::getChatId)});
    myWidget::newButton(
        gView, {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = [this] { showExitPrompt(); }})
        .at(screenW() - 50, EX_T() + 40);
    myWidget::newButton(
        gView, {.defaultFile = art + "btn_preview.png", .onRelease = action(&Action::showAppraisalPreviewView)})
        .at(60, EX_T() + 300);
    myWidget::newButton(gView, {.defaultFile = art + "btn_setting.png", .onRelease = [this] { createCheckBoxView(); }})
        .at(60, EX_T() + 410);
    addTeamStrip();
    // Has to come before addBaseInfo, which ends in updateBaseInfo and so writes into the key and
    // gold texts created here.
    addChapterInfo();
    addBaseInfo();
    // Nearly transparent and hidden; createChapterMap shows it only while boxes are dropping.
    maskLayer = uiMod::createMaskLayer(root, {.alpha = 0.01}).setVisible(false);
    // The first chapter appears in place. Only later ones, drawn through showChapter, drop in.
    createChapterMap(false);
}

void BoardView::showExitPrompt() {
    popupMod::createPromptBox({.parent = root,
                               .style = 4,
                               .label = {"提 示"},
                               .container = {.text = "*退出将为圣上保留进度"},
                               .buttonType = popupMod::Buttons::confirm,
                               .confirmLabel = {.text = "暂时退出"},
                               .okListener = action(&Action::goBack)});
}

// ---- The grid

Point BoardView::cellPoint(int posX, int posY) const { return {posX * cellWidth, posY * cellHeight}; }

void BoardView::createChapterMap(bool isEffect) {
    // The old groups go together with `cells`, whose entries point at widgets inside them.
    gChapterMap.remove();
    gRows.remove();
    cells.clear();
    // A first pass finds the last column and row, because the origin depends on them. An empty
    // list leaves both at 0.
    int lastColumn = 0, lastRow = 0;
    for (const auto& [posX, column] : model.appraisalList) {
        lastColumn = std::max(lastColumn, posX);
        for (const auto& [posY, box] : column) lastRow = std::max(lastRow, posY);
    }
    // Centres the grid by its outermost boxes. With columns 0 to 4 and rows 0 to 3, the origin
    // lies 4 * 143 / 2 = 286 left of the middle and 30 + 3 * 173 / 2 = 289.5 above it, so column 4
    // ends up 286 to the right.
    const Point origin{screenMW() - lastColumn * cellWidth / 2, screenMH() - gridAbove - lastRow * cellHeight / 2};
    gRows = display::newGroup(gMapLayer).at(origin);
    // The row backgrounds reach the lowest box, but no further than a board ever goes, whatever `posY` says.
    constexpr int mostRows = 64;
    if (!model.appraisalList.empty()) {
        // The bound is inclusive because rows count from 0: a last row of 3 gives four
        // backgrounds, each centred across the columns.
        for (int row = 0; row <= std::min(lastRow, mostRows); ++row)
            imgMod::newImage(gRows, art + "appraisal_box_bg.png").at(lastColumn * cellWidth / 2, row * cellHeight + 50);
    }
    gChapterMap = display::newGroup(gMapLayer).at(origin);
    // Stays at -1 when there are no boxes, which makes the mask time below come out as 0.
    int lastDiagonal = -1;
    for (const auto& [posX, column] : model.appraisalList) {
        for (const auto& [posY, box] : column) {
            Cell& cell = cells[posX][posY];
            cell.group = display::newGroup(gChapterMap).at(cellPoint(posX, posY));
            cell.gem = display::newGroup(cell.group);
            imgMod::newImage(cell.gem, art + "type_box_bg.png");
            cell.closed = myWidget::newButton(cell.group, {.defaultFile = art + "appraisal_box.png",
                                                           .onRelease = action(&Action::appraisal, posX, posY)});
            // Building mode draws boxes that are already open without the opening light.
            drawCell(cell, box, true);
            if (!isEffect) continue;
            lastDiagonal = std::max(lastDiagonal, posX + posY);
            const Point place = cellPoint(posX, posY);
            // Each box starts 100 above its place and falls in, one diagonal after another. The
            // box at column 2, row 1 waits (2 + 1 + 1) * 60 = 240 ms and lands at 400 ms.
            cell.group.setAlpha(0.01).at(place.x, place.y - dropHeight);
            tween::to(cell.group,
                      {.time = dropTime, .delay = (posX + posY + 1) * diagonalStep, .y = place.y, .alpha = 1});
        }
    }
    if (!isEffect) return;
    // The mask covers the board until the last diagonal has landed. If that diagonal is 7, it
    // hides after 8 * 60 + 160 = 640 ms.
    maskLayer.setVisible(true).toFront();
    timer::after(maskLayer, (lastDiagonal + 1) * diagonalStep + (lastDiagonal >= 0 ? dropTime : 0),
                 [this] { maskLayer.setVisible(false); });
}

void BoardView::drawCell(Cell& cell, const Box& box, bool isBuilding) {
    if (!box.itemData) {
        // Forgetting the type lets the next opening draw its gem even if it is the same one as
        // before.
        cell.type.reset();
        cell.closed.setVisible(true);
        cell.gem.setVisible(false);
        return;
    }
    // A gem that is already drawn is left alone. This lets updateChapterMap run over the whole
    // grid after every reveal while only the newly opened box lights up.
    if (cell.type == box.itemData->type) return;
    if (!isBuilding) {
        spriteMod::createSprite(cell.group, {.sprName = "double_appraisal_box", .time = lightTime, .autoRemove = true})
            .setScale(0.95)
            .at(0, -50)
            .play();
    }
    cell.type = box.itemData->type;
    cell.closed.setVisible(false);
    cell.gem.setVisible(true);
    // The icon is found by the name given below; without the removal a changed gem would be drawn
    // on top of the old one.
    if (Object icon = cell.gem.child("icon")) icon.remove();
    imgMod::newImage(cell.gem, art + "appraisal_type_new/" + text::cat(box.itemData->type) + ".png").setName("icon");
}

void BoardView::updateChapterMap() {
    for (const auto& [posX, column] : model.appraisalList) {
        for (const auto& [posY, box] : column) {
            // A box without a cell is skipped, as cells are made only in createChapterMap.
            if (Cell* cell = lookUp(cells, posX) ? lookUp(*lookUp(cells, posX), posY) : nullptr)
                drawCell(*cell, box, false);
        }
    }
}

// ---- The chapter panel

void BoardView::addChapterInfo() {
    gChapterInfo = display::newGroup(gView).at(screenMW(), EX_T() + chapterY);
    txtStage = uiMod::newText(gChapterInfo, {"", 24, "newColor7"}).setAnchorX(0).at(-300, -60);
    goodsAwardMod::loadImg(gChapterInfo, keyItemTuple(1), {.width = 40}).at(60, -60);
    // Left empty here, like the gold text; updateBaseInfo fills both.
    txtKeysNum = uiMod::newText(gChapterInfo, {"", 22, "newColor1"}).setAnchorX(0).at(86, -60);
    imgMod::newImage(gChapterInfo, "assets/unpack/icon/prop_small/gold.png").at(170, -60);
    txtGoldNum = uiMod::newText(gChapterInfo, {"", 22, "newColor1"}).setAnchorX(0).at(196, -60);
    uiMod::newText(gChapterInfo, {"本关难度：", 24, "newColor1"}).setAnchorX(0).at(-300, -10);
    stars = display::newGroup(gChapterInfo).at(-160, -10);
    uiMod::newText(gChapterInfo, {"本关目标：", 24, "newColor1"}).setAnchorX(0).at(-300, 40);
    progress = gameUiMod::createProgressBarNew(gChapterInfo, {.color = "green", .width = 330, .height = 30});
    progress.at(20, 40);
    imgMod::newImage(gChapterInfo, art + "vipcard_circle.png").at(260, 30);
    imgVipCard = myWidget::newButton(
        gChapterInfo,
        {.defaultFile = art + "vipcard.png", .height = 40, .onRelease = [this] { createVipCardInfo(gView); }});
    imgVipCard.at(260, 30);
    updateDifficulty(model.difficulty, model.chapterId);
    updateProgress(model.curProgress, model.maxProgress);
    updateVipCard(model.vipCard);
}

void BoardView::updateDifficulty(int difficulty, Count chapterId) {
    if (!gChapterInfo) return;
    txtStage.setText("当前关卡：" + text::cat(chapterId));
    stars.removeChildren();
    // The clamp draws no stars for a negative difficulty and at most ten for a large one.
    for (int star = 0; star < std::clamp(difficulty, 0, 10); ++star)
        imgMod::newImage(stars, art + "diff_star.png").at(star * 40, 0);
}

void BoardView::updateProgress(Count curProgress, Count maxProgress) {
    if (!progress) return;
    // A goal of 0 or less is replaced by 1 to keep the division valid; the text still shows the
    // number as it is.
    const double goal = maxProgress > 0 ? static_cast<double>(maxProgress) : 1;
    progress->setText("鉴宝值：" + text::cat(curProgress) + "/" + text::cat(maxProgress));
    // The bar stops at full: 30 of 120 gives 0.25, and 150 of 120 gives 1.
    progress->setBarScale(std::clamp(static_cast<double>(curProgress) / goal, 0.0, 1.0));
    progress->setColor(curProgress >= maxProgress ? "yellow" : "green");
    // Only a rise glows, and the first drawing never does.
    if (shownProgress && curProgress > 0 && curProgress > *shownProgress) {
        spriteMod::createSprite(progress, {.sprName = "double_appraisal_light3", .time = lightTime, .autoRemove = true})
            .at(50, 0)
            .play();
    }
    // Stored after a fall as well, so a new chapter starts from its own base: going from 80 to 0
    // does not glow, and the next rise to 15 does.
    shownProgress = curProgress;
}

void BoardView::updateVipCard(bool hasCard) {
    if (imgVipCard) imgVipCard->setIsGray(!hasCard, true);
}

// ---- The bottom panel

void BoardView::addBaseInfo() {
    gBaseInfo = display::newGroup(gView).at(screenMW(), screenH() - baseAboveBottom);
    // This row and the payment group share the same spot; updateBaseInfo shows one and hides the
    // other.
    keyRow = display::newGroup(gBaseInfo);
    payment = display::newGroup(gBaseInfo);
    keyBox =
        gameUiMod::createCheckBox(payment, {.onCheck = [this](bool isSelected) { choosePayment(true, isSelected); }});
    keyBox.at(-150, 0);
    goodsAwardMod::loadImg(payment, keyItemTuple(1), {.width = 44}).at(-100, 0);
    keyPrice = uiMod::newText(payment, {"", 24}).setAnchorX(0).at(-74, 0);
    goldBox =
        gameUiMod::createCheckBox(payment, {.onCheck = [this](bool isSelected) { choosePayment(false, isSelected); }});
    goldBox.at(40, 0);
    imgMod::newImage(payment, "assets/unpack/icon/prop_small/gold.png").at(90, 0);
    goldPrice = uiMod::newText(payment, {"", 24}).setAnchorX(0).at(114, 0);
    updateBaseInfo();
}

void BoardView::choosePayment(bool isKey, bool isSelected) {
    // The two boxes exclude each other, yet both may be unticked. Ticking gold while the key box
    // is ticked unticks the key box, clears its flag through the Action, and then sets the gold
    // flag.
    const Widget<gameUiMod::CheckBox> other = isKey ? goldBox : keyBox;
    if (isSelected && other && other->isSelected()) {
        other->setSelected(false);
        callAction(isKey ? &Action::setGoldCostTipState : &Action::setKeyCostTipState, false);
    }
    callAction(isKey ? &Action::setKeyCostTipState : &Action::setGoldCostTipState, isSelected);
}

void BoardView::updateBaseInfo() {
    if (!gBaseInfo) return;
    // The holdings come from the player's own stores, not from the model, so they are read again
    // on each call.
    const Count keysHeld = goodsAwardMod::GetGoodsNum(keyItemTuple(1));
    const Count goldHeld = roleRtUtils::getGoldNum();
    txtKeysNum.setText(text::cat(keysHeld));
    txtGoldNum.setText(text::cat(goldHeld));
    keyRow.removeChildren();
    // The payment choice appears only when the free keys have run out.
    const bool hasFreeKeys = model.myAppraisal > 0;
    keyRow.setVisible(hasFreeKeys);
    payment.setVisible(!hasFreeKeys);
    // Centres the row around 0: with `maxAppraisal` 5 the first slot is at -80 and the last at 80.
    const double first = -(static_cast<double>(model.maxAppraisal) - 1) * keyPitch / 2;
    for (Count slot = 1; slot <= std::min<Count>(model.maxAppraisal, 20); ++slot) {
        // The first test that fits wins. With `awardsFriendAppraisal` 1, `myAppraisal` 3 and
        // `maxAppraisal` 5, slot 1 shows key3, slots 2 and 3 show key1, and slots 4 and 5 show
        // key2.
        const std::string key = slot <= model.awardsFriendAppraisal ? "key3"
                                : slot <= model.myAppraisal         ? "key1"
                                                                    : "key2";
        imgMod::newImage(keyRow, art + key + ".png").at(first + (slot - 1) * keyPitch, 0);
    }
    keyPrice.setText("x" + text::cat(model.keyNum));
    // The colour only hints that the player holds too little; the box can still be ticked.
    uiMod::setFontColor(keyPrice, keysHeld >= model.keyNum ? "newColor7" : "newColor11");
    goldPrice.setText("x" + text::cat(model.goldNum));
    uiMod::setFontColor(goldPrice, goldHeld >= model.goldNum ? "newColor7" : "newColor11");
    // The ticks follow the model's flags, so a redraw keeps the player's choice.
    keyBox->setSelected(model.getKeyCostTipState());
    goldBox->setSelected(model.getGoldCostTipState());
}

void BoardView::updateAppraisalInfo(Object awardsKey, Object animMaskLayer) {
    if (!keyRow) return;
    const Count arriving = std::min<Count>(model.awardsFriendAppraisal, 20);
    // With no key to fly in, the caller's mask is taken away at once and the row is simply
    // redrawn.
    if (arriving <= 0) {
        if (animMaskLayer) animMaskLayer.remove();
        return updateBaseInfo();
    }
    // The row is shown even if the payment choice was up until now, and it keeps its old pictures
    // while the new keys arrive.
    keyRow.setVisible(true);
    payment.setVisible(false);
    const double first = -(static_cast<double>(model.maxAppraisal) - 1) * keyPitch / 2;
    // One place to the left of the first slot: with `maxAppraisal` 5 the first slot is at -80 and
    // this is at -120, so a slide of one place brings a key into the first slot.
    const Point front{first - keyPitch, 0};
    // The awarded key lives in another group, so its position is converted into the row's
    // coordinates. Without such a key, the first arrival starts at the front too.
    const Point start = awardsKey ? keyRow.contentToLocal(awardsKey.localToContent()) : front;
    if (awardsKey) {
        tween::to(awardsKey, {.time = 400, .scale = awardsKey.xScale() * 0.8, .onComplete = [awardsKey] {
                                  awardsKey.setVisible(false);
                              }});
    }
    // Key k sets off at 700 k ms (the first from the awarded key, the others growing at the row's start 300 ms
    // before), lands 400 ms later, and then the whole row slides one place in 300 ms.
    for (Count key = 0; key < arriving; ++key) {
        const Millis sets = 700.0 * static_cast<double>(key), lands = sets + 400;
        const Image arrival = imgMod::newImage(keyRow, art + "key3.png").at(key == 0 ? start : front);
        if (key > 0) {
            arrival.setScale(0.5).setAlpha(0);
            tween::to(arrival, {.time = 100, .delay = sets - 300, .scale = 1, .alpha = 1});
        }
        tween::to(arrival, {.time = 400, .delay = sets, .x = front.x, .y = front.y, .scale = 1});
        timer::after(keyRow, lands, [this] {
            // The children are read when the timer fires, so the slide moves old slots and
            // arrivals alike.
            for (Object child : keyRow.children()) tween::to(child, {.time = 300, .dx = keyPitch, .delta = true});
        });
    }
    // Runs when the last slide ends. For three keys the last one lands at 1800 ms and the slide is
    // over at 700 * 2 + 700 = 2100 ms. The redraw then replaces the shifted pictures with the
    // slots as the model has them.
    timer::after(keyRow, 700.0 * static_cast<double>(arriving - 1) + 700, [this, animMaskLayer] {
        if (animMaskLayer) animMaskLayer.remove();
        updateBaseInfo();
    });
}

// ---- The team strip

void BoardView::addTeamStrip() {
    gTeamList = display::newGroup(gView).at(screenMW(), screenH() - seatsAboveBottom);
    for (int place = 0; place < 2; ++place) {
        // Puts the two seats at -287.5 and 287.5 from the middle.
        const Group seat = display::newGroup(gTeamList).at((place - 0.5) * seatPitch, 0);
        display::newCircle(seat, 46).setFillColor(Color::black(0.5));
        Seat drawn{.head = display::newGroup(seat)};
        drawn.teamButton = myWidget::newButton(seat, {.defaultFile = "assets/unpack/button/btn_team_info.png",
                                                      .onRelease = action(&Action::formTeamInfo, 1, Fn<void()>{})});
        drawn.name = uiMod::newText(seat, {"", 20, "newColor1"}).at(0, 60);
        drawn.appraised = uiMod::newText(seat, {"", 18, "newColor7"}).at(0, -78);
        drawn.score = uiMod::newText(seat, {"", 18, "newColor7"}).at(0, -100);
        // A hidden head is how updateTeamList knows that the seat has not been filled yet.
        drawn.head.setVisible(false);
        drawn.teamButton.setVisible(false);
        seats.push_back(drawn);
    }
    updateTeamList();
}

void BoardView::updateTeamList() {
    if (!gTeamList) return;
    for (std::size_t place = 0; place < seats.size(); ++place) {
        Seat& seat = seats[place];
        // The list may be shorter than the two seats; a place past its end counts as empty.
        const BoardMember* member = place < model.teamList.size() ? &model.teamList[place] : nullptr;
        if (!member || member->name.empty()) {
            // An empty seat offers the team button unless it is the player's own, and only while
            // no head has been drawn there.
            if (!seat.head.isVisible()) seat.teamButton.setVisible(!(member && member->isMy));
            continue;
        }
        // Head, name and colour are drawn once, when a named member first takes the seat; later
        // calls go straight on to the figures.
        if (!seat.head.isVisible()) {
            seat.head.removeChildren();
            headMod::createRoleHeadWithBox(seat.head, {.headId = member->headId, .headWearId = member->headWearId})
                .setScale(0.6);
            seat.head.setVisible(true);
            seat.teamButton.setVisible(false);
            seat.name.setText(member->name);
            uiMod::setFontColor(seat.name, member->isMy ? "newColor7" : "newColor1");
        }
        // Only the player's own seat shows figures, as `myScore` belongs to this player alone; the
        // texts over the other seat stay empty.
        if (member->isMy) {
            seat.appraised.setText("已鉴宝次数：" + text::cat(member->appraised));
            seat.score.setText(scoreTitle() + ": " + text::cat(model.myScore));
        }
    }
}

// ---- Redrawing after a reveal or a new chapter

void BoardView::showRevealed() {
    // Leaves the progress bar out on purpose for the caller, which updates it when the flying
    // value lands.
    updateChapterMap();
    updateBaseInfo();
    updateVipCard(model.vipCard);
    updateTeamList();
}

void BoardView::showChapter() {
    // Comes first because it replaces every cell; the later steps only refresh panels that stay in
    // place.
    createChapterMap(true);
    updateProgress(model.curProgress, model.maxProgress);
    updateBaseInfo();
    updateDifficulty(model.difficulty, model.chapterId);
    updateVipCard(model.vipCard);
    updateTeamList();
}

// ---- Effects

void BoardView::showFlyAppraisalValue(int posX, int posY, const ItemData& itemData, Fn<void()> onComplete) {
    const Cell* cell = lookUp(cells, posX) ? lookUp(*lookUp(cells, posX), posY) : nullptr;
    if (!cell || !gView) return;
    // The label hangs in gView while the box sits in the shifted grid group, so its position is
    // converted first.
    const Point centre = gView.contentToLocal(cell->group.localToContent());
    const Group label = display::newGroup(gView).at(centre.x, centre.y - 50).setAlpha(0.01);
    uiMod::createFadeBox(label, {.normal = 15, .width = 250, .height = 34});
    uiMod::newText(label, {"鉴宝值+" + text::cat(itemData.value), 22, "newColor7"});
    // Both tweens start together: the label fades in during the first 300 ms and climbs 40 over
    // the full second. By the set times `onComplete` comes after 1000 + 400 + 300 + 400 = 2100 ms:
    // rise, light on the label, flight of the ball, light on the bar.
    tween::to(label, {.time = labelFadeIn, .alpha = 1});
    tween::to(label,
              {.time = labelRise,
               .y = centre.y - 90,
               .onComplete = guard([this, label, onComplete] {
                   // A second has passed since the reveal, so the board or the label may have been
                   // removed.
                   if (!gView || !label) return;
                   const Sprite ball =
                       spriteMod::createSprite(gView, {.sprName = "double_appraisal_ball"}).at(label.x(), label.y());
                   // Placed where the label stopped, but hidden until the light on the label has
                   // finished.
                   ball.setVisible(false).play();
                   spriteMod::createSprite(label,
                                           {.sprName = "double_appraisal_light1",
                                            .time = lightTime,
                                            .onComplete = guard([this, label, ball, onComplete] {
                                                label.remove();
                                                ball.setVisible(true);
                                                // The bar's position is read only now, just before
                                                // the flight; the ball aims 150 to the right of the
                                                // bar's own point.
                                                const Point bar = gView.contentToLocal(progress.localToContent());
                                                tween::to(ball, {.time = ballFlight,
                                                                 .x = bar.x + 150,
                                                                 .y = bar.y,
                                                                 .onComplete = guard([this, ball, bar, onComplete] {
                                                                     ball.remove();
                                                                     spriteMod::createSprite(
                                                                         gView, {.sprName = "double_appraisal_light2",
                                                                                 .time = lightTime,
                                                                                 .autoRemove = true,
                                                                                 .onComplete = onComplete})
                                                                         .at(bar.x + 150, bar.y)
                                                                         .play();
                                                                 })});
                                            })})
                       .play();
               })});
}

void BoardView::onFlyVipCardEffect(Position vipCardPos, Fn<void()> listener) {
    if (!gView || !gChapterMap) return;
    const Cell* cell =
        lookUp(cells, vipCardPos.posX) ? lookUp(*lookUp(cells, vipCardPos.posX), vipCardPos.posY) : nullptr;
    // Without a cell there is nothing to fly from, but the listener still runs, so the icon the
    // scene has greyed gets its colour back.
    if (!cell) return func::tryCall(listener);
    const Point from = gView.contentToLocal(cell->group.localToContent());
    const Point to = gView.contentToLocal(imgVipCard.localToContent());
    const Image card = imgMod::newImage(gView, art + "vipcard_box.jpg").at(from).setScale(0.8);
    // Three tweens in turn: the card grows until 150 ms, flies from 300 to 1000 ms, then shrinks
    // and fades until 1150 ms.
    tween::to(card, {.time = 150, .scale = 1, .easing = Easing::inSine});
    tween::to(card, {.time = 700, .delay = 300, .x = to.x, .y = to.y});
    tween::to(card, {.time = 150,
                     .delay = 1000,
                     .scale = 0.8,
                     .alpha = 0.01,
                     .easing = Easing::inCirc,
                     .onComplete = [card, listener] {
                         // The card is removed before the listener runs, so it is gone by the time
                         // the icon regains its colour.
                         card.remove();
                         func::tryCall(listener);
                     }});
}

}
