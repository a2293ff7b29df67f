/*
 * Draws the two tabs of the visit screen and sends the player's wishes to the scene through
 * Action. Each tab is built by a function registered with the panel and requests its own data once
 * its parts exist. Defence records are appended page by page to a paged list, while each enemies
 * reply redraws that list from nothing. Both tabs share one list area, worked out in the
 * constructor from the panel's size.
 */
#include "scenes/drillGroundCrossServiceUnionNew/visitInfo/visitInfoView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/lists.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/component.hpp"

namespace drillGround::visitInfo {
namespace {

constexpr double cardWidth = 660, defendHeight = 250, enemyHeight = 230, noteRoom = 50;
// postedOrder must equal the constant of the same name in model.cpp: there it chooses the message,
// here the layout of the card.
constexpr int defendTab = 1, enemyTab = 2, postedOrder = 5;

}

VisitInfoView::VisitInfoView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    panel = tabPanel::createTabPanelNew(
        root, {.board = {.style = 2, .sTitle = "来访信息", .closeListener = action(&Action::goBack)},
               .tabCfg = {"防守消息", "仇 人"}});
    const Rect area = panel->area;
    // Centred on screenMW(), 10 below the panel's top. A panel area 900 high gives a list of 830,
    // and the 60 left below it hold the note line, centred 25 under the list.
    listArea = {screenMW() - cardWidth / 2, area.top() + 10, cardWidth, area.height - 20 - noteRoom};
    // Both builders are registered before showTabContent, which needs the one for the tab it
    // opens.
    panel->tabPanelGroup->addCreateFunc(defendTab, [this](Group page) { addDefendTab(page); });
    panel->tabPanelGroup->addCreateFunc(enemyTab, [this](Group page) { addEnemyTab(page); });
    panel->tabPanelGroup->showTabContent(defendTab);
}

void VisitInfoView::addDefendTab(Group page) {
    // Built before the list it fills, so it reads the member when a reply arrives and does nothing
    // if there is no list.
    const auto reload = guard([this](const DefendPage& reply) {
        if (!defendList) return;
        // Rows are added to those already shown. The reply's page numbers go along so that the
        // list can tell how far it has got.
        defendList->appendRows<DefendRecord>(
            reply.defendList, [this](const DefendRecord& record, int) { return drawDefendCard(record); },
            reply.currentPage, reply.totalPage);
    });
    // The list asks for further pages by number through this callback, and their replies end in
    // the same reload.
    defendList = makeView<PagedCards>(page, listArea, "圣上，暂无来访事件", [this, reload](int pageIndex) {
        callAction(&Action::enter, std::optional<int>(pageIndex), reload);
    });
    uiMod::newText(page, {"*每日防守得分上限为100分,获得100分后不再得分", 22, "newColor11"})
        .at(screenMW(), listArea.bottom() + noteRoom / 2);
    // The first request names no page, which is what makes the model note the first notice id. It
    // comes last because its reply needs defendList.
    callAction(&Action::enter, std::optional<int>(), reload);
}

Object VisitInfoView::drawDefendCard(const DefendRecord& record) const {
    const Group card = display::newGroup();
    imgMod::newImageRect(card, "assets/unpack/box_draw/minister_list_box.png", cardWidth, defendHeight)
        .at(cardWidth / 2, defendHeight / 2);
    component::createHeadView(card,
                              {.headId = record.headId, .gradeId = record.gradeId, .headWearId = record.headWearId})
        .at(100, 110);
    uiMod::newText(card, {"【" + func::createAreaTxt(record.areaId) + "】" + record.name, 26, "newColor3"})
        .anchor(0, 0.5)
        .at(200, 36);
    // A posted order has no score and no fight result, so both lines are left out and its message
    // starts at 64 instead of 104.
    const bool isOrder = record.nType == postedOrder;
    double y = 76;
    if (!isOrder) {
        uiMod::newText(card, {text::cat("积分：", record.score), 22}).anchor(0, 0.5).at(200, y);
        y += 40;
    }
    uiMod::newText(card, {defendMessage(record), 22, isOrder ? "newColor11" : "newColor1", cardWidth - 230})
        .anchor(0, 0)
        .at(200, y - 12);
    if (!isOrder) {
        // Negative numbers bring their own sign: 5 gives "+5", -3 gives "-3". Zero gives "+0" but
        // takes the colour of a loss, as the colour test is strictly above 0.
        const std::string change = record.addScore >= 0 ? text::cat("+", record.addScore) : text::cat(record.addScore);
        uiMod::newText(card, {"对战信息：积分" + change, 22, record.addScore > 0 ? "newColor7" : "newColor11"})
            .anchor(0, 0.5)
            .at(200, defendHeight - 60);
    }
    uiMod::newText(card, {record.strTime, 20, "newColor2"}).anchor(1, 0.5).at(cardWidth - 24, defendHeight - 26);
    return card;
}

void VisitInfoView::addEnemyTab(Group page) {
    const Group list = display::newGroup(page);
    uiMod::newText(page, {"*击败我方大臣≥5名，自动成为仇人关系", 22, "newColor11"})
        .at(screenMW(), listArea.bottom() + noteRoom / 2);
    // Bound to the list group rather than to the view, because the callback clears and fills that
    // group.
    callAction(&Action::enemyList, ::guard(Owner(list), [this, list](const BaseInfo& info) {
        // This copy of the shared pointer goes into the row drawer, so rows drawn later still read
        // this vector after the model has replaced its own. Row indices start at 1, hence the
        // index - 1 below.
        const auto enemies = info.enemyList;
        // Without this a second reply would draw its list on top of the first.
        list.removeChildren();
        ui::drawScrollList(
            {.parent = list,
             .left = listArea.left(),
             .top = listArea.top(),
             .width = listArea.width,
             .height = listArea.height,
             .totalMember = static_cast<int>(enemies->size()),
             .addY = 10,
             .drawViewG =
                 [this, enemies](int index) { return drawEnemyCard((*enemies)[static_cast<std::size_t>(index - 1)]); },
             .isMsg = true});
    }));
}

Object VisitInfoView::drawEnemyCard(const Enemy& enemy) {
    const Group card = display::newGroup();
    imgMod::newImageRect(card, "assets/unpack/box_draw/minister_list_box.png", cardWidth, enemyHeight)
        .at(cardWidth / 2, enemyHeight / 2);
    component::createHeadView(card, {.headId = enemy.headId, .gradeId = enemy.gradeId, .headWearId = enemy.headWearId})
        .at(100, 110);
    uiMod::newText(card, {enemy.name, 26, "newColor3"}).anchor(0, 0.5).at(200, 32);
    uiMod::newText(card, {enemy.strTime, 20, "newColor2"}).anchor(1, 0.5).at(cardWidth - 24, 32);
    const std::string lines[] = {"【" + func::createAreaTxt(enemy.areaId) + "】", text::cat("积分：", enemy.score),
                                 "对方大臣总战力：" + numlib::formatYiWanNZNew(enemy.fightValue),
                                 "所在联盟：" + enemy.unionName};
    // Lines are 38 apart, so the four stand at 70, 108, 146 and 184.
    for (int i = 0; const std::string& line : lines)
        uiMod::newText(card, {line, 22}).anchor(0, 0.5).at(200, 70 + 38.0 * i++);
    // The id is bound when the card is drawn, so each button carries its own enemy to revenge.
    myWidget::newButton(
        card, {.normal = 17, .label = {"复 仇"}, .width = 150, .onRelease = action(&Action::revenge, enemy.id)})
        .at(cardWidth - 100, enemyHeight - 50);
    return card;
}

}
