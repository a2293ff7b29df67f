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

constexpr double boxHeight = 860;
constexpr Size listSize{600, 620};
constexpr Size rowSize{590, 170};
constexpr double headScale = 0.5;
constexpr double captainX = 70, otherHeadsX = 190, headPitch = 84;

void addMembers(Group row, const ObservedTeam& team) {
    double otherX = otherHeadsX;
    for (const ObservedTeam::Member& member : team.teamList) {
        const double x = member.isCaptain ? captainX : otherX;
        if (!member.isCaptain) otherX += headPitch;
        headMod::createRoleHeadWithBox(row, {.headId = member.headId, .headWearId = member.headWearId})
            .at(x, 66)
            .setScale(member.isCaptain ? headScale * 1.2 : headScale);
        if (member.isCaptain) uiMod::newText(row, {member.name, 22, "newColor3"}).at(x, 136);
    }
}

Object drawRow(const ObservedTeam& team, Fn<void()> onWatch) {
    const Group row = display::newGroup({});
    ui::newSprite9Image({.group = row,
                         .path = "assets/unpack/box_draw/minister_list_box.png",
                         .width = rowSize.width,
                         .height = rowSize.height,
                         .anchorX = 0,
                         .anchorY = 0});
    addMembers(row, team);
    headMod::newAwardItem(row, {.award = team.mapProp, .width = 44, .hideNumber = true, .itemBgType = 0})
        .at(otherHeadsX, 136);
    uiMod::newText(row, {text::cat("x", team.remainContinueMaps), 22}).anchor(0, 0.5).at(otherHeadsX + 28, 136);
    if (team.gameTime > 0) {
        uiMod::newText(row, {"已开始" + timelib::formatTime(team.gameTime), 20, "newColor1"})
            .anchor(0, 0.5)
            .at(otherHeadsX + 110, 136);
    }
    myWidget::newButton(row, {.label = {"观  看"}, .width = 140, .onRelease = std::move(onWatch)})
        .at(rowSize.width - 90, rowSize.height / 2);
    return row;
}

}

void createObserveList(const ObserveListOptions& options) {
    auto box = popupMod::createPromptBox(
        {.parent = options.parent, .style = 4, .label = {"平台六星宝图"}, .height = boxHeight});
    const Group shown = box;
    const auto drawViewG = [teams = options.observeList, onRelease = options.onRelease, shown](int index) {
        const ObservedTeam& team = teams[index - 1];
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
