// The task tab of the main screen: the tasks with their jumps and claims, and the preview of a task's awards.
#include "engine/core/text.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/ui/lists.hpp"
#include "scenes/battlePass/component.hpp"
#include "scenes/battlePass/views/enterView.hpp"

namespace battlePass {
namespace {

constexpr double listWidth = 700, listTop = 4, listHeight = 605, rowHeight = 160;
// The experience icon is built 108 wide and then scaled, so it appears about 73 wide in a row.
constexpr double expWidth = 108, expScale = 0.68;
/// Where a task's claim, its stamp or its jump stands.
constexpr Point controlPlace{590, 88};

/// Values of a task's `state`.
constexpr int claimable = 1, claimed = 2;

Text boldText(Group parent, const std::string& words, double size, std::string_view color) {
    return display::newText(
        parent, {.text = words, .size = size, .color = palette::color(color), .font = display::systemFontBold});
}

}

// Reads `data.fightTaskList` afresh but does not clear `tabContent`; whoever redraws the tab has
// to remove the old children first, as `onTaskClaimed` does.
void EnterView::addTaskTab() {
    ui::drawTableList({.parent = tabContent,
                       .x = screenMW(),
                       .top = listTop,
                       .width = listWidth,
                       .height = listHeight,
                       .totalMember = static_cast<int>(data.fightTaskList.size()),
                       .rowHeight = rowHeight,
                       .drawViewG = [this](int index) { return drawTaskRow(index); },
                       .isMsg = true,
                       // The note stands in the middle of the screen as its parent sees it; the tab starts halfway
                       // down, so the note moves up into the list.
                       .msgOffsetY = listTop + listHeight / 2 - screenMH()});
}

Object EnterView::drawTaskRow(int index) {
    // The list counts its rows from 1, so row 1 shows element 0. The task is copied because a
    // claim erases from and inserts into the vector.
    const Task task = data.fightTaskList[static_cast<std::size_t>(index - 1)];
    const Group row = display::newGroup({});
    imgMod::newImageRect(row, "assets/unpack/box_draw/pass_task_list_box.png", listWidth, 150).at(listWidth / 2, 78);
    boldText(row, text::cat(task.title, "(", task.curNum, "/", task.needNum, ")"), 25, "newColor4")
        .anchor(0, 0.5)
        .at(30, 32);
    // A task without an award gets no item, and so no way to open the preview from its row.
    if (task.award) {
        headMod::newAwardItem(
            row, {.award = *task.award,
                  .width = 95,
                  .hideNumber = true,
                  .onRelease =
                      [this, taskId = task.taskId] {
                          callAction(&Action::preview, taskId,
                                     guard([this](const std::vector<PreviewEntry>& entries) { openPreview(entries); }));
                      }})
            .at(90, 100);
    }
    battlePassComponent::newExpIcon(row, {.num = task.exp, .width = expWidth}).setScale(expScale).at(200, 100);
    const Json taskId = task.taskId;
    // Claimable and claimed tasks share one control, and the last argument tells which of the two
    // it is. Any other state gets the button that jumps to the task's scene.
    if (task.state == claimed || task.state == claimable) {
        gameUiMod::newClaimButton(row, controlPlace,
                                  {.normal = 17,
                                   .label = {"领  取"},
                                   .onRelease =
                                       [this, taskId, exp = task.exp] {
                                           // The id and the experience are captured by value, so
                                           // the reply can be handled without looking at the row
                                           // or the list position again.
                                           callAction(&Action::complete, taskId,
                                                      guard([this, taskId, exp](const CompleteReply& reply) {
                                                          onTaskClaimed(taskId, exp, reply);
                                                      }));
                                       }},
                                  task.state == claimed);
    } else {
        myWidget::newButton(
            row, {.normal = 18, .label = {"前  往"}, .onRelease = action(&Action::goTask, task.sceneId, task.param)})
            .at(controlPlace);
    }
    return row;
}

// Brings the screen in line with a claim: level bar, columns, task list, reward view, red point.
// The new `levelList` has to be stored before `refreshColumns`, and the task list has to be
// changed before the tab is redrawn from it.
void EnterView::onTaskClaimed(const Json& taskId, Count exp, const CompleteReply& reply) {
    updateLevelBar(reply.myLevel);
    data.levelList = reply.levelList;
    refreshColumns();
    std::vector<Task>& tasks = data.fightTaskList;
    const auto claimedTask = std::ranges::find(tasks, taskId, &Task::taskId);
    // Kept as an index because `erase` invalidates the iterator. If the id is not found, the index
    // equals the list's size, nothing is erased, and an unfinished replacement goes to the end.
    const auto place = claimedTask - tasks.begin();
    if (claimedTask != tasks.end()) tasks.erase(claimedTask);
    // The replacement task is sorted by state: claimable goes first, claimed goes last, and an
    // unfinished one takes the old task's place. Claiming B in A, B, C gives place 1, so an
    // unfinished N makes A, N, C. Claiming C gives place 2 in a list that now holds 2, so N is
    // appended. Without a replacement the list is one shorter.
    if (reply.task) {
        if (reply.task->state == claimable) {
            tasks.insert(tasks.begin(), *reply.task);
        } else if (reply.task->state == claimed || place >= std::ssize(tasks)) {
            tasks.push_back(*reply.task);
        } else {
            tasks.insert(tasks.begin() + place, *reply.task);
        }
    }
    // `tabContent` is redrawn only while the task tab is showing, or the task list would replace
    // another tab's content. The data is already updated, so drawing the tab later shows the new
    // list.
    if (shownTab == Tab::task) {
        tabContent.removeChildren();
        addTaskTab();
    }
    const Widget<gameUiMod::RewardView> view = gameUiMod::createCongratulationView({.parent = root, .style = 3});
    battlePassComponent::newExpIcon(view->getView(), {.num = exp, .width = expWidth});
    setRedPoint(Tab::task, reply.taskRedPoint);
}

// Opens a box with one numbered row for each entry, giving its award text and its experience.
void EnterView::openPreview(const std::vector<PreviewEntry>& entries) {
    const Widget<popupMod::PromptBox> box =
        popupMod::createPromptBox({.parent = root, .style = 5, .label = {"奖励预览"}, .width = 608, .height = 794});
    const Group body = box->content;
    // The vertical middle of the box's free room, shared by the background and the list so that
    // they stay aligned. A room that starts at 60 and is 700 high gives 410.
    const double middleY = box->room.y + box->room.height / 2;
    imgMod::newImageRect(body, "assets/unpack/box_draw/common_box_xi1.png", 534, 688).at(0, middleY);
    // The row callback holds its own copy of `entries`, so it does not depend on how long the
    // reply lives. Its index starts at 1, which also serves as the number shown.
    ui::drawScrollList(
        {.parent = body,
         .x = 0,
         .y = middleY,
         .width = 508,
         .height = 669,
         .totalMember = static_cast<int>(entries.size()),
         .addY = 5,
         .drawViewG = [entries](int index) -> Object {
             const PreviewEntry& entry = entries[static_cast<std::size_t>(index - 1)];
             const Group row = display::newGroup({});
             uiMod::newText(row, {text::cat(index, ".", entry.award), 25, "newColor4", 480}).anchor(0, 0).at(14, 8);
             battlePassComponent::newExpIcon(row, {.num = entry.exp, .width = 80}).at(60, 90);
             uiMod::createLine(row, {.width = 500}).at(254, 140);
             return row;
         }});
}

}
