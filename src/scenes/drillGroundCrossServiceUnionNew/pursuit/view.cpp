/*
 * Builds the pursuit screen: a line with the number of pursuitOrder items held and, below it, a
 * paged list of candidate cards. The constructor lays out the empty parts and then sends an enter
 * request without a page; the reply goes through reloadView, which hands its rows to the list.
 * When the list wants another page it sends the same request with a page number, so first and
 * later pages share one path. Closing the board and pressing a card's button go out through the
 * Action delegate.
 */
#include "scenes/drillGroundCrossServiceUnionNew/pursuit/view.hpp"

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/player/propMod.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/component.hpp"

namespace drillGround::pursuit {
namespace {

constexpr double cardWidth = 660, cardHeight = 230;

}

PursuitView::PursuitView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    board = gameUiMod::createNewBoardBgNew(root,
                                           {.style = 2, .sTitle = "追  击", .closeListener = action(&Action::goBack)});
    const Rect area = board->area;
    // Has to exist before updateTopResources runs, which does nothing without this group. Its
    // content is anchored at its own middle, so the point given here is the centre of the line.
    itemLine = display::newGroup(board->getOnBgGroup()).at(screenMW(), area.top() + 35);
    updateTopResources();
    // Starts 40 below the centre of the item line and ends 10 above the board area's foot: 75 +
    // (height - 85) = height - 10.
    const Rect listArea{screenMW() - cardWidth / 2, area.top() + 75, cardWidth, area.height - 85};
    rankG = makeView<PagedCards>(board->getOnBgGroup(), listArea, "圣上，暂无排名通缉", [this](int page) {
        callAction(&Action::enter, std::optional<int>(page), guard([this](const BaseInfo& info) { reloadView(info); }));
    });
    callAction(&Action::enter, std::optional<int>(), guard([this](const BaseInfo& info) { reloadView(info); }));
}

void PursuitView::updateTopResources() {
    // Callable again at any time: the old content is cleared first, so repeated calls don't pile
    // up texts.
    if (!itemLine) return;
    itemLine.removeChildren();
    uiMod::richText(
        itemLine,
        {{.content = propMod::getPropCfg(pursuitOrder, &propMod::PropCfg::title) + "："},
         {.imgPath = text::cat("assets/unpack/icon/prop_small/", pursuitOrder, ".png"), .width = 36, .height = 36},
         {.content = text::cat("x", propMod::getPropNumber(pursuitOrder).value_or(0)), .color = "newColor7"}},
        {.size = 24, .color = "newColor3"})
        .anchor(0.5, 0.5);
}

void PursuitView::reloadView(const BaseInfo& info) {
    if (!rankG) return;
    rankG->appendRows<Candidate>(
        info.rankList, [this](const Candidate& candidate, int number) { return drawCard(candidate, number); },
        info.currentPage, info.totalPage);
}

Object PursuitView::drawCard(const Candidate& candidate, int number) {
    const Group card = display::newGroup();
    imgMod::newImageRect(card, "assets/unpack/box_draw/minister_list_box.png", cardWidth, cardHeight)
        .at(cardWidth / 2, cardHeight / 2);
    const Group circle = display::newGroup(card).at(34, 34);
    imgMod::newKitImage(circle, "badge", {48, 48});
    uiMod::newText(circle, {text::cat(number), 24, "newColor3"});
    component::createHeadView(
        card, {.headId = candidate.headId, .gradeId = candidate.gradeId, .headWearId = candidate.headWearId})
        .at(110, 120);
    uiMod::newText(card, {"【" + func::createAreaTxt(candidate.areaId) + "】" + candidate.name, 26, "newColor3"})
        .anchor(0, 0.5)
        .at(210, 40);
    std::string strength = "综合国力：" + numlib::formatYiWanNZNew(candidate.strength);
    // A level of 0 or less adds nothing to the strength line.
    if (candidate.lv > 0) strength += text::cat("(君王等级：", candidate.lv, ")");
    const std::string lines[] = {strength, text::cat("出使积分：", candidate.score),
                                 "所在联盟：" + candidate.unionName};
    // The three lines are centred at y 90, 132 and 174, inside the card's height of 230.
    for (int i = 0; const std::string& line : lines)
        uiMod::newText(card, {line, 22}).anchor(0, 0.5).at(210, 90 + 42.0 * i++);
    myWidget::newButton(
        card, {.normal = 17, .label = {"追 击"}, .width = 150, .onRelease = action(&Action::usePursuit, candidate.id)})
        .at(cardWidth - 100, cardHeight - 50);
    return card;
}

}
