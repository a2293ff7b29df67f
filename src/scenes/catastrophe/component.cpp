/*
 * Draws a row of pillars, a popup list of ministers and a popup for voting on areas. The pillar
 * row is a view built once and then updated by position. The popups are plain functions that
 * return while their box is still open, so their handlers hold copied display handles and shared
 * pointers to the rows. Choices leave through the callbacks in the options, and a reply changes
 * the shared rows or state before the texts and buttons are redrawn from them. The sort order and
 * the choice to skip the revive question live in gConfigure::catastrophe().
 */
#include "scenes/catastrophe/component.hpp"

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "lib/common/characters.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/calls.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/system/timeMod.hpp"
#include "store/contests.hpp"

namespace catastrophe {
namespace {

const std::string art = "assets/scene/catastrophe/";
constexpr double pillarPitch = 240;
constexpr double middleRise = 40;
constexpr const char* pillarTypes[] = {"left", "middle", "right"};

// Where a pillar's glow sits relative to the pillar's foot, with its size and tilt. The table
// below is in the order of column.index, starting from 1.
struct GlowPlace {
    double dx, dy, scale, rotation;
};
constexpr GlowPlace glowPlaces[] = {{-10, -200, 1.1, -5}, {0, -240, 1.3, 0}, {10, -200, 1.1, 5}};

// Indexes count from 1: 1 gives "left" and 3 gives "right". A value outside 1 to 3, such as 0 or
// 4, falls back to "middle" and does not read past the table.
std::string typeOf(int index) { return index >= 1 && index <= 3 ? pillarTypes[index - 1] : "middle"; }

/// One character to a line.
std::string upright(const std::string& words) {
    std::string joined;
    // The line break goes in only between pieces, so the text neither starts nor ends with an
    // empty line.
    for (const std::string& piece : common::cut(words, 2)) joined += (joined.empty() ? "" : "\n") + piece;
    return joined;
}

// Returns the group holding both background and words, so that the caller can place, show or hide
// them as one.
Group label(Group parent, const std::string& background, const std::string& words, const char* color) {
    const Group tag = display::newGroup(parent);
    imgMod::newImage(tag, background);
    uiMod::newText(tag, {upright(words), 22, color});
    return tag;
}

}

// ---- Pillars

ColumnGroup::ColumnGroup(Group parent, ColumnOptions given) : View(parent), options(std::move(given)) {
    // Without a given height the pillars' feet stand at the middle of the screen.
    const double baseY = options.y.value_or(screenMH());
    const std::string set = options.style == ColumnStyle::poster ? "poster" : "fight";
    // The pillars stand in a row across the screen, which does not scroll: those beyond its edge are not drawn.
    for (std::size_t k = 0; k < options.columnInfo.size(); ++k) {
        // The test looks at the previous pillar's centre, so one pillar whose own centre is past
        // the edge is still made. With x = 150 on a screen 640 wide, k = 3 gives 150 + 2 * 240 =
        // 630 and is drawn, while k = 4 gives 870 and ends the row. As a result pillars can be
        // shorter than columnInfo.
        if (options.x + (static_cast<double>(k) - 1) * pillarPitch > screenW()) break;
        const Column& column = options.columnInfo[k];
        Pillar pillar{.group = display::newGroup(root)};
        // The pillar with index 2 has its foot 40 higher than the others.
        const double rise = column.index == 2 ? middleRise : 0;
        pillar.group.at(options.x + static_cast<double>(k) * pillarPitch, baseY - rise);
        const std::string path = art + set + "_" + typeOf(column.index);
        // The two pictures lie on the same spot, anchored at the bottom centre, so the group's
        // origin is the pillar's foot and draw can swap them without a shift.
        pillar.fix = imgMod::newImage(pillar.group, path + "_fix.png").anchor(0.5, 1);
        pillar.bad = imgMod::newImage(pillar.group, path + "_bad.png").anchor(0.5, 1);
        if (options.style == ColumnStyle::fight) {
            // The clamp keeps the lookup inside the three entries: an index of 0 uses the first
            // place and one of 5 the last.
            const GlowPlace place = glowPlaces[std::clamp(column.index, 1, 3) - 1];
            Sprite glow = spriteMod::createSprite(pillar.group, {.sprName = "catastriophe_wait"});
            // The outer two are mirrored.
            const bool isOuter = column.index == 1 || column.index == 3;
            glow.at(place.dx, place.dy).setScale(isOuter ? -place.scale : place.scale, place.scale);
            glow.setRotation(place.rotation).setBlend(Blend::add).play();
            pillar.glow = glow;
            // Both labels are made now and placed on the same point; draw shows one and hides the
            // other.
            pillar.repaired = label(pillar.group, art + "fight/repair_bg.png", "已修复", "newColor7");
            pillar.notRepaired = label(pillar.group, art + "fight/repair_not_bg.png", "未修复", "newColor11");
            pillar.repaired.at(0, -120);
            pillar.notRepaired.at(0, -120);
            pillar.arrow = imgMod::newImage(pillar.group, art + "fight/arrow.png");
            // The picture's top is at minus its height, as it is anchored at the foot, so the
            // arrow's point is 40 above the top.
            pillar.arrow.at(0, -pillar.fix.height() - 40);
        }
        pillars.push_back(pillar);
    }
    // Until this call nothing has been hidden, and both states of a pillar would lie on top of
    // each other.
    update(options.columnInfo);
}

void ColumnGroup::draw(Pillar& pillar, const Column& column) {
    // The glow and the two labels are created only in the fight style. The poster style shows the
    // whole pillar whatever the repair state, and must return before the lines that use them.
    if (options.style == ColumnStyle::poster) {
        pillar.fix.setVisible(true);
        pillar.bad.setVisible(false);
        return;
    }
    pillar.fix.setVisible(column.isMyRepair);
    pillar.bad.setVisible(!column.isMyRepair);
    pillar.glow.setVisible(column.isMyRepair);
    pillar.repaired.setVisible(column.isMyRepair);
    pillar.notRepaired.setVisible(!column.isMyRepair);
}

// Matches pillars and columns by position, not by index, so the new list has to keep the order
// given to the constructor. The picture set is not chosen again here; only the repair state is
// taken over.
void ColumnGroup::update(const std::vector<Column>& newColumnInfo) {
    if (!root) return;
    bool isArrowPlaced = false;
    // Bounded by both lists: columns past the screen's edge have no pillar, and a shorter list
    // leaves the remaining pillars as they are.
    for (std::size_t k = 0; k < pillars.size() && k < newColumnInfo.size(); ++k) {
        draw(pillars[k], newColumnInfo[k]);
        // The arrow marks the first column not yet repaired. With repair states yes, no, no it
        // stands over the second alone; when all are repaired it is not shown.
        const bool isNext = !isArrowPlaced && !newColumnInfo[k].isMyRepair;
        pillars[k].arrow.setVisible(isNext);
        isArrowPlaced = isArrowPlaced || isNext;
    }
}

Widget<ColumnGroup> createColumn(Group parent, const ColumnOptions& options) {
    return makeView<ColumnGroup>(parent, options);
}

// ---- Ministers

namespace {

// The question, the check box under it and the two buttons each keep a row of their own.
constexpr double costTipHeight = 340, costTipCheckY = 20;

/// Asks before gold is spent on a revive; a revive that costs nothing needs no question.
void createCostGoldTip(Group parent, Count cost, Fn<void()> onComplete) {
    // Runs the action directly, without opening a box.
    if (cost <= 0) return onComplete();
    const Widget<popupMod::PromptBox> box = popupMod::createPromptBox(
        {.parent = parent,
         .label = {"复活大臣"},
         .height = costTipHeight,
         .container = {.rich = {{.content = "是否花费"},
                                {.content = text::cat(cost), .color = "newColor7"},
                                {.imgPath = "assets/unpack/icon/prop_small/gold.png", .width = 36, .height = 36},
                                {.content = "复活该大臣？"}},
                       .offsetY = -30},
         .buttonType = popupMod::Buttons::confirmAndCancel,
         .okListener = onComplete});
    // The setting is written as soon as the box is ticked or unticked, not on confirmation, so it
    // holds even if the question is then cancelled.
    gameUiMod::createCheckBox(
        box->content,
        {.style = 2,
         .label = {"不再提示", 24, "newColor4"},
         .onCheck = [](bool isSelected) { gConfigure::catastrophe().noTipReviveMinister = isSelected ? 1 : 0; }})
        .at(-60, costTipCheckY);
}

// One drawn row: its own copy of the entry and the handles that updateBtnState changes later.
struct MinisterRow {
    MinisterEntry entry;
    Widget<myWidget::Button> fight;
    Widget<myWidget::Button> revive;
    Text tooWeak;
    Text reviveCount;
};

// Makes the row's controls follow entry.state: 1 shows the fight button, 2 an active revive
// button, 3 the "too weak" text, and any other value a grey revive button. The three share one
// place, so exactly one of them may be visible.
void updateBtnState(MinisterRow& row) {
    const int state = row.entry.state;
    row.fight.setVisible(state == 1);
    row.revive.setVisible(state != 1 && state != 3);
    row.revive->setIsGray(state != 2 && state != 1 && state != 3);
    row.tooWeak.setVisible(state == 3);
    row.reviveCount.setVisible(state != 3);
    // Shows revives used, not revives left: with maxRevive 3 and remainRevive 1 it reads 2/3. The
    // colour changes when none remain.
    row.reviveCount.setText(
        text::cat("复活次数：", row.entry.maxRevive - row.entry.remainRevive, "/", row.entry.maxRevive));
    uiMod::setFontColor(row.reviveCount, row.entry.remainRevive == 0 ? "newColor11" : "newColor3");
}

}

// Returns once the box is drawn; from then on the handlers below do the work. They capture by
// value because this function's locals are gone when they run.
void createMinisterList(Group parent, MinisterListOptions options) {
    constexpr double rowWidth = 600, rowHeight = 150, listHeight = 760;
    const Widget<popupMod::PromptBox> box =
        popupMod::createPromptBox({.parent = parent, .label = {"名臣列表"}, .width = 660, .height = 1000});
    const Group holder = display::newGroup(box->content);
    const Group boxRoot = box;
    // Shared, so that the rows outlive this call and drawList, the row handlers and the revive
    // reply work on the same vector.
    auto rows = std::make_shared<std::vector<MinisterRow>>();
    const auto drawList = [=] {
        // The whole list is rebuilt on each call, so the old rows and their records go first;
        // otherwise the new lines would be laid over the old ones.
        holder.removeChildren();
        rows->clear();
        // The entries are drawn in the order the callback returns them; nothing is sorted here.
        // Without a callback the list is empty and the isMsg text is passed along for that case.
        const std::vector<MinisterEntry> entries =
            options.funcGetMinisters ? options.funcGetMinisters() : std::vector<MinisterEntry>{};
        // The vector gets its full size before any row is drawn, so each row fills its own slot
        // and references into it are not moved by growth.
        rows->resize(entries.size());
        const auto drawRow = [=](int index) -> Object {
            // The list numbers its rows from 1, the vector from 0: row 1 uses slot 0.
            MinisterRow& row = (*rows)[static_cast<std::size_t>(index - 1)];
            row.entry = entries[static_cast<std::size_t>(index - 1)];
            const MinisterEntry& entry = row.entry;
            const Group line = display::newGroup(holder);
            ui::newSprite9Image({.group = line,
                                 .path = "assets/unpack/box_draw/minister_box.png",
                                 .width = rowWidth,
                                 .height = rowHeight,
                                 .anchorX = 0,
                                 .anchorY = 0});
            headMod::newMinisterSquareHead(line, {.ministerId = entry.ministerId, .width = 110}).at(75, rowHeight / 2);
            // Ids above 9000 are looked up as NPCs: 9001 is one, 9000 is not.
            const std::string name =
                ministerMod::getMinisterName({.id = entry.ministerId, .isNPC = entry.ministerId > 9000});
            uiMod::newText(line, {name, 26, "newColor3"}).anchor(0, 0.5).at(150, 45);
            uiMod::newText(line, {text::cat("副本战力:", numlib::formatYiWanNZ(entry.power)), 22, "newColor1"})
                .anchor(0, 0.5)
                .at(150, 95);
            const Point place{rowWidth - 95, 60};
            // The id and the power are copied for the handlers, which run long after the entry
            // reference has ended.
            const int ministerId = entry.ministerId;
            const Count power = entry.power;
            row.fight = myWidget::newButton(line, {.normal = 17,
                                                   .label = {"出   战"},
                                                   .width = 150,
                                                   .onRelease =
                                                       [=] {
                                                           // Once the box is gone a late release does nothing,
                                                           // so a minister is not chosen through a closed list.
                                                           if (!boxRoot) return;
                                                           func::tryCall(options.funcSelect, ministerId, power);
                                                           boxRoot.remove();
                                                       }})
                            .at(place);
            row.revive = myWidget::newButton(line, {.normal = 36,
                                                    .label = {text::cat(entry.reviveCost)},
                                                    .iconPath = "assets/unpack/icon/prop_small/gold.png",
                                                    .width = 150})
                             .at(place);
            row.tooWeak = uiMod::newText(line, {"战力不足", 24, "newColor11"}).at(place);
            row.reviveCount = uiMod::newText(line, {"", 20, "newColor3"}).at(place.x, place.y + 55);
            const std::size_t slot = static_cast<std::size_t>(index - 1);
            // Set after creation, apart from the button's options, because the handler needs the
            // slot and the nested revive step that is passed on to the question.
            row.revive->setOnRelease([=] {
                const auto revive = [=] {
                    func::tryCall(options.funcRevive, ministerId, Fn<void()>{[=] {
                                      if (slot >= rows->size()) return;
                                      MinisterRow& revived = (*rows)[slot];
                                      // State 1 swaps the revive button for the fight button in
                                      // updateBtnState. The count is held at 0 or above, so 2
                                      // becomes 1 and 0 stays 0. This changes the row's copy only;
                                      // the next drawList takes its entries from the callback
                                      // again.
                                      revived.entry.state = 1;
                                      revived.entry.remainRevive = std::max(0, revived.entry.remainRevive - 1);
                                      updateBtnState(revived);
                                  }});
                };
                // With the question switched off the revive goes straight through. The setting is
                // read at the press, so a tick made in an earlier question already counts for the
                // next revive.
                if (gConfigure::catastrophe().noTipReviveMinister == 1) return revive();
                createCostGoldTip(boxRoot, (*rows)[slot].entry.reviveCost, revive);
            });
            updateBtnState(row);
            return line;
        };
        ui::drawScrollList({.parent = holder,
                            .x = 0,
                            .top = -430,
                            .width = rowWidth,
                            .height = listHeight,
                            .totalMember = static_cast<int>(entries.size()),
                            .addY = 8,
                            .drawViewG = drawRow,
                            .isMsg = "暂无可出战的大臣"});
    };
    drawList();
    // A function and not a fixed text, because the label is needed again after each change of the
    // setting.
    const auto sortLabel = [] { return gConfigure::catastrophe().sortType == 2 ? "降序排列" : "升序排列"; };
    const Widget<myWidget::Button> sort = myWidget::newButton(box->content, {.normal = 17, .label = {sortLabel()}});
    sort.at(0, 400);
    sort->setOnRelease([=] {
        if (!boxRoot) return;
        // A reference, so the assignment below changes the stored setting itself. 1 becomes 2, and
        // any other value becomes 1.
        int& sortType = gConfigure::catastrophe().sortType;
        sortType = sortType == 1 ? 2 : 1;
        if (sort) sort->setText(sortLabel());
        // Comes after the setting is changed, so the entries are fetched with the new order
        // already in force.
        drawList();
    });
}

// ---- The merge vote

void createVoteBox(Group parent, VoteBoxOptions options) {
    // The options become the box's live state. Each lambda copies the pointer, so the vote reply,
    // the timer and the redraws all see the same numbers, and these last beyond this call.
    auto state = std::make_shared<VoteBoxOptions>(std::move(options));
    const Widget<popupMod::PromptBox> box =
        popupMod::createPromptBox({.parent = parent, .style = 3, .label = {"投  票"}, .width = 680, .height = 960});
    const Group content = box->content;
    const Text stateLine = uiMod::newText(content, {"", 26, "newColor1"}).at(0, -380);
    // Holds the line with the voters and the votes left, apart from the rest, so that it can be
    // cleared and rebuilt alone.
    const Group info = display::newGroup(content);
    struct VoteRow {
        Text total;
        Text voted;
        Widget<myWidget::Button> button;
        Image mark;
    };
    // One slot per candidate from the start, filled in by drawRow; the size does not change
    // afterwards.
    auto rows = std::make_shared<std::vector<VoteRow>>(state->voteInfo.size());

    const auto updateOtherInfo = [=] {
        // The line is built anew each time; without this the old numbers would stay underneath.
        info.removeChildren();
        uiMod::richText(
            info,
            {{.content = text::cat("参与人数：", state->joinPerson)},
             {.xPadding = 40},
             {.content = "剩余票数："},
             {.content = text::cat(state->remainVotes), .color = state->remainVotes == 0 ? "newColor11" : "newColor3"}},
            {.size = 24})
            .at(0, -330);
    };
    // Applies the current state to every row. It is called after drawing, after a successful vote
    // and when the time runs out.
    const auto judgeBtnState = [=] {
        for (std::size_t index = 0; index < rows->size(); ++index) {
            VoteRow& row = (*rows)[index];
            // Any one of the three closes the voting: it is not allowed, no votes are left, or the
            // time is up. Closing greys the buttons, and nothing here turns them back.
            const bool isClosed = state->isCanVote == 0 || state->remainVotes == 0 || state->voteCountDown == 0;
            if (isClosed && row.button) row.button->setIsGray(true);
            // Without a result no row is marked. The area that matches the result shows the merge
            // mark in place of its button.
            const bool isChosen = state->resultAreaId && *state->resultAreaId == state->voteInfo[index].areaId;
            row.button.setVisible(!isChosen);
            row.mark.setVisible(isChosen);
        }
    };
    // The end is fixed once and the time left is worked out from the clock, so late or missed
    // ticks do not add up. Opened at 1000 with 90 left, it ends at 1090, and a tick at 1030 shows
    // 60.
    const UnixStamp endTime = timeMod::getTime() + state->voteCountDown;
    const auto updateState = [=] {
        // voteCountDown is not lowered second by second. It keeps its opening value until the
        // timer sets it to 0, which is the sign for "ended" here and in judgeBtnState.
        if (state->voteCountDown == 0) {
            stateLine.setText("投票已结束");
            uiMod::setFontColor(stateLine, "newColor11");
            return;
        }
        stateLine.setText(text::cat("投票倒计时：", timelib::formatTime(endTime - timeMod::getTime())));
    };
    updateState();
    updateOtherInfo();
    // A vote that is already over needs no timer; the line has been set by the call above.
    if (state->voteCountDown > 0) {
        timer::every(stateLine, 1000, [=] {
            if (endTime - timeMod::getTime() > 0) return updateState();
            // Must be set before the two calls below, since both read it: one switches the line to
            // its ended text, the other greys the buttons.
            state->voteCountDown = 0;
            updateState();
            judgeBtnState();
        });
    }
    const auto drawRow = [=](int index) -> Object {
        const std::size_t slot = static_cast<std::size_t>(index - 1);
        const VoteEntry& entry = state->voteInfo[slot];
        const Group line = display::newGroup(content);
        ui::newSprite9Image({.group = line,
                             .path = "assets/unpack/box_draw/common_box_xi1.png",
                             .width = 600,
                             .height = 110,
                             .anchorX = 0,
                             .anchorY = 0});
        uiMod::newText(line, {text::cat("【", func::createAreaTxt(entry.areaId), "】"), 26, "newColor3"})
            .anchor(0, 0.5)
            .at(25, 30);
        VoteRow& row = (*rows)[slot];
        row.total = uiMod::newText(line, {"", 22, "newColor1"}).anchor(0, 0.5).at(25, 78);
        row.voted = uiMod::newText(line, {"", 22, "newColor1"}).anchor(0, 0.5).at(230, 78);
        // Reads the number through the shared state at each call, so the vote reply has only to
        // change the state and call this again.
        const auto updateTotal = [=] {
            (*rows)[slot].total.setText(text::cat("总票数：", state->voteInfo[slot].voteNums));
        };
        const auto updateVoted = [=] {
            (*rows)[slot].voted.setText(text::cat("已投：", state->voteInfo[slot].votedNums));
        };
        updateTotal();
        updateVoted();
        // The mark and the button take the same place; judgeBtnState decides which of them is
        // seen.
        row.mark = imgMod::newImage(line, art + "icon_merge.png").at(510, 55);
        row.button = myWidget::newButton(line, {.normal = 17,
                                                .label = {"投  票"},
                                                .width = 140,
                                                .onRelease =
                                                    [=] {
                                                        // Nothing is changed on the press itself; the
                                                        // numbers move only when the callback reports back,
                                                        // so a vote that brings no reply leaves the box as
                                                        // it was.
                                                        func::tryCall(state->funcRelease, state->voteInfo[slot].areaId,
                                                                      Fn<void(Count)>{[=](Count joinPerson) {
                                                                          // The number of voters is taken from the reply,
                                                                          // while the other counts are moved by one here. With
                                                                          // 1 vote left, remainVotes becomes 0, the line
                                                                          // changes colour and judgeBtnState greys every
                                                                          // button. All the state is changed before the first
                                                                          // redraw.
                                                                          state->joinPerson = joinPerson;
                                                                          state->remainVotes -= 1;
                                                                          state->voteInfo[slot].voteNums += 1;
                                                                          state->voteInfo[slot].votedNums += 1;
                                                                          updateTotal();
                                                                          updateVoted();
                                                                          updateOtherInfo();
                                                                          judgeBtnState();
                                                                      }});
                                                    }})
                         .at(510, 55);
        return line;
    };
    ui::drawScrollList({.parent = content,
                        .x = 0,
                        .top = -290,
                        .width = 600,
                        .height = 600,
                        .totalMember = static_cast<int>(state->voteInfo.size()),
                        .addY = 10,
                        .drawViewG = drawRow});
    // Has to follow the list, because it works on the buttons and marks that drawRow creates.
    judgeBtnState();
    // The rules link keeps just this handle to the box; it is the parent of the rules popup and
    // tells whether the vote box still stands.
    const Group group = box;
    uiMod::richText(
        content,
        {{.content = "投票规则",
          .color = "newColor7",
          .isUnderLine = true,
          .onRelease =
              [group] {
                  if (!group) return;
                  popupMod::createPromptBox(
                      {.parent = group,
                       .style = 5,
                       .label = {"投票规则"},
                       .width = 600,
                       .container = {.text =
                                         "1、三根神柱全部修复，且两根或以上神柱由本服修复的区服，列为投票候选区服。\n"
                                         "2、每在候选区服中修复一根神柱，可获得一票，圣上可选择想合并的区服进行投票。\n"
                                         "3、投票期与领奖期时长相同，投票结束后，票数多的区服将被合服至本区服。\n"
                                         "4、票数相同的区服将根据国力榜前100名总国力较低的区服，进行合服。\n"
                                         "5、未获得票数的候选区服，视为弃权，不会与其他0票区服进行国力对比\n"
                                         "6、投票结束后可在公示期查看结果，具体合服日期以官方通知为准。",
                                     .size = 24,
                                     .width = 520,
                                     .align = Align::left}});
              }}},
        {.size = 24})
        .at(0, 350);
}

}
