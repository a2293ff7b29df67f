// The route document, which lists the game's servers, and every question about the current one. It lives in `rt`.
#pragma once

#include "engine/core/json.hpp"

namespace routeRtUtils {

/// The position of a server entry in the document, from 1. None means the current entry.
using RouteId = std::optional<int>;

/// The one address class whose candidates are listed by gateway, under `gwUrl`.
inline constexpr std::string_view rankUrlKey = "rankUrl";

// ---- Setting up

/// Applies merges, fills in default addresses and indexes the areas. Run it once on a freshly fetched document.
void mapRouteData(Json& document);
void setRouteData(Json document);
const Json& getRouteData();
bool isRouteDataExist();

void setCurRouteId(int routeId = 0);
int getCurRouteId();
/// The area id on which the role was created.
void setOriginRouteId(int areaId = 0);
int getOriginRouteId();

void setRouteAreaNameCfg();
const std::map<int, std::string>& getRouteAreaNameCfg();

// ---- Server entries

/// One field of an entry, or the whole entry for no key.
const Json& getCurRouteData(std::string_view key = {}, RouteId routeId = {});
std::optional<int> getRouteIdByAreaType(int areaType);
/// An area that no entry has gives the current entry.
const Json& getAreaDataByAreaType(int areaType, std::string_view key = {});

struct Match {
    Json entry;
    int routeId = 0;
};
std::optional<Match> getMatchRouteData(int areaId, bool isOldArea = false);

int getCurAreaId();
std::string getCurAreaName();
std::string getCurServersId();
int getCurServersState();
const Json& getCurRouteGame();
/// No server has one.
std::optional<std::string> getCurStatisticsUrl();

/// What the entry had before it was merged; for an entry that never was, what it has.
int getOldAreaId(RouteId routeId = {});
std::string getOldAreaName(RouteId routeId = {});
std::optional<std::string> getOldServerId(RouteId routeId = {});

// ---- The document's switches and texts, and the client's version

enum class VersionBound { first = 1, second = 2 };

/// One end of the client version range. Versions compare as numbers, so "10.10" is 10.1.
double getNewVersions(VersionBound nType = VersionBound::first);
double getClientVersions();
std::string getClientShowVersions();

int getNewUserCenterOpen();
std::string getServiceQQ();
std::string getUpdateUrl();
std::string getUserUrl();
std::string getPrivateUrl();
int getAreaLvInfo(int areaId = 1);
bool getAreaLvSwitch();
std::string getRealNameDate();
int getContactServiceOpen();
int getRealNamePromptOpen();

// ---- What the speed test keeps in the document

/// Whether the class has been tested; nothing before its first test.
std::optional<bool> getRouteCheckStatus(std::string_view urlKey, RouteId serverIndex = {});
/// Every mark, by check name.
const Json& getRouteCheckStatus();

struct CheckStatus {
    std::string key;
    bool value = false;
    RouteId serverIndex;
};
void setRouteCheckStatus(const CheckStatus& status);

/// The candidate addresses of a class. Those of "rankUrl" are gateways, to which an entry adds its `rankSuffix`.
std::vector<std::string> getUrlList(std::string_view urlKey, RouteId serverIndex = {});
/// Makes a candidate the address of every entry that shares it and has brought none of its own.
void mapUrlToEveryServer(std::string_view urlKey, const std::string& bestUrl, RouteId serverIndex = {});

}
