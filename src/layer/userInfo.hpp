// Another player's public profile, as the player card shows it.
#pragma once

#include "engine/core/json.hpp"

struct UserInfo {
    struct Medal {
        int id = 0;
        int lv = 0;
        std::string name;
        double value = 0;  ///< What it adds to each attribute.
        std::string caption;
    };
    struct Trophy {
        std::optional<int> id;
        std::string name;
        std::string condition;
        std::optional<int> level;
    };
    struct Building {
        int buildId = 0;
        int skinId = 0;
    };

    std::string userId;  ///< The global id.
    Json roleId;         ///< The player's number, in its wire form.
    std::string name;
    int vip = 0;
    std::string declaration;
    std::string headMark;
    std::optional<int> logoIndex;
    double strength = 0;
    std::string rank = "0";
    std::string unionName;
    int unionPositionId = 0;
    std::vector<int> titles;
    Json medals;
    std::vector<Medal> medalInfos;
    std::optional<int> areaId;

    // The older commands tell none of these.
    bool isFriend = false;
    Count likeNum = 0;
    int headWearId = 0;
    std::optional<std::string> location;
    bool isDisplayVip = false;
    std::vector<Trophy> honorTrophy;
    int activityBadge = 0;
    std::vector<int> treasureList;
    std::vector<Building> buildList;
    int areaLv = 1;
};

/// The `Body` of "Basic.GetUser".
UserInfo readUserInfo(const Json& body);
/// The `Content` of the older commands, without its area.
UserInfo readLegacyUserInfo(const Json& content);
