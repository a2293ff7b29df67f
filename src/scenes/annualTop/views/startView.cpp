/*
 * Shows one season's star standing as a full page: badge, rewards with their claim button, a
 * scrolling ranking and the player's own row under it. The constructor puts the fixed backdrop on
 * `root` and keeps the data; load() then fills `contentG` from `starData`. A claim goes out
 * through the delegate, and its answer updates `starData.state` before showStarState() sets the
 * button to match. Opening hides the delegate's single top view, so the page has to leave through
 * close(), which shows it again.
 */
#include "scenes/annualTop/views/startView.hpp"

#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "host/controllers/kingBadgeController.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "layer/roleInfoLayer.hpp"
#include "lib/func/areas.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/lists.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/routeRtUtils.hpp"
#include "scenes/annualTop/views/seasonClock.hpp"

namespace annualHall {
namespace {

constexpr double rowHeight = 80;
constexpr double frameWidth = 690;
/// The columns: rank, player, server, season score.
constexpr double columns[] = {-270, -110, 90, 250};
constexpr double rewardPitch = 110, rewardWidth = 104;
constexpr int mostStarRewards = 3;

double rankTop() { return EX_T() + 560; }
// The 200 below the list holds the player's own row, 10 to 90 under it, and the closing sentence,
// centred 140 under it.
double rankBottom() { return screenH() - EX_B() - 200; }

}

StartView::StartView(Group parent, Delegate<Action> delegate, StarData data, Json shownYear, int season)
    : ActivityView(parent, delegate), starData(std::move(data)), year(std::move(shownYear)), seasonIndex(season) {
    callAction(&Action::setSingleTopViewVisible, false);
    uiMod::createMaskLayer(root, {.alpha = 0.01});
    imgMod::newImage(root, text::cat("assets/unpack/bg/annual_season", seasonIndex, "_bg.jpg"))
        .at(screenMW(), screenMH());
    imgMod::newImage(root, "assets/scene/annual/season_star_decoration.png").at(screenMW(), EX_T() + 320);
    imgMod::newImageRect(root, "assets/unpack/box_new/info_box10.png", frameWidth, rankBottom() - rankTop() + 190)
        .anchor(0.5, 0)
        .at(screenMW(), rankTop() - 60);
    // Made after the backdrop and before the close button, so whatever load() adds lies between
    // the two.
    contentG = display::newGroup(root);
    myWidget::newButton(root, {.defaultFile = "assets/unpack/button/btn_close20.png", .onRelease = [this] { close(); }})
        .at(screenW() - 50, EX_T() + 50);
    load();
}

// Asks for no data: it draws `starData` as it stands. Clearing the group first keeps a second call
// from stacking another page over the first.
void StartView::load() {
    contentG.removeChildren();
    imgMod::newImage(contentG, "assets/scene/annual/season_star_title.png").at(screenMW(), EX_T() + 110);
    addSeasonClock(contentG, starData.endStamp).at(screenMW(), EX_T() + 190);
    const Group badge = kingBadgeController::createBadgeIconWithName(
        {.badgeData = {.year = year.integer(), .seasonIndex = seasonIndex}, .isShowTip = true, .isShowDesc = true});
    contentG.insert(badge);
    badge.at(130, EX_T() + 330);
    addStarRewards();
    addRanking();
    uiMod::richText(contentG,
                    {{.content = "赛季结束时霸榜值前"},
                     {.content = text::cat(starData.starCount), .color = "newColor7"},
                     {.content = "名可领取赛季之星奖励"}},
                    {.size = 22})
        .at(screenMW(), screenH() - EX_B() - 60);
}

void StartView::addStarRewards() {
    const double y = EX_T() + 330;
    const Group row = display::newGroup(contentG).at(screenMW() - 140, y);
    uiMod::verticalText(row, {"赛季奖励", 22, "newColor2"}).at(-20, 0);
    // One line before the button; more than the screen holds scroll across in their place.
    const int count = static_cast<int>(starData.starRewards.size());
    headMod::newAwardGrid(row, starData.starRewards,
                          {.item = {.width = rewardWidth},
                           .numOfLine = std::max(1, count),
                           .gap = rewardPitch - rewardWidth,
                           .mostColumns = mostStarRewards})
        .setAnchorChildren(false)
        .at(50, 0);
    // The button stands 110 past the right edge of the last reward in view. One reward gives 50 +
    // 0 + 52 + 110 = 212, three give 50 + 220 + 52 + 110 = 432, and five the same 432, as the rest
    // scroll. The outer max places the button for an empty list as for one reward.
    const double endX = 50 + std::max(std::min(count, mostStarRewards) - 1, 0) * rewardPitch + rewardWidth / 2 + 110;
    claim = gameUiMod::newClaimButton(
        row, {endX, 0},
        {.defaultFile = "assets/unpack/button/btn_get.png", .onRelease = [this] {
             // The state changes in the answer, not at the tap, so the button stays claimable
             // until then.
             callAction(&Action::getStarRewards, year, seasonIndex, guard([this] {
                 callAction(&Action::setRedPoint,
                            RedPointQuery{.year = year, .seasonIndex = seasonIndex, .key = "starRedPoint"}, false);
                 starData.state = StarData::claimed;
                 showStarState();
             }));
         }});
    showStarState();
}

/// Until the reward is reached, neither the button nor the stamp.
void StartView::showStarState() {
    claim.showClaimed(starData.state == StarData::claimed);
    claim.button.setVisible(starData.state == StarData::claimable);
}

void StartView::addRanking() {
    const double headerY = rankTop() - 25;
    const char* titles[] = {"排名", "玩家", "区服", "赛季霸榜值"};
    for (int column = 0; column < 4; ++column)
        uiMod::newText(contentG, {titles[column], 22, "newColor3"}).at(screenMW() + columns[column], headerY);
    const auto& list = starData.rankList;
    ui::drawTableList({.parent = contentG,
                       .x = screenMW(),
                       .top = rankTop(),
                       .width = frameWidth - 20,
                       .height = rankBottom() - rankTop(),
                       .totalMember = static_cast<int>(list.size()),
                       .rowHeight = rowHeight,
                       .drawViewG = [this](int index) -> Object {
                           // The list counts rows from 1. With 50 players 1 to 50 are drawn, while
                           // 0 and 51 get an empty group in place of a read outside the vector.
                           if (index < 1 || index > std::ssize(starData.rankList)) return display::newGroup();
                           const StarPlayer& player = starData.rankList[index - 1];
                           // The list takes a row by its top left corner.
                           const Group cell = display::newGroup();
                           // addRankRow() lays a row out around its centre, so it is moved by half
                           // its size, 335 and 40, inside the cell.
                           const Group row =
                               addRankRow(cell, index, player, false).at((frameWidth - 20) / 2, rowHeight / 2);
                           // The player's own entry in the list gets no tap. For the others the id
                           // is copied into the listener, which outlives the `player` reference.
                           if (player.userId.count() != roleRtUtils::getRoleId())
                               uiMod::touchDelegate(row, [userId = player.userId] {
                                   commonLayer::createRoleInfoLayerNew({.roleId = userId});
                               });
                           return cell;
                       }});
    const double ownY = rankBottom() + 50;
    display::newRect(contentG, frameWidth - 20, rowHeight)
        .setFillColor(Color::rgb(0xc89b50, 0.35))
        .at(screenMW(), ownY);
    // The own row is composed from the local role, with rank and score from `starData`, so it also
    // stands when the player is not in the list. `userId` stays unset, as no tap is attached to
    // this row.
    const StarPlayer own{.name = roleRtUtils::getRoleName(),
                         .areaId = routeRtUtils::getCurAreaId(),
                         .headId = Json(roleRtUtils::getRoleHeadMark()).integer(1001),
                         .headFrameId = roleRtUtils::getRoleHeadBoxID(),
                         .score = starData.myScore};
    addRankRow(contentG, starData.myRank, own, true).at(screenMW(), ownY);
}

Group StartView::addRankRow(Group parent, Count rank, const StarPlayer& player, bool isOwn) {
    const Group row = display::newGroup(parent);
    display::newRect(row, frameWidth - 20, rowHeight - 4).setFillColor(Color::clear());
    const std::string color = isOwn ? "newColor2" : "newColor1";
    if (rank >= 1 && rank <= 3) {
        imgMod::newImage(row, text::cat("assets/unpack/other_new/rank3_", rank, ".png"))
            .setScale(0.5)
            .at(columns[0], 0);
    } else {
        // Rank 0 means no place and is written as 未上榜; from 4 on the number itself stands here.
        uiMod::newText(row, {rank == 0 ? std::string("未上榜") : text::cat(rank), 22, color}).at(columns[0], 0);
    }
    headMod::createRoleHeadWithBox(row, {.headId = player.headId, .headWearId = player.headFrameId})
        .setScale(0.52)
        .at(columns[1] - 55, 0);
    uiMod::newText(row, {player.name, 20, color}).anchor(0, 0.5).at(columns[1] - 15, 0);
    uiMod::newText(row, {func::createAreaTxt(player.areaId), 20, color}).at(columns[2], 0);
    const Text score = uiMod::newText(row, {numlib::formatYiWanNZNew(static_cast<double>(player.score)), 20, color});
    score.at(columns[3], 0);
    // The column shows a shortened score and a tap the full one. The value is copied, since `own`
    // in addRanking() is a local that is gone by the time of a tap.
    uiMod::touchShowBubble(score, {.text = [full = player.score] { return text::cat(full); }});
    return row;
}

void StartView::close() {
    callAction(&Action::setSingleTopViewVisible, true);
    root.remove();
}

}
