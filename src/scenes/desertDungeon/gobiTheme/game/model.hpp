// One team desert game: the members, the shared board, the counters of the map, the continue-map record and the
// commands of the game, its map end and its observers. The daily team game, the treasure-map team game and watching
// another team's game all use it. Every reply is applied by the grid rules before the scene is called back.
#pragma once

#include "scenes/desertDungeon/baseLogic.hpp"
#include "scenes/desertDungeon/main/model.hpp"
#include "scenes/frame/activityModel.hpp"

namespace desertDungeon::gobiGame {

using baseLogic::GridEvent;
using baseLogic::HandleData;
using baseLogic::HandleResult;
using baseLogic::Pos;
using desertDungeon::ObservedTeam;
using desertDungeon::WaitState;

struct Member {
    int index = 0;  ///< slot 1 to 3
    std::string name{};
    std::string headMark{};
    int headId = 1001;
    int headWearId = 1;
    int isCaptain = 0;
    double blood = 0;
    double maxBlood = 1;
    bool isMy = false;
    int areaId = 0;
    Json areaType{};
    Json roleId{};
    Pos originPos{};
    Pos curPos{};
};

struct ContinueMapInfo {
    int isEnable = 0;  ///< 0 off, 1 on, 2 stopped because a member left
    AwardTuple mapProp{};
    Count curUseMapValue = 0;
    Count maxUseMapValue = 0;
    int isLastMap = 0;
};

struct BossPlot {
    int avatarId = 1;
    std::string name = "NPC";
    std::string dialog{};
};

struct AutoLootOptions {
    int atkTrashMob = 1;
    int atkElite = 0;
    int handleRandomEvent = 1;
    int handleHerbFarmingEvent = 0;
};

struct UpdateResult {
    std::optional<int> gameStage;
    Json matchingData = Json::object();
    Json gameData = Json::object();
};

struct OpenResult {
    bool isGridEventDisappear = false;
    baseLogic::GridEventData gridEventData{};
};

class Model : public ActivityModel {
public:
    void init(const Json& gameData, bool isHandleGridListData = true);

    bool getMyIsCaptain() const;
    Pos getMyOriginPos() const;
    const Member* me() const;
    double myBlood() const { return me() ? me()->blood : 0; }

    /// Silent; a refusal or no reply fails at once.
    void requestUpdate(Outcome<UpdateResult> outcome);
    void requestExitTeam(Outcome<> outcome);
    /// `mapIndex` is the 0-based index of the map the player saw, plus 1.
    void requestOpenGrid(Pos pos, int mapIndex, Outcome<OpenResult> outcome);
    void requestCheckEvent(std::optional<Pos> pos, int mapIndex, Outcome<std::optional<GridEvent>> outcome);
    void requestHandleEvent(const std::string& handleName, const HandleData& data, std::optional<int> optionId,
                            int mapIndex, Outcome<std::optional<GridEvent>, HandleResult> outcome);
    /// The blood healed.
    void requestTreatment(Outcome<double> outcome);
    void saveOpenViewData(bool isOpenedGobiPassView);
    void requestAutoLootOptions(const AutoLootOptions& options, Outcome<> outcome = {});
    void requestContinueMapOptions(int isEnable, Count maxUseMapValue, Outcome<> outcome);
    /// The reply's `state`.
    void request_enterTreasureMap(Outcome<int> outcome);
    void requestGameOverWaitExit(Outcome<> outcome);
    void requestGameOverWaitSettingMap(int isEnable, Count maxUseMapValue, Outcome<> outcome);
    /// With error pop-ups; a refusal or no reply fails at once, and again when its pop-up is closed.
    void requestGameOverWatiLoop(Outcome<WaitState> outcome);
    void requestGetObseverRewards(Outcome<Awards> outcome);
    void requestObserveList(Outcome<std::vector<ObservedTeam>> outcome);

    /// Stale-reply rule: true when the reply is older than the last one; the reply's stamp is kept either way.
    bool compareAlignTime(const Json& body);

    baseLogic::GameData gameData{};
    std::vector<Member> teamDataList;
    bool hasGameData = false;
    bool hasMap = false;
    Json matchingTeamId{};
    Json roomId{};
    int isObserve = 0;
    int killEliteMonster = 1, allEliteMonster = 1;
    int treatment = 0, allTreatment = 1;
    std::vector<double> treatmentNeedGoldList{10, 20};
    std::vector<double> treatmentPercentList{0.5, 0.5};
    std::optional<BossPlot> bossPlot;
    UnixStamp endGameStamp{0};
    int mapDiff = 1;
    double shareBlood = 0;
    std::optional<double> alignTime;
    bool isInitMapScriptData = false;
    int isAutoLoot = 0;
    std::vector<Member> originalTeamDataList;
    std::string leaveTeamName;
    int isDisband = 0;
    /// The boss of the previous poll; the empty record at first counts as present.
    std::optional<std::optional<baseLogic::GridBossData>> oldBossData{std::optional<baseLogic::GridBossData>{}};
    std::optional<ContinueMapInfo> continueMapInfo;
    int treasureChestState = 2, maxTreasureChest = 0;
    bool pauseAutoScript = false;
    std::optional<Pos> curCheckPos;

private:
    NetParams gameRequest(std::string_view cmd, Json fields, bool autoSilent);
    /// The boss's rewards, once per boss until the next login.
    void applyBossKillRewards();
    bool compareTeamListChange(const std::vector<Member>& members);
    /// The own member's blood after the grid rules changed it in the record.
    void syncMembers();
};

}
