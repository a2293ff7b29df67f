// The report form and the list of servers.
#include <array>

#include "engine/core/text.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/func/calls.hpp"
#include "lib/ui/stack.hpp"

namespace popupMod {
namespace {

// The order is part of the result: a reason's position, counted from 1, is the number handed to
// the listener, so inserting one in the middle renumbers those after it.
constexpr std::array reportReasons{"言语辱骂", "广告骚扰", "违规昵称", "其他原因"};

// What the form's callbacks share. They hold it through a shared pointer, since they run after
// `createReportBox` has returned.
struct ReportForm {
    int reason = 1;
    std::vector<Widget<gameUiMod::CheckBox>> choices;
    TextField remark;

    // Makes the check boxes act as one choice: every box is set again, so the one chosen before
    // loses its mark.
    void choose(int chosen) {
        reason = chosen;
        for (int index = 0; index < std::ssize(choices); ++index) choices[index]->setSelected(index + 1 == reason);
    }
};

}

Widget<PromptBox> createReportBox(const ReportBoxOptions& options) {
    const auto form = std::make_shared<ReportForm>();
    // Reads the reason and the remark at the moment of the tap. Returning false makes
    // `BoxListener::letsClose` keep the box open, whatever the caller's listener does.
    const auto submit = [form, listener = options.okListener] {
        func::tryCall(listener, form->reason, form->remark.text());
        return false;
    };
    const auto box = createPromptBox({.parent = options.parent,
                                      .label = {"举  报"},
                                      .height = 580,
                                      .buttonType = Buttons::confirmAndCancel,
                                      .okListener = submit});
    uiMod::richText(box->content, {{"举报对象："}, {.content = options.name, .color = "newColor2"}}).at(0, -195);
    for (const char* reason : reportReasons) {
        // Taken before the new box is appended, so the first gets 1. Each callback keeps its own
        // copy of the number.
        const int number = static_cast<int>(form->choices.size()) + 1;
        form->choices.push_back(gameUiMod::createCheckBox(
            box->content, {.style = 2, .label = {reason}, .onRelease = [form, number] { form->choose(number); }}));
    }
    uiMod::gridLayout({form->choices.begin(), form->choices.end()},
                      {.numOfLine = 2, .x = -200, .y = -120, .xPadding = 260, .yPadding = 66});
    // The reason is 1 already; this call marks it on the screen, and must follow the loop because
    // it sets only the boxes made so far.
    form->choose(1);
    gameUiMod::createInputBox(box->content, 1, 520, 140).at(0, 70);
    // Set after `submit` was made, which works because `submit` reaches the field through the
    // shared form. The field is smaller than the box drawn at the same place, leaving 15 at each
    // side and 12 above and below.
    form->remark =
        myWidget::newTextField(box->content,
                               {.width = 490, .height = 116, .holder = "补充说明", .multi = true, .maxLength = 50})
            .at(0, 70);
    return box;
}

Widget<PromptBox> createJoinAreaBox(const JoinAreaBoxOptions& options) {
    constexpr Size cell{270, 56};
    const auto box = createPromptBox({.parent = options.parent, .label = {"参与区服"}, .height = 640});
    // The room sets the two columns. In a box of the usual width, 640, it is 580 wide, so the grid
    // starts at 145 and steps by 290, which leaves 20 between cells of 270. Rows step by 56 + 12 =
    // 68.
    const Rect room = box->room;
    const auto list = makeView<ScrollView>(box->content, ScrollView::Options{.left = room.x,
                                                                             .top = room.y,
                                                                             .width = room.width,
                                                                             .height = room.height,
                                                                             .horizontalScrollDisabled = true});
    // The rows of areas are made as they come near the window.
    ui::gridInReach(
        list,
        {.totalMember = static_cast<int>(options.tAreaList.size()),
         .createCell =
             [areas = options.tAreaList, isRanked = options.isShowAreaRank, cell](Group row, int index) {
                 // Cells can be made long after this function returns, so the callback owns a copy
                 // of the area list. `index` counts from 1, hence `index - 1` below.
                 const Group entry = display::newGroup(row);
                 imgMod::newKitImage(entry, "inset", cell);
                 gameUiMod::createAreaTypeText(entry, {areas[index - 1]});
                 // The rank is just the position in the list, so the caller must pass the areas
                 // already in ranking order. It stands 24 in from the cell's left edge, at 24 -
                 // 135 = -111.
                 if (isRanked) uiMod::newText(entry, {text::cat(index), 24}).at(24 - cell.width / 2, 0);
                 return Object(entry);
             },
         .grid = {
             .numOfLine = 2, .x = room.width / 4, .y = 40, .xPadding = room.width / 2, .yPadding = cell.height + 12}});
    return box;
}

}
