// The boat race: teams of players row timed races with cheering tools, and the distance earns rewards and shop score.
// Both the race scene and the older overlay implement these, so that one set of screens serves them.
#pragma once

#include "scenes/dragonBoatNew1/raceModel.hpp"
#include "store/settings/dragon.hpp"

namespace dragonBoatNew1 {

/// All that a race screen may ask of its scene. What the getters give is read afresh at each redraw.
struct Action {
    virtual void goBack() = 0;
    /// The hub, the game and the reward screens differ a little in the overlay.
    virtual bool isOverlay() = 0;

    virtual PreViewData getPreViewData() = 0;
    virtual TeamInfo getTeamInfo() = 0;
    virtual bool judgeIsLeader() = 0;
    virtual bool checkText(const std::string& inputText) = 0;
    virtual ActivityCfg getActivityCfg() = 0;
    virtual Count getRenameGold() = 0;
    virtual Count getRowingNum() = 0;
    virtual Stamp2010 getActivityCd(CdKey key) = 0;
    virtual void setActivityCd(CdKey key, Stamp2010 newValue) = 0;
    virtual bool getIsAwardRedDot() = 0;
    virtual void setIsAwardRedDot(bool newState) = 0;
    /// An accepted applicant, before the next refresh brings the team again.
    virtual void addMember(const Member& member) = 0;
    /// A full team takes no one at random.
    virtual void closeRandomJoin() = 0;

    virtual void initToolUse() = 0;
    virtual std::map<int, Stock> getToolsInfo() = 0;
    virtual std::map<int, Stock> getToolsUseMax() = 0;
    virtual ToolCounts getToolUse() = 0;
    virtual void setToolUse(int tool, Count count) = 0;
    virtual std::vector<Prince> getPrinceList() = 0;
    virtual std::map<int, int> getArtifactInfo() = 0;
    virtual double getBoatBaseSpeed() = 0;
    virtual double getArtifactAdd() = 0;
    virtual double getPrinceAdd() = 0;
    virtual double getToolsCurAdd() = 0;
    virtual void setRunScore(double myScore) = 0;
    virtual double getRunScore() = 0;

    virtual void createTeam(const std::string& inputText, Fn<void()> funcCallBack) = 0;
    virtual void joinTeam(Count id, Fn<void()> funcCallBack) = 0;
    virtual void renameTeam(const std::string& text, Fn<void()> funcCallBack) = 0;
    virtual void checkApplies(const Json& id, bool isAllow, Fn<void()> funcCallBack, Fn<void()> errorListener) = 0;
    virtual void allRefuse(Fn<void()> funcCallBack) = 0;
    virtual void changeRanSwitch(Fn<void()> funcCallBack) = 0;
    virtual void getWantJoin(Fn<void(const std::vector<Applicant>&)> funcCallBack) = 0;
    virtual void enterAty(bool isRefresh, Fn<void()> funcCallBack) = 0;

    /// The game screen, once the server has let the player in.
    virtual void enterGame() = 0;
    virtual void submitResult(Fn<void()> funcCallBack) = 0;
    /// After a race: the hub shows the figures of now.
    virtual void updateMainInfo() = 0;

    virtual void enterShop(Fn<void()> refreshFunc) = 0;
    virtual void updateArtifact(int itemIndex, Fn<void()> funcCallBack) = 0;
    virtual void buyTools(int itemIndex, Fn<void()> funcCallBack) = 0;
    /// The opener hears that gold was spent.
    virtual void goldSpent() = 0;

    virtual void enterActivityAwards(Fn<void()> updateHover) = 0;
    virtual void getAward(TrackKind typeAwards, const RewardRow& row, Fn<void()> funcCallBack) = 0;
    virtual void exchange(const Json& goodId, Fn<void()> funcCallBack) = 0;
};

}
