// The desert board as the client keeps it, and the rules that every desert game applies to the server's replies:
// the map and its cells, which cells can be opened, the award-and-punish block, the events of cells and the results
// of handled events. The records live in the calling game's model; these functions keep no state.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/json.hpp"
#include "net/mappings/readers.hpp"
#include "store/award.hpp"

namespace desertDungeon::baseLogic {

/// {x, y}: x the column from 0 at the left, y the row from 0 at the top.
struct Pos {
    int x = 0;
    int y = 0;
    friend bool operator==(const Pos&, const Pos&) = default;
};

Pos readPos(const Json& pos);
Json writePos(const Pos& pos);

struct GridEventData {
    int eventId = 0;  ///< 0 or less: none
    std::optional<double> blood{};
    std::optional<double> maxBlood{};
    /// What opening the cell cost (a trap); only from the reply to opening it.
    std::optional<double> reduceBloodPercent{};
};

struct GridCell {
    Pos pos{};
    int isOpen = 0;
    int isObstruct = 0;
    int isForbidEvent = 0;
    GridEventData gridEventData{};
    int isTouchable = 0;  ///< an orthogonal neighbour is open
    int isForbid = 0;     ///< one of the eight around has `isForbidEvent`
};

struct GridBossData {
    int id = 1;
    double blood = 1;
    double maxBlood = 1;
    Awards killRewards{};
};

/// `gridList[x][y]`.
using GridList = std::map<int, std::map<int, GridCell>>;

struct MapData {
    int curMapIndex = 0;  ///< from 0; players see it plus 1
    std::optional<Pos> originPos{};
    std::optional<GridBossData> bossData{};
    GridList gridList{};

    GridCell* cell(const Pos& pos);
    const GridCell* cell(const Pos& pos) const;
};

struct RoleData {
    double blood = 1;
    double maxBlood = 1;
    int headId = 1001;
    int headWearId = 1;
};

/// What a game model holds: the single-player game has `roleData`, a team game `teamDataList` (the server's member
/// records, whose `isMy` and `blood` these rules read and write).
struct GameData {
    MapData mapData{};
    std::optional<RoleData> roleData{};
    Json teamDataList = Json::array();
};

struct EventOption {
    int optionId = -1;
    std::string tip{};
    Json reward{};  ///< a percentage or an award tuple, as sent
    int type = 0;
    double needGold = 999999999;
    int isBuyed = 0;
};

/// What an option event's dialog shows.
struct EventViewData {
    std::string tip{}, tip1{}, tip2{};
    int isGainBuff = 0;
    Awards rewards{};
    double blood = 1;
};

/// The grid event record: what the event views of the event module present.
struct GridEvent {
    /// The event view or handler that presents it; empty for an option event of an unknown view.
    std::string handleName{};
    std::optional<Pos> pos{};  ///< absent for the boss
    bool isUpdateCurPosGrid = true;
    int isAutoLoot = 0;  ///< set by a team game during automatic play

    int avatarId = 0;
    bool isHasNext = false;
    std::optional<EventViewData> data{};
    std::vector<EventOption> optionList{};

    std::string tip{};
    double needGold = 9999;  ///< the blood merchant's price

    double monsterBlood = 0;
    bool isKillBoss = false;
    bool isEliteMonster = false;
    Awards rewards{};
    bool isKillAllEliteMonster = false;

    double addBloodPercent = 0;

    std::optional<MapData> mapData{};  ///< of a next-map event
};

/// What an event view hands to the handle request, for the result mapping.
struct HandleData {
    Json reward{};
    std::optional<double> needGold{};
    std::vector<EventOption> turntableList{};
};

/// The result record of a handled event.
struct HandleResult {
    std::string handleName{};
    double monsterBlood = 0;
    std::string titleTip{};
    Json reward{};
    int type = 0;
    int optionId = 0;
};

MapData mappingMapData(const Json& serverMapData, const MapData* oldClientMapData = nullptr);
void updateMapData(MapData& mapData);
void mappingAwardPunishData(const Json& awardPunishData, GameData& gameData);
std::optional<GridEvent> mappingGameEventData(const Json& eventData, std::optional<Pos> pos);
void setMapDataByEvent(GameData& gameData, const std::optional<GridEvent>& event);
/// For a shop purchase it takes the price off the player's gold.
HandleResult mappingHandleEventResult(const std::string& handleName, const HandleData& data, const Json& serverResult);
void setPosNotingEvent(MapData& mapData, std::optional<Pos> pos);

/// The event of a cell as a reply carries it.
GridEventData readGridEventData(const Json& gridEventData);

}
