#include "scenes/dragonVeinLocal/game/recordView.hpp"

#include <cmath>

#include "engine/core/clocks.hpp"
#include "engine/display/view.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"

namespace dragonVeinLocal {
namespace {

constexpr double rowWidth = 676, rowHeight = 220, iconPitch = 100;
constexpr Count fullPage = BoardModel::recordPageSize;
/// A drag on a row's strip that goes this far up or down belongs to the list; one that goes less than the second
/// distance up or down is still the strip's to scroll sideways.
constexpr double handOverDistance = 80, holdDistance = 5;

}

RecordView::RecordView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    // Closing the board closes the view, so that a page that comes after it finds the view gone.
    auto frame = gameUiMod::createNewBoardBgNew(
        root, {.style = 2, .sTitle = "奖励记录", .closeListener = [root = root] { root.remove(); }});
    tAllNotice = callAction(&Action::getRecordNowPageList);
    // The list keeps to the room between the bars, so that its first card begins under the title bar.
    const Rect room = frame->area;
    list = ui::newDivisionScrollView({.scrollViewParams = {.parent = frame->content,
                                                           .left = 30,
                                                           .top = room.top(),
                                                           .width = screenW() - 30,
                                                           .height = room.height,
                                                           .totalMember = static_cast<int>(tAllNotice.size()),
                                                           .addY = 15,
                                                           .drawViewG = [this](int index) { return addRow(index); },
                                                           .isMsg = true},
                                      .toastTapListener = [this] { loadMore(); }});
    if (callAction(&Action::getRecordNowPage) == 1) list->removeToast();
}

Object RecordView::addRow(int index) {
    const Json row = tAllNotice.nth(index);
    Group group = display::newGroup();
    imgMod::newImage(group, "assets/unpack/box_draw/lookfor_task_box.png").anchor(0, 0).setSize({rowWidth, rowHeight});
    uiMod::newText(group, {"获得道具", 26, "newColor1"}).setAnchorX(0).at(24, 34);
    uiMod::newText(group, {row["time"].string(), 26, "newColor1"}).setAnchorX(1).at(rowWidth - 24, 34);
    imgMod::newImage(group, "assets/unpack/other_new/divide_line.png").setSize({rowWidth - 40, 4}).at(rowWidth / 2, 64);
    const Awards awards = readAwards(row["award"]);
    const Ref<ScrollView> strip = makeView<ScrollView>(
        group, ScrollView::Options{
                   .left = 20, .top = 80, .width = rowWidth - 40, .height = 120, .verticalScrollDisabled = true});
    // However many a record holds, the icons are made as they come near the strip's window.
    const headMod::AwardItemOptions icon{.width = 90, .hideSprite = true};
    headMod::newAwardGrid(
        strip->getView(), awards,
        {.item = icon, .numOfLine = std::max(1, static_cast<int>(awards.size())), .gap = iconPitch - icon.width})
        .setAnchorChildren(false)
        .at(50, 60);
    // A touch on the strip that goes up or down stays with the strip, the list standing still, until it has gone
    // far enough; then the list takes it over and the strip goes back to its start.
    // The rows of the first page are drawn while the list is being made, so it is looked up when a touch comes.
    const auto handOver = guard([this, strip](const Touch& touch) {
        if (!list || std::abs(touch.y - touch.yStart) <= handOverDistance) return;
        strip->setContentPosition({0, 0});
        list->list->takeFocus(touch);
    });
    const Group around = strip.root();
    around.addTouchWatcher([strip](const Touch& touch) {
        // The strip declines a move up or down, which the list would seize at once.
        return touch.phase == Touch::Phase::moved && strip && !strip->isDragging() &&
               std::abs(touch.y - touch.yStart) > holdDistance;
    });
    around.addTouchListener([handOver](const Touch& touch) {
        if (touch.phase == Touch::Phase::moved) handOver(touch);
        return true;
    });
    auto start = std::make_shared<Point>();
    strip->setListener([handOver, start](const ScrollEvent& event) {
        if (event.phase == ScrollEvent::Phase::began) *start = event.finger;
        if (event.phase != ScrollEvent::Phase::moved) return;
        handOver(Touch{.phase = Touch::Phase::moved,
                       .x = event.finger.x,
                       .y = event.finger.y,
                       .xStart = start->x,
                       .yStart = start->y,
                       .time = clocks::uptime()});
    });
    return group;
}

void RecordView::loadMore() {
    const Count page = callAction(&Action::getRecordNowPage) - 1;
    if (page <= 0) return func::prompt("已到最后一页"), void();
    callAction(&Action::rewardHistory, std::optional<Count>(page), guard([this] {
        const Json rows = callAction(&Action::getRecordNowPageList);
        for (const Json& row : rows) tAllNotice.push(row);
        const bool isLast = callAction(&Action::getRecordNowPage) <= 1 || static_cast<Count>(rows.size()) < fullPage;
        list->addNotice({.addItemNum = static_cast<int>(rows.size()), .isHideToast = isLast});
    }));
}

}
