/*
 * Builds a closable card about one player, wholly in the constructor, from the `VisitData` it is
 * handed; it calls no action of the delegate. The figure, name, score and trophies are placed at
 * once, while the record lines are made later by the scrolling list, from their own copy of the
 * records.
 */
#include "scenes/annualTop/views/visitView.hpp"

#include "engine/core/text.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUi/badges.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/ui/stack.hpp"

namespace annualHall {
namespace {

constexpr Size boxSize{640, 900};
constexpr double recordPitch = 46;

}

VisitView::VisitView(Group parent, Delegate<Action> delegate, const VisitData& data, const Json& year)
    : ActivityView(parent, delegate) {
    uiMod::createMaskLayer(root, {.alpha = 0.7});
    const Group box = display::newGroup(root).at(screenMW(), screenMH());
    imgMod::newImageRect(box, "assets/unpack/box_new/visit_box1.png", boxSize.width, boxSize.height);
    // The box's origin is its centre, so its upper edge lies at -450 and the heights below count
    // from there.
    const double top = -boxSize.height / 2;
    headMod::createRoleWholeBody_role_half(box, {.headId = data.headId, .style = 3, .scale = 0.5}).at(-160, top + 250);
    uiMod::strokeText(box, {data.name, 30, "newColor2"}).anchor(0, 0.5).at(-20, top + 90);
    uiMod::newText(box, {text::cat("【", func::createAreaTxt(data.areaId), "】"), 22, "newColor1"})
        .anchor(0, 0.5)
        .at(-20, top + 140);
    // The year handed in wins; the data's own year serves only when that one is absent.
    uiMod::richText(box,
                    {{.content = text::cat(yearText(year.exists() ? year : data.year), "年霸榜值：")},
                     {.content = text::cat(data.score), .color = "newColor7"}},
                    {.size = 22})
        .anchor(0, 0.5)
        .at(-20, top + 190);
    for (int index = 0; index < std::ssize(data.honorTrophy); ++index)
        gameUiMod::createHonorTrophy(
            box, {.rankType = data.honorTrophy[index].id, .lv = data.honorTrophy[index].lv, .isLock = true})
            .setScale(0.6)
            .at(10 + index * 90, top + 290);
    uiMod::createFadeBox(box, {.normal = 1, .width = 560, .height = 44}).at(0, top + 470);
    uiMod::newText(box, {"荣誉记录", 24, "newColor3"}).at(0, top + 470);
    const Ref<ScrollView> list = makeView<ScrollView>(
        box,
        ScrollView::Options{.x = 0, .top = top + 510, .width = 560, .height = 340, .horizontalScrollDisabled = true});
    // The records are made as they come near the window.
    ui::stackInReach(
        list,
        {.totalMember = static_cast<int>(data.recordList.size()),
         .createItem =
             [list, records = data.recordList](int index) {
                 // The list counts from 1 and the vector from 0. `records` is the closure's own
                 // copy, because `data` is a reference that need not live until a later line is
                 // made.
                 const VisitRecord& record = records[static_cast<std::size_t>(index - 1)];
                 const Group line = display::newGroup(list->getView());
                 constexpr double y = recordPitch / 2;
                 uiMod::newText(line, {record.activiteName, 22, "newColor1"}).anchor(0, 0.5).at(20, y);
                 uiMod::newText(line, {text::cat("第一名 ×", record.times), 22, "newColor7"}).anchor(1, 0.5).at(540, y);
                 return Object(line);
             },
         .heightOf = [](int) -> std::optional<double> { return recordPitch; },
         .isScrollHeightSet = false});
    if (data.recordList.empty()) uiMod::newText(list->getView(), {"暂无记录", 22, "newColor1"}).at(280, 40);
    // The height comes from the count, as not every line need exist yet: 7 records take 322 and
    // fit the window of 340, 8 take 368 and scroll.
    list->setScrollHeight(static_cast<double>(data.recordList.size()) * recordPitch);
    myWidget::newButton(box,
                        {.defaultFile = "assets/unpack/button/btn_close14.png", .onRelease = [this] { root.remove(); }})
        .at(boxSize.width / 2 - 20, top + 20);
}

}
