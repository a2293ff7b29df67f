// The older race's wire: numeric commands with flat replies, positional lists, and the activity's settings and
// cool-downs in the store section `dragon`, where they outlive the overlay.
#pragma once

#include "scenes/dragonBoatNew1/raceModel.hpp"

namespace dragonBoat_New {

using namespace dragonBoatNew1;

/// The reply of "45413": scores, and what has been claimed and exchanged.
struct RewardRecord {
    struct Scored {
        double score = 0;
        std::map<int, int> GetedAward;  ///< tier position -> itself
    };
    struct {
        Count score = 0;
        std::map<Count, Count> GetedIntegral;  ///< goods id -> exchanges made
    } integral;
    Scored teamScore;
    Scored playerScore;
};

/// The screens' form of it, with the tiers and goods of the store.
RewardData toRewardData(const RewardRecord& record);

class Model : public RaceModel {
public:
    Model();

    bool isOverlay() const override { return true; }
    ActivityCfg getActivityCfg() const override;
    Count getRenameGold() const override;
    Count getRowingNum() const override;
    Stamp2010 getActivityCd(CdKey key) const override;
    void setActivity(CdKey key, Stamp2010 newValue) override;
    std::map<int, Stamp2010>& getToolCD() override;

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
    void requireBuyTools(int listIndex, Fn<void()> afterFunc) override { requireByTools(listIndex, afterFunc); }
    void requireByTools(int listIndex, Fn<void()> afterFunc);
    void requireEnterReward(Fn<void(const RewardData&)> afterFunc) override;
    /// A personal tier goes by "45416", a team tier by "45414", each with its `nowLv`.
    void requireGetAward(TrackKind typeAwards, const RewardRow& row, Fn<void()> afterFunc) override;
    void requireGetAward(int listIndex, Fn<void()> afterFunc);
    void requireGetPlayerAward(int listIndex, Fn<void()> afterFunc);
    void requireExchange(const Json& goodId, Fn<void()> afterFunc) override;

protected:
    void sendResult(const ToolCounts& counts, const Json& version, Fn<void(const Verdict&)> onVerdict,
                    Fn<void()> onFail) override;

private:
    /// The reply's fields stand at its top level.
    void send(std::string_view cmd, Json fields, Fn<void(const Json& reply)> onReply, Fn<void()> onFail = {});
    void applyTeam(const Json& reply);
};

/// Audit statuses of "4544".
inline constexpr int accept = 1, refuse = 2;

}
