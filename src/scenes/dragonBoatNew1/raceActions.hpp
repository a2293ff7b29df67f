// The actions that the race scene and the overlay answer alike, from the race model they hold.
#pragma once

#include <memory>

#include "scenes/dragonBoatNew1/action.hpp"

namespace dragonBoatNew1 {

// Passes each action on to the one race model, so that a scene or overlay deriving from this adds
// only what concerns its own screens: going back, entering the game, refreshing the hub, opening
// the shop and the awards, and hearing of spent gold. Those stay pure virtual here, which keeps
// this class abstract. Getters forward at each call and hold nothing back, so a redraw sees what
// the last reply left in the model.
class RaceActions : public Action {
public:
    bool isOverlay() override { return race->isOverlay(); }
    PreViewData getPreViewData() override { return race->getPreViewData(); }
    TeamInfo getTeamInfo() override { return race->getTeamInfo(); }
    bool judgeIsLeader() override { return race->judgeIsLeader(); }
    // Called on the class and not on `race`, as the check needs no model state.
    bool checkText(const std::string& inputText) override { return RaceModel::checkText(inputText); }
    ActivityCfg getActivityCfg() override { return race->getActivityCfg(); }
    Count getRenameGold() override { return race->getRenameGold(); }
    Count getRowingNum() override { return race->getRowingNum(); }
    Stamp2010 getActivityCd(CdKey key) override { return race->getActivityCd(key); }
    void setActivityCd(CdKey key, Stamp2010 newValue) override { race->setActivity(key, newValue); }
    bool getIsAwardRedDot() override { return race->getIsAwardRedDot(); }
    void setIsAwardRedDot(bool newState) override { race->setIsAwardRedDot(newState); }
    void addMember(const Member& member) override { race->addMember(member); }
    void closeRandomJoin() override { race->closeRandomJoin(); }

    void initToolUse() override { race->initToolUse(); }
    std::map<int, Stock> getToolsInfo() override { return race->getToolsInfo(); }
    std::map<int, Stock> getToolsUseMax() override { return race->getToolsUseMax(); }
    // Gives a copy: a screen that changes a count has to put it back through `setToolUse`.
    ToolCounts getToolUse() override { return race->getToolUse(); }
    void setToolUse(int tool, Count count) override { race->setToolUse(tool, count); }
    std::vector<Prince> getPrinceList() override { return race->getPrinceList(); }
    std::map<int, int> getArtifactInfo() override { return race->getArtifactInfo(); }
    double getBoatBaseSpeed() override { return race->getBoatBaseSpeed(); }
    double getArtifactAdd() override { return race->getArtifactAdd(); }
    double getPrinceAdd() override { return race->getPrinceAdd(); }
    double getToolsCurAdd() override { return race->getToolsCurAdd(); }
    void setRunScore(double myScore) override { race->setRunScore(myScore); }
    double getRunScore() override { return race->getRunScore(); }

    void createTeam(const std::string& inputText, Fn<void()> funcCallBack) override {
        // The braces build an `Outcome` whose first member is the success; failure and end stay
        // empty, here and in the calls below that pass one callback.
        race->requireCreateTeam(inputText, {funcCallBack});
    }
    void joinTeam(Count id, Fn<void()> funcCallBack) override { race->requireJoinTeam(id, {funcCallBack}); }
    void renameTeam(const std::string& text, Fn<void()> funcCallBack) override {
        race->requireRenameTeam(text, {funcCallBack});
    }
    void checkApplies(const Json& id, bool isAllow, Fn<void()> funcCallBack, Fn<void()> errorListener) override {
        // The one action that also passes a failure callback, so that the applicant list can react
        // to a refusal.
        race->requireCheckApplies(id, isAllow, {funcCallBack, errorListener});
    }
    void allRefuse(Fn<void()> funcCallBack) override { race->requireAllRefuse({funcCallBack}); }
    void changeRanSwitch(Fn<void()> funcCallBack) override { race->requireChangeRanSwitch({funcCallBack}); }
    void getWantJoin(Fn<void(const std::vector<Applicant>&)> funcCallBack) override {
        race->requireGetWantJoin({funcCallBack});
    }
    void enterAty(bool isRefresh, Fn<void()> funcCallBack) override {
        // The callback may come late: when a kept result has to be sent again first, it runs after
        // that result and the Enter that follows it.
        race->requireEnterAty(isRefresh, {funcCallBack});
    }
    // With no failure callback here, the model itself closes the race when the result is not
    // taken.
    void submitResult(Fn<void()> funcCallBack) override { race->requireSubmitResult({funcCallBack}); }
    void updateArtifact(int itemIndex, Fn<void()> funcCallBack) override {
        race->requireUpdateArtifact(itemIndex, {funcCallBack});
    }
    void buyTools(int itemIndex, Fn<void()> funcCallBack) override { race->requireBuyTools(itemIndex, {funcCallBack}); }
    void getAward(TrackKind typeAwards, const RewardRow& row, Fn<void()> funcCallBack) override {
        // The model grants the row's rewards before the callback runs, so a screen need not add
        // them.
        race->requireGetAward(typeAwards, row, {funcCallBack});
    }
    void exchange(const Json& goodId, Fn<void()> funcCallBack) override {
        race->requireExchange(goodId, {funcCallBack});
    }

protected:
    // The model must not be null, since every action dereferences it without a check.
    explicit RaceActions(std::shared_ptr<RaceModel> model) : race(std::move(model)) {}

    // Its reply handlers use the model through a bare `this`, so it has to stay alive while
    // requests are under way.
    std::shared_ptr<RaceModel> race;
};

}
