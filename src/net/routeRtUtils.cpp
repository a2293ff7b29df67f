/*
 * Prepares the route document, keeps it in `rt` and answers lookups from it. A fresh document goes
 * through mapRouteData, then setRouteData, and only then can setRouteAreaNameCfg collect names
 * from it. Most lookups of an entry end in getCurRouteData, which falls back to the current route
 * id. The indexes that mapRouteData writes into the document serve the later calls: one finds an
 * entry by area, the other keeps mapUrlToEveryServer from replacing an entry's own addresses.
 * Speed-test marks are written into the same stored document.
 */
#include "net/routeRtUtils.hpp"

#include "engine/core/text.hpp"
#include "launch/rt.hpp"

namespace routeRtUtils {
namespace {

constexpr std::string_view gatewayListKey = "gwUrl";

const Json& entries() { return rt->routeData["url"]; }
const Json& other() { return rt->routeData["other"]; }

// Reads the copy that applyMerge saved, such as "old_name" for "name", and falls back to the plain
// field when there is no such copy.
const Json& beforeMerge(std::string_view key, RouteId routeId) {
    const Json& old = getCurRouteData(text::cat("old_", key), routeId);
    return old.exists() ? old : getCurRouteData(key, routeId);
}

/// A field of `other`, in this platform's own version when it has one.
std::string forThisPlatform(std::string_view key) {
    // The platform name is appended directly to the key: with a platform "X", "ver" is looked up
    // as "verX" first and then as "ver".
    return other()[text::cat(key, rt->sdkPlatform)].string(other()[key].string());
}

// The old value must be saved before it is overwritten: areaType 12 merged with a record's 3
// leaves old_areaType 12 and areaType 3. A second run would save the 3 as the old value and lose
// the 12.
void applyMerge(Json& entry, const Json& record) {
    for (const auto& [field, value] : record.members()) {
        if (entry.has(field)) entry.set("old_" + field, entry[field]);
        entry.set(field, value);
    }
}

/// Gives the classes for which the entry brought its own address.
Json fillInAddresses(Json& entry, const Json& publicUrlList) {
    Json ownClasses = Json::object();
    for (const auto& [urlKey, candidates] : publicUrlList.members()) {
        if (urlKey == gatewayListKey) continue;
        // Ownership has to be noted now, since after this loop a filled-in default looks the same
        // as an address the entry brought. The default is the first candidate.
        entry.has(urlKey) ? ownClasses.set(urlKey, true) : entry.set(urlKey, candidates.nth(1));
    }
    // The rank address is composed from the first gateway listed for the entry's "gw" and the
    // entry's suffix: "G" and "/r" give "G/r". An entry with a "gwUrl" of its own is left alone.
    const Json& gateway = publicUrlList[gatewayListKey][entry["gw"].string()].nth(1);
    if (gateway.exists() && !entry.has(gatewayListKey)) {
        entry.set(rankUrlKey, gateway.string() + entry["rankSuffix"].string());
    }
    return ownClasses;
}

// Rank addresses are tested per gateway, so their marks are too: gateway 3 gives "rankUrl_3". Any
// other class has one mark for all servers.
std::string checkName(std::string_view urlKey, RouteId serverIndex) {
    if (urlKey != rankUrlKey) return std::string(urlKey);
    return text::cat(urlKey, "_", getCurRouteData("gw", serverIndex).string());
}

}

void mapRouteData(Json& document) {
    Json ownClasses = Json::object();
    Json routeIdsByArea = Json::object();
    int routeId = 0;
    for (Json& entry : document.edit("url").editItems()) {
        ++routeId;
        // Set before the merge, so that a record's own bigAreaType still replaces the default.
        if (!entry.has("bigAreaType")) entry.set("bigAreaType", 1);
        // The merge comes before the addresses are filled in, so an address brought by the record
        // counts as the entry's own, and the gateway is looked up by the merged "gw".
        applyMerge(entry, document["combineServerData"][entry["combKey"].string()]);
        ownClasses.set(std::to_string(routeId), fillInAddresses(entry, document["publicUrlList"]));
        // Both ids lead to the entry, and a later entry replaces an earlier one under the same id.
        // If entries 1 and 2, once areas 11 and 12, are merged into 20, then 11 gives 1, 12 gives
        // 2 and 20 gives 2.
        for (const char* field : {"old_areaType", "areaType"}) {
            if (entry.has(field)) routeIdsByArea.set(entry[field].string(), routeId);
        }
    }
    document.set("tNoCheckUrls", ownClasses).set("tMapKeyAndAreaType", routeIdsByArea);
}

void setRouteData(Json document) { rt->routeData = std::move(document); }
const Json& getRouteData() { return rt->routeData; }
bool isRouteDataExist() { return rt->routeData.exists(); }

void setCurRouteId(int routeId) { rt->routeId = routeId; }
int getCurRouteId() { return rt->routeId.value_or(0); }
void setOriginRouteId(int areaId) { rt->originRouteId = areaId; }
int getOriginRouteId() { return rt->originRouteId.value_or(0); }

void setRouteAreaNameCfg() {
    rt->areaNameCfg.clear();
    const auto addName = [](const Json& area) { rt->areaNameCfg[area["areaType"].integer()] = area["name"].string(); };
    for (const Json& entry : entries()) addName(entry);
    // The merge records come last, so their name wins where an entry has the same area id.
    for (const auto& [key, record] : rt->routeData["combineServerData"].members()) addName(record);
}

const std::map<int, std::string>& getRouteAreaNameCfg() { return rt->areaNameCfg; }

const Json& getCurRouteData(std::string_view key, RouteId routeId) {
    // Positions count from 1, so the 0 that stands for an unset current route names no position.
    const Json& entry = entries().nth(routeId.value_or(getCurRouteId()));
    return key.empty() ? entry : entry[key];
}

std::optional<int> getRouteIdByAreaType(int areaType) {
    return rt->routeData["tMapKeyAndAreaType"].nth(areaType).optInteger();
}

const Json& getAreaDataByAreaType(int areaType, std::string_view key) {
    return getCurRouteData(key, getRouteIdByAreaType(areaType));
}

std::optional<Match> getMatchRouteData(int areaId, bool isOldArea) {
    // The first servers stand at the position of their area id.
    constexpr int firstUnorderedAreaId = 10000;
    const auto matches = [&](int routeId) {
        return getCurRouteData(isOldArea ? "old_areaType" : "areaType", routeId).optInteger() == areaId;
    };
    // A guess that saves the search: area 5 is tried at position 5 first. If another area stands
    // there, the search below still runs.
    if (areaId < firstUnorderedAreaId && matches(areaId)) return Match{entries().nth(areaId), areaId};
    // Searching from the end makes the last of several entries merged into one area the match,
    // unless the guess above already hit.
    for (int routeId = static_cast<int>(entries().size()); routeId >= 1; --routeId) {
        if (matches(routeId)) return Match{entries().nth(routeId), routeId};
    }
    return std::nullopt;
}

int getCurAreaId() { return getCurRouteData("areaType").integer(); }
std::string getCurAreaName() { return getCurRouteData("name").string(); }
std::string getCurServersId() { return getCurRouteData("sid").string(); }
int getCurServersState() { return getCurRouteData("state").integer(); }
const Json& getCurRouteGame() { return getCurRouteData("game"); }
std::optional<std::string> getCurStatisticsUrl() { return std::nullopt; }

int getOldAreaId(RouteId routeId) { return beforeMerge("areaType", routeId).integer(); }
std::string getOldAreaName(RouteId routeId) { return beforeMerge("name", routeId).string(); }
std::optional<std::string> getOldServerId(RouteId routeId) { return beforeMerge("sid", routeId).optString(); }

// "ver" holds one or two bounds separated by "#". "1.2#1.5" gives 1.2 as first and 1.5 as second;
// a lone "1.2" serves as both. A bound that is not a number gives 0.
double getNewVersions(VersionBound nType) {
    const std::vector<std::string> bounds = text::split(forThisPlatform("ver"), "#");
    const std::string* bound = nth(bounds, nType == VersionBound::first || bounds.size() < 2 ? 1 : 2);
    return bound ? text::toNumber(*bound).value_or(0) : 0;
}

double getClientVersions() { return text::toNumber(rt->updateFields.version).value_or(0); }
std::string getClientShowVersions() { return rt->updateFields.versionStr; }

int getNewUserCenterOpen() { return 1; }
std::string getServiceQQ() { return other()["kfqq"].string("0"); }
std::string getUpdateUrl() { return forThisPlatform("updateUrl"); }
std::string getUserUrl() { return other()["userUrl"].string(); }
std::string getPrivateUrl() { return other()["privateUrl"].string(); }
int getAreaLvInfo(int areaId) { return rt->routeData["areaLvList"].nth(areaId).integer(1); }
bool getAreaLvSwitch() { return other()["switch"]["areaLv"].integer() == 1; }
std::string getRealNameDate() { return other()["realNameDate"].string("2017年07月01日"); }
int getContactServiceOpen() { return other()["contactServiceOpen"].integer(); }
int getRealNamePromptOpen() { return other()["realNamePrompt"].integer(); }

const Json& getRouteCheckStatus() { return rt->routeData["publicUrlCheckStatus"]; }

std::optional<bool> getRouteCheckStatus(std::string_view urlKey, RouteId serverIndex) {
    return getRouteCheckStatus()[checkName(urlKey, serverIndex)].optBoolean();
}

void setRouteCheckStatus(const CheckStatus& status) {
    // Without a document there is nothing to hold the mark, so it is dropped.
    if (!isRouteDataExist()) return;
    rt->routeData.edit("publicUrlCheckStatus").set(checkName(status.key, status.serverIndex), status.value);
}

std::vector<std::string> getUrlList(std::string_view urlKey, RouteId serverIndex) {
    const Json& lists = rt->routeData["publicUrlList"];
    if (urlKey != rankUrlKey) return lists[urlKey].strings();
    return lists[gatewayListKey][getCurRouteData("gw", serverIndex).string()].strings();
}

void mapUrlToEveryServer(std::string_view urlKey, const std::string& bestUrl, RouteId serverIndex) {
    // Held by value, because the loop below edits the entries while still comparing against it.
    const Json gateway = getCurRouteData("gw", serverIndex);
    int routeId = 0;
    for (Json& entry : rt->routeData.edit("url").editItems()) {
        // The counter rises inside the test, so it stays in step with the entries even when one is
        // skipped.
        if (rt->routeData["tNoCheckUrls"].nth(++routeId).has(urlKey)) continue;
        if (urlKey != rankUrlKey) {
            entry.set(urlKey, bestUrl);
        } else if (entry["gw"] == gateway) {
            // Only entries on the same gateway get the new address, each with its own suffix added
            // again.
            entry.set(urlKey, bestUrl + entry["rankSuffix"].string());
        }
    }
}

}
