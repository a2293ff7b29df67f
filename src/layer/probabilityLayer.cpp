/*
 * Shows drop rates as a scrolling column of titled panels, one for each pool. The rates come from
 * the caller or, failing that, from a request whose reply goes down the same path into addPools.
 * Inside a panel the add functions pass a running y from one to the next, and the final y decides
 * how tall the frame becomes. Panels are made on demand, so the pools are kept in shared storage
 * that outlives the call.
 */
#include "layer/probabilityLayer.hpp"

#include <algorithm>

#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/popupMod.hpp"
#include "lib/ui/nineSlice.hpp"
#include "lib/ui/stack.hpp"

namespace commonLayer {
namespace {

using layerModel::DropPool;

// A panel's x runs from its middle: the two text columns start at -248 and 2.
constexpr double listWidth = 560, panelWidth = 540, panelGap = 20;
constexpr double textLeft = -248, columnPitch = 250, columnWidth = 246, rowGap = 15;
constexpr double firstLineTop = 90, roomAroundLines = 150;

// Each of these writes from `top` down, and gives the y at which the next begins.

double addRow(Group panel, const DropPool::Row& row, double top) {
    double bottom = top;
    for (int place = 0; const std::string& words : row) {
        const int column = place++ % 2;
        if (column == 0) top = bottom;
        const Text text = uiMod::newText(panel, {words, 22, "newColor9", row.size() > 1 ? columnWidth : 0});
        text.anchor(0, 0).at(textLeft + column * columnPitch, top);
        bottom = std::max(bottom, top + text.height());
    }
    return bottom + rowGap;
}

double addRows(Group panel, const std::vector<DropPool::Row>& rows, double top) {
    for (const DropPool::Row& row : rows) top = addRow(panel, row, top);
    return top;
}

double addHeading(Group panel, const std::string& words, double top) {
    return top + uiMod::newText(panel, {words, 23, "newColor4"}).anchor(0, 0).at(textLeft, top).height() + rowGap;
}

// Headings appear only when there is a random part to tell apart from the certain one. The inner
// addHeading runs first and its result is where the rows begin.
double addLines(Group panel, const DropPool& pool, double top) {
    if (pool.randomContent.empty()) return addRows(panel, pool.content, top);
    top = addRows(panel, pool.content, addHeading(panel, "必得奖励：", top));
    return addRows(panel, pool.randomContent, addHeading(panel, "随机奖励：", top));
}

/// The panels are made as they come near the window; the content ends at the foot of the last.
void addPools(Ref<ScrollView> list, const layerModel::DropPools& given, double boxHeight) {
    const auto pools = std::make_shared<const layerModel::DropPools>(given);
    const int count = static_cast<int>(pools->size());
    // Carries the height from createItem to heightOf. It holds one value, that of the panel made
    // last, so heightOf has to be asked about a panel before the next is made.
    const auto lastHeight = std::make_shared<double>(0);
    ui::stackInReach(
        list,
        {.totalMember = count,
         .createItem =
             [list, pools, boxHeight, lastHeight](int index) {
                 // Indices count from 1.
                 const DropPool& pool = (*pools)[index - 1];
                 const Group panel = display::newGroup(list->getView());
                 gameUiMod::createTitleWithBox(panel, {.style = 2, .label = {pool.label}, .width = 300}).at(0, 44);
                 const double linesHeight = addLines(panel, pool, firstLineTop) - firstLineTop;
                 // A single pool fills the window whatever its text: 505 for a box of 600. Among
                 // several, lines of 200 give a panel of 350.
                 const double height = pools->size() == 1 ? boxHeight - 95 : roomAroundLines + linesHeight;
                 // The frame can be made only once the text is measured, so it is sent behind the
                 // text afterwards.
                 ui::newSprite9Image({.group = panel,
                                      .path = "assets/unpack/box_draw/common_box_xi1.png",
                                      .width = panelWidth,
                                      .height = height,
                                      .anchorY = 0})
                     .toBack();
                 *lastHeight = height;
                 return Object(panel);
             },
         .heightOf = [lastHeight, count](int index) -> std::optional<double> {
             // The gap belongs to the panel above it; the last has none, so nothing trails below
             // the content.
             return *lastHeight + (index < count ? panelGap : 0);
         },
         .x = listWidth / 2});
}

}

void createProbabilityLayer(const ProbabilityLayerOptions& options) {
    const double boxHeight = options.boxHeight;
    const auto box = popupMod::createPromptBox({.style = 5, .height = boxHeight});
    const Ref<ScrollView> list = makeView<ScrollView>(
        box->content,
        ScrollView::Options{.width = listWidth, .height = boxHeight - 90, .horizontalScrollDisabled = true});
    if (options.probability) return addPools(list, *options.probability, boxHeight);

    // The options are const, so the callback is set on a copy. It is guarded by the list's view,
    // since the box may be closed before the reply.
    layerModel::ProbabilityOptions request = options.request;
    request.funcCallBack =
        guard(list->getView(), [=](const layerModel::DropPools& pools) { addPools(list, pools, boxHeight); });
    layerModel::actionProbabilityInfo(request);
}

}
