// The draw-count stages of the fairyland: a strip that scrolls sideways, with a bar that ends at the last stage
// reached, and a claim on each stage that is reached and not yet claimed.
#pragma once

#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "old_scenes/fairyland/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace fairyland {

/// The share of the bar: stages reached from the first on, stopping at the first that is not. A single stage fills
/// the bar once it is reached.
double stageFill(const std::vector<Stage>& stages, Count lotteryTimes);
/// Where the strip scrolls to so that the next stage to claim stands at its left edge, never past the end; 0 when
/// all stages fit.
double stageScroll(const std::vector<Stage>& stages, Count lotteryTimes, double stripWidth);

class StageStrip : public ActivityView<Action> {
public:
    static constexpr double pitch = 110.5;

    StageStrip(Group parent, Delegate<Action> delegate, Group popups, double width);

    /// Every stage's look, the title, the fill and the scroll position, from the scene's record as it stands.
    void refreshView();

private:
    struct StageView {
        Group root;
        Group icon;
        Object tick;
        Text caption;
    };

    void addStagesInReach();
    void addStage(int index, const Stage& stage);
    void showStage(int index);
    void tapStage(int index);
    void scrollToNext();

    Group popups;
    double width;
    Text title;
    Ref<ScrollView> strip;
    Widget<gameUiMod::ProgressBar> progress;
    /// An empty root for a stage not made yet.
    std::vector<StageView> views;
};

}
