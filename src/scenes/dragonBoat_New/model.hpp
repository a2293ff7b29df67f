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

    /// Its name for the purchase, which sends "45412".
    void requireByTools(int listIndex, Outcome<> outcome) { requireBuyTools(listIndex, std::move(outcome)); }
    /// A team tier by "45414", a personal one by "45416", each with its `nowLv`.
    using RaceModel::requireGetAward;
    void requireGetAward(int listIndex, Outcome<> outcome);
    void requireGetPlayerAward(int listIndex, Outcome<> outcome);

protected:
    /// The reply's fields stand at its top level.
    void send(std::string_view cmd, Json fields, const Outcome<>& ends, BodyHandler onBody) override;
    void applyEnter(const Json& body) override;
    /// A refused join shows the server's message.
    bool applyJoin(const Json& body) override;
    std::vector<Applicant> readApplicants(const Json& body) const override;
    /// A refusal comes as `State` 2, whose message's confirm runs `onFail`; another `State` runs nothing.
    void sendAudit(const Json& userId, bool isAllow, Outcome<> outcome) override;
    void sendAllRefuse(const Outcome<>& outcome) override;
    RewardData readRewards(const Json& body) override;
    void sendClaim(TrackKind typeAwards, const RewardRow& row, const Outcome<>& outcome) override;
    /// A good's id is its item's.
    std::optional<int> exchangedItem(const Json& goodId) const override { return goodId.integer(); }
    void sendResult(const ToolCounts& counts, const Json& version, const Outcome<>& ends,
                    Fn<void(const Verdict&)> onVerdict) override;

private:
    void applyTeam(const Json& reply);
};

/// Audit statuses of "4544".
inline constexpr int accept = 1, refuse = 2;

}
