/*
 * Reads and writes the role's identity and looks directly in the shared store, keeping no copy
 * here. Much of it sits in the rank record, while the VIP level lies beside the purse, and union,
 * title and chat box have places of their own. A getter that returns a reference shows what a
 * later setter writes. The platform uid is asked of the SDK instead.
 */
#include "host/sdk/sdkFunc.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "store/chat.hpp"
#include "store/honors.hpp"
#include "store/role.hpp"
#include "store/union.hpp"

namespace roleRtUtils {

using gConfigure::rank;

Count getRoleId() { return rank().userId; }
void setRoleId(Count id) { rank().userId = id; }

// An empty stored id stands for none. The result is a value and not a reference, because the
// fallback text is made on the spot.
std::string getSoleRoleId() { return rank().soleRoleId.empty() ? std::to_string(getRoleId()) : rank().soleRoleId; }
void setSoleRoleId(std::string id) { rank().soleRoleId = std::move(id); }

const std::string& getRoleGuid() { return rank().gUid; }
void setRoleGuid(std::string guid) { rank().gUid = std::move(guid); }

std::string getUserGuid() { return sdkFunc::sdkConfClass::getUID(); }

const std::string& getRoleName() { return rank().name; }
void setRoleName(std::string name) { rank().name = std::move(name); }

// The stored seconds count from another starting point than ServerStamp does, so the two cannot be
// compared without this shift.
ServerStamp getCreateTime() { return ServerStamp(rank().roleCreateTime.seconds + timelib::timeTo2010()); }

int getRoleVipLv() { return gConfigure::cost().VIPlv; }
void setRoleVipLv(int level) { gConfigure::cost().VIPlv = level; }

int getRoleKingLv() { return gConfigure::kingLv(); }

bool isRoleInUnion() { return gConfigure::union_().info.id > 0; }
int getRoleInUnionPosition() { return gConfigure::union_().info.position; }

const Json& getRoleTitle() { return gConfigure::userTitle(); }

int getRoleHeadID() { return rank().roleHeadID; }
// Only a missing id brings the default; a given 0 is stored as it is.
void setRoleHeadID(std::optional<int> id) { rank().roleHeadID = id.value_or(gConfigure::defaultHeadId); }

const std::string& getRoleHeadMark() { return rank().headMark; }
void setRoleHeadMark(std::optional<std::string> mark) { rank().headMark = mark.value_or(gConfigure::defaultHeadMark); }

int getRoleHeadBoxID() { return rank().roleHeadBoxID; }
void setRoleHeadBoxID(std::optional<int> id) { rank().roleHeadBoxID = id.value_or(0); }

int getRoleChatBoxID() { return gConfigure::newChat().chatBoxId; }
void setRoleChatBoxID(std::optional<int> id) { gConfigure::newChat().chatBoxId = id.value_or(0); }

bool getRoleVipDisplay() { return gConfigure::isDisplayVip(); }
void setRoleVipDisplay(bool isShown) { gConfigure::isDisplayVip() = isShown; }

}  // namespace roleRtUtils
