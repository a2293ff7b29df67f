// What the single-server hub's view and its side views may ask of the hub scene.
#pragma once

#include "scenes/dragonVeinLocal/main/model.hpp"

namespace dragonVeinLocal {

struct HubAction {
    virtual void goBack() = 0;
    virtual void enter() = 0;
    /// Whether the hub is running, and its time state; with `withTip`, first tells the player why it is not running.
    virtual std::pair<bool, TimeState> getIsActivityTime(bool withTip) = 0;
    virtual void clickGuardian(Fn<void()> listener) = 0;
    virtual void enterGame() = 0;
    virtual void getNotices(Count pageIndex, Fn<void()> listener) = 0;
    virtual void enterRank() = 0;
    virtual void enterAchievementAward() = 0;
    virtual void getAchieveReward(int id, int subIndex, Fn<void()> listener) = 0;
    virtual void getRankReward(Fn<void()> listener) = 0;
    virtual void oneKeyGetAward(int getType, Fn<void()> listener) = 0;
    virtual std::optional<int> getGuideIndex() = 0;
    virtual void setGuideIndex(int value) = 0;
    /// Stores the value when given, then the hub redraws its achievements dot.
    virtual void updateAchieveRedPoint(std::optional<bool> value) = 0;
    virtual void playGuide() = 0;

    // What the hub's view reads of the hub model, in place.
    virtual const std::vector<Notice>& getNoticeList() = 0;
    virtual Count getNoticePage() = 0;
    /// The notices of the enter reply.
    virtual const std::vector<Notice>& getCurNotice() = 0;
    virtual Count getScore() = 0;
    virtual Count getMaxPower() = 0;
    virtual Count getPower() = 0;
    virtual Count getClickCount() = 0;
    virtual Count getMaxClickCount() = 0;
    virtual std::optional<bool> getRedPoint() = 0;
    virtual std::string getGodAnimalName(int index) = 0;

    // What the achievement view reads of the hub model.
    virtual std::vector<AchieveEntry> getPersonsRewardData() = 0;
    virtual std::vector<AchieveEntry> getServersRewardData() = 0;
    virtual RankReward getRankRewardData() = 0;
    virtual bool isPersonsPoint() = 0;
    virtual bool isServersPoint() = 0;
    virtual bool isRankPoint() = 0;
};

}
