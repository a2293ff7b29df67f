// The two contents of the hub's frame.
#include "engine/core/text.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/ui/nineSlice.hpp"
#include "scenes/dragonVeinTeam/main/view.hpp"

namespace dragonVeinTeam {
namespace {

const std::string art = "assets/scene/dragonVein/dragonVein1/";
// Places count from 1 to 5, and place 3 is the middle column.
constexpr int places = 5;
constexpr double cdBarY = 190, columnsTop = 250, columnWidth = 132, columnPitch = 146;
/// The columns reach down to here above the bottom, the player's own 40 lower.
constexpr double columnEndAboveBottom = 480, ownColumnLonger = 40;
constexpr double headY = 75, scoreY = 165, crystalsTop = 200;
constexpr double crystalScale = 0.6, crystalX = 30, crystalPitchX = 60, crystalY = 40, crystalPitchY = 75;
constexpr double lightingAboveBottom = 300, powerAboveBottom = 225, teamButtonX = 685, sideButtonsAboveBottom = 170;
/// The player's stone box stands at the foot of his longer column, below his crystals.
constexpr double stoneAboveBottom = 495, stoneRoom = 110;

// Offsets count from place 3, so place 1 lies 2 * 146 = 292 left of the middle and place 5 lies
// 292 right of it.
double columnX(int place) { return screenMW() + (place - 3) * columnPitch; }

}

// The place is part of the file name as well as the type: type 3 in place 2 is "crystal/2_3.png".
// The same type therefore uses a different image in each column.
std::string crystalImage(int place, int type) {
    return art + "crystal/" + text::cat(place) + "_" + text::cat(type) + ".png";
}

// The label starts empty. It is kept in `cdTime`, so its text can be set later without building
// the bar again.
void TeamContent::addCdBar(double y) {
    const Group bar = display::newGroup(root).at(screenMW(), y);
    imgMod::newImage(bar, art + "cd_bar.png");
    cdTime = uiMod::newText(bar, {"", 24, "newColor1"});
}

// ---- No team yet

MakeTeamView::MakeTeamView(Group parent, Delegate<Action> delegate) : TeamContent(parent, delegate) {
    imgMod::newImage(root, art + "make_team_title.png").at(screenMW(), 300);
    addCdBar(cdBarY);
    // Outside the activity's time the view ends here, with a title and the bar but no way to
    // create or join a team. The check is made once, during construction.
    if (!callAction(&Action::getIsActivityTime).isAllowed) return;
    myWidget::newSingleBtn(root, {.normal = 21, .onRelease = action(&Action::showCreateTeamView)}, "create_team",
                           "assets/unpack/text/dragon_boat/")
        .at(screenMW(), screenMH() - 20);
    myWidget::newSingleBtn(root, {.normal = 21, .onRelease = action(&Action::showTeamList)}, "join_team")
        .at(screenMW(), screenMH() + 120);
}

Ref<MakeTeamView> createMakeTeamView(Group parent, Delegate<Action> delegate) {
    return makeView<MakeTeamView>(parent, delegate);
}

// ---- The own team

Ref<TeammateListView> createTeammateListView(Group parent, Delegate<Action> delegate,
                                             const std::vector<Teammate>& teammateList, Count power) {
    return makeView<TeammateListView>(parent, delegate, teammateList, power);
}

// `myPlace` has to be set before the matching `addColumn` call, which compares its place with it,
// and before `addButtons`, which puts the stone box under that column.
TeammateListView::TeammateListView(Group parent, Delegate<Action> delegate, const std::vector<Teammate>& teammateList,
                                   Count power)
    : TeamContent(parent, delegate) {
    addCdBar(cdBarY);
    for (int place = 1; place <= places; ++place) {
        // A null mate marks a place that nobody has taken, and it still gets a column. Entries
        // after the fifth get none.
        const Teammate* mate = nth(teammateList, place);
        if (mate && mate->isMe.value_or(false)) myPlace = place;
        addColumn(place, mate);
    }
    addButtons(power);
}

// The group's origin is the top middle of the column, so each y below counts from `columnsTop`. On
// a screen 1280 high, a mate's column ends at 800 and is 550 high; the player's ends at 840 and is
// 590 high.
void TeammateListView::addColumn(int place, const Teammate* mate) {
    const bool isMine = mate && place == myPlace;
    const double bottom = screenH() - columnEndAboveBottom + (isMine ? ownColumnLonger : 0);
    const double height = bottom - columnsTop;
    const Group column = display::newGroup(root).at(columnX(place), columnsTop);
    if (!mate) {
        ui::newSprite9Image(
            {.group = column, .path = art + "team_bg0.png", .width = columnWidth, .height = height, .anchorY = 0});
        imgMod::newImage(column, art + "head0.png").at(0, headY);
        imgMod::newImage(column, art + "place_free.png").at(0, height / 2);
        return;
    }
    // The light goes in before the background, and the score plate before the score, so that the
    // later piece lies on top.
    if (isMine) imgMod::newImage(column, art + "team_light.png").anchor(0.5, 0).at(0, -20);
    ui::newSprite9Image({.group = column,
                         .path = art + "team_bg" + text::cat(place) + ".png",
                         .width = columnWidth,
                         .height = height,
                         .anchorY = 0});
    imgMod::newImage(column, art + "team_head_bg" + text::cat(place) + ".png").at(0, headY);
    headMod::createRoleHead(column, {.headId = mate->headId}).setScale(0.6).at(0, headY);
    if (isMine) imgMod::newImage(column, art + "me.png").at(-40, headY - 50);
    imgMod::newImage(column, art + "score_plate.png").at(0, scoreY);
    uiMod::newText(column, {text::cat(mate->score), 22, isMine ? "newColor2" : "newColor1"}).at(0, scoreY);
    // The list takes what is left under the head and score. With the heights of 550 and 590 above,
    // a mate's list gets 550 - 200 - 10 = 340 and the player's 590 - 200 - 110 = 280, because the
    // stone box needs its room.
    addCrystals(column, place, *mate, crystalsTop, height - crystalsTop - (isMine ? stoneRoom : 10));
}

void TeammateListView::addCrystals(Group column, int place, const Teammate& mate, double top, double height) {
    const Ref<ScrollView> list = makeView<ScrollView>(column, ScrollView::Options{.left = -columnWidth / 2,
                                                                                  .top = top,
                                                                                  .width = columnWidth,
                                                                                  .height = height,
                                                                                  .horizontalScrollDisabled = true});
    // The column scrolls; past this many crystals a wilder count from the server draws no more.
    constexpr int mostCrystals = 200;
    // `n` runs on across all types, so the grid has no gaps where one type ends and the next
    // begins.
    int n = 0;
    for (const Crystal& crystal : mate.crystals) {
        // A type with a count of zero draws nothing. Once `n` reaches the limit, the remaining
        // types are passed over too.
        for (Count copy = 0; copy < crystal.num && n < mostCrystals; ++copy, ++n) {
            // Two crystals to a row, filled from the left: n = 0 is at (30, 40), n = 1 at (90, 40)
            // and n = 4 at (30, 190).
            imgMod::newImage(list->getView(), crystalImage(place, crystal.type))
                .setScale(crystalScale)
                .at(crystalX + (n % 2) * crystalPitchX, crystalY + (n / 2) * crystalPitchY);
        }
    }
    // The height reaches half a pitch below the last row's centre: 5 crystals give 40 + 2 * 75 +
    // 37.5 = 227.5. Zero needs its own case, since the formula would still give 77.5 for an empty
    // list.
    list->setScrollHeight(n == 0 ? 0 : crystalY + ((n - 1) / 2) * crystalPitchY + crystalPitchY / 2);
}

void TeammateListView::addButtons(Count power) {
    const bool isAllowed = callAction(&Action::getIsActivityTime).isAllowed;
    // Without an entry of the player's own there is no column to put the stone box in, so it is
    // left out.
    if (myPlace > 0) {
        const Count stones = callAction(&Action::getStoneNum);
        auto stone = myWidget::newButton(root, {.defaultFile = art + "stone_box.png",
                                                .tRedCfg = {.offsetX = 12, .offsetY = 12},
                                                .onRelease = action(&Action::getTreasureBox)});
        stone.at(columnX(myPlace), screenH() - stoneAboveBottom);
        // The badge shows the number of stones left. With none, the box turns grey instead, though
        // its handler is set in both cases.
        if (stones > 0)
            stone->setRoundNum(true, stones);
        else
            stone->setIsGray(true);
    }
    btnTeamInfo = myWidget::newButton(root, {.defaultFile = art + "btn_team.png",
                                             .tRedCfg = {.offsetX = 10, .offsetY = 10},
                                             .onRelease = action(&Action::enterTeamInfo)});
    btnTeamInfo.at(teamButtonX, screenH() - sideButtonsAboveBottom);
    auto lighting =
        myWidget::newButton(root, {.defaultFile = art + "btn_lighting.png", .onRelease = action(&Action::playGame)});
    lighting.at(screenMW(), screenH() - lightingAboveBottom);
    // Grey marks the time when play is not allowed. The button stays in place with its handler.
    if (!isAllowed) lighting->setIsGray(true);
    const Group bar = display::newGroup(root).at(screenMW(), screenH() - powerAboveBottom);
    imgMod::newImage(bar, art + "power_bar.png");
    imgMod::newImage(bar, art + "power_small.png").at(-50, 0);
    // Anchored at its left edge, so a longer number grows to the right and not over the icon at
    // -50.
    uiMod::newText(bar, {text::cat(power), 22, "newColor1"}).setAnchorX(0).at(-25, 0);
}

}
