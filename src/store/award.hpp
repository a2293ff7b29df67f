// One award or cost, as the servers send it: [bigType, smallType, attribute, num].
#pragma once

#include "engine/core/json.hpp"

struct AwardTuple {
    int bigType = 0;    ///< see `AwardKind`
    int smallType = 0;  ///< which resource, item, beauty, minister ...
    int attribute = 0;
    double num = 0;  ///< negative for a cost
    /// The positions after the fourth, as they came; a few kinds carry a picture or its version there.
    std::vector<Json> extra;

    Count count() const { return toCount(num); }
    bool isSameGoods(const AwardTuple& other) const {
        return bigType == other.bigType && smallType == other.smallType && attribute == other.attribute;
    }
    friend bool operator==(const AwardTuple&, const AwardTuple&) = default;
};

using Awards = std::vector<AwardTuple>;

/// Values of `bigType`.
namespace AwardKind {
inline constexpr int resource = 1, item = 2, beauty = 3, minister = 4, worldMinister = 5, crownPrince = 6, title = 7,
                     medal = 8, iconTreasure = 9, headWear = 10, chatBubble = 11, redBoxSkin = 12, playerHead = 13,
                     reikiDebris = 14, swordsmanItem = 15, rareSwordsmanItem = 16, swordsmanWeapon = 17;
}

/// Values of `smallType` for a resource.
namespace Resource {
inline constexpr int silver = 1, food = 2, soldiers = 3, gold = 4, business = 5, agriculture = 6, politics = 7,
                     military = 8, diamond = 125;
}

/// Values of `attribute` for a beauty.
namespace BeautyAward {
inline constexpr int intimacy = 1, charm = 2, riteValue = 3, force = 4, sachets = 5, culture = 6;
}

/// Values of `attribute` for a minister or the crown prince. Qualifications and points take four values each.
namespace MinisterAward {
inline constexpr int level = 1, firstTalent = 2, lastTalent = 5, firstPoints = 6, lastPoints = 9, exploit = 12,
                     himself = 13, debris = 14, skin = 15, treasureDebris = 16;
}

/// Items from this id on belong to an activity, and the server describes them.
inline constexpr int firstActivityItemId = 10000;

AwardTuple readAward(const Json& tuple);
/// Skips what is not a tuple.
Awards readAwards(const Json& tuples);
Json toJson(const AwardTuple& award);
Json toJson(const Awards& awards);
