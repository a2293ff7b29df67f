// The lighting board: the totem door and its beast, the points and vein lines, power, score and the controls, and
// the panels that it opens over itself.
#pragma once

#include "engine/motion/skeleton.hpp"
#include "host/kit/gameUi/board.hpp"
#include "scenes/dragonVeinLocal/game/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace gameUiMod {
class ProgressBar;
}

namespace dragonVeinLocal {

class BoardView : public ActivityView<Action> {
public:
    /// Builds the board of the model's current map.
    BoardView(Group parent, Delegate<Action> delegate);
    ~BoardView() override;

    void updatePowerProgress(Millis time, Count power, Count maxPower);
    void updateTopInfo(Count score);
    void updateStrategy();
    void updateDragonVeinOnePoint(int index, int result);
    void updateDragonVeinPoint(const std::vector<std::pair<int, int>>& tactic,
                               const std::vector<std::vector<int>>& lines);
    Object getPointList(int index) const;
    Object getBtnLighting(int index) const;
    void showAnswerWrongEffect(int answerIndex, int answer, Fn<void()> onComplete);
    void showAnswerRightEffectNextRound(const Awards& passRewards, bool isOneKey);
    void nextRoundOpenDoorEffect();

    // ---- Panels
    void createRewardsPreviewView(const RewardsPreview& preview);
    void createSelectStrategyView(int curStrategy);
    void createNextRoundRewardView(const Awards& passRewards, Fn<void()> onClose);
    void createStrategyLightingRewardsView(const Awards& lightRewards, const Awards& passRewards, Fn<void()> onClose);
    void createReturnPower(int index, double offsetY = 0);
    /// The team board's door and backdrop, shrinking to where a board has them.
    Group createTempBg(Group parent);

private:
    struct VeinPoint {
        Group group;
        Image colour;
        int result = 0;
    };

    void createDoor();
    void createPowerProgress();
    void createTopInfo();
    void createDragonVeinLighting();
    void createDragonVeinBg();
    void createRewardBox();
    void openTeamDoor();
    /// Records the result and shows its colour, leaving the marker and the lines as they are.
    void setPointResult(VeinPoint& point, int result);
    void applyMarker();
    void applyLitLines();
    void onLightGodAnimal(Fn<void()> onComplete);
    void openDoorEffect();
    void openBoxEffect(const Awards& passRewards, bool isOneKey);

    const Variant variant;
    Widget<gameUiMod::Board> gView;
    Group gDragonVeinDoor, gDragonVeinPoint, gPowerProgress, gTopInfo, gDragonVeinLighting, gNextRoundRewardBox;
    Skeleton door;
    Image glow, totem;
    Object veil;
    int godAnimal = 1;
    Group lineGroup, pointGroup;
    Image marker;
    std::vector<VeinPoint> pointList;
    /// One for each two points that a vein line joins, in the order of the lines, however often the lines join them.
    struct Segment {
        int from = 0, to = 0;
        Image lit;
    };
    std::vector<Segment> segments;
    std::vector<Object> buttons;
    Widget<gameUiMod::ProgressBar> powerBar;
    Text powerText, scoreText, passedText;
    std::optional<Count> shownScore;
    Group strategyDisplay;
    Image rewardBox;
};

}
