/*
 * Lists the player's throws as cards, each with its time and awards. The scene opens its frame at
 * once and asks the model for the records; the reply fills the frame with a count line and a
 * scrolling table that draws its rows by index.
 */
#include "scenes/chess/history/scene.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/headMod.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/lists.hpp"

namespace chess {
namespace {

constexpr double countLineHeight = 64;
// A card is 216 high, so rows of 230 leave a gap of 14 between them.
constexpr double rowHeight = 230;
constexpr Size card{684, 216};
constexpr double cardMargin = 28;
// Between the margins 628 remain, which at a pitch of 100 gives six icons side by side, each 90
// wide with a gap of 10.
constexpr double iconWidth = 90, iconPitch = 100, iconsY = 142;

Object newRow(Group page, double width, const PersonalRecord& record) {
    const Group row = display::newGroup(page);
    // Everything on the card is placed from its top left corner; only this group is shifted to
    // centre the card in the row.
    const Group box = display::newGroup(row).setX((width - card.width) / 2);
    uiMod::createRegularNinePatchImage(
        box, {.imgPath = "assets/unpack/box_draw/minister_list_box.png", .width = card.width, .height = card.height})
        .anchor(0, 0);
    const std::string time = timelib::getDateFormat(record.time, timelib::DateFormat::dashedWithTime);
    uiMod::newText(box, {"获得道具:", 26, "newColor2"}).anchor(0, 0.5).at(cardMargin, 38);
    uiMod::newText(box, {time, 22, "newColor19"}).anchor(1, 0.5).at(card.width - cardMargin, 38);
    uiMod::createLine(box, {.normal = 12, .width = card.width - 2 * cardMargin}).at(card.width / 2, 70);
    // One line across the card; more than it holds scroll across in their place.
    headMod::newAwardGrid(box, record.awards,
                          {.item = {.width = iconWidth},
                           .numOfLine = std::max<int>(1, static_cast<int>(record.awards.size())),
                           .gap = iconPitch - iconWidth,
                           .mostColumns = static_cast<int>((card.width - 2 * cardMargin) / iconPitch)})
        .setAnchorChildren(false)
        .at(cardMargin + iconWidth / 2, iconsY);
    return row;
}

void addHistoryView(Group page, Rect area, const std::vector<PersonalRecord>& records) {
    uiMod::newText(page, {text::cat("投掷次数: ", records.size()), 28, "newColor2"})
        .at(area.center().x, area.top() + countLineHeight / 2);
    // The table starts below the count line and ends 10 above the bottom of the area. It numbers
    // its rows from one, hence the index less one, and the drawing function holds its own copy of
    // the records because it can outlive the reply.
    ui::drawTableList({.parent = page,
                       .left = area.x,
                       .top = area.y + countLineHeight,
                       .width = area.width,
                       .height = area.height - countLineHeight - 10,
                       .totalMember = static_cast<int>(records.size()),
                       .rowHeight = rowHeight,
                       .drawViewG = [=](int index) { return newRow(page, area.width, records[index - 1]); },
                       .isMsg = "暂无奖励记录"});
}

}

void HistoryScene::build() {
    const auto frame = gameUiMod::createNewBoardBgNew(
        view(), {.sTitle = "奖励记录", .isBlackRoundRect = true, .closeListener = goBack()});
    // Only success has a handler here, so after a failure this scene adds nothing to the frame.
    model->request_6503({guard([frame](const std::vector<PersonalRecord>& records) {
        addHistoryView(frame->content, frame->area, records);
    })});
}

}
