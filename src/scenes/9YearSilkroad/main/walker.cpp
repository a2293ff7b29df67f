// The walker: its facings, one step with the camera following, a whole walk, and the tips of a landing.
#include <cmath>
#include <numbers>

#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/comicMod.hpp"
#include "scenes/9YearSilkroad/main/view.hpp"

namespace silkRoad {
namespace {

// Moves the walker over the board. playerMove refocuses the board and hands the path to walkFrom,
// which takes one cell at a time through createMoveAnimation and updates the figures once at the
// end. Each step shares walkerIndex: it must be set before follow and setDir, which read it to
// scroll the layers and to find the next facing. The facing is worked out at the start of a step
// but shown on arrival. The reward tips are a separate chain of tweens that the walk doesn't wait
// for.
struct Facing {
    std::string_view name;
    std::string_view sequence;
    double xScale;
};
// Eight facings share five sequences; the left ones play the right ones mirrored. For example,
// left_top plays right_top with an x scale of -1.
constexpr Facing spriteDir[] = {{"bottom", "bottom", 1},
                                {"top", "top", 1},
                                {"right", "right", 1},
                                {"right_top", "right_top", 1},
                                {"right_bottom", "right_bottom", 1},
                                {"left", "right", -1},
                                {"left_top", "right_top", -1},
                                {"left_bottom", "right_bottom", -1}};
// newWalker registers these alone, so a sequence named in spriteDir must also be listed here.
constexpr std::string_view sequences[] = {"bottom", "top", "right", "right_top", "right_bottom"};

// The slide is shorter than the step, so the layers come to rest about 200 ms before the walker
// arrives.
constexpr Millis stepTime = 450, slideTime = 250;
constexpr double rowStep = 50;
constexpr Millis tipRise = 500, tipStay = 500, tipFade = 500;
constexpr double tipLift = 50;

// Takes an angle from -180 to 180 with up as positive. The straight directions need an exact match
// and are tested first; straight left can carry either sign. Of what remains, 40 gives right_top,
// 150 gives left_top and -150 falls through to left_bottom.
std::string_view facingOf(double degrees) {
    if (degrees == 0) return "right";
    if (degrees == 90) return "top";
    if (degrees == 180 || degrees == -180) return "left";
    if (degrees == -90) return "bottom";
    if (degrees > 0 && degrees < 90) return "right_top";
    if (degrees > -90 && degrees < 0) return "right_bottom";
    if (degrees > 90) return "left_top";
    return "left_bottom";
}

/// The kit's name of the icon of an award.
std::string propName(const AwardTuple& award) {
    // Both types must match, so an award of another big type that shares gold's small type keeps
    // its own name.
    if (award.bigType == AwardKind::resource && award.smallType == Resource::gold) return "gold";
    if (award.bigType == AwardKind::resource && award.smallType == Resource::diamond) return "diamond";
    return text::cat(award.smallType);
}

}

void MainView::newWalker() {
    gPalyer = display::newGroup(root).setVisible(false);
    player = spriteMod::createSprite(boardLayer, {.sprName = "silk_road_role"});
    for (std::string_view sequence : sequences) player.addSequence({.name = std::string(sequence)});
    // Set before the calls below, which all place or turn the walker by this index.
    walkerIndex = callAction(&Action::getRoleInfo).gridIndex;
    player.anchor(0.5, 1).at(getGridPos(walkerIndex, false));
    // With a time of 0 this never scrolls; it just queues a sort of the cells.
    follow(0);
    setDir();
    changeDir();
    controlDisplay(walkerIndex, false);
}

// Scrolls only for a timed move beyond the visible history cells. With 5 of them, a step to cell 5
// leaves the layers still and a step to cell 6 moves them down by 50. onSlid runs after a scroll,
// not after the plain sort.
void MainView::follow(Millis time, Fn<void()> onSlid) {
    if (time > 0 && walkerIndex > callAction(&Action::getVisibleHistoryCellCount)) {
        // Both layers get the same distance and time, so that cells and background stay aligned;
        // the completion hangs on one of them and so runs once.
        tween::to(bgLayer, {.time = time, .dy = rowStep});
        tween::to(boardLayer, {.time = time, .dy = rowStep, .onComplete = guard([this, onSlid] {
                                                                // Must come before the limit is read:
                                                                // scrollBackLimit has to be taken from the position
                                                                // after the rebase.
                                                                rebase();
                                                                scrollBackLimit = bgLayer.y();
                                                                recycleCheck();
                                                                func::tryCall(onSlid);
                                                            })});
        return;
    }
    tween::wait(root, time, guard([this] { sortGridList(); }));
}

void MainView::setDir() {
    Count next = walkerIndex + 1;
    // The board is a ring: on the last cell the walker looks towards cell 1.
    if (next > callAction(&Action::getGridEndIndex)) next = 1;
    const Point here = getGridPos(walkerIndex, false), there = getGridPos(next, false);
    // Screen y grows downwards, so the y difference is reversed to make up positive. A next cell
    // 50 right and 50 higher gives 45, which is right_top.
    const double degrees = std::atan2(here.y - there.y, there.x - here.x) * 180 / std::numbers::pi;
    curDir = std::string(facingOf(degrees));
}

// Without an argument it shows curDir, or bottom if that is still empty. A name missing from the
// table leaves the sprite as it was.
void MainView::changeDir(std::optional<std::string> dir) {
    const std::string shown = dir.value_or(curDir.empty() ? "bottom" : curDir);
    for (const Facing& facing : spriteDir) {
        if (facing.name != shown) continue;
        player.setSequence(facing.sequence).setScale(facing.xScale, 1).play();
        return;
    }
}

void MainView::createMoveAnimation(Count index, Fn<void()> onComplete) {
    if (!player) return;
    // The walker counts as being on the target cell from the start of the step, so follow scrolls
    // for that cell and setDir looks at the one after it.
    walkerIndex = index;
    follow(slideTime);
    setDir();
    comicMod::newTimeline({.tweens = {{0,
                                       player,
                                       {.time = stepTime,
                                        .x = getGridPos(index, false).x,
                                        .y = getGridPos(index, false).y,
                                        .onComplete = guard([this] { changeDir(); })}}},
                           .onComplete = guard([onComplete] { func::tryCall(onComplete); })})
        .resume();
}

void MainView::playerMove(std::vector<Count> indexList, Fn<void()> callBackFunc) {
    if (!root) return;
    // Brings the focus back to the walk's surroundings first, in case the player has dragged the
    // board away.
    refreshGridList({.isRefresh = true});
    walkFrom(std::make_shared<std::vector<Count>>(std::move(indexList)), 0, std::move(callBackFunc));
}

// Calls itself on each arrival with the next position; the shared path spares a copy per step. For
// {7, 8, 9} it walks at 0, 1 and 2, then lands on 9 at 3. An empty path lands at once on the
// present cell, and the callback still runs.
void MainView::walkFrom(std::shared_ptr<std::vector<Count>> path, std::size_t next, Fn<void()> callBackFunc) {
    if (next >= path->size()) {
        const Count landing = path->empty() ? walkerIndex : path->back();
        floatCell(landing);
        controlDisplay(landing, false);
        updateScale();
        refreshValue();
        updateExchangeRedPoint();
        // Runs last, so the flow's own changes come after the landing has updated the board.
        func::tryCall(callBackFunc);
        return;
    }
    createMoveAnimation((*path)[next], guard([this, path, next, callBackFunc] {
                            if (next == 0) controlDisplay(callAction(&Action::getRoleInfo).gridIndex, true);
                            walkFrom(path, next + 1, callBackFunc);
                        }));
}

// ---- The tips of a landing

void MainView::createGetGridRewards(const Awards& rewards) {
    if (!GridRewardsEffect || !player) return;
    const Point centre = player.contentBounds().center();
    const Group tips = display::newGroup(GridRewardsEffect).at(centre.x, centre.y - tipLift);
    // The function calls itself for the next tip, so it holds itself weakly; a strong capture
    // would be a cycle that is never freed. The group is given the owning pointer below, as this
    // call returns long before the tips end.
    const auto showFrom = std::make_shared<Fn<void(std::size_t)>>();
    *showFrom = [tips, rewards, weak = std::weak_ptr(showFrom)](std::size_t i) {
        // Also covers an empty list: the group is removed straight away.
        if (i >= rewards.size()) {
            tips.remove();
            return;
        }
        const Group tip = display::newGroup(tips).setAlpha(0.01);
        uiMod::createFadeBox(tip, {.normal = 5, .width = 120, .height = 50});
        const Image icon = headMod::newMidPropIcon(tip, propName(rewards[i])).setScale(0.6).at(-10, 0);
        // 0.3 is half of the icon's 0.6 scale, so the count starts at the icon's right edge: a
        // width of 100 gives -10 + 30 = 20.
        uiMod::newText(tip, {text::cat("x", rewards[i].count()), 24, "newColor1"})
            .anchor(0, 0.5)
            .at(-10 + icon.width() * 0.3, 0);
        // Rise, stay and fade take 500 ms each and the next tip waits for the fade, so three
        // rewards take about 4.5 s.
        tween::to(tip, {.time = tipRise, .dy = -tipLift, .alpha = 1, .onComplete = [tip, weak, i] {
                            tween::to(tip,
                                      {.time = tipFade, .delay = tipStay, .alpha = 0, .onComplete = [tip, weak, i] {
                                           tip.remove();
                                           if (const auto next = weak.lock()) (*next)(i + 1);
                                       }});
                        }});
    };
    tips.attach(showFrom);
    (*showFrom)(0);
}

}
