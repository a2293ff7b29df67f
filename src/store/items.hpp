// Store sections: the player's items and counters.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "lib/timelib/stamps.hpp"
#include "store/award.hpp"
#include "store/section.hpp"

namespace gConfigure {

struct Stock {
    Count number = 0;
    std::optional<Count> endTime;  ///< Only a stock that expires has one.
};

/// The stocks of the items of the static settings, by item id.
inline std::map<int, Stock>& treasure() { return field<std::map<int, Stock>, treasure>(); }

/// An item that the server defines: its description and its stock in one.
struct SuperProp : Stock {
    int id = 0;
    std::string title;
    std::string detail3;  ///< The description.
    std::string detail;   ///< Where it is used.
    std::string from;
    std::string picUrl;
    std::string picVer;
    std::optional<int> useType;
    Json childId;
    int isHideTreasure = 0;
};

struct SuperProps {
    std::map<int, SuperProp> byId;
    std::vector<int> listId;  ///< Ordered by use type.
};
inline SuperProps& superProps() { return section<SuperProps>(); }

struct ActivityItem {
    int itemId = -1;
    std::string downloadUrl;
    std::string pathUrl;
    std::string name;
    std::string effect;
    std::string from;
};
inline std::map<int, ActivityItem>& commonActivityItemConfigList() {
    return field<std::map<int, ActivityItem>, commonActivityItemConfigList>();
}

/// A window in which an item cannot be used freely.
struct TreasureLimit {
    UnixStamp startTime;
    UnixStamp endTime;
    std::string strTime;
    Count limitMax = 1;
};
inline std::map<int, TreasureLimit>& treasureLimit() { return field<std::map<int, TreasureLimit>, treasureLimit>(); }

struct MinisterTreasureLimit {
    struct Item {
        int id = 0;
        UnixStamp startStamp;
        UnixStamp endStamp;
        std::string strTime;
        Count limitMax = 0;
    };
    std::vector<int> ministerIdList;
    std::vector<Item> itemInfo;
};
inline MinisterTreasureLimit& ministerTreasureLimit() { return section<MinisterTreasureLimit>(); }

/// Each owned item is kept as a whole award tuple; two of the tables go by id and then by variant.
struct SwordsmanItemsSetting {
    std::map<int, std::map<int, AwardTuple>> swordsmanItems;
    std::map<int, AwardTuple> rareSwordsmanItems;
    std::map<int, std::map<int, AwardTuple>> swordsmanWeaponItems;
};
inline SwordsmanItemsSetting& swordsmanItemsSetting() { return section<SwordsmanItemsSetting>(); }

struct TreasureBox {
    int openBoxTips = 0;
};
inline TreasureBox& treasureBox() { return section<TreasureBox>(); }
inline bool& isCanUseTreasureMap() { return field<bool, isCanUseTreasureMap>(); }
inline Json& conbinFormula() { return field<Json, conbinFormula>(); }

/// The highest count that a slider offers.
inline Count& sliderMaxLimit() { return field<Count, sliderMaxLimit>(999); }

struct LoulanProp {
    Count keyNum = 0;
    Count jixingfuNum = 0;
    Count suolonggouNum = 0;
    Count kunlunPower = 0;
};
inline LoulanProp& loulanProp() { return section<LoulanProp>(); }

struct TheWestBusinessMan {
    Count greenGem = 0;
    Count blueGem = 0;
    bool isHideBiddingTip = false;
};
inline TheWestBusinessMan& theWestBusinessMan() { return section<TheWestBusinessMan>(); }

/// The items of the territory and the lines along which they are crafted, each by its id.
struct TerritoryCombination {
    std::map<int, Json> itemList;
    std::map<int, Json> craftList;
};
inline TerritoryCombination& serritoryCombinationSetting() { return section<TerritoryCombination>(); }

}  // namespace gConfigure
