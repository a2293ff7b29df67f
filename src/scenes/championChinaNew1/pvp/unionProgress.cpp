// The charge: the player's own bar above the dispatch view and the charge ranking at the left edge.
#include <algorithm>
#include <cmath>

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/timelib/timelib.hpp"
#include "scenes/championChinaNew1/pvp/view.hpp"

namespace championChinaNew1::pvp {
namespace {

constexpr Size ownBar{250, 28}, rowBar{182, 23};
/// Above the dispatch box, which stands above the chat bar.
constexpr double ownBarAboveBottom = 416;
// Packed, the 250 wide panel keeps 46 on the screen. The arrow, 20 from its right edge, then
// stands at 230 - 204 = 26 and stays in sight.
constexpr double panelBelowTop = 200, packedX = -204, rowFirst = 40, rowPitch = 70;
constexpr Size panelBox{250, 330};
constexpr Millis defaultSlide = 150;

/// The rows that fit on the screen below the panel's top: the panel does not scroll, so those further down could not
/// be seen.
std::size_t rowsOnScreen(double titleY) {
    // Row k starts k * 70 below the first one, so the added 1 counts the row at offset zero. With
    // a height of 1200, no insets and a title at 26, the room is 934: 13 full pitches, hence 14
    // rows. The lower bound of 0 keeps a negative room out of the unsigned result and leaves one
    // row.
    const double room = screenH() - EX_B() - (EX_T() + panelBelowTop) - titleY - rowFirst;
    return static_cast<std::size_t>(std::max(0.0, std::floor(room / rowPitch)) + 1);
}

}

Widget<gameUiMod::ProgressBar> PvpView::createChargeBar(Group parent, Size size, std::string_view color) {
    return gameUiMod::createProgressBarNew(parent, {.color = std::string(color),
                                                    .width = size.width,
                                                    .height = size.height,
                                                    .isBoard = false,
                                                    .label = {"", size.height - 8, "newColor1"}});
}

// Does nothing for a bar that was not made, as the player's own is not while `isCanPvp` is false.
// Past the maximum the bar stays full, but the text goes on showing the whole charge.
void PvpView::setCharge(const Widget<gameUiMod::ProgressBar>& bar, Count charge) const {
    if (!bar) return;
    bar->setBarScale(chargeShare(charge));
    bar->setText(text::cat("充能时长:", timelib::formatTime(charge)));
}

Group PvpView::createMyUnionProgresss() {
    const Group group = display::newGroup(myUnionProgressG);
    const EnterData data = callAction(&Action::getEnterData);
    if (!data.isCanPvp) return group;
    const double y = screenH() - ownBarAboveBottom;
    const Image back =
        imgMod::newImage(group, "assets/unpack/box_bar/champion_union_bar.png").anchor(0.5, 1).at(screenMW(), y);
    // The back is anchored at its bottom edge, so its centre lies half its height above `y`; the
    // caption and the bar are both set on that line.
    const double middle = y - back.height() / 2;
    uiMod::newText(group, {"我的充能", 24, "newColor2"}).anchor(0, 0.5).at(screenMW() - 200, middle);
    myUnionProgress = createChargeBar(group, ownBar, "green");
    myUnionProgress.at(screenMW() + 45, middle);
    setCharge(myUnionProgress, data.myReplenishEnergyTime.value_or(0));
    if (data.occupyState == SETTLEMENT) group.removeChildren();
    return group;
}

Group PvpView::createUnionProgress() {
    const Group panel = display::newGroup(roleProgressG).at(0, EX_T() + panelBelowTop);
    const Image back = imgMod::newImageRect(panel, "assets/unpack/box_new/champion_china_new_progress_box_1.png",
                                            panelBox.width, panelBox.height)
                           .anchor(0, 0);
    progressBack = back;
    progressTitleY = 26;
    uiMod::newText(panel, {"充能进度", 24, "newColor2"}).anchor(0, 0.5).at(16, progressTitleY);
    progressArrow =
        imgMod::newImage(panel, "assets/unpack/other_new/arrow9.png").at(back.width() - 20, back.height() / 2);
    panel.swallowTouches();
    uiMod::touchDelegate(back, [this] { expandOrPackUpInfo(isPackUp == 0 ? 1 : 0); });
    // Stored here and not left to the caller, because the two calls below return at once while
    // `gRoleProgress` is empty. The arrow, the back and the title's position must be set before
    // them too, as they use all three.
    gRoleProgress = panel;
    // A time of 0 places the panel without a slide: packed when the screen opens in settlement,
    // open otherwise.
    expandOrPackUpInfo(callAction(&Action::getEnterData).occupyState == SETTLEMENT ? 1 : 0, 0);
    updateRoleProgress();
    return panel;
}

// Records the new state before moving, so a tap during the slide already toggles from the target
// state. Only x changes; 1 means packed and 0 open.
void PvpView::expandOrPackUpInfo(int curIsPack, Millis time) {
    if (!root || !gRoleProgress) return;
    isPackUp = curIsPack;
    const double x = curIsPack == 1 ? packedX : 0;
    progressArrow.setXScale(curIsPack == 1 ? 1 : -1);
    if (time <= 0) {
        gRoleProgress.at(x, gRoleProgress.y());
    } else {
        tween::to(gRoleProgress, {.time = time, .x = x});
    }
}

// Rows are made on first need and reused by position, so a poll changes texts and bars and builds
// only the rows still lacking. Without a ranking the list counts as empty and no row is made.
void PvpView::updateRoleProgress() {
    if (!root || !gRoleProgress) return;
    const std::optional<RoleProgress> progress = callAction(&Action::getRoleProgress);
    const std::vector<ProgressEntry> list = progress ? progress->progressList : std::vector<ProgressEntry>{};
    for (std::size_t k = 0; k < std::min(list.size(), rowsOnScreen(progressTitleY)); ++k) {
        // The loop goes up by one, so a missing row is always the next one and `push_back` puts it
        // at index k. With the title at 26 the first row stands at 66 and the second at 136.
        if (k >= tItem.size()) {
            const Group row = display::newGroup(gRoleProgress).at(16, progressTitleY + rowFirst + rowPitch * k);
            RankRow made{.group = row,
                         .title = uiMod::newText(row, {"", 20, "newColor1"}).anchor(0, 0.5),
                         .bar = createChargeBar(row, rowBar, "green")};
            made.bar.at(rowBar.width / 2, 30);
            made.bar->setBarScale(0);
            tItem.push_back(made);
        }
        updateRankInfo(tItem[k], list[k]);
    }
    // A long ranking stretches the box, so that its rows stay on it and readable over the queues.
    const double height = std::max(panelBox.height, progressTitleY + rowFirst + rowPitch * tItem.size());
    // Three rows need 26 + 40 + 210 = 276 and leave the box at 330; four need 346 and stretch it.
    // The arrow is moved along to stay at half the height.
    if (progressBack && height != progressBack.height()) {
        progressBack.setSize(panelBox.width, height);
        progressArrow.at(progressArrow.x(), height / 2);
    }
}

void PvpView::updateRankInfo(const RankRow& row, const ProgressEntry& entry) {
    if (!root || !row.group) return;
    row.title.setText(text::cat(entry.rankIndex, ".", entry.name));
    // None while nobody occupies: no entry can match then, and every row takes the green branch
    // with its own charge.
    const std::optional<std::string> occupier = callAction(&Action::getOccupyInfo).userId;
    if (occupier && entry.userId == *occupier) {
        // The charge timer of the occupying panel fills it.
        row.bar->setColor("yellow");
        // This row gets no charge from its entry, only the handle by which its bar can be filled.
        rankOccupingUnionProgress = row.bar;
    } else {
        row.bar->setColor("green");
        setCharge(row.bar, entry.replenishEnergyTime);
    }
    // Asked for every row and after the branch above, so a handle stored by this very call is
    // dropped again when the answer is no.
    if (!callAction(&Action::judgeIsMyRankIsOccuping)) rankOccupingUnionProgress = {};
}

}
