// The role block of "Old.BeforeEnter".
#include <algorithm>

#include "engine/core/clocks.hpp"
#include "engine/core/logging.hpp"
#include "engine/core/search.hpp"
#include "launch/rt.hpp"
#include "lib/func/marks.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"
#include "net/mappings/mappings.hpp"
#include "net/mappings/readers.hpp"
#include "net/routeRtUtils.hpp"
#include "store/harem.hpp"
#include "store/prince.hpp"
#include "store/progress.hpp"
#include "store/role.hpp"
#include "store/strength.hpp"
#include "store/switches.hpp"
#include "store/union.hpp"

namespace mappings {
namespace {

// These platforms hide the links even when the server's list does not name them; hidesLinks
// accepts a match in either.
constexpr int platformsWithoutLinks[] = {20, 205, 208};

void mapClock(const Json& body) {
    if (body.has("time")) timeMod::updateTime(readUnix(body["time"]));
    // Stores the server's count less the seconds of uptime, so that adding the current uptime
    // gives the running count again. With 500,000 sent at an uptime of 20,000 ms, 499,980 is
    // stored; ten seconds later, 499,980 + 30 gives 500,010.
    if (const auto since2010 = body["netTotalSeconds"].optCount()) {
        rt->netTotalSeconds = *since2010 - toCount(clocks::uptime() / 1000);
    }
    take(rt->netTotalDay, body["netTotalDay"]);
}

void mapRole(const Json& body) {
    // Only this id is guarded: when it is absent the earlier one stays. The setters below run on
    // every call, whether or not their field was sent.
    if (const auto soleRoleId = body["soleRoleId"].optString()) {
        roleRtUtils::setSoleRoleId(*soleRoleId);
        logging::print("soleRoleId: ", *soleRoleId);
    }
    roleRtUtils::setRoleGuid(body["gUid"].string());
    roleRtUtils::setRoleId(body["userId"].count());
    roleRtUtils::setRoleName(body["name"].string());
    roleRtUtils::setGoldNum(body["gold"].count());
    roleRtUtils::setDiamondNum(body["diamond"].count());
    roleRtUtils::setSilverNum(body["money"]);
    roleRtUtils::setFoodNum(body["food"]);
    roleRtUtils::setSoldierNum(body["soldier"]);
    roleRtUtils::setRoleVipLv(body["curVipLv"].integer());
}

// Passes each pair's present value as the default for its key, so a strength missing from the
// block is set to what it already was.
void mapStrengths(const Json& sent) {
    const auto takeValue = [&](gConfigure::ResourcePair& pair, std::string_view key) {
        pair.set(sent[key].number(pair.value()));
    };
    auto& strength = gConfigure::strength();
    takeValue(strength.business, "business");
    takeValue(strength.agriculture, "agriculture");
    takeValue(strength.politics, "politics");
    takeValue(strength.military, "military");
}

// Each switch is overwritten on every call. One that the server leaves out becomes empty, which
// stays distinct from a 0 that was sent.
void mapSwitchList(const Json& switches) {
    gConfigure::union_().switch_ = switches["unionSwitch"].optInteger();
    gConfigure::wish().switch_ = switches["xidianSwitch"].optInteger();
    gConfigure::contribute().switch_ = switches["contributeSwitch"].optInteger();
    gConfigure::taiHe().switch_ = switches["taiHeSwitch"].optInteger();
    gConfigure::eastPalace().isOpen = switches["eastPalaceSwitch"].optInteger();
}

// Entries are compared as numbers. With the list "12,31", platform 12 is hidden by the list, 205
// by the fixed array, and 40 keeps its links.
bool hidesLinks(int platform, std::string_view listedPlatforms) {
    const auto isPlatform = [&](const std::string& code) { return text::toNumber(code) == platform; };
    return std::ranges::any_of(text::split(listedPlatforms, ","), isPlatform) || holds(platformsWithoutLinks, platform);
}

void mapLinkButton(const Json& listedPlatforms) {
    const bool isHidden = hidesLinks(rt->sdkPlatform, listedPlatforms.string());
    gConfigure::btnStatus().showUrl = !isHidden;
    // Hiding the button also empties the notice; when the links are shown, the notice is left as
    // it is.
    if (isHidden) rt->dataNotice = "";
}

void mapUnion(const Json& sent) {
    // An empty block changes nothing, so the union info from an earlier reply remains in place.
    if (sent.empty()) return;
    auto& info = gConfigure::union_().info;
    info.id = sent["unionId"].count();
    info.name = sent["unionName"].string();
    info.position = sent["position"].integer();
}

// Derives the head id from the mark and writes it both to the role and back into the body as
// roleHeadID, which is why the body is taken by mutable reference. A mark that yields no id stores
// the empty value in both places, replacing an earlier id.
void mapPortrait(Json& body) {
    const std::optional<int> headId = func::getHeadIdByHeadMark(body["headMark"].string()).id;
    body.set("roleHeadID", headId);
    roleRtUtils::setRoleHeadMark(body["headMark"].optString());
    roleRtUtils::setRoleHeadID(headId);
    roleRtUtils::setRoleHeadBoxID(body["roleHeadBoxID"].optInteger());
}

}  // namespace

// The body is changed on the way: once this returns, the caller's object also carries the
// roleHeadID that mapPortrait derived. Code that needs that field must read the body after this
// call.
void mappingTable_UserInfoNew(Json& body) {
    routeRtUtils::setOriginRouteId(body["createAreaType"].integer());
    mapClock(body);
    mapRole(body);
    mapStrengths(body["strength"]);
    mapSwitchList(body["switchList"]);
    gConfigure::haremFun().integral = body["haremFunIntegral"].count();
    gConfigure::switch_().twinsEffect = readFlag(body["twinsEffect"]);
    mapLinkButton(body["hideUrlPlatformList"]);
    mapUnion(body["myUnionInfo"]);
    mapPortrait(body);
    gConfigure::rank().roleCreateTime = Stamp2010(body["roleCreateTime"].count());
    gConfigure::rank().renameCoolingTime = body["renameCoolingTime"].count();
    gConfigure::isOldToNewVip() = body["isOldToNewVip"].integer();
}

}  // namespace mappings
