/*
 * Runs the screen of a cross-server boss after its defeat: first the cave where the killer plays
 * for boxes, then the boxes themselves. `load` looks into the record and goes straight to the
 * boxes if there are some, otherwise it builds the cave with its countdown. From the cave, a poll
 * or the killer's own settlement brings the boxes, and both end in `createKillerBox`, which clears
 * the cave. The shared base keeps the timers, the box list and the play view; the two forms at the
 * end differ in requests and in whether the boxes are a list or a single record.
 */
#include "engine/core/text.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/common/timeTexts.hpp"
#include "lib/func/prompt.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/system/timeMod.hpp"
#include "net/mappings/readers.hpp"
#include "scenes/desertDungeon/bossTheme/bossTexts.hpp"
#include "scenes/desertDungeon/bossTheme/views/boxViews.hpp"
#include "scenes/desertDungeon/bossTheme/views/boxWidget.hpp"
#include "scenes/desertDungeon/bossTheme/views/fingerHint.hpp"
#include "scenes/desertDungeon/bossTheme/views/killerPlayView.hpp"
#include "scenes/desertDungeon/main/model.hpp"
#include "scenes/frame/polls.hpp"

namespace desertDungeon::boss {
namespace {

// Milliseconds. The killer's poll starts only when the cave's time is up; everyone else polls from
// the moment the cave is drawn, at half that rate.
constexpr Millis killerPoll = 1000, watcherPoll = 2000, cdTick = 1000, resultShield = 500;
constexpr double boxSpacingX = 320, boxSpacingY = 400, boxTop = 380;
constexpr double caveY = 420;

}

// ---- What both forms share

CrossBoxScreen::CrossBoxScreen(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) { addFrame(); }

// The order of creation is the drawing order. Later content goes into `gContent`, which lies below
// the close button, so nothing added there can cover the button.
void CrossBoxScreen::addFrame() {
    imgMod::newBackdrop(root, fightBackground);
    uiMod::createMaskLayer(root, {.alpha = 0.01});
    gContent = display::newGroup(root);
    myWidget::newButton(root, {.defaultFile = "assets/unpack/button/btn_close.png",
                               .onRelease =
                                   [this] {
                                       // This runs on a tap, after construction, so the override
                                       // in `CaveScreen` is reached and the timers are stopped
                                       // before the delegate leaves the screen.
                                       destroy();
                                       callAction(&Action::goBack);
                                   }})
        ->root.at(screenW() - 50, 50 + EX_T());
}

/// The cave, its tip panel and countdown, and the poll for the boxes.
class CaveScreen : public CrossBoxScreen {
public:
    CaveScreen(Group parent, Delegate<Action> delegate, bool isOld) : CrossBoxScreen(parent, delegate), isOld(isOld) {}

    // Must run once the view is built; the constructor only draws the frame. Data that is not an
    // object is read as an empty one, which gives a cave for a player who is not the killer.
    void load(const RankRecord& params) override {
        record = params;
        const Json cross = params.crossBossData.isObject() ? params.crossBossData : Json::object();
        isMyBoss = mappings::readFlag(cross["isMyBoss"]);
        myWidget::newButton(gContent, {.defaultFile = "assets/unpack/button/btn_activity_award_new.png",
                                       .onRelease = action(&Action::showActivityAward)})
            ->root.at(80, screenH() - 80 - EX_B());
        myWidget::newButton(gContent, {.defaultFile = "assets/unpack/button/btn_rank.png",
                                       .onRelease = [this] { callAction(&Action::showRank, record); }})
            ->root.at(200, screenH() - 80 - EX_B());
        // The two forms use different keys and shapes: the older one holds a single box record,
        // the current one a list. This local hides the member `boxes`, which stays empty until
        // `createKillerBox` fills it.
        const Json& boxes = cross[isOld ? "boxData" : "boxList"];
        if (boxes.exists() && !boxes.empty()) return createKillerBox(boxes);
        createCave(cross);
    }

    // Stops what runs on a clock: the countdown of each box, the cave's countdown and the poll. It
    // removes no display objects.
    void destroy() override {
        for (const Ref<BoxWidget>& box : boxes) {
            if (box) box->stop();
        }
        tmrKillerOpenCd.cancel();
        tmrRefreshBoxOpen.stop();
    }

protected:
    /// The cave goes, and the boxes that the killer brought out take its place.
    virtual void createKillerBox(const Json& boxes) = 0;
    // Reached only when `isMyBoss` is set, so the forms need not check it again.
    virtual void onCaveTapped() = 0;

