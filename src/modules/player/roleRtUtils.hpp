// The player's own role: stocks, purse, identity, looks and immortal stars. Nothing here sends an event.
#pragma once

#include <map>

#include "engine/core/bigInt.hpp"
#include "engine/core/json.hpp"
#include "lib/timelib/stamps.hpp"

namespace gConfigure {
struct FuXingLevel;
struct LuXingLevel;
struct MiracleConfig;
}

namespace roleRtUtils {

// ---- Silver, food and soldiers: each is kept twice, as a plain number and exactly

/// An amount in both forms, so that a decimal text or a 64-bit number keeps all its digits.
struct Amount {
    Amount(double number);
    template <std::integral Whole>
    Amount(Whole whole) : plain(static_cast<double>(whole)), exact(whole) {}
    /// A number or a decimal text of a reply; anything else is 0.
    Amount(const Json& sent);

    double plain;
    BigInt exact;
};

/// Asks a getter for the exact stock: `getSilverNum(isBigNum)`.
inline constexpr struct Exactly {
} isBigNum;

/// Floored, and at most `resourceMaxLimit`.
Count getSilverNum();
Count getFoodNum();
Count getSoldierNum();

/// At most 9 x 10^18.
BigInt getSilverNum(Exactly);
BigInt getFoodNum(Exactly);
BigInt getSoldierNum(Exactly);

/// Negative for a cost. What would take the plain stock to its cap reaches the exact stock alone.
void addSilverNum(const Amount& amount);
void addFoodNum(const Amount& amount);
void addSoldierNum(const Amount& amount);

void setSilverNum(const Amount& stock);
void setFoodNum(const Amount& stock);
void setSoldierNum(const Amount& stock);

/// Sets those of "Gold", "Silver", "Food" and "Soldier" that the block holds.
void setRoleRes(const Json& resources);

// ---- Gold and diamonds

Count getGoldNum();
void setGoldNum(Count gold);
void addGoldNum(Count gold);
Count getDiamondNum();
void setDiamondNum(Count diamonds);
void addDiamondNum(Count diamonds);

/// Writes gold, silver and food to the log.
void printMoney();

// ---- Identity

Count getRoleId();
void setRoleId(Count id);
/// The id that stays unique when servers merge; the role id when the server gave none.
std::string getSoleRoleId();
void setSoleRoleId(std::string id);
/// What commands send as `UserGuid`.
const std::string& getRoleGuid();
void setRoleGuid(std::string guid);
/// The uid of the platform account, which is not the role's guid.
std::string getUserGuid();
const std::string& getRoleName();
void setRoleName(std::string name = {});
ServerStamp getCreateTime();

int getRoleVipLv();
void setRoleVipLv(int level);
int getRoleKingLv();
bool isRoleInUnion();
/// 0 outside a union.
int getRoleInUnionPosition();

// ---- Looks. A setter that is given nothing restores the default.

const Json& getRoleTitle();
int getRoleHeadID();
void setRoleHeadID(std::optional<int> id);
const std::string& getRoleHeadMark();
void setRoleHeadMark(std::optional<std::string> mark);
int getRoleHeadBoxID();
void setRoleHeadBoxID(std::optional<int> id);
int getRoleChatBoxID();
void setRoleChatBoxID(std::optional<int> id);
bool getRoleVipDisplay();
void setRoleVipDisplay(bool isShown);

// ---- Immortal stars, blessings and miracles

/// When the blessing expires; 0 when it is not listed.
Count getBlessStatus(int blessId);
/// Only for a blessing that is listed.
void setBlessStatus(int blessId, Count expiredOn);

/// Gives every listed miracle that many extra times.
void setMiracle(Count extraTimes);
const std::map<int, gConfigure::MiracleConfig>& getMiracleCfg();

/// Kind 1 is luXing and kind 2 fuXing.
void setAsgard(int kind, int level);
/// The other way round: kind 1 is fuXing and kind 2 luXing. -1 for a star that is not owned, and for other kinds.
int getAsgardLv(int kind);

/// An effect of a star at the player's level, or 0: `getluXingEffect(&gConfigure::LuXingLevel::breakChance)`.
double getfuXingEffect(double gConfigure::FuXingLevel::*effect);
double getluXingEffect(double gConfigure::LuXingLevel::*effect);

}  // namespace roleRtUtils
