// The team hunt's hub: the own team or the way to one, stones to open, the team's chat, and the ways to the ranks,
// the rewards and the lighting board.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/dragonVeinTeam/main/action.hpp"

namespace dragonVeinTeam {

class HubView;

class HubScene : public SceneBase, public Action {
public:
    void create() override;

    void goBack() override;
    void enter() override;
    void enterRank() override;
    void enterReward() override;
    void getPersonReward(Fn<void()> onSuccess) override;
    void getAchievemReward(Count progress, int id, Fn<void()> onSuccess) override;
    void getAchievemRewardOneKey(Fn<void()> onSuccess) override;
    void playGame() override;
    void getTreasureBox() override;
    void handleApply(Count id, int type, Fn<void()> onSuccess) override;
    void enterApplyInfo(Fn<void(bool isHasApply, const std::vector<Teammate>& teammateList)> onClose) override;
    void setFreeJoin(Fn<void()> onSuccess) override;
    void applyTeam(std::optional<Count> id, Fn<void(bool isJoinSuccess)> onSuccess) override;
    void showTeamList() override;
    void createTeam(const std::string& teamName, bool isFreeJoin) override;
    void enterTeamInfo() override;
    bool getIsCaptain() override { return model->getIsCaptain(); }
    ActivityTime getIsActivityTime() override { return model->getIsActivityTime(); }
    void showCreateTeamView() override;
    Count getStoneNum() override { return model->stoneNum; }

    const std::shared_ptr<HubModel> model = std::make_shared<HubModel>();

private:
    /// False, with the tip as a toast, outside the running daily window.
    bool isAllowed() const;
    void congratulate(const Awards& rewards);

    Ref<HubView> hubView;
};

}