    void createCave(const Json& cross) {
        cave = display::newGroup(gContent);
        const auto button =
            myWidget::newButton(cave, {.defaultFile = text::cat(bossFolder, "cave.png"), .onRelease = [this] {
                                           if (isMyBoss) onCaveTapped();
                                       }});
        button->root.at(screenMW(), caveY + EX_T());
        const double tipY = caveY + EX_T() + 260;
        ui::newSprite9Image({.group = cave, .path = "assets/unpack/box_new/tip_box.png", .width = 560, .height = 150})
            ->root.at(screenMW(), tipY);
        imgMod::newImage(cave, text::cat(bossFolder, "killer_play_tip.png")).at(screenMW(), tipY - 40);
        createCdText(tipY + 10, cross["killerOpenEndCd"].count());
        // The killer gets a finger hint and no poll, since the boxes depend on the killer's own
        // play. Others see the killer's name and begin to ask for boxes at once.
        if (isMyBoss) {
            createFingerAni(cave).at(screenMW() + 120, caveY + EX_T() + 80);
        } else {
            const Rich line = {{.content = "击败者 "},
                               {.content = cross["killData"]["userName"].string(), .color = "newColor7"},
                               {.content = " 探宝中..."}};
            uiMod::richText(cave, line, {.size = 24}).anchor(0.5, 0.5).at(screenMW(), tipY + 50);
            startPoll(watcherPoll);
        }
    }

    // Turns the seconds left into an end time, so a late tick cannot make the countdown drift.
    // With 90 seconds at time 1000 the end is 1090, and a tick at 1030 shows 60.
    void createCdText(double y, Count seconds) {
        cdText = uiMod::newText(cave, {"", 26, "newColor1"}).anchor(0.5, 0.5).at(screenMW(), y);
        caveEnd = timeMod::getTime() + seconds;
        drawCaveCd();
        // The draw above has already called `onCaveTimeUp` if no time was left. Starting the timer
        // in that case would call it a second time on the first tick.
        if (caveEnd > timeMod::getTime()) tmrKillerOpenCd = timer::every(root, cdTick, [this] { drawCaveCd(); });
    }

    void drawCaveCd() {
        if (!gContent) return tmrKillerOpenCd.cancel();
        const Count left = caveEnd - timeMod::getTime();
        cdText.setText(text::cat("剩余时间：", common::formatTime(std::max<Count>(0, left))));
        if (left > 0) return;
        // Cancelled before the hook, so one countdown reports its end once.
        tmrKillerOpenCd.cancel();
        onCaveTimeUp();
    }

    // Does nothing unless a form needs it; the older form leaves it so.
    virtual void onCaveTimeUp() {}

    // Both kinds of player use the same request and handler; the interval is all that differs.
    void startPoll(Millis interval) {
        tmrRefreshBoxOpen.start(root, interval, [this] {
            callAction(&Action::refreshWatchCrossBox, tmrRefreshBoxOpen
                                                          .turn<Json>([this](const Json& boxes) {
                                                              onBoxes(boxes);
                                                              return Poll::rest;
                                                          })
                                                          .onSuccess);
        });
    }

    // Asks once, outside the poll. The answer takes the same way through `onBoxes`, so an empty
    // one leaves the cave standing.
    void refreshBox() {
        callAction(&Action::refreshWatchCrossBox, guard([this](const Json& boxes) { onBoxes(boxes); }));
    }

    /// The first reply with boxes ends the poll and opens them.
    void onBoxes(const Json& boxes) {
        if (!gContent || !boxes.exists() || boxes.empty()) return;
        // Both clocks belong to the cave and have no use once boxes are shown. Should another
        // reply still get here, the list is rebuilt and not doubled, because both forms clear the
        // old boxes first.
        tmrRefreshBoxOpen.stop();
        tmrKillerOpenCd.cancel();
        createKillerBox(boxes);
    }

    // The countdown writes into `cdText`, a child of the cave, so it ends before the cave goes.
    // When `load` finds boxes at once there is no cave to remove.
    void removeCave() {
        tmrKillerOpenCd.cancel();
        if (cave) cave.remove();
    }

    /// The box list replaces any shown before.
    void clearBoxes() {
        // Each widget has a countdown of its own, which is cancelled before its group is removed.
        for (const Ref<BoxWidget>& box : boxes) {
            if (!box) continue;
            box->stop();
            box->root.remove();
        }
        boxes.clear();
    }

