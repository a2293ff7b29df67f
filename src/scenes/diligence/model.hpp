// The charges of the three levies, the two warehouses, and the four requests that change them.
#pragma once

#include <array>

#include "lib/timelib/stamps.hpp"
#include "scenes/frame/activityModel.hpp"
#include "store/settings/court.hpp"

namespace diligence {

/// Silver and food also name their warehouses.
enum class Kind { silver = 1, food, soldiers, all };
inline constexpr std::array levyKinds{Kind::silver, Kind::food, Kind::soldiers};
inline constexpr std::array warehouseKinds{Kind::silver, Kind::food};

template <class T>
struct PerKind {
    T silver{}, food{}, soldiers{};

    constexpr T& operator[](Kind kind) { return kind == Kind::silver ? silver : kind == Kind::food ? food : soldiers; }
    constexpr const T& operator[](Kind kind) const {
        return kind == Kind::silver ? silver : kind == Kind::food ? food : soldiers;
    }
};

struct Levy {
    int currentTimes = 0;
    int maxTimes = 0;
    Count cdTime = 0;    ///< Seconds for one charge to come back.
    Count overTime = 0;  ///< Seconds from `nowTime` until all are back; 0 when they are.
    ServerStamp nowTime;
    Count levyValue = 0;  ///< What one levy yields.
    Count countDown = 0;  ///< Seconds until the next charge.

    bool isFull() const { return currentTimes >= maxTimes; }
    /// Adds the charges that have come back by now.
    void recount(ServerStamp now);
    Count secondsToNextCharge(ServerStamp now) const;
};

struct Warehouse {
    int currentLv = 1;
    int maxLv = 1;
    /// The caps at this level and the next. The treasury has none.
    double currentNum = 0, nextNum = 0;
    /// The treasury's bonus at this level and the next, in percent.
    double curAddition = 0, nextAddition = 0;
};

struct Property {
    double businessValue = 0, agricultureValue = 0, militaryValue = 0, consumeFood = 0;
};

struct LevyResult {
    Count levyNum = 0;              ///< In all, miracles included.
    int countNum = 0;               ///< How many levies were made.
    int miracleID = 0;              ///< Of a single levy; 0 for none.
    std::vector<int> miracleNum{};  ///< Which of several levies, from 1, had a miracle.
    Count lastSoldierNum = 0;
};

enum class CostType { item = 1, gold = 2 };
inline constexpr int expansionOrderId = 29;

struct UpgradeOrder {
    Kind upgradeType = Kind::silver;
    CostType costType = CostType::item;
    std::optional<Count> useNum{};
};

/// In the treasury variant a warehouse raises the yield; in the other it caps the stock.
bool isTreasury();

class Model : public ActivityModel {
public:
    void request_Enter(Outcome<> outcome);
    /// Leaves the resources to the caller. For all kinds at once it leaves the charges to him too.
    void request_Levy(Kind id, Outcome<PerKind<LevyResult>> outcome);
    void request_Quicken(Kind id, Outcome<> outcome);
    /// `onSuccess` gets the warehouse's new yield, if the server named one.
    void request_upgrade(const UpgradeOrder& order, Outcome<std::optional<Count>> outcome);

    void judgeTime();
    /// Whether each stock has reached its limit.
    PerKind<bool> judgeIsFull() const;
    bool areChargesFull() const;
    Count getCostGold(Kind kind) const;

    PerKind<Levy> levy;
    PerKind<Warehouse> upgrade;
    Property property;
    /// The caps and prices of the warehouse levels.
    const IdTable<gSetting::StorageLevel>& _Sstorage = gSetting::storage();

private:
    /// `onFail` runs when the player has dismissed the error pop-up.
    void send(Json data, BodyHandler onReply, const Outcome<>& ends, Fn<void(const Json&)> onRefusal = {});
    void readEnter(const Json& body);
    void readUpgrade(Kind kind, const Json& body);
    Warehouse readWarehouse(const Json& entry) const;
};

}
