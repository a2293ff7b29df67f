// The server-wide points of the day, and the chest that pays everybody when they reach their maximum.
#include "engine/core/text.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "lib/animations/shakes.hpp"
#include "scenes/commonActivity/views/scoreBar.hpp"

namespace commonActivity {
namespace {

constexpr Point chestPlace{292, 0};
constexpr double chestScale = 0.55;

bool isGoalReached() { return model::getAccumulate() >= model::getMaxAccumulate(); }

std::string progressText() { return text::cat(model::getAccumulate(), "/", model::getMaxAccumulate()); }

// Shows the points as a progress bar and swaps between two chest buttons on the same spot. The
// points and the claimed state come from the model at each update; only the wobble flag and the
// reward box are remembered here. Claiming goes through claim(), either from the closed chest or
// from the button in the reward box.
class ServerScoreBar : public ScoreBar {
public:
    ServerScoreBar(Group parent, Delegate<Action> delegate) : ScoreBar(parent, delegate) {
        uiMod::createFadeBox(root, {.width = 740, .height = 112});
        imgMod::newImage(root, "assets/unpack/text/leiji.png").at(0, -26);
        progress = gameUiMod::createProgressBarNew(root, {.color = "orange", .width = 450, .label = {"0"}}).at(0, 20);
        const auto showGuide = [parent] { createInitView(parent); };
        myWidget::newButton(root, {.defaultFile = guideButtonPath, .width = 84, .onRelease = showGuide}).at(-296, 0);
        // The light and the chests must exist before updateAccumulate sets their visibility.
        addChest();
        updateAccumulate();
    }

    void updateAccumulate() final {
        // Held as a double so that the division below keeps its fraction: 300 of 1200 gives 0.25.
        // A maximum of zero gives an empty bar instead of a division by zero.
        const double most = model::getMaxAccumulate();
        progress->setText(progressText());
        progress->setBarScale(most > 0 ? model::getAccumulate() / most : 0);

        const bool isClaimed = model::getAccumulate_reward_state();
        // A claimed reward shows the open chest, whatever the points. An unclaimed one shows the
        // closed chest, grey until the goal is reached and lit from then on.
        openChest.setVisible(isClaimed);
        closedChest.setVisible(!isClaimed)->setIsGray(!isGoalReached(), true);
        light.setVisible(isGoalReached() && !isClaimed);
        // The flag is touched only once the goal is reached, and exchange sets it in the same
        // step, so repeated updates start the animation a single time per bar.
        if (isGoalReached() && !std::exchange(isWobbling, true))
            // It wobbles until it is opened, as its design has it; the rest check knows.
            animations::shakeTarget({.target = closedChest, .num = -1, .spaceTime = 1000, .shakeTime = 2});
    }

private:
    void addChest() {
        imgMod::newImage(root, "assets/unpack/other_new/box_bg.png").at(chestPlace + Point{0, 38});
        light = spriteMod::createSprite(root, {.sprName = "circle_light"}).play().setScale(0.7).at(chestPlace);
        // Both chests get the same place and scale, so switching their visibility looks like one
        // chest opening.
        const auto addButton = [this](const char* path, Fn<void()> onRelease) {
            return myWidget::newButton(root, {.defaultFile = path, .onRelease = onRelease})
                .setScale(chestScale)
                .at(chestPlace);
        };
        // The goal is tested at the press, not when the button is made: before it the press opens
        // the reward box, after it the claim starts directly.
        closedChest =
            addButton("assets/scene/guardymy/box/box3.png", [this] { isGoalReached() ? claim() : createRewardView(); });
        openChest = addButton("assets/scene/guardymy/box/box3_open.png", [this] { createRewardView(); });
    }

    void claim() {
        callAction(&Action::actionGetDayScoreReward, guard([this](const Awards& reward) {
            updateAccumulate();
            // The box isn't a child of the bar, so it has to be removed explicitly before the
            // congratulations open in the same parent.
            rewardBox.remove();
            gameUiMod::createCongratulationView({.parent = root.parent(), .style = 3, .tAward = reward});
        }));
    }

    /// The box stands in the bar's parent, outside the bar's own objects.
    void createRewardView() {
        rewardBox = popupMod::createPromptBox(
            {.parent = root.parent(), .style = 5, .label = {"全服奖励"}, .height = 470, .alpha = 0.5});
        const Rect room = rewardBox->room;
        // The page starts at the room's top edge, so the y values below count down from there.
        const Group page = display::newGroup(rewardBox->content).at(0, room.top());
        const auto addLine = [&](Object line, double y) { uiMod::shrinkToFit(line.at(0, y), room.size()); };
        const Awards& reward = model::getAccumulateReward();
        addLine(uiMod::newText(page, {model::getText("rewardView1"), 24, "newColor4"}), 26);
        // At least one column is asked for, even when the reward is empty.
        addLine(headMod::newAwardGrid(page, reward,
                                      {.item = {.hideSprite = true, .hideNumber = true},
                                       .numOfLine = std::max(1, static_cast<int>(reward.size()))}),
                116);
        addLine(newFact(page, model::getText("rewardView2") + "：", progressText()), 208);
        addLine(newFact(page, "今日奖励：", describe(reward)), 250);

        // The grey and claimed states are fixed when the box is built; later updates of the bar
        // don't reach this button.
        gameUiMod::newClaimButton(
            page, {0, 334}, {.label = {"领 取"}, .isGray = !isGoalReached(), .onRelease = guard([this] { claim(); })},
            model::getAccumulate_reward_state());
    }

    Widget<gameUiMod::ProgressBar> progress;
    Object light;
    Widget<myWidget::Button> closedChest;
    Widget<myWidget::Button> openChest;
    Widget<popupMod::PromptBox> rewardBox;
    bool isWobbling = false;
};

}

Ref<ScoreBar> createTopAccumulate(Group parent, Delegate<Action> delegate) {
    return makeView<ServerScoreBar>(parent, delegate);
}

}
