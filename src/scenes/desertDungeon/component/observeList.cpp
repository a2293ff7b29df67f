/*
 * Fills a prompt box with a scrolling list, one row to a running team, and reports which team the
 * player chose to watch. createObserveList opens the box and hands the list a drawer; for a row
 * number the drawer finds the team and drawRow builds the row, with addMembers laying out its
 * heads. A press on a row's button removes the box first and then passes that team's ids to
 * onRelease.
 */
#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/popupMod.hpp"
#include "lib/func/calls.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"
#include "scenes/desertDungeon/component/component.hpp"

namespace desertDungeon::component {
namespace {

constexpr double boxHeight = 792;
constexpr Size listSize{600, 600};
constexpr Size rowSize{590, 170};
constexpr double headScale = 0.5;
constexpr double captainX = 70, otherHeadsX = 210, headPitch = 70, stripY = 60;

/// The captain is the last member marked so; the others keep their order.
void addMembers(Group row, const ObservedTeam& team) {
    // The captain is kept by address, so the second loop skips exactly that entry; a further
    // member marked as captain is drawn among the others. With nobody marked, the captain's place
    // stays empty and all members go into the strip.
    const ObservedTeam::Member* captain = nullptr;
    for (const ObservedTeam::Member& member : team.teamList) {
        if (member.isCaptain) captain = &member;
    }
    if (captain) {
        headMod::createRoleHeadWithBox(row, {.headId = captain->headId, .headWearId = captain->headWearId})
            .at(captainX, 66)
            .setScale(headScale * 1.2);
        uiMod::newText(row, {captain->name, 22, "newColor3"}).anchor(0, 0.5).at(captainX + 60, 34);
    }
    uiMod::createFadeBox(row, {.normal = 15, .width = 250, .height = 64, .alpha = 0.6})
        .at(otherHeadsX + headPitch, stripY + 40);
    // Heads start at 210 and step by 70, so three others stand at 210, 280 and 350, with the strip
    // placed at 280, the middle one. Skipping the captain leaves no gap, because x moves on just
    // after a head is drawn.
    double x = otherHeadsX;
    for (const ObservedTeam::Member& member : team.teamList) {
        if (&member == captain) continue;
        headMod::createRoleHeadWithBox(row, {.headId = member.headId, .headWearId = member.headWearId})
            .at(x, stripY + 40)
            .setScale(headScale * 0.8);
        x += headPitch;
    }
}

Object drawRow(const ObservedTeam& team, Fn<void()> onWatch) {
    const Group row = display::newGroup({});
    ui::newSprite9Image({.group = row,
                         .path = "assets/unpack/box_draw/minister_box.png",
                         .width = rowSize.width,
                         .height = rowSize.height,
                         .anchorX = 0,
                         .anchorY = 0});
    addMembers(row, team);
    // Under the captain's name: the team's map item and the maps it may still go on to.
    const std::string icon = text::cat("assets/unpack/icon/prop_small/", team.mapProp.smallType, ".png");
    uiMod::richText(row, {{.imgPath = icon, .width = 30, .height = 30},
                          {.content = text::cat("x", team.remainContinueMaps), .size = 22}})
        .at(captainX + 60, 136 - 15);
    const Group watch = display::newGroup(row).at(rowSize.width - 90, rowSize.height / 2 - 14);
    myWidget::newButton(watch, {.normal = 17, .label = {"观  看"}, .width = 140, .onRelease = std::move(onWatch)});
    if (team.gameTime > 0)
        uiMod::newText(watch, {"已开始" + timelib::formatHour(team.gameTime), 20, "newColor1"}).at(0, 48);
    return row;
}

}

void createObserveList(const ObserveListOptions& options) {
    auto box = popupMod::createPromptBox(
        {.parent = options.parent, .style = 4, .label = {"平台六星宝图"}, .height = boxHeight});
    const Group shown = box;
    // The drawer shares ownership of this copy of the list, so it can still run after this
    // function has returned and the options are gone.
    const auto teams = std::make_shared<const std::vector<ObservedTeam>>(options.observeList);
    const auto drawViewG = [teams, onRelease = options.onRelease, shown](int index) {
        // List numbers start at 1, so number 1 is entry 0 of the vector.
        const ObservedTeam& team = (*teams)[static_cast<std::size_t>(index - 1)];
        return drawRow(team, [shown, onRelease, id = team.matchingTeamId, room = team.roomId] {
            shown.remove();
            func::tryCall(onRelease, id, room);
        });
    };
    ui::drawScrollList({.parent = box->content,
                        .x = 0,
                        .top = box->room.top() + 10,
                        .width = listSize.width,
                        .height = listSize.height,
                        .totalMember = static_cast<int>(options.observeList.size()),
                        .addY = 10,
                        .drawViewG = drawViewG,
                        .isMsg = true});
}

}
