// The levy scene: it recounts the charges, judges each levy, and pays a one-key levy out frame by frame.
#pragma once

#include <deque>

#include "engine/core/timer.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/diligence/enterView.hpp"
#include "scenes/diligence/quickenAllBox.hpp"
#include "scenes/diligence/rules.hpp"

namespace diligence {

class LevyScene : public SceneBase, public Action {
public:
    void create() override;
    void willHide() override;

    void goBack() override;
    void levy(Kind kind, Fn<void()> listener, Fn<void(const LevyResult&)> callBackListener) override;
    void oneKeyLevy(OnFrame callBackListener, OnFirstOfKind callBackOneListener) override;
    void quicken(Kind kind, Fn<void()> callBackListener) override;
    void oneKeyQuick(Fn<void()> callBackListener) override;
    void upgrade(UpgradeChoice choice, Fn<void()> callBackListener) override;

private:
    void enter();
    /// The recount runs for as long as a charge is missing.
    void judgeRefresh();
    void recount();
    void cycleReduce(Kind kind);
    void payForQuicken(Kind kind, Fn<void()> callBackListener);

    void playOneKey(const std::vector<Frame>& frames, OnFrame callBackListener, OnFirstOfKind callBackOneListener);
    void playNextFrame(const OnFrame& callBackListener, const OnFirstOfKind& callBackOneListener);
    void endOneKey();

    std::shared_ptr<Model> model = std::make_shared<Model>();
    Ref<EnterView> enterView;
    Ref<QuickenTip> quickenTip;
    Timer refresh, oneKeyAnimation;

    /// What is left of a one-key levy, and the sheet that holds touches back meanwhile.
    std::deque<Frame> levyAnimationFrame;
    std::optional<Kind> previousFrameKind;
    Object touchLayer;
};

}
