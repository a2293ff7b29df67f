// The hub scene: the stage clock, the navigation, and the claims of its pop-ups.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/catastrophe/main/action.hpp"
#include "scenes/catastrophe/main/model.hpp"
#include "scenes/frame/polls.hpp"

namespace catastrophe {

class MainView;

inline constexpr char fightPath[] = "scenes.catastrophe.buyAndFight.scene";

class HubScene : public SceneBase, public Action {
public:
    void create() override;
    void destroy() override;

    void goBack() override;
    void enterRank() override;
    void enterReward() override;
    void goBuyAndFight() override;
    void getProgressReward(Count id, Fn<void()> funcCallBack) override;
    void getReward(Fn<void()> funcCallBack) override;
    void getAchievementReward(int id, Fn<void()> funcCallBack) override;

private:
    void enter();
    void createTimer();
    void tick();
    void askNextStage();
    void playOpeningAnimation();
    /// Shows the claimed rewards, then tells the caller.
    Fn<void(const Awards&)> showClaimed(Fn<void()> funcCallBack);

    static constexpr Millis clockPeriod = 500;

    std::shared_ptr<Model> model = std::make_shared<Model>();
    Ref<MainView> mainView;
    Timer clock;
    /// Asks for the next stage as the clock nears it, one request at a time.
    Poll stagePoll{Pace::steady, clockPeriod};
};

}
