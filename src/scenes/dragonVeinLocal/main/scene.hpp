// The single-server hunt's hub: the guardian is woken by clicks, then its door leads onto the lighting board.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/dragonVeinLocal/main/action.hpp"

namespace dragonVeinLocal {

class HubView;

class HubScene : public SceneBase, public HubAction {
public:
    void create() override;

    void goBack() override;
    void enter() override;
    std::pair<bool, TimeState> getIsActivityTime(bool withTip) override;
    void clickGuardian(Fn<void()> listener) override;
    void enterGame() override;
    void getNotices(Count pageIndex, Fn<void()> listener) override;
    void enterRank() override;
    void enterAchievementAward() override;
    void getAchieveReward(int id, int subIndex, Fn<void()> listener) override;
    void getRankReward(Fn<void()> listener) override;
    void oneKeyGetAward(int getType, Fn<void()> listener) override;
    std::optional<int> getGuideIndex() override { return model->guideIndex; }
    void setGuideIndex(int value) override { model->setGuideIndex(value); }
    void updateAchieveRedPoint(std::optional<bool> value) override;
    void playGuide() override;
    const std::vector<Notice>& getNoticeList() override { return model->noticeList; }
    Count getNoticePage() override { return model->noticePage; }
    const std::vector<Notice>& getCurNotice() override { return model->notice; }
    Count getScore() override { return model->score; }
    Count getMaxPower() override { return model->maxPower; }
    Count getPower() override { return model->power; }
    Count getClickCount() override { return model->clickCount; }
    Count getMaxClickCount() override { return model->maxClickCount; }
    std::optional<bool> getRedPoint() override { return model->isRedPoint; }
    std::string getGodAnimalName(int index) override { return HubModel::getGodAnimalName(index); }
    std::vector<AchieveEntry> getPersonsRewardData() override { return model->personsRewardData; }
    std::vector<AchieveEntry> getServersRewardData() override { return model->serversRewardData; }
    RankReward getRankRewardData() override { return model->rankRewardData.value_or(RankReward{}); }
    bool isPersonsPoint() override { return model->isPersonsPoint(); }
    bool isServersPoint() override { return model->isServersPoint(); }
    bool isRankPoint() override { return model->isRankPoint(); }

    const std::shared_ptr<HubModel> model = std::make_shared<HubModel>();

private:
    void congratulate(const Awards& rewards, const std::string& title = {});

    Ref<HubView> hubView;
    bool isEnterGame = false;
};

}
