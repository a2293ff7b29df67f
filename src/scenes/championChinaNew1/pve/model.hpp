// Exploration of one tripod's three areas: the enter record, the poll, explorations, purchases and recovery.
#pragma once

#include "scenes/championChinaNew1/loop.hpp"
#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace championChinaNew1::pve {

enum EVENT_TYPE { ORDINARY = 1, ELITE = 2, TREASURE_CHEST = 3 };

/// An area holds a few stones: a wilder count from the server is drawn as this many slots.
constexpr int mostStoneSlots = 6;

struct Area {
    int areaType = 0;
    Count recommendFightValue = 0;
    int stonesMax = 0;
    int stonesRemain = 0;
    double stoneProbability = 0;  ///< In percent.
    Count ordinaryFightValue = 0;
    Count eliteFightValue = 0;
    int exploreProgress = 0;
    int exploreMaxProgress = 1;
    Awards award;
};

struct MyInfo {
    std::string headMark = "1001";
    int headId = 1001;
    Count bloodCur = 0;
    Count bloodMax = 0;
    int explorePoints = 0;
    int buyExplore = 0;
    int buyTreatment = 0;
    Count fightValue = 0;
    std::string unionName;
};

struct Treatment {
    Count cost = 0;  ///< Gold, the fourth number of the row's tuple.
    double percent = 0;
};

struct EnterData {
    int continueErrorCount = 0;
    Millis lastGetEnterNetDataTime = 0;
    Count countDown = 0;
    int stonesCur = 0;
    int stonesMax = 0;
    std::vector<Area> areaInfo;  ///< By area type.
    MyInfo myInfo;
    std::map<int, Treatment> buyTreatmentCfg;  ///< By the number of the purchase.
    Millis requestInterval = 2000;
    Count exploreCd = 0;
    Count exploreRemainCd = 0;
    Count buyExploreFirstCost = 0;
    Count buyExploreCostAdd = 0;
    Count buyExploreLimit = 0;
    // From the polls.
    std::optional<int> tripodState;  ///< 1 unoccupied, 2 occupation under way, 3 settled.
    std::optional<std::string> unionName;
    std::optional<int> areaId;
    std::optional<std::string> roleName;
};

struct EventStart {
    std::optional<Count> bloodEnemy;
    std::optional<Count> bloodEnemyMax;
    std::string detail;
};

struct EventEnd {
    std::optional<Count> bloodMyEnd;
    std::optional<Count> bloodEnemyEnd;
    Awards award;
    int getStones = 0;
};

struct ExploreOutcome {
    int eventType = 0;
    EventStart infoEventStart;
    EventEnd infoEventEnd;
    // The fighters, for a guard.
    Count bloodCur = 0;
    Count bloodMax = 0;
    int headId = 0;
    std::string headMark;
    std::string enemyName;
    int enemyHeadId = 0;
};

class Model : public ActivityModel {
public:
    explicit Model(int tripodId) : tripodId(tripodId) {}

    void request_enter(Outcome<> outcome);
    /// Silent, but for the poll after four refusals in a row; a reply older than the last applied one is dropped.
    void request_loopEnter(Outcome<> outcome, LoopOptions options = {});
    void request_explore(int areaType, Outcome<ExploreOutcome> outcome);
    void request_BuyExplore(int buyNums, Outcome<> outcome);
    void request_BuyTreatment(int buyNums, Outcome<> outcome);
    /// `onQuiet` runs when the check ends with no pop-up for the player to confirm: a reply without `Body`, or a
    /// refusal shown as a toast.
    void request_CheckExplore(Outcome<> outcome, Fn<void()> onQuiet = {});

    const EnterData& getEnterData() const { return enterData; }
    void setCountDown(Count seconds) { enterData.countDown = seconds; }
    /// Null for an area type the record lacks.
    const Area* getRegionInfo(int areaType) const;
    const MyInfo& getMyInfoData() const { return enterData.myInfo; }
    Count getBuyExploreCost(int count) const;
    Count getBuyTreatmentCost(int count) const;
    int getMaxExplorePoints() const { return maxExplorePoints; }
    int getAddExplorePoint() const { return addExplorePoint; }
    Count getNextRecoverCd() const { return nextRecoverCd; }
    void setNextRecoverCd(Count seconds) { nextRecoverCd = seconds; }
    bool getIsCanCountDown() const { return isCanCountDown; }
    bool getAutoBuyExploreCheck() const { return autoBuyExploreCheck; }
    void setAutoBuyExploreCheck(bool isChecked) { autoBuyExploreCheck = isChecked; }

private:
    Json command(std::string_view cmd, Json fields = Json::object()) const;
    void takeRecoverCd(const Json& body);
    /// A poll's areas: each field that a row gives replaces the area's own, a later row's over an earlier's.
    void mergePolledAreas(const Json& rows);
    Area* area(int areaType);

    const int tripodId;
    EnterData enterData;
    bool autoBuyExploreCheck = true;
    int maxExplorePoints = 0;
    Count nextRecoverCd = 0;
    int addExplorePoint = 0;
    bool isCanCountDown = false;
};

}
