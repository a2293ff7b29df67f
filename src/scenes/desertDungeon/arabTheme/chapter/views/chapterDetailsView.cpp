/*
 * Shows a chapter's details as a panel over a dark mask, drawn completely in the constructor from
 * the details it is given, with no later load. Three helpers each draw a titled section at a
 * height passed to them: the path of maps, the boss and the rewards. All positions are offsets
 * from the screen's centre, where the root is placed first. The panel leaves by removing its root,
 * or hands over to the scene through the startExplore action.
 */
#include "scenes/desertDungeon/arabTheme/chapter/views/chapterDetailsView.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/numlib/numlib.hpp"

namespace desertDungeon::arabChapter {
namespace {

const std::string chapterArt = "assets/scene/desert_dungeon/chapter/";
// Heights from the screen's centre, negative above it. The sections don't measure one another, so
// a taller one needs the values below it moved by hand.
constexpr double titleY = -390, progressY = -270, bossY = -20, rewardsY = 210, buttonY = 395;
constexpr double nodeGap = 120, zigzag = 36, sectionGap = 70;
constexpr double bossScale = 0.35, rewardIcon = 90, rewardGap = 110;
constexpr int mostRewards = 5;

}

ChapterDetailsView::ChapterDetailsView(Group parent, Delegate<Action> delegate, const std::string& title,
                                       const ChapterDetails& detail)
    : ActivityView(parent, delegate) {
    root.at(screenMW(), screenMH());
    uiMod::createMaskLayer(root, {.alpha = 0.7});
    const Image bg = imgMod::newImage(root, "assets/unpack/box_new/desert_detail_bg.png");
    // The empty handler gives the panel a touch listener that does nothing.
    uiMod::touchDelegate(bg, Fn<void()>([] {}));
    myWidget::newButton(root,
                        {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = [this] { root.remove(); }})
        .at(bg.width() / 2 - 40, -bg.height() / 2 + 40);
    gameUiMod::createTitleWithBox(root, {.label = {title, 30}}).at(0, titleY);
    addProgress(detail, progressY);
    addBoss(detail, bossY);
    addRewards(detail, rewardsY);
    myWidget::newButton(
        root,
        {.normal = 17, .label = {detail.isInit ? "开始探索" : "继续探索"}, .onRelease = action(&Action::startExplore)})
        .at(0, buttonY);
}

// Draws the maps as a centred zigzag of nodes joined by links. progress counts the maps already
// passed, so the node after them is the one where the player stands.
void ChapterDetailsView::addProgress(const ChapterDetails& detail, double y) {
    gameUiMod::createTitleWithLine(root, {.label = {"关卡进度", 26}, .width = 480}).at(0, y);
    // A stage has a handful of maps; a wilder count from the server is drawn as this many.
    constexpr int mostNodes = 12;
    // The lower bound turns a count of 0 or less into one node, which then carries the boss mark.
    const int count = std::clamp(detail.maxProgress, 1, mostNodes);
    // Centres the row: 4 nodes start at -(3 * 120) / 2 = -180 and stand at -180, -60, 60 and 180.
    const double left = -(count - 1) * nodeGap / 2;
    // The middle line of the zigzag. With y = -270 it is -164, so odd nodes stand at -128 and even
    // ones, higher up, at -200.
    const double nodesY = y + sectionGap + zigzag;
    for (int i = 1; i <= count; ++i) {
        const Point at{left + (i - 1) * nodeGap, nodesY + (i % 2 == 0 ? -zigzag : zigzag)};
        // The last node has no link after it. A link is made before both nodes it joins, and its
        // turn follows whether the next node is higher or lower.
        if (i < count) {
            const Point next{at.x + nodeGap, nodesY + ((i + 1) % 2 == 0 ? -zigzag : zigzag)};
            const Image link =
                imgMod::newImage(root, chapterArt + "link.png").at((at.x + next.x) / 2, (at.y + next.y) / 2);
            link.setRotation(next.y < at.y ? -17 : 17);
        }
        // With progress 2 of 4, nodes 1 and 2 are passed, 3 is the player's and 4 is still ahead.
        // Once progress reaches the count, no node is the player's and the position mark is left
        // out.
        const std::string node = i <= detail.progress       ? "arab_pass.png"
                                 : i == detail.progress + 1 ? "arab_self.png"
                                                            : "arab_nopass.png";
        imgMod::newImage(root, chapterArt + node).at(at);
        if (i == detail.progress + 1) imgMod::newImage(root, chapterArt + "pos.png").at(at.x, at.y - 50);
        if (i == count) imgMod::newImage(root, chapterArt + "boss.png").at(at.x + 30, at.y - 30);
    }
}

void ChapterDetailsView::addBoss(const ChapterDetails& detail, double y) {
    gameUiMod::createTitleWithLine(root, {.label = {"BOSS", 26}, .width = 480}).at(0, y);
    imgMod::newImage(root, text::cat("assets/scene/desert_dungeon/game/boss/boss", detail.bossId, ".png"))
        .setScale(bossScale)
        .at(-120, y + 100);
    uiMod::newText(root, {detail.bossName, 26, "newColor3"}).anchor(0, 0.5).at(-30, y + 75);
    uiMod::newText(root, {"推荐战力：" + numlib::formatYiWanNZNew(detail.recommendPower), 24, "newColor1"})
        .anchor(0, 0.5)
        .at(-30, y + 125);
}

// Giving the grid as many columns as there are rewards keeps them on one line; the max with 1
// avoids zero columns when there are none. The gap is 110 - 90 = 20.
void ChapterDetailsView::addRewards(const ChapterDetails& detail, double y) {
    gameUiMod::createTitleWithLine(root, {.label = {"通关奖励", 26}, .width = 480}).at(0, y);
    // One centred line; more than the box holds scroll across in their place.
    headMod::newAwardGrid(root, detail.passRewards,
                          {.item = {.width = rewardIcon},
                           .numOfLine = std::max(1, static_cast<int>(detail.passRewards.size())),
                           .gap = rewardGap - rewardIcon,
                           .align = Align::center,
                           .mostColumns = mostRewards})
        .setAnchorChildren(false)
        .at(0, y + 85);
}

}
