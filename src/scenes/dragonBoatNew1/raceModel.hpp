// The race as its screens see it, whichever wire brings it: the state, the formulas, the name check, the kept result,
// and the requests that each version sends in its own way (the scene's `Model`, the overlay's `dragonBoat_New::Model`).
#pragma once

#include "scenes/dragonBoatNew1/records.hpp"
#include "scenes/frame/activityModel.hpp"

namespace dragonBoatNew1 {

using ToolCounts = std::map<int, Count>;

class RaceModel : public ActivityModel {
public:
    RaceModel();
    virtual ~RaceModel() = default;

    // ---- State. The getters hand out the model's own tables, which the screens change in place.
    PreViewData& getPreViewData() { return preViewData; }
    TeamInfo& getTeamInfo() { return teamInfo; }
    std::map<int, int>& getArtifactInfo() { return artifactInfo; }
    std::map<int, Stock>& getToolsInfo() { return toolsInfo; }
    const std::map<int, Stock>& getToolsUseMax() const { return toolUseMax; }
    bool getIsAwardRedDot() const { return isAwardRedDot; }
    void setIsAwardRedDot(bool isRedDot) { isAwardRedDot = isRedDot; }
    bool judgeIsLeader() const { return isLeader; }
    const std::vector<Prince>& getPrinceList() const { return princeList; }
    double getPrinceAdd() const { return princeAdd; }
    /// {4: 0, 5: 0, 6: 0, 7: 60}.
    void initToolUse();
    ToolCounts& getToolUse() { return toolUse; }
    void setRunScore(double newScore) { teamInfo.myScore = newScore; }
    double getRunScore() const { return teamInfo.myScore; }

    /// False after its toast when the text cannot be a team name or number.
    static bool checkText(const std::string& text);

    // ---- Formulas; valid once an Enter reply has been applied.
    /// Metres per second: the boat's level and the princes.
    double getBoatBaseSpeed() const;
    /// Percent: the drum's and the oar's levels.
    double getArtifactAdd() const;
    /// The summed `addition` of the tools whose effect still runs.
    double getToolsCurAdd();

    // ---- What each version keeps in its own place.
    virtual bool isOverlay() const = 0;
    virtual ActivityCfg getActivityCfg() const = 0;
    virtual Count getRenameGold() const = 0;
    virtual Count getRowingNum() const = 0;
    virtual Stamp2010 getActivityCd(CdKey key) const = 0;
    virtual void setActivity(CdKey key, Stamp2010 newValue) = 0;
    virtual std::map<int, Stamp2010>& getToolCD() = 0;

    // ---- Requests. A continuation runs on success only.
    /// `onFail` runs once the player has dismissed the error of a failed Enter.
    virtual void requireEnterAty(bool isRefresh, Fn<void()> afterFunc, Fn<void()> onFail = {}) = 0;
    virtual void requireCreateTeam(const std::string& teamName, Fn<void()> afterFunc) = 0;
    /// 0 asks for a random team.
    virtual void requireJoinTeam(Count id, Fn<void()> afterFunc) = 0;
    virtual void requireRenameTeam(const std::string& teamName, Fn<void()> afterFunc) = 0;
    virtual void requireGetWantJoin(Fn<void(const std::vector<Applicant>&)> afterFunc) = 0;
    virtual void requireCheckApplies(const Json& userId, bool isAllow, Fn<void()> afterFunc,
                                     Fn<void()> errorListener) = 0;
    virtual void requireAllRefuse(Fn<void()> afterFunc) = 0;
    virtual void requireChangeRanSwitch(Fn<void()> afterFunc) = 0;
    virtual void requireEnterGame(Fn<void()> afterFunc) = 0;
    virtual void requireUpdateArtifact(int listIndex, Fn<void()> afterFunc) = 0;
    virtual void requireBuyTools(int listIndex, Fn<void()> afterFunc) = 0;
    virtual void requireEnterReward(Fn<void(const RewardData&)> afterFunc) = 0;
    virtual void requireGetAward(TrackKind typeAwards, const RewardRow& row, Fn<void()> afterFunc) = 0;
    virtual void requireExchange(const Json& goodId, Fn<void()> afterFunc) = 0;

    /// Sends the race's tool counts, which are kept on the device until the server has taken them; `toolUse` is
    /// reset in place.
    void requireSubmitResult(ToolCounts& toolUse, Fn<void()> afterFunc) {
        submit(toolUse, std::move(afterFunc), false);
    }

protected:
    /// What a granted purchase, upgrade or rename books, priced when it was asked for; each request applies it on
    /// its success, whether or not a screen still shows the race.
    Fn<void()> toolPurchase(int listIndex);
    Fn<void()> artifactUpgrade(int listIndex);
    Fn<void()> renameCharge() const;
    static void grantItem(int itemId);

    /// The server's verdict on a result, read where each version's reply keeps it.
    struct Verdict {
        int state = 0;  ///< 2 refuses the result
        std::string message;
        Json version;
    };
    virtual void sendResult(const ToolCounts& counts, const Json& version, Fn<void(const Verdict&)> onVerdict,
                            Fn<void()> onFail) = 0;

    /// The last steps of applying an Enter reply: sends a kept result again when the version has not changed.
    void handleKept(const Json& version, Fn<void()> afterFunc);
    void applyArtifacts(const Json& pairs);
    void applyTreasure(const Json& pairs);
    /// After a reply that was not a success.
    static void leaveRace();

    bool isLeader = false;
    PreViewData preViewData;
    TeamInfo teamInfo;
    std::map<int, int> artifactInfo;
    std::map<int, Stock> toolsInfo{{4, 0}, {5, 0}, {6, 0}, {freeTool, std::nullopt}};
    const std::map<int, Stock> toolUseMax{{4, 7}, {5, 12}, {6, 30}, {freeTool, std::nullopt}};
    ToolCounts toolUse;
    std::vector<Prince> princeList;
    double princeAdd = 0;
    bool isAwardRedDot = false;

private:
    /// A resubmission that an Enter started runs that Enter's continuation whatever becomes of it, so that the hub
    /// is filled; a race's own submission leaves the race when it fails.
    void submit(ToolCounts& counts, Fn<void()> afterFunc, bool isFromEnter);
};

/// The kept result in the per-server file: {version, data}.
Json& keptResult();

}
