// The current race's wire: the "DragonBoat." commands, whose replies keep their fields in `Body`.
#pragma once

#include "scenes/dragonBoatNew1/raceModel.hpp"

namespace dragonBoatNew1 {

class Model : public RaceModel {
public:
    bool isOverlay() const override { return false; }
    ActivityCfg getActivityCfg() const override { return activityData; }
    Count getRenameGold() const override { return renameGold; }
    Count getRowingNum() const override { return rowingNum; }
    Stamp2010 getActivityCd(CdKey key) const override;
    void setActivity(CdKey key, Stamp2010 newValue) override { cd[key] = newValue; }
    std::map<int, Stamp2010>& getToolCD() override { return toolCD; }

    void requireEnterAty(bool isRefresh, Fn<void()> afterFunc, Fn<void()> onFail = {}) override;
    void requireCreateTeam(const std::string& teamName, Fn<void()> afterFunc) override;
    void requireJoinTeam(Count id, Fn<void()> afterFunc) override;
    void requireRenameTeam(const std::string& teamName, Fn<void()> afterFunc) override;
    void requireGetWantJoin(Fn<void(const std::vector<Applicant>&)> afterFunc) override;
    void requireCheckApplies(const Json& userId, bool isAllow, Fn<void()> afterFunc, Fn<void()> errorListener) override;
    void requireAllRefuse(Fn<void()> afterFunc) override;
    void requireChangeRanSwitch(Fn<void()> afterFunc) override;
    void requireEnterGame(Fn<void()> afterFunc) override;
    void requireUpdateArtifact(int listIndex, Fn<void()> afterFunc) override;
    void requireBuyTools(int listIndex, Fn<void()> afterFunc) override;
    void requireEnterReward(Fn<void(const RewardData&)> afterFunc) override;
    /// The tier's `maxProgress` goes as `progress`.
    void requireGetAward(TrackKind typeAwards, const RewardRow& row, Fn<void()> afterFunc) override;
    void requireExchange(const Json& goodId, Fn<void()> afterFunc) override;

    /// That of the last rewards reply.
    const RewardData& getScoreExchangeData() const { return scoreExchangeData; }

protected:
    void sendResult(const ToolCounts& counts, const Json& version, Fn<void(const Verdict&)> onVerdict,
                    Fn<void()> onFail) override;

private:
    void send(std::string_view cmd, Json fields, BodyHandler onBody, Fn<void()> onFail = {});

    Count renameGold = 99999;
    Count rowingNum = 0;
    ActivityCfg activityData;
    std::map<CdKey, Stamp2010> cd;
    std::map<int, Stamp2010> toolCD;
    RewardData scoreExchangeData;
};

}
