// The expedition line-up: up to 20 masters, each with a vice, and a local preview of their strength. What a load or
// a save returns replaces the preview.
#pragma once

#include <map>

#include "scenes/crossBattle/records.hpp"
#include "scenes/frame/activityModel.hpp"

namespace crossBattle::battleSet {

inline constexpr int maxSlots = lineUpSlots;
inline constexpr int mastersToSave = 5;

/// A minister that may be placed, from the load reply.
struct LineUpMinister {
    int id = 0;
    std::string name;
    double baseBlood = 0, baseCombat = 0;
    double critStrength = 0, skillStrength = 0, specialTalentStrength = 0;
    Count tough = 0;
};

/// One slot. A slot that came in a reply goes back with every field it came with.
struct LineUpSlot {
    int masterId = 0;
    std::optional<int> viceId;  ///< 0 or less is none
    Count currentBlood = 0, maxBlood = 0, combat = 0, tough = 0;
    Json fields = Json::object();

    bool hasVice() const { return viceId && *viceId > 0; }
};

struct LoadRecord {
    int isUpdate = 0;  ///< 1 the line-up may be changed now
    int defendFlag = 0;
    Count totalTough = 0;
    std::vector<double> oneHeartPercent;
    double vicPercent = 0;
    Count forecastRank = 0;
    std::vector<LineUpSlot> lineUpInfo;
};

struct SaveRecord {
    Count totalTough = 0;
    std::optional<int> state;  ///< 1 this save signed the player up
    std::vector<LineUpSlot> lineUpInfo;
};

struct DefendRecord {
    std::string strArea, name, grade, strTime, ministerName;
    std::optional<int> ministerId;
    Count defendTimes = 0, score = 0;
    int isAllKill = 0;
    int defendType = 1;  ///< 1 a call to arms, 2 a challenge
};

/// A page of defence records as they came: each is read as a `DefendRecord` when its row is made.
using DefendRows = std::vector<Json>;
DefendRecord readDefendRecord(const Json& row);

/// A minister's own toughness, by the switch "crossBattleTough".
Count ministerTough(const LineUpMinister& minister, bool isToughSwitch);

class Model : public ActivityModel {
public:
    void init();
    void request_lineupInfo(Outcome<LoadRecord> outcome);
    void request_saveInfo(int postType, Outcome<SaveRecord> outcome);
    void request_defend(Outcome<DefendRows> outcome);

    /// Recomputes every slot and the total.
    void updateMasertInfo();
    /// Replaces the line-up, when given one, and rebuilds the choose list.
    void updateLineUpInfo(const std::optional<std::vector<LineUpSlot>>& info);
    void sortMinisterListByTough();
    /// The unity bonus of the masters placed: the table's entry for their number, or its last, or 0.
    double unityBonus() const;
    int masterCount() const { return static_cast<int>(tShowList.size()); }
    /// A short record for the choose list, from the full one.
    std::optional<LineUpMinister> shortRecord(int id) const;

    std::vector<LineUpSlot> tShowList;
    std::vector<LineUpMinister> tChooseList;
    std::map<int, LineUpMinister> tSource;
    bool isChange = false;
    std::vector<double> oneHeartPercent;
    double vicPercent = 0;
    Count totalTough = 0;
    std::optional<int> pageIndex, totalPage;
    int defendFlag = 0;
};

}
