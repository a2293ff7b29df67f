/*
 * Lists the goods that activity points can buy in a scrolling grid of three columns, with the
 * player's points above it. A `Cell` keeps only its entry's index and reads the entry from the
 * model again whenever it draws itself or starts an exchange. Once the exchange action calls back,
 * the cell sends a copy of the icon flying, redraws itself and tells the view to refresh the
 * points.
 */
#include "scenes/commonActivity/views/exchangeView.hpp"

#include "engine/core/text.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/func/layout.hpp"
#include "lib/ui/stack.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "scenes/commonActivity/animation.hpp"

namespace commonActivity {
namespace {

constexpr Size cellSize{218, 294}, cellPitch{232, 314};
constexpr int cellsInRow = 3;
constexpr double scoreLineHeight = 70, noteHeight = 56;

// Serves both as the picture on the card and as the copy that flies off after an exchange, so the
// two look alike.
Object newIcon(Group parent, const AwardTuple& item) {
    return headMod::newAwardItem(parent, {.award = item, .width = 110, .hideNumber = true});
}

// What belongs to the card hangs on `face`, which turns grey as a whole when the entry is used up.
// `mark` and `stamp` hang on `root` beside it, so the grey does not reach them.
class Cell : public ActivityView<Action> {
public:
    /// `dialog` takes the effect of an exchange.
    Cell(Group parent, Delegate<Action> delegate, Group dialog, const ExchangeEntry& entry, Fn<void()> onExchanged)
        : ActivityView(parent, delegate), dialog(dialog), index(entry.index), onExchanged(std::move(onExchanged)) {
        // Button and stamp share this place, as `update` shows just one of them at a time.
        constexpr Point buttonPlace{0, 100};
        face = display::newGroup(root);
        imgMod::newKitImage(face, "card", cellSize);
        addPanel(face, "assets/unpack/box_draw/choosed_box_new.png", Rect::around({}, cellSize));
        newIcon(face, entry.item).at(0, -70);
        const Text name = uiMod::newText(face, {goodsAwardMod::GetGoodsName(entry.item), 24, "newColor2"}).at(0, 10);
        uiMod::shrinkToFit(name, {cellSize.width - 24, 40});
        cost = uiMod::newText(face, {.size = 22, .color = "newColor4"}).at(0, 44);
        button = myWidget::newButton(face, {.label = {"兑 换"}, .width = 160, .onRelease = [this] { exchange(); }});
        button.at(buttonPlace);
        // The count sits 28 in from the card's right and top edges, at (81, -119) from its centre.
        mark = display::newGroup(root).at(cellSize.width / 2 - 28, 28 - cellSize.height / 2);
        imgMod::newImageRect(mark, "assets/unpack/other/point.png", 38, 38);
        remaining = uiMod::newText(mark, {.size = 20, .color = "white"});
        stamp = imgMod::newImage(root, "assets/unpack/stamp/exchanged.png").at(buttonPlace);
        update();
    }

private:
    // Reads the entry anew, because the purchase count changes with an exchange. With a limit of 5
    // and 2 bought, the mark shows 3; a used-up entry loses mark and button and gains the stamp.
    void update() const {
        const model::ExchangeEntry entry = model::getExchangeEntry(index);
        cost.setText(text::cat("消耗:", entry.price(), "积分"));
        remaining.setText(text::cat(entry.limit - entry.hasBuy));
        mark.setVisible(!entry.isUsedUp());
        button.setVisible(!entry.isUsedUp());
        stamp.setVisible(entry.isUsedUp());
        if (entry.isUsedUp()) func::fillGrey(face);
    }

    void exchange() const {
        // The entry is fetched at the press, not taken from the constructor, so the action gets
        // the model's present state. The callback keeps its own copy of the item, since this local
        // is gone by the time it runs.
        const ExchangeEntry entry = model::getExchangeEntry(index);
        callAction(&Action::actionExchange, entry, guard([this, item = entry.item] {
            // The flying icon is a child of `dialog`, not of the cell, so its flight is not tied
            // to the scrolling grid.
            flyItem(dialog, root.localToContent(), newIcon(dialog, item), 1);
            update();
            onExchanged();
        }));
    }

    Group dialog;
    int index;
    Fn<void()> onExchanged;
    Group face;
    Group mark;
    Text cost;
    Text remaining;
    Widget<myWidget::Button> button;
    Image stamp;
};

}

// Divides the board's area from top to bottom: 70 for the points, the grid, then 56 for the note.
// An area 800 high leaves 674 for the grid.
ExchangeView::ExchangeView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    const auto board = gameUiMod::createNewBoardBgNew(
        root, {.style = 1, .sTitle = "积分兑换", .isBlackRoundRect = true, .closeListener = [this] { root.remove(); }});
    const Rect area = board->area;
    const double scoreY = area.top() + scoreLineHeight / 2;
    uiMod::createFadeBox(board->content, {.normal = 2, .width = 520, .height = 46}).at(screenMW(), scoreY);
    score = uiMod::newText(board->content, {.size = 28, .color = "newColor2"}).at(screenMW(), scoreY);
    // Needs `score` to exist, so it comes after the text is made.
    updateScore();
    addCells(board->content,
             Rect::fromEdges(area.left(), area.top() + scoreLineHeight, area.right(), area.bottom() - noteHeight));
    uiMod::newText(board->content, {"*所有此类小活动的活动积分保留且通用", 22, "newColor19"})
        .at(screenMW(), area.bottom() - noteHeight / 2);
}

void ExchangeView::addCells(Group parent, const Rect& area) {
    const auto scroll = makeView<ScrollView>(parent, ScrollView::Options{.left = area.x,
                                                                         .top = area.y,
                                                                         .width = area.width,
                                                                         .height = area.height,
                                                                         .bottomPadding = 10,
                                                                         .horizontalScrollDisabled = true});
    // The rows of cells are made as they come near the window.
    const auto entries = std::make_shared<const std::vector<model::ExchangeEntry>>(model::getExchangeList());
    // Cells are made after this function has returned, so the callback shares ownership of the
    // list. Indexes count from 1, hence the `- 1`. The first column stands one pitch left of the
    // middle, which centres the three: in an area 720 wide they stand at 128, 360 and 592.
    ui::gridInReach(
        scroll,
        {.totalMember = static_cast<int>(entries->size()),
         .createCell =
             [this, entries](Group row, int index) {
                 return makeView<Cell>(row, delegate, root, (*entries)[index - 1], [this] { updateScore(); }).root();
             },
         .grid = {.numOfLine = cellsInRow,
                  .x = area.width / 2 - cellPitch.width,
                  .y = cellPitch.height / 2,
                  .xPadding = cellPitch.width,
                  .yPadding = cellPitch.height}});
}

void ExchangeView::updateScore() const { score.setText(text::cat("活动积分：", model::getMyScore())); }

}
