/*
 * Shows two tabs of stage rewards and keeps them in step with what has been claimed. The
 * constructor sorts both lists and registers a builder for each page; `addTab` then fills the page
 * through `addRow`. A press goes out through `callAction`, and its answer comes back to `getAward`
 * or `getAllAward`, which mark the stage claimed and end in `refreshMarks`. A stage's state is
 * held both in `Tab::list` and in its drawn row, so both must change together. Handlers find a
 * stage by its position, so a list must not be reordered once its page is built.
 */
#include "scenes/commonDungeon/views/rewardView.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"

namespace commonDungeon {
namespace {

// These go out with the claim actions. They are one more than the index into `tabs`, so the two
// must not be mixed.
constexpr int personal = 1, group = 2;
constexpr int cannotClaim = -1, claimable = 0, claimed = 1;
constexpr double rowWidth = 690, rowHeight = 260, buttonRoom = 110;
constexpr Point claimPlace{rowWidth - 100, 150};

/// Claimed rows last, each part in the order received.
std::vector<StageRow> reordered(std::vector<StageRow> list) {
    // The stable form keeps the order within each part: states 1, 0, -1, 1 become 0, -1, 1, 1.
    std::ranges::stable_partition(list, [](const StageRow& row) { return row.state != claimed; });
    return list;
}

bool hasClaimable(const std::vector<StageRow>& list) {
    return std::ranges::any_of(list, [](const StageRow& row) { return row.state == claimable; });
}

}

RewardView::RewardView(Group parent, Delegate<Action> delegate, AwardListData data, Json config, Fn<void()> onClose)
    : ActivityView(parent, delegate),
      configDetail(std::move(config)),
      txtName(configDetail["txtName"].string()),
      totalLv(data.totalLv),
      closeListener1(std::move(onClose)) {
    // Sorted once, on opening. A stage claimed while the view is open keeps its place.
    tabs[0] = {.awardType = personal, .list = reordered(std::move(data.singleAward))};
    tabs[1] = {.awardType = group, .list = reordered(std::move(data.groupAward))};
    panel = tabPanel::createTabPanelNew(
        root, {.board = {.style = 2, .sTitle = "成就奖励", .closeListener = [this] { close(); }},
               .tabCfg = {"个人奖励", txtName + "奖励"}});
    for (int index = 0; index < 2; ++index)
        panel->tabPanelGroup->addCreateFunc(index + 1, [this, index](Group page) { addTab(page, index); });
    panel->tabPanelGroup->showTabContent(1);
    refreshMarks();
}

void RewardView::addTab(Group page, int index) {
    Tab& tab = tabs[index];
    // Sized before the list is drawn, because `addRow` writes into the row at its position and
    // does not append.
    tab.rows.assign(tab.list.size(), Row{});
    const Rect area = panel->area;
    ui::drawScrollList({.parent = page,
                        .x = screenMW(),
                        .top = area.top() + 10,
                        .width = rowWidth,
                        .height = area.height - buttonRoom - 10,
                        .totalMember = static_cast<int>(tab.list.size()),
                        .rowHeight = rowHeight,
                        .drawViewG = [this, index](int position) -> Object {
                            return addRow(index, static_cast<std::size_t>(position - 1));
                        }});
    tab.oneKey = myWidget::newButton(
        page, {.normal = 17, .label = {"一键领取"}, .onRelease = [this, index] {
                   callAction(&Action::oneKeyAward, tabs[index].awardType,
                              guard([this, index](const Awards& awards) { getAllAward(index, awards); }));
               }});
    tab.oneKey->root.at(screenMW(), area.bottom() - buttonRoom / 2);
    tab.oneKey->setIsGray(!hasClaimable(tab.list), true);
}

Group RewardView::addRow(int index, std::size_t position) {
    Tab& tab = tabs[index];
    const StageRow& data = tab.list[position];
    const Group row = display::newGroup({});
    ui::newSprite9Image({.group = row,
                         .path = "assets/unpack/box_draw/minister_list_box.png",
                         .width = rowWidth,
                         .height = rowHeight - 12,
                         .anchorX = 0,
                         .anchorY = 0});
    // With a total level of 12 and a stage at 30 the second part reads (12/30) in `newColor4`;
    // from level 30 on it turns to `newColor7`.
    const Rich title = {{.content = text::cat(txtName, "宝箱总等级达到", data.progress, "级  ")},
                        {.content = text::cat("(", totalLv, "/", data.progress, ")"),
                         .color = totalLv >= data.progress ? "newColor7" : "newColor4"}};
    uiMod::richText(row, title, {.size = 24}).anchor(0, 0.5).at(24, 30);
    uiMod::createLine(row, {.width = rowWidth - 40}).at(rowWidth / 2, 58);
    headMod::newAwardGrid(row, data.awards, {.item = {.width = 90}, .numOfLine = 4}).anchor(0, 0).at(24, 74);
    Row& built = tab.rows[position];
    built.data = data;
    built.claim = gameUiMod::newClaimButton(
        row, claimPlace,
        {.normal = 17,
         .label = {"领 取"},
         .width = 150,
         .onRelease =
             [this, index, position] {
                 // Read at the moment of the press, not when the row was drawn, so the handler
                 // sees the state that a claim has left.
                 const Row& shown = tabs[index].rows[position];
                 if (shown.data.state == cannotClaim)
                     return void(func::prompt(configDetail["achieveGetTips"].string()));
                 // The stage is named to the scene by its level, while the position is kept for
                 // finding the row when the answer arrives.
                 callAction(
                     &Action::award, tabs[index].awardType, shown.data.progress,
                     guard([this, index, position](const Awards& awards) { getAward(index, position, awards); }));
             }},
        data.state == claimed);
    built.claim.button->setIsGray(data.state == cannotClaim, true);
    // A group stage can be unclaimable although its level is reached. Its button is enabled after
    // the greying, so that a press can reach the prompt above.
    if (tab.awardType == group && data.state == cannotClaim && data.progress <= totalLv)
        built.claim.button->setEnabled(true);
    return row;
}

void RewardView::getAward(int index, std::size_t position, const Awards& awards) {
    gameUiMod::createCongratulationView({.tAward = awards});
    Tab& tab = tabs[index];
    if (position >= tab.rows.size()) return;
    // `list` feeds the marks and the one-key button, `row.data` feeds the row's own press.
    tab.list[position].state = claimed;
    Row& row = tab.rows[position];
    row.data.state = claimed;
    row.claim.showClaimed();
    refreshMarks();
}

void RewardView::getAllAward(int index, const Awards& awards) {
    gameUiMod::createCongratulationView({.tAward = awards});
    Tab& tab = tabs[index];
    for (std::size_t i = 0; i < tab.list.size(); ++i) {
        // Stages not yet reached keep their state: 0, -1, 1 becomes 1, -1, 1.
        if (tab.list[i].state != claimable) continue;
        tab.list[i].state = claimed;
        if (i >= tab.rows.size()) continue;
        tab.rows[i].data.state = claimed;
        tab.rows[i].claim.showClaimed();
    }
    refreshMarks();
}

void RewardView::refreshMarks() {
    for (int index = 0; index < 2; ++index) {
        // The red mark and the grey button are opposites of one test. A page that is not built yet
        // has no button, but its tab still gets the mark.
        const bool isRed = hasClaimable(tabs[index].list);
        panel->tabPanelGroup->setRoundNum(index + 1, isRed);
        if (tabs[index].oneKey) tabs[index].oneKey->setIsGray(!isRed, true);
    }
}

void RewardView::close() {
    // Reports whether either tab still has something to claim, built or not, before the view is
    // taken down.
    callAction(&Action::setAchievementRed, hasClaimable(tabs[0].list) || hasClaimable(tabs[1].list) ? 1 : 0);
    // Copied to a local first, so that the call after the removal no longer reads a member of this
    // view.
    const Fn<void()> onClosed = closeListener1;
    root.remove();
    func::tryCall(onClosed);
}

}
