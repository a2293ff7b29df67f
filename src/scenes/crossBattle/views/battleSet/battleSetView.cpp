/*
 * Draws the line-up editor and the defence records, and turns taps into calls on Action. load()
 * registers the page builders by viewType; createSetView() then builds header, rows and, when
 * editable, the footer. An edit goes to the scene through callAction(), after which the handler
 * redraws rows from the model and rebuilds the open choose list, because its positions are indexes
 * into the model's tChooseList. isMasterLit and viceTarget say what is lit, and applyHighlights()
 * puts that on screen. Slot rows count from 1. Defence records collect in defendRecords and become
 * rows as scrolling nears them.
 */
#include "scenes/crossBattle/views/battleSet/battleSetView.hpp"

#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/nineSlice.hpp"
#include "lib/ui/stack.hpp"
#include "modules/minister/ministerMod.hpp"

namespace crossBattle::battleSet {
namespace {

const std::string art = "assets/scene/cross_battle/cross_battle3/";
// A line-up row's box is 195 high and centred in rowHeight, which leaves 12.5 above and below it,
// so 25 between two boxes. onSlideToIndex() counts in the same rowHeight.
constexpr double rowHeight = 220, panelRowHeight = 210;
constexpr Millis slideTime = 100;
// Where the left edge of an open panel stops. Master heads reach to 110 + 70 = 180, so a panel at
// 200 leaves them in sight; vice heads reach to 250 + 56 = 306, so the vice panel stops at 340 and
// leaves both columns free.
constexpr double masterPanelX = 200, vicePanelX = 340, panelDrop = 150;
constexpr double listBelowHeader = 128, listFootRoom = 130;
constexpr double masterX = 110, viceX = 250, textX = 340;

// The look of one head place. highlightScale sizes the light against the head: 140 * 1.3 = 182 for
// a master, 112 for a vice.
struct Frame {
    double width, highlightScale;
    std::string tag;
};
const Frame masterFrame{140, 1.3, art + "master.png"};
const Frame viceFrame{112, 1.0, art + "vice.png"};

std::string number(Count value) { return numlib::formatYiWanNZ(value); }

}

BattleSetView::BattleSetView(Group parent, Delegate<Action> delegate, std::shared_ptr<const Model> model, int viewType)
    : ActivityView(parent, delegate), model(std::move(model)), viewType(viewType) {
    // The order of the names fixes the tab numbers that load() uses: with viewType 2 the records
    // are tab 1 and the line-up is tab 2, otherwise the line-up is tab 1.
    const std::vector<std::string> tabs =
        viewType == 2 ? std::vector<std::string>{"防守信息", "查看阵容"} : std::vector<std::string>{"查看阵容"};
    panel = tabPanel::createTabPanelNew(root, {.board = {.style = 2,
                                                         .sTitle = "跨服远征",
                                                         .isNotBottom = false,
                                                         .isLongBottom = true,
                                                         .closeListener = [this] { onClose(); }},
                                               .tabCfg = tabs});
    // The tabs stay hidden until load() has registered their pages, and with a single page they
    // are not shown at all.
    panel->tabPanelGroup->setTabsVisible(false);
}

void BattleSetView::load(const LoadRecord& data) {
    if (viewType == 2) {
        panel->setTitle("远征信息");
        panel->tabPanelGroup->addCreateFunc(1, [this](Group page) { createDefendView(page); });
        // `data` is captured by value because the page may be built long after load() has returned
        // and its reference has ended. This page is always read-only.
        panel->tabPanelGroup->addCreateFunc(
            2, [this, data](Group page) { createSetView(page, false, data.totalTough, data.lineUpInfo.empty()); });
        panel->tabPanelGroup->setTabsVisible(true);
    } else {
        panel->setTitle("阵容设置");
        panel->tabPanelGroup->addCreateFunc(1, [this, data](Group page) {
            createSetView(page, data.isUpdate != 0, data.totalTough, data.lineUpInfo.empty());
        });
    }
    // Comes last, since a tab can be shown only once its page function is registered.
    panel->tabPanelGroup->showTabContent(1);
}

void BattleSetView::reload(const SaveRecord& data) {
    // The save record carries no `isUpdate`: the line-up stays editable.
    const Group page = setPage.parent();
    setPage.remove();
    // The panels hang on `root`, not on the page, so removing the page leaves them standing. They
    // are taken off the screen one by one, and the map is then cleared so that createChooseList()
    // makes new groups. rememberedScroll is kept, so a reopened list returns to its old position.
    for (auto& [kind, group] : panels) group.remove();
    panels.clear();
    createSetView(page, viewType == 1, data.totalTough, data.lineUpInfo.empty());
}

// shownTough is the total from the server's record; after an edit updateView() replaces it with
// the model's own total.
Group BattleSetView::createSetView(Group page, bool editable, Count shownTough, bool isEmptyAtStart) {
    isEditable = editable;
    setPage = display::newGroup(page);
    addHeader(setPage, shownTough);
    // Has to be set before craeteLineUpInfoView(), which takes both the top and the height of the
    // list from it.
    listTop = panel->area.top() + listBelowHeader;
    craeteLineUpInfoView();
    if (isEditable)
        addFooter(setPage, isEmptyAtStart);
    else
        commitButton = {};
    return setPage;
}

void BattleSetView::craeteLineUpInfoView() {
    const double listHeight = panel->area.bottom() - listTop;
    // One entry more than there are slots, because rows are addressed from 1 and entry 0 stays
    // empty. Assigning fresh rows also drops the holders and lights of a page that was removed.
    rows.assign(maxSlots + 1, {});
    lineUpList = ui::drawScrollList({.parent = setPage,
                                     .x = screenMW(),
                                     .top = listTop,
                                     .width = screenW(),
                                     .height = listHeight,
                                     .totalMember = maxSlots,
                                     .rowHeight = rowHeight,
                                     .drawViewG = [this](int index) { return drawRow(index); }});
}

void BattleSetView::addHeader(Group page, Count shownTough) {
    header = display::newGroup(page).at(screenMW(), panel->area.top() + 62);
    drawHeader(shownTough);
}

// Empties and refills the same group, so it can run after each edit without moving the header or
// piling up texts. The bonus is a fraction: 0.25 is shown as 25%.
void BattleSetView::drawHeader(Count tough) {
    header.removeChildren();
    ui::newSprite9Image(
        {.group = header, .path = "assets/unpack/box_draw/classify_bg_box_new.png", .width = 700, .height = 112});
    const Rich lines[] = {
        {{.content = "主将数量:"}, {.content = text::cat(model->masterCount(), "/", maxSlots), .color = "newColor7"}},
        {{.content = "万众一心:攻击、血量加成"},
         {.content = text::cat(model->unityBonus() * 100) + "%", .color = "newColor7"}},
        {{.content = "阵容强度:"}, {.content = numlib::formatYi(tough), .color = "newColor7"}}};
    for (int i = 0; const Rich& line : lines)
        uiMod::richText(header, line, {.size = 22}).anchor(0, 0.5).at(-320, -34 + 34 * i++);
}

void BattleSetView::updateView() {
    // With viewType 2 the line-up tab may not have been opened yet; then there is no header to
    // refresh.
    if (!header) return;
    drawHeader(model->totalTough);
    // The button is lit only when there is an edit to save and enough masters to save it with.
    // commitButton is empty on a read-only page, hence the test before it.
    if (commitButton) commitButton->setIsGray(!(model->isChange && model->masterCount() >= mastersToSave), true);
}

void BattleSetView::addFooter(Group page, bool isEmptyAtStart) {
    // The buttons stand on the bottom bar, above the pages.
    footer.remove();
    // The group sits on the panel's bottom bar and so outlives setPage. Without removing the old
    // one first, each reload() would add a second pair of buttons.
    footer = display::newGroup(panel->bottomBox);
    page = footer;
    const double y = panel->bottomArea.center().y;
    myWidget::newButton(page, {.normal = 18,
                               .label = {"一键选择"},
                               .onRelease =
                                   [this] {
                                       // The automatic choice puts another arrangement in place of
                                       // the player's own, so the save is sent only from the
                                       // prompt's confirm button.
                                       popupMod::createPromptBox(
                                           {.label = {"提  示"},
                                            .container = {.text = "一键选择将自动按大臣强度降序排布大臣,是否继续？",
                                                          .size = 28,
                                                          .color = "newColor4"},
                                            .buttonType = popupMod::Buttons::confirmAndCancel,
                                            .okListener = action(&Action::saveInfo, 1)});
                                   }})
        ->root.at(screenMW() - 150, y);
    commitButton = myWidget::newButton(
        page,
        {.normal = 17, .label = {isEmptyAtStart ? "提交阵容" : "保存阵容"}, .onRelease = [this] {
             // The count is tested again at the press, so too few masters lead to the prompt and
             // not to a request.
             if (model->masterCount() >= mastersToSave) return callAction(&Action::saveInfo, 0);
             // The 5 in this text is written out by hand; a change of mastersToSave needs the text
             // changed as well.
             popupMod::createPromptBox({.label = {"提  示"},
                                        .container = {.text = "至少派遣5名主将！", .size = 28, .color = "newColor4"},
                                        .buttonType = popupMod::Buttons::confirm});
         }});
    commitButton->root.at(screenMW() + 150, y);
    commitButton->setIsGray(!(model->isChange && model->masterCount() >= mastersToSave), true);
}

Object BattleSetView::drawRow(int index) {
    Row& row = rows[static_cast<std::size_t>(index)];
    // The holder is stored in the row before fillRow() runs, because fillRow() draws into it and
    // returns at once without it.
    row.holder = display::newGroup(Group());
    fillRow(index);
    return row.holder;
}

void BattleSetView::fillRow(int index) {
    Row& row = rows[static_cast<std::size_t>(index)];
    const Group holder = row.holder;
    // A row that the list has not drawn yet has no holder. Skipping it loses nothing, as drawRow()
    // will fill it from the model's state at that time.
    if (!holder) return;
    holder.removeChildren();
    ui::newSprite9Image({.group = holder,
                         .path = "assets/unpack/box_draw/minister_list_box.png",
                         .width = 676,
                         .height = 195,
                         .x = screenMW(),
                         .y = rowHeight / 2});
    uiMod::touchDelegate(holder, [this] { slidePanelsOut(); });
    const LineUpSlot* slot = nth(model->tShowList, index);
    // Draws one head place and returns its light. With a minister it shows the head, plus a remove
    // button if onRemove is set; without one it shows an empty box, plus an add button if onAdd is
    // set. Passing an empty function is how the caller withholds an action, as on a read-only
    // page.
    const auto addFrame = [&](const Frame& frame, double x, std::optional<int> ministerId, Fn<void()> onAdd,
                              Fn<void()> onRemove) {
        const Group place = display::newGroup(holder).at(x, rowHeight / 2);
        // Made before the head or box so that it lies behind them, and hidden until
        // applyHighlights() decides.
        const Image light =
            imgMod::newImageRect(place, "assets/unpack/light/light16.png", frame.width * frame.highlightScale,
                                 frame.width * frame.highlightScale);
        light.setVisible(false);
        if (ministerId) {
            headMod::newMinisterSquareHead(place, {.ministerId = *ministerId, .width = frame.width});
            imgMod::newImage(place, frame.tag).at(-frame.width / 2 + 20, -frame.width / 2 + 14);
            if (onRemove)
                myWidget::newButton(place, {.defaultFile = "assets/unpack/other_new/pirate_band.png",
                                            .bounds = {60, 60},
                                            .onRelease = onRemove})
                    ->root.at(frame.width / 2 - 12, frame.width / 2 - 12);
        } else {
            const Image box = imgMod::newImageRect(place, "assets/scene/cross_battle/cross_battle1/item_box.png",
                                                   frame.width, frame.width);
            if (onAdd) {
                imgMod::newImage(place, art + "add.png");
                myWidget::newButton(place, {.defaultFile = box, .onRelease = onAdd});
            }
        }
        return light;
    };
    const bool hasVice = slot && slot->hasVice();
    row.masterLight = addFrame(masterFrame, masterX, slot ? std::optional(slot->masterId) : std::nullopt,
                               isEditable && !slot ? Fn<void()>([this] { openPanel(Panel::master); }) : Fn<void()>(),
                               isEditable && slot ? Fn<void()>([this, index] { removeMaster(index); }) : Fn<void()>());
    // A vice can be added only to a slot that already has a master, so an empty row offers the
    // master's button alone.
    row.viceLight =
        addFrame(viceFrame, viceX, hasVice ? slot->viceId : std::nullopt,
                 isEditable && slot && !hasVice ? Fn<void()>([this, index] {
                     // Puts out the light of the row chosen before. The target is then set ahead
                     // of openPanel(), which lights the rows from viceTarget and leaves it alone
                     // for the vice panel.
                     if (previousViceTarget) {
                         if (const Object light = rows[static_cast<std::size_t>(*previousViceTarget)].viceLight)
                             light.setVisible(false);
                     }
                     viceTarget = previousViceTarget = index;
                     openPanel(Panel::vice);
                 })
                                                : Fn<void()>(),
                 isEditable && hasVice ? Fn<void()>([this, index] { removeVice(index); }) : Fn<void()>());
    if (!slot) {
        if (isEditable) uiMod::newText(holder, {"添加主将", 26, "newColor19"}).anchor(0, 0.5).at(textX, rowHeight / 2);
        // Needed on this early exit as well as at the end: the lights were just made anew and
        // hidden, so a refilled row would otherwise lose its highlight.
        applyHighlights();
        return;
    }
    uiMod::newText(holder, {ministerMod::getMinisterName({.id = slot->masterId}), 26, "newColor3"})
        .anchor(0, 0.5)
        .at(textX, 48);
    double y = 92;
    for (const auto& [label, value] :
         {std::pair{"强度：", slot->tough}, std::pair{"攻击：", slot->combat}, std::pair{"血量：", slot->maxBlood}}) {
        uiMod::newText(holder, {label + number(value), 22}).anchor(0, 0.5).at(textX, y);
        y += 38;
    }
    applyHighlights();
}

void BattleSetView::redrawRows() {
    for (int index = 1; index <= maxSlots; ++index) fillRow(index);
}

// With 3 masters this is row 4. In a full line-up it stays on the last row, which gives
// onSlideToIndex() a valid row; applyHighlights() tests for a full line-up itself and lights no
// master place then.
int BattleSetView::firstEmptyRow() const { return std::min(model->masterCount() + 1, maxSlots); }

void BattleSetView::applyHighlights() {
    for (int index = 1; index <= maxSlots && index < static_cast<int>(rows.size()); ++index) {
        const Row& row = rows[static_cast<std::size_t>(index)];
        const bool isFull = model->masterCount() >= maxSlots;
        row.masterLight.setVisible(isMasterLit && !isFull && index == firstEmptyRow());
        row.viceLight.setVisible(viceTarget == index);
    }
}

// Only one panel is open at a time, so opening one removes the other. The master panel also drops
// the vice target, while the vice panel needs the target that the row's add button has just set.
void BattleSetView::openPanel(Panel kind) {
    if (kind == Panel::master) {
        isMasterLit = true;
        removePanel(Panel::vice);
        viceTarget.reset();
    } else {
        isMasterLit = false;
        removePanel(Panel::master);
    }
    applyHighlights();
    createChooseList(kind);
    tween::to(panels[kind], {.time = slideTime, .x = kind == Panel::master ? masterPanelX : vicePanelX});
}

// Fills the panel of this kind, making its group off the right edge if there is none. An existing
// group keeps its place, so a rebuild after an edit does not slide it in again.
void BattleSetView::createChooseList(Panel kind) {
    Group& group = panels[kind];
    if (!group) group = display::newGroup(root).at(screenW(), EX_T() + panelDrop);
    group.removeChildren();
    // The panel runs from its open position to the right edge: on a screen 720 wide that is 520
    // for masters and 380 for vices.
    const double width = screenW() - (kind == Panel::master ? masterPanelX : vicePanelX);
    // The panel ends above the bottom bar, which stands above the home bar.
    const double height = screenH() - EX_B() - EX_T() - panelDrop - listFootRoom;
    imgMod::newImageRect(group, "assets/scene/cross_battle/panel_bg.png", width, height).anchor(0, 0).swallowTouches();
    uiMod::newText(group, {kind == Panel::master ? "点击头像添加主将" : "点击头像添加副将", 24, "newColor3"})
        .at(width / 2, 30);
    myWidget::newButton(
        group, {.defaultFile = art + "right_arrow.png", .bounds = {90, 50}, .onRelease = [this] { slidePanelsOut(); }})
        ->root.at(40, 30);
    // The view holds the model as const, but sorting reorders its list, hence the cast. It has to
    // happen before the rows are drawn, since each row's button passes on its position in this
    // order.
    std::const_pointer_cast<Model>(model)->sortMinisterListByTough();
    const int count = static_cast<int>(model->tChooseList.size());
    const auto list = ui::drawScrollList(
        {.parent = group,
         .left = 0,
         .top = 60,
         .width = width,
         .height = height - 70,
         .totalMember = count,
         .rowHeight = panelRowHeight,
         .drawViewG = [this, kind, width](int position) -> Object {
             const Group row = display::newGroup(Group());
             const LineUpMinister* minister = nth(model->tChooseList, position);
             if (!minister) return row;
             const Group head = headMod::newMinisterSquareHead(
                 Group(),
                 {.ministerId = minister->id, .width = 120, .isNotChangeMinister = true, .isNotNobility = true});
             myWidget::newButton(row, {.defaultFile = head,
                                       .onRelease =
                                           [this, kind, position] {
                                               // Saved before the choice, because chooseMaster()
                                               // and chooseVice() rebuild the list and the new one
                                               // takes its scroll position from here.
                                               rememberedScroll[kind] =
                                                   panelLists[kind] ? panelLists[kind]->getContentPosition().y : 0;
                                               kind == Panel::master ? chooseMaster(position) : chooseVice(position);
                                           }})
                 ->root.at(80, panelRowHeight / 2);
             uiMod::newText(
                 row, {minister->name.empty() ? ministerMod::getMinisterName({.id = minister->id}) : minister->name, 24,
                       "newColor3"})
                 .anchor(0, 0.5)
                 .at(160, 40);
             double y = 84;
             for (const auto& [label, value] :
                  {std::pair{"强度：", minister->tough}, std::pair{"攻击：", toCount(minister->baseCombat)},
                   std::pair{"血量：", toCount(minister->baseBlood)}}) {
                 uiMod::newText(row, {label + number(value), 20}).anchor(0, 0.5).at(160, y);
                 y += 36;
             }
             (void)width;
             return row;
         }});
    panelLists[kind] = list->list;
    // Puts the new list where the old one stood, so that the player can pick several ministers in
    // a row without scrolling back.
    if (rememberedScroll.contains(kind)) list->list->setContentPosition({0, rememberedScroll[kind]});
}

// The panels move off the right edge but stay in `panels`, so contains() is still true for them
// and the next opening reuses their groups.
void BattleSetView::slidePanelsOut() {
    for (auto& [kind, group] : panels) tween::to(group, {.time = slideTime, .x = screenW()});
    isMasterLit = false;
    viceTarget.reset();
    applyHighlights();
}

void BattleSetView::removePanel(Panel kind) {
    // For a panel that does not exist, operator[] puts in an empty group; the erase below takes it
    // out again, so contains() tells which panels have been made.
    panels[kind].remove();
    panels.erase(kind);
}

void BattleSetView::onSlideToIndex(int index) {
    if (!lineUpList) return;
    const Ref<ScrollView> list = lineUpList->list;
    const double offset = list->getContentPosition().y;
    const double y = (index - 1) * rowHeight + offset;
    // `y` is the row's top within the window. For row 6 with the list at 0 it is 5 * 220 = 1100,
    // past 990, so the list goes to -(1100 - 770) = -330 and the row's top stands at 770.
    if (y >= rowHeight * 4.5) {
        list->scrollToPosition({.y = -((index - 1) * rowHeight - rowHeight * 3.5), .time = 200});
    } else if (y < rowHeight / 2) {
        // A row at or above the top edge is brought down to leave one row visible over it: row 3
        // with the list at -440 has y = 0, and the list goes to -220. Row 1 has none above it and
        // goes to 0.
        list->scrollToPosition({.y = index == 1 ? 0 : -((index - 1) * rowHeight - rowHeight), .time = 200});
    }
}

void BattleSetView::chooseMaster(int position) {
    if (model->masterCount() >= maxSlots) return;
    callAction(&Action::masterAdd, position);
    // All rows are redrawn because the unity bonus depends on the number of masters, so one more
    // master can change the figures of every slot.
    redrawRows();
    onSlideToIndex(firstEmptyRow());
    createChooseList(Panel::master);
}

void BattleSetView::chooseVice(int position) {
    if (!viceTarget) return;
    // Copied first, as viceTarget itself moves on further down.
    const int target = *viceTarget;
    callAction(&Action::secondAdd, target, position);
    // A vice adds to the figures of his own slot only, so one row is enough here.
    fillRow(target);
    createChooseList(Panel::vice);
    // The highlight moves on to the next slot that still wants a vice.
    const int from = std::min(target + 1, model->masterCount());
    for (int index = from; index <= model->masterCount(); ++index) {
        const LineUpSlot* slot = nth(model->tShowList, index);
        if (slot && !slot->hasVice()) {
            viceTarget = previousViceTarget = index;
            applyHighlights();
            onSlideToIndex(index);
            return;
        }
    }
}

void BattleSetView::removeMaster(int index) {
    callAction(&Action::masterSub, index);
    // The master who was removed, and his vice, can be chosen again, so an existing list has to be
    // rebuilt with new positions.
    if (panels.contains(Panel::master)) createChooseList(Panel::master);
    redrawRows();
    isMasterLit = panels.contains(Panel::master);
    // The vice target is a row number, and after a removal another slot may stand in that row.
    // Closing the panel and dropping the target keeps a vice from going to the wrong master.
    removePanel(Panel::vice);
    viceTarget.reset();
    applyHighlights();
}

void BattleSetView::removeVice(int index) {
    callAction(&Action::secondSub, index);
    if (panels.contains(Panel::vice)) createChooseList(Panel::vice);
    fillRow(index);
    // The target becomes the first slot from the top that has no vice, which need not be the one
    // just emptied: with rows 2 and 5 free after removing from 5, it is row 2.
    for (int slotIndex = 1; slotIndex <= model->masterCount(); ++slotIndex) {
        const LineUpSlot* slot = nth(model->tShowList, slotIndex);
        if (slot && !slot->hasVice()) {
            viceTarget = slotIndex;
            if (previousViceTarget != slotIndex) previousViceTarget = slotIndex;
            break;
        }
    }
    applyHighlights();
}

void BattleSetView::onClose() {
    // Without edits the screen closes at once; otherwise leaving waits for the player's
    // confirmation.
    if (!model->isChange) return callAction(&Action::goBack);
    popupMod::createPromptBox({.label = {"提  示"},
                               .container = {.text = "未保存修改,是否继续退出？", .size = 28, .color = "newColor4"},
                               .buttonType = popupMod::Buttons::confirm,
                               .okListener = action(&Action::goBack)});
}

// ---- Defence records

Group BattleSetView::createDefendView(Group page) {
    const double top = panel->area.top() + 10;
    defendScroll = makeView<ScrollView>(
        page, ScrollView::Options{.x = screenMW(),
                                  .top = top,
                                  .width = screenW(),
                                  .height = panel->area.bottom() - top,
                                  .listener = [this](const ScrollEvent& event) {
                                      // Reaching the end in the upward direction asks for the next
                                      // page, whose records go through the same reloadData() as
                                      // the first.
                                      if (event.phase == ScrollEvent::Phase::limitReached &&
                                          event.direction == ScrollEvent::Direction::up)
                                          callAction(&Action::nextPage,
                                                     guard([this](DefendRows got) { reloadData(std::move(got)); }));
                                  }});
    defendContent = defendScroll->getView();
    // Scrolling makes further rows from records already here; it sends no request.
    defendScroll->setSightListener(guard([this] { makeDefendRowsInReach(); }));
    callAction(&Action::defendList, guard([this](DefendRows got) { reloadData(std::move(got)); }));
    return defendScroll->root;
}

namespace {
constexpr double recordHeight = 150, recordGap = 20;
}

void BattleSetView::reloadData(DefendRows records) {
    if (!defendContent) return;
    // The first page is taken over whole and later pages are appended, so defendCount stays a
    // valid index into the records not yet drawn.
    if (defendRecords.empty())
        defendRecords = std::move(records);
    else
        defendRecords.insert(defendRecords.end(), std::make_move_iterator(records.begin()),
                             std::make_move_iterator(records.end()));
    // The height covers all records, drawn or not, so that the player can scroll to where rows are
    // still to be made: 10 records give 10 * 170 = 1700.
    defendScroll->setScrollHeight(static_cast<double>(defendRecords.size()) * (recordHeight + recordGap));
    makeDefendRowsInReach();
    // Removed on each reply, so a note from an earlier empty reply does not stay above records.
    emptyNote.remove();
    if (defendRecords.empty())
        emptyNote =
            gameUiMod::showGuideBox(defendScroll->root.parent(), {.normal = 2, .label = {"圣上，暂无防守信息"}});
}

void BattleSetView::makeDefendRowsInReach() {
    if (!defendScroll || !defendContent) return;
    const Rect sight = defendScroll->visibleArea();
    const double reach = sight.bottom() + ui::reachInLengths * sight.height;
    // drawDefendRow() advances both defendCount and defendBottom, which ends the loop. With a
    // reach of 500, rows starting at 0, 170 and 340 are made, and the one at 510 waits. A record
    // is parsed here, when its row is made.
    while (static_cast<std::size_t>(defendCount) < defendRecords.size() && defendBottom <= reach)
        drawDefendRow(readDefendRecord(defendRecords[static_cast<std::size_t>(defendCount)]));
}

void BattleSetView::drawDefendRow(const DefendRecord& record) {
    // Counted up before the row is drawn, so the number shown starts at 1. The first row is
    // centred at 75 and moves defendBottom to 170; the second is centred at 245.
    ++defendCount;
    const Group row = display::newGroup(defendContent).at(screenMW(), defendBottom + recordHeight / 2);
    defendBottom += recordHeight + recordGap;
    display::newRect(row, {-(screenW() - 50) / 2, -recordHeight / 2, screenW() - 50, recordHeight})
        .setFillColor(Color::white(0.06));
    imgMod::newImage(row, "assets/unpack/other/circle_new.png").at(-320, -44);
    uiMod::newText(row, {text::cat(defendCount), 22}).at(-320, -44);
    uiMod::richText(row, {{.content = "【" + record.strArea + "】", .color = "newColor3"}, {.content = record.name}},
                    {.size = 24})
        .anchor(0, 0.5)
        .at(-280, -44);
    uiMod::newText(row, {record.strTime, 20, "newColor19"}).anchor(1, 0.5).at(330, -44);
    // A type other than 1 or 2 adds no word, and the sentence still reads without it.
    const std::string kind = record.defendType == 1 ? "叫阵" : record.defendType == 2 ? "挑战" : "";
    Rich line;
    // Tested before the score, so a complete defeat gets its own wording whatever the score is.
    if (record.isAllKill == 1) {
        line = {{.content = "派遣"},
                {.content = record.ministerName, .color = "newColor13"},
                {.content = "前来" + kind + ",全歼了我方"},
                {.content = text::cat(record.defendTimes), .color = "newColor13"},
                {.content = "名大臣！"}};
    } else if (record.score < 0) {
        line = {{.content = "派遣"},
                {.content = record.ministerName, .color = "newColor13"},
                {.content = "前来" + kind + ",战胜了我方"},
                {.content = text::cat(record.defendTimes), .color = "newColor13"},
                {.content = "名大臣！"}};
    } else {
        line = {{.content = "派遣"},
                {.content = record.ministerName, .color = "newColor13"},
                {.content = "被我方大臣数落回去！"}};
    }
    uiMod::richText(row, line, {.width = 660, .size = 22}).anchor(0, 0.5).at(-330, 0);
    // A score of 0 counts as a gain and is shown as +0. A negative number brings its own minus
    // sign, so its label has none.
    const bool isGain = record.score >= 0;
    uiMod::richText(row,
                    {{.content = isGain ? "对战信息:分数+" : "对战信息:分数"},
                     {.content = text::cat(record.score), .color = isGain ? "newColor7" : "newColor11"}},
                    {.size = 22})
        .anchor(0, 0.5)
        .at(-330, 44);
}

}
