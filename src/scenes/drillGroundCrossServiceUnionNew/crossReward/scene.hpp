// The drill ground's cross-server rewards.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/crossReward/action.hpp"

namespace drillGround::crossReward {

inline constexpr char crossRewardPath[] = "scenes.drillGroundCrossServiceUnionNew.crossReward.scene";

class RewardView;

// create passes this object to RewardView as its Action, so the view's requests land in the
// overrides below.
class CrossRewardScene : public SceneBase, public Action {
public:
    void create() override;
    void willShow() override;

    void goBack() override;
    void updateRedPoint() override;
    void getRankReward(Fn<void()> listener) override;
    void getAchievementReward(bool isOneKey, Count id, int type, Fn<void()> listener) override;
    void getPersonReward(Fn<void()> listener) override;
    // The listener given here has to call updateRedPoint itself, as this claim leaves the dots
    // alone.
    void receiveUnionReward(int getType, Fn<void()> funcCallBack) override;
    // An empty maxProgress stands for the one-key claim; a value comes from a single claim.
    void getHybridAchievementReward(std::optional<Count> maxProgress,
                                    Fn<void(const gameUiMod::ScoreAchievement&)> funcCallBack) override;

private:
    /// What follows a claim: the view takes the marked record, the awards show, the red dots follow.
    Fn<void(const Awards&)> claimed(Fn<void()> listener, bool isRedPointChanged = true);
    void congratulate(const Awards& rewards);

    std::shared_ptr<Model> model = std::make_shared<Model>();
    // Set by create; willShow and the claim follow-ups use it without a check, so create must have
    // run before them.
    Ref<RewardView> rewardView;
};

}
