/*
 * Builds what surrounds a banquet's small game: the entrance that picks a game by type, the
 * countdown before it starts, the result view and the preview of the first-pass awards. These do
 * not call one another; the feast or the game calls each when needed and learns of its end through
 * a close listener, where there is one. The preview and the result share addBlock, which draws a
 * heat line with a row of award icons beneath it.
 */
#include <algorithm>

#include "engine/core/text.hpp"
#include "host/kit/gameUi/claimButton.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/layout.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "scenes/banquet/smallGames/gameEnterSkip.hpp"

namespace banquet {
namespace {

constexpr Millis countEvery = 1000;
// A guest's box is shorter because it lacks the two count lines, and guestRaise moves the
// remaining content up to suit.
constexpr double hostBoxHeight = 733, guestBoxHeight = 638, guestRaise = 60;
constexpr double iconsBelowHeat = 66;
/// An icon of a line: its frame reaches beyond its picture, and the gap stands between one frame and the next.
constexpr double lineIconWidth = 90, lineIconRoom = lineIconWidth + 10, lineIconGap = 12;
// Passed as mostColumns: a fourth icon makes the line scroll instead of widening it.
constexpr int mostLineIcons = 3;

/// A line of icons from the line's left, a longer one than the box holds scrolling across in its place; obtained
/// ones are grey and ticked.
Group iconLine(Group parent, const Awards& awards, bool isObtained) {
    const Group line = display::newGroup(parent);
    Fn<void(const Widget<headMod::AwardItem>& icon, int index)> tick;
    if (isObtained) {
        tick = [](const Widget<headMod::AwardItem>& icon, int) {
            func::setGray(icon);
            imgMod::newImage(icon, "assets/unpack/other_new/gift_check.png");
        };
    }
    // The grid adds its gap to the picture's width, not the frame's: 100 + 12 - 90 = 22, so icon
    // centres stand 112 apart and the 100 wide frames keep 12 between them. Starting at 50, half a
    // frame, puts the first frame's edge on the line's left. With no awards the column count is
    // still 1, not 0.
    headMod::newAwardGrid(line, awards,
                          {.item = {.width = lineIconWidth},
                           .numOfLine = std::max<int>(1, static_cast<int>(awards.size())),
                           .gap = lineIconRoom + lineIconGap - lineIconWidth,
                           .dress = tick,
                           .mostColumns = mostLineIcons})
        .setAnchorChildren(false)
        .at(lineIconRoom / 2, 0);
    return line;
}

void addBlock(Group parent, double y, Count popularity, const Awards& awards, bool isObtained = false) {
    // The icons stand a line lower than their half height, clear of the heat above them.
    uiMod::newText(parent, {text::cat("热度值：+", popularity), 24}).anchor(0, 0.5).at(-260, y);
    uiMod::newText(parent, {"道具奖励：", 24}).anchor(0, 0.5).at(-260, y + iconsBelowHeat);
    const Group icons = iconLine(parent, awards, isObtained);
    icons.at(-130, y + iconsBelowHeat);
    if (!isObtained) return;
    // The icons must be placed before this, since the stamp goes 60 beyond their right edge as
    // measured in the parent.
    imgMod::newImage(parent, gameUiMod::claimedStampPath).at(icons.boundsInParent().right() + 60, y + iconsBelowHeat);
}

/// The games by type; the names are labels, never shown.
struct GameEntry {
    int type;
    const char* name;
    Group (*create)(Group parent, Delegate<Action> delegate, Fn<void()> closeListener);
};
// A new game needs a row here and a configuration with the same type. A null create is treated
// like a type that is not listed: the entrance closes at once.
const GameEntry games[] = {{Game::none, "无小游戏", nullptr}, {Game::timing, "灵犀一点", createLittleIntuitionView}};

}

// Given a closeListener, the frame is not removed on its own: the listener has to call the
// closeFrame it receives, at once or after its own closing steps. Without one the frame is removed
// directly.
Group gameEntrance(Group parent, Delegate<Action> delegate, int type, Fn<void(Fn<void()> closeFrame)> closeListener) {
    const Group frame = display::newGroup(parent);
    const Fn<void()> closeFrame = [frame] { frame.remove(); };
    const auto onClosed = [closeListener, closeFrame] {
        if (closeListener)
            closeListener(closeFrame);
        else
            closeFrame();
    };
    // An unknown type gives the end of the table, so the test against the end must stay ahead of
    // the one that reads the entry.
    const auto entry = std::ranges::find(games, type, &GameEntry::type);
    // A type with no game or no configuration would leave the feast paused: it closes at once.
    if (entry == std::end(games) || !entry->create ||
        delegate.callAction(&Action::getSmallGameCfgByType).type != type) {
        // The listener runs here before gameEntrance has returned, so it cannot count on the
        // caller having stored the frame, and the group returned may already be removed.
        onClosed();
        return frame;
    }
    entry->create(frame, delegate, onClosed);
    return frame;
}

void createFirstAwardPreView(Group parent, Delegate<Action> delegate, const GamePreview& data) {
    const bool isHost = delegate.callAction(&Action::isBanquetMaster);
    const auto box = popupMod::createPromptBox(
        {.parent = parent, .style = 4, .label = {"奖励预览"}, .height = isHost ? hostBoxHeight : guestBoxHeight});
    // Built without a parent and handed to the box only when complete.
    const Group content = display::newGroup(Group());
    double y = -260;
    if (isHost) {
        uiMod::newText(content, {text::cat("当前通关人数：", data.passPlayerNum), 24}).at(0, y);
        uiMod::newText(content, {text::cat("当前已增加热度值：", data.addTotalPopularity), 24}).at(0, y + 36);
    } else {
        // A guest's start moves from -260 to -320, so the personal title stands at -220 and its
        // block at -170, against -160 and -110 for the host.
        y -= guestRaise;
    }
    gameUiMod::createTitleWithLine(content, {.label = {"个人奖励预览", 26}}).at(0, y + 100);
    // Without this award the title above still shows, with nothing under it; the host's award
    // below works the same way.
    if (data.firstPersonAward)
        addBlock(content, y + 150, data.firstPersonAward->popularity, data.firstPersonAward->awards,
                 data.firstPersonAward->isObtained);
    gameUiMod::createTitleWithLine(content, {.label = {"宴会主人额外奖励", 26}}).at(0, y + 300);
    uiMod::newText(content, {"其他玩家通关时宴会主人可额外获得", 22, "newColor19"}).at(0, y + 340);
    if (data.firstHostAward)
        addBlock(content, y + 390, data.firstHostAward->popularity, data.firstHostAward->awards,
                 data.firstHostAward->isObtained);
    box->addContainer(content);
}

void createGameResultView(Group parent, Delegate<Action> delegate, Count score, const std::optional<EventResult>& data,
                          Fn<void()> closeListener) {
    const Count passScore = delegate.callAction(&Action::getSmallGameCfgByType).passScore;
    const bool isPass = score >= passScore;
    // The first-pass block needs a pass, a reply, at least one reward and some heat. With a
    // passScore of 100, a score of 100 qualifies, while 99 shows the failed view whatever the
    // reply holds. Testing data first keeps the reads after it valid when there is no reply.
    const bool hasFirstPass = isPass && data && !data->rewards.empty() && data->addPopularity != 0;
    const gameUiMod::RewardViewOptions options{
        .parent = parent, .height = hasFirstPass ? 430.0 : 0.0, .maskListener = closeListener};
    const auto view = isPass ? gameUiMod::createCongratulationView(options) : gameUiMod::createFailedView(options);
    // The score moves up by 140 to make room for the title at -70, the heat line at -20 and the
    // icons at 46.
    const Group line = display::newGroup(view->getView()).at(0, hasFirstPass ? -140 : 0);
    uiMod::layout({uiMod::newText(line, {"本次得分 ", 28}),
                   uiMod::createNumImage(line, {.str = text::cat(score), .color = "yellow22"})},
                  {.align = "center", .padding = 6});
    if (hasFirstPass) {
        gameUiMod::createTitleWithLine(view->getView(), {.label = {"首通奖励", 26}}).at(0, -70);
        addBlock(view->getView(), -20, data->addPopularity, data->rewards);
    }
}

// Shows the count at once and lowers it every second: from 3 it draws 3, 2 and 1, then closes on
// the third tick. A count of 0 is drawn too and closes on the first tick.
void createGameBeginCountView(Group parent, int count, Fn<void()> closeListener) {
    const Group view = display::newGroup(parent);
    uiMod::createMaskLayer(view, {.alpha = 0.01});
    uiMod::createFadeBox(view, {.normal = 1, .width = screenW(), .height = 200}).at(screenMW(), screenMH());
    // The lambdas are copied, so the count and the current digits sit behind shared pointers;
    // plain captures would give each copy its own.
    const auto left = std::make_shared<int>(count);
    const auto digits = std::make_shared<Group>();
    const auto draw = [view, left, digits] {
        digits->remove();
        *digits = uiMod::createNumImage(view, {.str = text::cat(*left), .color = "yellow18", .scale = 1.5});
        digits->at(screenMW(), screenMH());
    };
    draw();
    // Allocated before the timer starts, because the callback needs the handle to cancel and the
    // handle exists only once timer::every returns.
    const auto tick = std::make_shared<Timer>();
    *tick = timer::every(view, countEvery, [view, left, draw, tick, closeListener] {
        if (--*left > 0) return draw();
        // The timer and view go first and the listener last, so whatever it opens does not share
        // the screen with the countdown.
        tick->cancel();
        view.remove();
        func::tryCall(closeListener);
    });
}

}
