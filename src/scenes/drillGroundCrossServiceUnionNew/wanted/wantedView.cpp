/*
 * Draws a panel with two tabs that share one card layout, and sends every request through the
 * scene's actions. A tab's builder creates its container first and then asks for data, and the
 * reply callback fills that container. The ranking grows page by page, while the enemy list is
 * redrawn whole from one reply. The card's button hands the target and the kind of card back to
 * the scene.
 */
#include "scenes/drillGroundCrossServiceUnionNew/wanted/wantedView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/lists.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/component.hpp"

namespace drillGround::wanted {
namespace {

constexpr double cardWidth = 660, cardHeight = 230;
constexpr int rankTab = 1, enemyTab = 2;

}

WantedView::WantedView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    // The empty optional is spelled out because action deduces its argument types, which a bare {}
    // would not allow.
    panel = tabPanel::createTabPanelNew(
        root,
        {.board = {.style = 2, .sTitle = "发布通缉令", .closeListener = action(&Action::goBack, std::optional<Json>())},
         .tabCfg = {"排名通缉", "仇人通缉"}});
    const Rect area = panel->area;
    // Centres a column of cards and leaves 10 units free above and below: with screenMW() at 375
    // the left edge is 375 - 330 = 45.
    listArea = {screenMW() - cardWidth / 2, area.top() + 10, cardWidth, area.height - 20};
    // Both builders are registered, and listArea is set, before showTabContent, since building a
    // page needs them.
    panel->tabPanelGroup->addCreateFunc(rankTab, [this](Group page) { addRankTab(page); });
    panel->tabPanelGroup->addCreateFunc(enemyTab, [this](Group page) { addEnemyTab(page); });
    panel->tabPanelGroup->showTabContent(rankTab);
}

void WantedView::addRankTab(Group page) {
    const auto reload = guard([this](const BaseInfo& info) {
        // The guard covers the view's life, and this test covers the list's own: a reply that
        // finds no list is dropped.
        if (!rankList) return;
        rankList->appendRows<Candidate>(
            info.rankList,
            [this](const Candidate& candidate, int number) { return drawCard(candidate, byRank, number); },
            info.currentPage, info.totalPage);
    });
    rankList = makeView<PagedCards>(page, listArea, "圣上，暂无排名通缉", [this, reload](int pageIndex) {
        callAction(&Action::enter, std::optional<int>(pageIndex), reload);
    });
    // The first request names no page and must follow the assignment of rankList, or reload would
    // find no list to fill.
    callAction(&Action::enter, std::optional<int>(), reload);
}

void WantedView::addEnemyTab(Group page) {
    const Group list = display::newGroup(page);
    // Tied to the list group rather than the view, so a reply that comes after the group is gone
    // draws nothing.
    callAction(&Action::roleWanted, ::guard(Owner(list), [this, list](const BaseInfo& info) {
        const Candidates enemies = info.playerList;
        // Clears the group first, so that a repeated reply replaces the rows instead of stacking a
        // second list on them.
        list.removeChildren();
        ui::drawScrollList({.parent = list,
                            .left = listArea.left(),
                            .top = listArea.top(),
                            .width = listArea.width,
                            .height = listArea.height,
                            .totalMember = static_cast<int>(enemies->size()),
                            .addY = 10,
                            .drawViewG =
                                [this, enemies](int index) {
                                    // The list counts rows from 1 and the vector from 0: row 1
                                    // reads element 0.
                                    return drawCard((*enemies)[static_cast<std::size_t>(index - 1)], byEnemy, {});
                                },
                            .isMsg = true});
    }));
}

// Only the ranking passes a number, so an enemy card gets no badge; nType picks the fallback head,
// the strength label and whether strTime is shown.
Object WantedView::drawCard(const Candidate& candidate, int nType, std::optional<int> number) {
    const Group card = display::newGroup();
    imgMod::newImageRect(card, "assets/unpack/box_draw/minister_list_box.png", cardWidth, cardHeight)
        .at(cardWidth / 2, cardHeight / 2);
    if (number) {
        const Group circle = display::newGroup(card).at(34, 34);
        imgMod::newKitImage(circle, "badge", {48, 48});
        uiMod::newText(circle, {text::cat(*number), 24, "newColor3"});
    }
    // Only a missing headId falls back; a present 0 is kept.
    const int headId = candidate.headId.value_or(nType == byRank ? 1 : 1001);
    component::createHeadView(card,
                              {.headId = headId, .gradeId = candidate.gradeId, .headWearId = candidate.headWearId})
        .at(110, 120);
    uiMod::newText(card, {"【" + func::createAreaTxt(candidate.areaId) + "】" + candidate.name, 26, "newColor3"})
        .anchor(0, 0.5)
        .at(210, 40);
    const std::string strength =
        (nType == byRank ? "综合国力：" : "对方大臣总战力：") + numlib::formatYiWanNZNew(candidate.strength);
    const std::string lines[] = {"所在联盟：" + candidate.unionName, text::cat("出使积分：", candidate.score),
                                 strength};
    // i advances once per line, which puts the three lines at y 90, 132 and 174.
    for (int i = 0; const std::string& line : lines)
        uiMod::newText(card, {line, 22}).anchor(0, 0.5).at(210, 90 + 42.0 * i++);
    if (nType == byEnemy)
        uiMod::newText(card, {candidate.strTime, 20, "newColor2"}).at(cardWidth - 100, cardHeight - 100);
    // action copies the id and name into the listener, so the button does not depend on the
    // candidate reference after drawCard returns.
    myWidget::newButton(card, {.normal = 17,
                               .label = {"通 缉"},
                               .width = 150,
                               .onRelease = action(&Action::callWanted, candidate.id, candidate.name, nType)})
        .at(cardWidth - 100, cardHeight - 50);
    return card;
}

}
