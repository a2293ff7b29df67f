#include "scenes/dragonVeinLocal/game/recordView.hpp"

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
constexpr Count fullPage = 30;
/// A drag on a row's strip that goes this far up or down belongs to the list.
constexpr double handOverDistance = 80;

}

RecordView::RecordView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    auto frame = gameUiMod::createNewBoardBgNew(root, {.style = 2, .sTitle = "奖励记录"});
    tAllNotice = callAction(&Action::getRecordNowPageList);
    list = ui::newDivisionScrollView({.scrollViewParams = {.parent = frame->content,
                                                           .left = 30,
                                                           .top = EX_T() + 80,
                                                           .width = screenW() - 30,
                                                           .height = screenH() - 200 - EX_T(),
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
    for (std::size_t at = 0; at < awards.size(); ++at) {
        strip->insert(headMod::newAwardItem({}, {.award = awards[at], .width = 90, .hideSprite = true})
                          .at(50 + iconPitch * static_cast<double>(at), 60));
    }
    // A drag that goes up or down leaves the strip at its start and moves the list instead.
    auto start = std::make_shared<std::optional<std::pair<Point, Point>>>();
    strip->setListener([strip, outer = list, start](const ScrollEvent& event) {
        if (!outer) return;
        const Ref<ScrollView> rows = outer->list;
        if (event.phase == ScrollEvent::Phase::began) *start = std::pair{event.finger, rows->getContentPosition()};
        if (event.phase != ScrollEvent::Phase::moved || !*start) return;
        const double moved = event.finger.y - (*start)->first.y;
        if (std::abs(moved) <= handOverDistance) return;
        strip->setContentPosition({0, 0});
        rows->setContentPosition({0, std::min(0.0, (*start)->second.y + moved)});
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
