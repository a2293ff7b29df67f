/*
 * Turns the profile answers of the newer and older commands into the same UserInfo. The newer
 * reader first runs the legacy one on its own body, then adds fields and replaces the head index.
 */
#include "layer/userInfo.hpp"

#include "lib/func/marks.hpp"
#include "modules/navigation/logicMod.hpp"

namespace {

UserInfo::Medal readMedal(const Json& row) {
    return {.id = row["ListIndex"].integer(),
            .lv = row["Lv"].integer(),
            .name = row["Name"].string(),
            .value = row["Value"].number(),
            .caption = row["Caption"].string()};
}

// Id and level stay optional, so a missing one can be told from 0.
UserInfo::Trophy readTrophy(const Json& row) {
    return {.id = row["id"].optInteger(),
            .name = row["name"].string(),
            .condition = row["condition"].string(),
            .level = row["level"].optInteger()};
}

UserInfo::Building readBuilding(const Json& row) { return {row["buildId"].integer(), row["skinId"].integer()}; }

}

// Fields not named here keep the defaults of the struct, such as areaLv 1 and isDisplayVip false.
UserInfo readLegacyUserInfo(const Json& content) {
    return {.roleId = content["UserId"],
            .name = content["Name"].string(),
            .vip = content["Vip"].integer(),
            .declaration = content["Declaration"].string(),
            .logoIndex = content["LogoIndex"].optInteger(),
            .strength = content["Strength"].number(),
            .rank = content["Rank"].string("0"),
            .unionName = content["UnionName"].string(),
            .unionPositionId = content["UnionId"].integer(),
            .titles = content["Titles"].integers(),
            .medals = content["Medals"],
            .medalInfos = content["MedalInfos"].list(readMedal)};
}

UserInfo readUserInfo(const Json& body) {
    // Has to come first: assigning the whole struct later would wipe the fields set below.
    UserInfo info = readLegacyUserInfo(body);
    info.userId = body["Id"].string();
    info.headMark = body["headMark"].string("1001");
    // Replaces the index read from "LogoIndex"; a body without a head mark is looked up as "1001".
    info.logoIndex = func::getHeadIdByHeadMark(info.headMark).id;
    info.areaId = body["AreaId"].optInteger();
    info.isFriend = body["isFriend"].integer() == 1;
    info.likeNum = body["likeNum"].count();
    info.headWearId = body["headWearId"].integer();
    info.location = body["location"].optString();
    // The fallback differs from the struct's: silence means true here, but false after the legacy
    // reader.
    info.isDisplayVip = body["isDisplayVip"].boolean(true);
    info.activityBadge = body["activityBadge"].integer();
    info.areaLv = body["areaLv"].integer(1);
    // With the switch off the list stays empty, even if the body carries one.
    if (logicMod::isKgOn("honorTrophy")) info.honorTrophy = body["honorTrophy"].list(readTrophy);
    if (logicMod::isKgOn("optimize7_4")) {
        info.treasureList = body["treasureList"].integers();
        info.buildList = body["buildList"].list(readBuilding);
    }
    return info;
}
