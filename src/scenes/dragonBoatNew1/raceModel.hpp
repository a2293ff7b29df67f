// The race as its screens see it, whichever wire brings it: the state, the formulas, the name check, the kept result
// and the requests. Each version (the scene's `Model`, the overlay's `dragonBoat_New::Model`) gives only its wire: its
// commands, where its replies keep their fields, and the readers of what it lays out in its own way.
#pragma once

#include "scenes/dragonBoatNew1/records.hpp"
#include "scenes/frame/activityModel.hpp"

namespace dragonBoatNew1 {

using ToolCounts = std::map<int, Count>;

/// The commands and names by which the two versions' wires differ, for the requests that they treat alike.
struct Wire {
    std::string_view enter, createTeam, join, rename, applicants, joinState, enterGame, upgrade, buy, rewards, exchange;
    std::string_view newTeamId;  ///< the field of a created team's number
    std::string_view teamNo;     ///< the field that names the team to join
    std::string_view goodId;     ///< the field that names the good to exchange
};

/// The two versions of the race: its own screen, and the older overlay over the same model.
enum class WireVersion { race, overlay };

class RaceModel : public ActivityModel {
public:
    virtual ~RaceModel() = default;

    // ---- State. The getters give the model's own tables to read; what a screen changes goes through the setters.
    const PreViewData& getPreViewData() const { return preViewData; }
    const TeamInfo& getTeamInfo() const { return teamInfo; }
    const std::map<int, int>& getArtifactInfo() const { return artifactInfo; }
    const std::map<int, Stock>& getToolsInfo() const { return toolsInfo; }
    const std::map<int, Stock>& getToolsUseMax() const { return toolUseMax; }
    bool getIsAwardRedDot() const { return isAwardRedDot; }
    void setIsAwardRedDot(bool isRedDot) { isAwardRedDot = isRedDot; }
    bool judgeIsLeader() const { return isLeader; }
    const std::vector<Prince>& getPrinceList() const { return princeList; }
    double getPrinceAdd() const { return princeAdd; }
    /// {4: 0, 5: 0, 6: 0, 7: 60}.
    void initToolUse();
    const ToolCounts& getToolUse() const { return toolUse; }
    /// A slider of the game screen.
    void setToolUse(int tool, Count count) { toolUse[tool] = count; }
    void setRunScore(double newScore) { teamInfo.myScore = newScore; }
    double getRunScore() const { return teamInfo.myScore; }
    /// An accepted applicant, until the next refresh brings the team again.
    void addMember(const Member& member) { teamInfo.teamMemberT.push_back(member); }
    /// A full team takes no one at random.
    void closeRandomJoin() { teamInfo.randJoinSwitch = 0; }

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

    // ---- Requests, the same in both versions but for the wire below. `onSuccess` is the continuation; it runs on
    // success only.
    /// `onFail` runs once the player has dismissed the error of a failed Enter.
    void requireEnterAty(bool isRefresh, Outcome<> outcome);
    void requireCreateTeam(const std::string& teamName, Outcome<> outcome);
    /// 0 asks for a random team. A join that waits for the captain, or that the server refuses, is shown and goes no
    /// further.
    void requireJoinTeam(Count id, Outcome<> outcome);
    void requireRenameTeam(const std::string& teamName, Outcome<> outcome);
    void requireGetWantJoin(Outcome<std::vector<Applicant>> outcome);
    /// `onFail` runs once the player has confirmed the refusal of the audit.
    void requireCheckApplies(const Json& userId, bool isAllow, Outcome<> outcome);
    void requireAllRefuse(Outcome<> outcome);
    void requireChangeRanSwitch(Outcome<> outcome);
    void requireEnterGame(Outcome<> outcome);
    void requireUpdateArtifact(int listIndex, Outcome<> outcome);
    void requireBuyTools(int listIndex, Outcome<> outcome);
    void requireEnterReward(Outcome<RewardData> outcome);
    void requireGetAward(TrackKind typeAwards, const RewardRow& row, Outcome<> outcome);
    void requireExchange(const Json& goodId, Outcome<> outcome);
    /// Sends the race's tool counts `toolUse`, which are kept on the device until the server has taken them; they are
    /// reset in place.
    /// Its success and end come with those of the Enter that follows. A result that the server turns away ends it
    /// when the refusal comes (its pop-up, or the box of a verdict 2, opens) and fails it once the player has
    /// confirmed that box.
    void requireSubmitResult(Outcome<> outcome) { submit(toolUse, outcome); }

protected:
    explicit RaceModel(WireVersion version);

    /// Sends one of the version's commands; `onBody` reads the reply's fields wherever the version keeps them.
    virtual void send(std::string_view cmd, Json fields, const Outcome<>& ends, BodyHandler onBody) = 0;
    /// Copies an Enter reply into the state, all but its `Version`.
    virtual void applyEnter(const Json& body) = 0;
    /// Copies a join's reply into the state; false when no team was joined, which the version has shown.
    virtual bool applyJoin(const Json& body) = 0;
    virtual std::vector<Applicant> readApplicants(const Json& body) const = 0;
    virtual void sendAudit(const Json& userId, bool isAllow, Outcome<> outcome) = 0;
    virtual void sendAllRefuse(const Outcome<>& outcome) = 0;
    virtual RewardData readRewards(const Json& body) = 0;
    /// Claims a tier; the rewards are paid once its success runs.
    virtual void sendClaim(TrackKind typeAwards, const RewardRow& row, const Outcome<>& outcome) = 0;
    /// The item that an exchanged good grants, if any.
    virtual std::optional<int> exchangedItem(const Json& goodId) const = 0;

    /// The server's verdict on a result, read where each version's reply keeps it.
    struct Verdict {
        int state = 0;  ///< 2 refuses the result
        std::string message;
        Json version;
    };
    virtual void sendResult(const ToolCounts& counts, const Json& version, const Outcome<>& ends,
                            Fn<void(const Verdict&)> onVerdict) = 0;

    void applyArtifacts(const Json& pairs);
    void applyTreasure(const Json& pairs);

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
    /// What a granted purchase, upgrade or rename books, priced when it was asked for; each request applies it on
    /// its success, whether or not a screen still shows the race.
    Fn<void()> toolPurchase(int listIndex);
    Fn<void()> artifactUpgrade(int listIndex);
    Fn<void()> renameCharge() const;

    /// The last steps of applying an Enter reply: sends a kept result again when the version has not changed.
    /// True when it has handed the outcome on to that resubmission.
    bool handleKept(const Json& version, const Outcome<>& outcome);
    /// Sends a result: one that is not taken leaves the race and fails, also when an Enter sent it again, whose
    /// continuation then never runs; one that is taken refreshes with an Enter that answers the outcome.
    void submit(ToolCounts& counts, const Outcome<>& outcome);
    /// After a reply that was not a success.
    static void leaveRace();

    const Wire wire;
};

/// The kept result in the per-server file: {version, data}.
Json& keptResult();

}
