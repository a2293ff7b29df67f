// The current race's wire: the "DragonBoat." commands, whose replies keep their fields in `Body`.
#pragma once

#include "scenes/dragonBoatNew1/raceModel.hpp"

namespace dragonBoatNew1 {

class Model : public RaceModel {
public:
    Model();

    bool isOverlay() const override { return false; }
    ActivityCfg getActivityCfg() const override { return activityData; }
    Count getRenameGold() const override { return renameGold; }
    Count getRowingNum() const override { return rowingNum; }
    Stamp2010 getActivityCd(CdKey key) const override;
    void setActivity(CdKey key, Stamp2010 newValue) override { cd[key] = newValue; }
    std::map<int, Stamp2010>& getToolCD() override { return toolCD; }

    /// That of the last rewards reply.
    const RewardData& getScoreExchangeData() const { return scoreExchangeData; }

protected:
    /// A reply without `Body` reads as an empty one.
    void send(std::string_view cmd, Json fields, const Outcome<>& ends, BodyHandler onBody) override;
    void applyEnter(const Json& body) override;
    /// A join that waits for the captain's approval says so.
    bool applyJoin(const Json& body) override;
    std::vector<Applicant> readApplicants(const Json& body) const override;
    /// A refusal with its code runs `onFail` once its error has been dismissed; a lost reply runs nothing.
    void sendAudit(const Json& userId, bool isAllow, Outcome<> outcome) override;
    /// The audit of no one, refused.
    void sendAllRefuse(const Outcome<>& outcome) override;
    /// Kept as `scoreExchangeData`.
    RewardData readRewards(const Json& body) override;
    /// The tier's `maxProgress` goes as `progress`.
    void sendClaim(TrackKind typeAwards, const RewardRow& row, const Outcome<>& outcome) override;
    /// That of the good in the last rewards reply.
    std::optional<int> exchangedItem(const Json& goodId) const override;
    void sendResult(const ToolCounts& counts, const Json& version, const Outcome<>& ends,
                    Fn<void(const Verdict&)> onVerdict) override;

private:
    Count renameGold = 99999;
    Count rowingNum = 0;
    ActivityCfg activityData;
    std::map<CdKey, Stamp2010> cd;
    std::map<int, Stamp2010> toolCD;
    RewardData scoreExchangeData;
};

}
