// The pre-fight commands: the battlefield, the minister of the sortie, buffs, refreshes, duels and the one-key fight.
// Every reply is folded into one cached record, and what it grants or costs is applied while folding.
#pragma once

#include "scenes/crossBattle/records.hpp"
#include "scenes/frame/activityModel.hpp"

namespace crossBattle::preFight {

struct LineUpEntry {
    std::optional<int> masterId;  ///< none: an empty row
    std::optional<int> viceId;
    Count combat = 0, currentBlood = 0, maxBlood = 0;
    int state = -1;  ///< 0 free to go out, 1 dispatched; only a state other than 1 and -1 goes out
};

struct MySide {
    std::string name;
    Count score = 0;
    std::string areaStr;
    std::vector<LineUpEntry> ministers;
};

/// The enemy ministers on show stand in three slots: left, middle, right.
inline constexpr int enemySlots = 3;
/// The buffs on offer that are kept, far more than their box, which does not scroll, can show.
inline constexpr int mostBuffs = 100;

struct EnemyMinister {
    int id = 0;
    int lv = 0, changeMinister = 0, nobility = 0, strongTimes = 0;
    std::string skinMark = "0";
    int skinId = 0;
    std::string kingName;
    int treasureLv = -1;
};

struct EnemySide {
    std::string name;
    Count score = 0;
    std::string areaStr;
    Count maxMinister = 0, currentMinister = 0;
    std::vector<EnemyMinister> ministers;
};

struct FightMinister {
    std::optional<int> id;
    double combat = 0, currentBlood = 0, maxBlood = 0;
    double combatAddValue = 0, critHurtAddValue = 0;  ///< ratios: 0.5 is 50%
};

enum class BuyLimit { notOnSale = -1, onSale = 0, bought = 1 };

struct TempAttr {
    Json index;                 ///< sent back as `serverIndex`
    std::optional<int> id, lv;  ///< 1 attack, 2 skill, 3 blood
    double value = 0;
    std::string effectStr, title;
    Json consume;  ///< a gold tuple, or a number of spirit stones
    BuyLimit buyLimit = BuyLimit::notOnSale;
    int consumeType = 1;
};

/// The settlements of one reply.
struct Settlements {
    std::optional<FightSettlement> fightSettlement;
    std::optional<ResultSettlement> resultSettlement;
    std::optional<OneKeySettlement> oneKeySettlement;
};

struct PreFightData {
    std::optional<MySide> my;
    std::optional<EnemySide> enemy;
    std::optional<FightMinister> fightMinister;
    std::vector<TempAttr> tempAttr;
    std::optional<Count> lingshi, updateGold, quickLv, quickStrength, onekeyLv;
    Settlements settlements;  ///< as the last reply that carried each left it
};

/// 1 every enemy beaten, else 0 won, else 2.
int dialogTypeOf(int isAllKill, int isWin);

class Model : public ActivityModel {
public:
    /// Empties the record and reads the two options stored for this server.
    void init();

    void request_preFight(std::optional<Json> id, Outcome<> outcome);
    void request_buyAttr(const Json& serverIndex, Outcome<> outcome);
    void request_chooseMinister(int id, Outcome<> outcome);
    void request_updateEnemy(Outcome<> outcome);
    void request_fight(int enemyMinisterId, Outcome<Settlements> outcome);
    void request_quickFight(int enemyMinisterId, Outcome<Settlements> outcome);
    /// Hands on only what the one-key reply brought, its settlement counting the enemy's ministers of before.
    void request_oneKeyFight(int fightType, Outcome<Settlements> outcome);

    void setQuickFight(bool isOn);
    void setHideAttr(bool isOn);

    bool hasFightMinister() const { return preFightData.fightMinister && preFightData.fightMinister->id; }

    PreFightData preFightData;
    bool isBuyAttr = false;
    bool isQuickFight = false;
    bool isHideAttr = false;

private:
    /// Folds a reply into the record; gives the settlements that it carried.
    Settlements mappingData(const Json& body);
    void payConsume(const Json& consume);
};

}