    bool isOld;
    bool isMyBoss = false;
    RankRecord record;
    Group cave;
    Text cdText;
    UnixStamp caveEnd;
    // In the current form the order is the server's: the box with id n stands at index n - 1.
    std::vector<Ref<BoxWidget>> boxes;
    Timer tmrKillerOpenCd;
    /// The box list, without waiting for the last reply.
    Poll tmrRefreshBoxOpen{Pace::overlapping};
    // Kept so that a settlement or the second callback of a submit can remove the game.
    Ref<KillerPlayView> playView;
};

/// The settlement of the killer's game: what the score opened, then the items. Touches are held off for a moment so
/// that a tap still under way does not close it.
void showKillerSettlement(Group parent, const Awards& awards, Fn<void(Group content, double top)> addBoxes,
                          Fn<void()> onClose) {
    const auto box = gameUiMod::createAwardView(
        {.parent = parent, .hideSprite = true, .height = 620, .maskListener = std::move(onClose)});
    const Group content = box->getView();
    const double top = box->band.top();
    // The caller draws between `top` and the heading of the items at `top` + 330; the two forms
    // use `top` + 90 to `top` + 230.
    addBoxes(content, top);
    uiMod::newText(content, {"获得道具", 28, "newColor2"}).anchor(0.5, 0.5).at(0, top + 330);
    headMod::newAwardGrid(content, goodsAwardMod::filterAward(awards), {.item = {.width = 100}, .numOfLine = 3})
        .anchor(0.5, 0)
        .at(0, top + 370);
    // Created last, so it lies over the settlement and takes the touches until it is removed.
    const Shape shield = uiMod::createMaskLayer(box->root, {.alpha = 0.01});
    timer::after(shield, resultShield, [shield] { shield.remove(); });
}

// ---- The current form: boxes by thresholds

class CrossBoxView : public CaveScreen {
public:
    CrossBoxView(Group parent, Delegate<Action> delegate) : CaveScreen(parent, delegate, false) {}

private:
    // Without this a killer who let the time run out would have no request under way. Other
    // players have been polling since `createCave`.
    void onCaveTimeUp() override {
        if (isMyBoss) startPoll(killerPoll);
    }

    // The thresholds are fetched anew on each tap, and the game opens when they arrive.
    void onCaveTapped() override {
        callAction(&Action::getScoreCfg,
                   guard([this](const std::vector<ScoreThreshold>& thresholds) { createKillerPlayView(thresholds); }));
    }

    void createKillerPlayView(const std::vector<ScoreThreshold>& thresholds) {
        playView = makeView<KillerPlayView>(
            root,
            KillerPlayOptions{.thresholds = thresholds, .onSubmit = guard([this](Count score) { submit(score); })});
    }

    // The first callback leaves the game in place beneath the settlement until that is closed; the
    // second removes it with no settlement.
    void submit(Count score) {
        callAction(&Action::killerOpenCrossBox, score,
                   guard([this](const KillerResult& result) { showKillerAward(result); }), guard([this] {
                       if (playView) playView->root.remove();
                   }));
    }

    void showKillerAward(const KillerResult& result) {
        Count opened = 0;
        for (const auto& [icon, count] : result.openBoxList) opened += count;
        const auto list = result.openBoxList;
        const auto addBoxes = [list, opened](Group content, double top) {
            uiMod::newText(content, {text::cat("开启", opened, "个宝箱"), 28, "newColor1"})
                .anchor(0.5, 0.5)
                .at(0, top + 90);
            // Centres the row around 0: two kinds stand at -150 and 150, three at -300, 0 and 300.
            // The size is converted before 1 is taken off, because an unsigned 0 would wrap
            // around.
            const double first = -300 * (static_cast<double>(list.size()) - 1) / 2;
            for (std::size_t i = 0; i < list.size(); ++i) {
                const double x = first + 300 * static_cast<double>(i);
                imgMod::newImage(content, boxPicture(list[i].first, true)).setScale(0.74).at(x, top + 190);
                uiMod::newText(content, {text::cat("x", list[i].second), 26, "newColor1"})
                    .anchor(0, 0.5)
                    .at(x + 85, top + 230);
            }
        };
        // The result holds icons and counts but no box records, so the list to open is requested
        // after the settlement closes.
        showKillerSettlement(root, result.awardList, addBoxes, guard([this] {
                                 if (playView) playView->root.remove();
                                 refreshBox();
                             }));
    }

    void createKillerBox(const Json& list) override {
        removeCave();
        createBoxList(list);
    }

