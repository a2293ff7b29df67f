// The battle preparation: the opponent and his ministers on offer, the fighting minister, the temporary attributes,
// the one-key window, and the settlement blocks of the last fight reply.
#pragma once

#include "lib/timelib/stamps.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/ministerLists.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/settlements.hpp"
#include "scenes/frame/activityModel.hpp"

namespace drillGround::preFight {

/// `fightType` of "JiaoChangUnion.Fight".
inline constexpr int ordinaryFightType = 0, oneKeyFightType = 1, quickFightType = 2;

struct EnemyMinister {
    int id = 0;
    int changeMinister = 0, nobility = 0, strongTimes = 0;
    std::string skinMark = "0";
    std::string kingName;
    int treasureLv = -1;
};

/// The opponent's ministers that the screen shows, the first of his list: only they can be fought.
inline constexpr std::size_t offeredMinisters = 3;
/// A reply's ministers on offer and its temporary attributes are kept up to this many. A real reply offers a few; a
/// longer list could not be shown (the screen shows three ministers, the shop's box a few offers).
inline constexpr std::size_t mostKept = 100;

struct Enemy {
    std::string name;
    std::optional<int> gradeId;
    Count maxMinister = 0, currentMinister = 0;
    double curStrength = 0, totalStrength = 0;
    int areaId = 0;
    /// Those on offer, up to `mostKept`.
    std::vector<EnemyMinister> ministerList;
};

struct FightMinister {
    int id = 0;
    double combat = 0, currentBlood = 0, maxBlood = 0;
    double combatAddValue = 0, critHurtAddValue = 0, critPercentAddValue = 0;
    Count winTimes = 0;
};

struct BaseInfo {
    std::optional<ServerStamp> onekeyStartTime, onekeyEndTime;
    std::optional<std::string> onekeyTimeString;
    std::optional<int> quickLv;
    Count updateGold = 0;
    Enemy enemy;
    std::optional<int> myGradeId;
    FightMinister fightMinister;
    std::vector<component::TempAttr> tempAttr;
    bool hasBuy = false;
    std::optional<component::FightSettlement> fightSettlement;
    std::optional<component::OneKeySettlement> oneKeySettlement;
    std::optional<component::ResultSettlement> resultSettlement;
    /// The fight's `addScore`, which the settlement block itself does not show.
    Count fightAddScore = 0;
};

class Model : public ActivityModel {
public:
    void init() { baseInfo = {}; }
    /// Takes what a reply brought; the settlement blocks are those of this reply alone, and are paid at once.
    void mappingData(const Json& body);
    /// What the shop draws.
    component::TempAttrData tempAttrData() const;

    void request_updateEnemy(Outcome<> outcome);
    void request_buyTempAttr(const Json& index, Outcome<> outcome);
    void request_fight(std::optional<int> id, int fightType, int isAutoBuy, Outcome<> outcome);

    BaseInfo baseInfo;
};

}
