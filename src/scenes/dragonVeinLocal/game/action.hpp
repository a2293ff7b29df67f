// The dragon-vein treasure hunt: the points of a divine beast's totem are lit one by one, each lighting paid with
// power, until the totem is unsealed and the next one takes its place.
#pragma once

#include "scenes/dragonVeinLocal/game/model.hpp"

namespace dragonVeinLocal {

/// All that the board and its panels may ask of the board scene. While a lighting plays back, everything but
/// leaving and the video is refused without a word.
struct Action {
    virtual void goBack() = 0;
    virtual void lighting(int answer) = 0;
    virtual void strategyLighting() = 0;
    virtual void showSelectStrategyView() = 0;
    virtual void selectStrategy(int strategy, Fn<void()> onSuccess) = 0;
    virtual void rewardsPreview() = 0;
    /// The hunt's ranking: the single-server board's by score, the team board's by maps passed and by team.
    virtual void enterRank() = 0;
    virtual void rewardHistory(std::optional<Count> pageIndex, Fn<void()> onSuccess) = 0;
    virtual void showNextRoundRewardView(bool isOneKey, const Awards& passRewards) = 0;
    virtual void newView() = 0;
    virtual void watchVideo() = 0;

    // What the views read of the model.
    struct Power {
        Count power = 0;
        Count maxPower = 1;
    };
    virtual Power getPower() = 0;
    virtual Count getMyScore() = 0;
    virtual int getCurStrategy() = 0;
    virtual advertisingBenefits::Offer getAdvertisingGift() = 0;
    virtual const std::vector<std::pair<int, int>>& getTacticData() = 0;
    virtual const std::vector<std::vector<int>>& getTacticLineData() = 0;
    virtual int getGodAnimal() = 0;
    virtual std::optional<MapRecord> getLastMap() = 0;
    virtual Count getRecordNowPage() = 0;
    virtual Json getRecordNowPageList() = 0;
    /// The team board's.
    virtual Count getMyPassed() = 0;
    virtual const Variant& getVariant() = 0;
    /// The team board's door passes through it; the caller removes it.
    virtual Group showTempBg() = 0;
};

}