    // The place in the list, counted from 1, becomes the box id that `openBox` sends. The widgets
    // must therefore stay in list order.
    void createBoxList(const Json& list) {
        clearBoxes();
        std::vector<Object> placed;
        for (std::size_t i = 0; i < list.size(); ++i)
            placed.push_back(createBox(list.items()[i], static_cast<int>(i) + 1));
        uiMod::gridLayout(placed, {.numOfLine = 2,
                                   .x = screenMW(),
                                   .y = boxTop + EX_T(),
                                   .xPadding = boxSpacingX,
                                   .yPadding = boxSpacingY,
                                   .align = Align::center});
    }

    Group createBox(const Json& record, int boxId) {
        const Ref<BoxWidget> box = makeView<BoxWidget>(gContent, record, 0.8, guard([this, boxId] { openBox(boxId); }));
        boxes.push_back(box);
        return box->root;
    }

    // One reply carries the numbers left for the boxes by position, so all of them are updated,
    // also when this player got nothing. The shorter of the two lists sets the limit.
    void openBox(int boxId) {
        callAction(&Action::openCrossBox, boxId, guard([this, boxId](const OpenBoxResult& result) {
            for (std::size_t i = 0; i < result.leftNumList.size() && i < boxes.size(); ++i) {
                if (boxes[i]) boxes[i]->setLeftNum(result.leftNumList[i]);
            }
            // Ids start at 1, so box 1 is index 0.
            const std::size_t index = static_cast<std::size_t>(boxId - 1);
            if (result.awardList && index < boxes.size() && boxes[index]) boxes[index]->showOpen();
            if (!result.awardList) return void(func::prompt("来晚一步，宝箱已被抢光"));
            gameUiMod::createCongratulationView(
                {.label = {text::cat("开启了", result.name)}, .tAward = *result.awardList});
        }));
    }
};

// ---- The older form: one box by luck

class CrossBoxViewOld : public CaveScreen {
public:
    CrossBoxViewOld(Group parent, Delegate<Action> delegate) : CaveScreen(parent, delegate, true) {}

private:
    // This form has no thresholds to fetch, so the game opens at once.
    void onCaveTapped() override { createKillerPlayView(); }

    void createKillerPlayView() {
        playView = makeView<KillerPlayView>(
            root, KillerPlayOptions{.isLamp = true, .onSubmit = guard([this](Count score) { submit(score); })});
    }

    void submit(Count score) {
        callAction(&Action::killerOpenCrossBoxOld, score, guard([this](const Json& box) { showKillerAward(box); }),
                   guard([this] {
                       if (playView) playView->root.remove();
                   }));
    }

    // The reply is itself the box record: it supplies the settlement and, when that closes, the
    // box on screen. No further request is needed, unlike in the current form. The record is
    // captured by value to last until then.
    void showKillerAward(const Json& box) {
        const auto addBoxes = [box](Group content, double top) {
            uiMod::newText(content, {text::cat("开到了", box["name"].string()), 28, "newColor1"})
                .anchor(0.5, 0.5)
                .at(0, top + 90);
            imgMod::newImage(content, boxPicture(box["boxIconId"], true)).at(0, top + 200);
        };
        showKillerSettlement(root, readAwards(box["award"]), addBoxes, guard([this, box] {
                                 if (playView) playView->root.remove();
                                 createKillerBox(box);
                             }));
    }

    void createKillerBox(const Json& box) override {
        removeCave();
        clearBoxes();
        createBox(box);
    }

    void createBox(const Json& record) {
        const Ref<BoxWidget> widget = makeView<BoxWidget>(gContent, record, 1.0, guard([this] { openBox(); }));
        // A lone box takes the middle of the screen at full size, where the boxes of the grid are
        // drawn at 0.8.
        widget->root.at(screenMW(), boxTop + EX_T() + 80);
        boxes.push_back(widget);
    }

    void openBox() {
        callAction(&Action::openCrossBoxOld, guard([this](const OpenBoxOldResult& result) {
            // The reply is dropped if no box is on screen any more.
            if (boxes.empty() || !boxes.front()) return;
            boxes.front()->setLeftNum(result.leftNum);
            if (result.award) boxes.front()->showOpen();
            if (!result.award) return void(func::prompt("来晚一步，宝箱已被抢光"));
            gameUiMod::createCongratulationView({.label = {text::cat("开启了", result.name)}, .tAward = *result.award});
        }));
    }
};

Ref<CrossBoxScreen> createCrossBoxView(Group parent, Delegate<Action> delegate) {
    return makeView<CrossBoxView>(parent, delegate);
}

Ref<CrossBoxScreen> createCrossBoxViewOld(Group parent, Delegate<Action> delegate) {
    return makeView<CrossBoxViewOld>(parent, delegate);
}

}
