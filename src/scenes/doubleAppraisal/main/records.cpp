/*
 * Turns the hub's JSON replies into plain records, filling in a default for many of the fields
 * that a reply leaves out. The larger readers are built from smaller ones: the shop goes through
 * categories, gifts and their contents, and the rewards go through suits and suit rules. No state
 * is kept between calls, and each reader returns a new record. Two values come from elsewhere in
 * the program: the number of gems held and the head id behind a head mark. Some fields are worked
 * out once while reading, such as a category's red point, so they don't follow later changes to
 * the record.
 */
#include "scenes/doubleAppraisal/main/records.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "lib/func/marks.hpp"
#include "lib/func/recharge.hpp"
#include "modules/award/goodsAwardMod.hpp"

namespace doubleAppraisal {
namespace {

constexpr int realMoney = 0;

// The chance becomes text here, so 12.5 is kept as "12.50" and can't be used for sums later.
std::vector<Gift::Content> readContents(const Json& list) {
    std::vector<Gift::Content> contents;
    for (const Json& row : list) {
        contents.push_back(
            {.rewards = readAward(row["rewards"]), .probability = fmt::format("{:.2f}", row["probability"].number())});
    }
    return contents;
}

// The initialisers have to follow the order in which `Gift` declares its fields. `price` is passed
// over because it depends on two fields that are being read here. A row without a `giftType`
// counts as type 1, not as real money.
Gift readGift(const Json& row) {
    Gift gift{.text = row["title"].string(),
              .limit = row["limit"].count(),
              .maxLimit = row["maxLimit"].count(),
              .reuseId = row["reuseId"],
              .getState = row["getState"].integer(1),
              .giftType = row["giftType"].integer(1),
              .limitType = row["limitType"].integer(1),
              .teammateRewards = row["teammateRewards"],
              .mustRewards = readContents(row["mustRewards"]),
              .mustOpenCount = row["mustOpenCount"].count(),
              .randomRewards = readContents(row["randomRewards"]),
              .randomOpenCount = row["randomOpenCount"].count(),
              .id = row["id"]};
    // `reuseId` has two meanings. For a real money gift it is a number from which the price text
    // is looked up; for other types it is the price itself, so 300 becomes "300".
    gift.price = gift.giftType == realMoney ? func::getPayStr(gift.reuseId.integer()) : gift.reuseId.string();
    return gift;
}

Category readCategory(const Json& block) {
    Category category{.tag = block["tag"].string()};
    for (const Json& row : block["giftData"]) category.giftsData.push_back(readGift(row));
    // One gift that is bought and not yet opened is enough to set the point to 1, and a category
    // without gifts gets 0. Code that changes a gift's `getState` later has to renew this value
    // too.
    category.redPoint = std::ranges::any_of(category.giftsData, [](const Gift& gift) { return gift.getState == 2; });
    return category;
}

}

Team readTeam(const Json& list) {
    Team team;
    for (const Json& row : list) {
        // A row without a `userId` gets 1, which `isReal` takes as an empty place. It stays in the
        // team, so the team keeps its number of places, but `countReal` leaves it out.
        Member member{.headMark = row["headMark"].string("1001"),
                      .userId = row["userId"].exists() ? row["userId"] : Json(1),
                      .name = row["name"].string(),
                      .isMy = row["isMy"].boolean(),
                      .areaId = row["areaId"].integer(1),
                      .isInviting = row["isInviting"].boolean(),
                      .isCaptain = row["isCaptain"].boolean()};
        // The head id follows from the head mark. If the lookup finds none, the member keeps the
        // default 1001.
        member.headId = func::getHeadIdByHeadMark(member.headMark).id.value_or(member.headId);
        team.push_back(std::move(member));
    }
    return team;
}

int countReal(const Team& team) { return static_cast<int>(std::ranges::count_if(team, &Member::isReal)); }

ShopData readShop(const Json& body) {
    // The blocks are told apart by position alone: the first is the gems, the second the keys. A
    // `teammateGiveList` that is no array becomes an empty one, so it can be looped over as it is.
    return {.gemGiftsData = readCategory(body["shopData"].nth(1)),
            .keyGiftsData = readCategory(body["shopData"].nth(2)),
            .teammateGiveList = body["teammateGiveList"].isArray() ? body["teammateGiveList"] : Json::array()};
}

std::optional<Count> Suit::completeSets() const {
    // Without this return, `front()` would be called on an empty list, which is undefined.
    if (curSuitProp.empty()) return std::nullopt;
    Count fewest = curSuitProp.front().count();
    // The scarcest gem sets the limit: holding 3, 5 and 2 makes 2 whole sets.
    for (const AwardTuple& gem : curSuitProp) fewest = std::min(fewest, gem.count());
    return fewest;
}

std::vector<Suit> readSuits(const Json& list, bool withHeld) {
    std::vector<Suit> suits;
    for (const Json& row : list) {
        Suit suit{.suitId = row["suitId"],
                  .tabTitle = row["tabTitle"].string(),
                  .needSuitProp = readAwards(row["needSuitProp"])};
        if (withHeld) {
            // `gem` is a copy on purpose. Overwriting its number leaves the needed number in
            // `needSuitProp` as it was, and both lists keep the same order. The held numbers are
            // those of the moment of reading. Without `withHeld` the list stays empty and
            // `completeSets` gives nothing.
            for (AwardTuple gem : suit.needSuitProp) {
                gem.num = static_cast<double>(goodsAwardMod::GetGoodsNum(gem));
                suit.curSuitProp.push_back(gem);
            }
        }
        for (const Json& tier : row["list"]) {
            suit.list.push_back({.title = tier["title"].string(),
                                 .needCount = tier["needCount"].count(),
                                 .rewards = readAwards(tier["rewards"]),
                                 .isGet = tier["isGet"].boolean()});
        }
        suits.push_back(std::move(suit));
    }
    return suits;
}

std::vector<SuitRule> readSuitRules(const Json& list) {
    std::vector<SuitRule> rules;
    for (const Json& row : list) {
        SuitRule rule{.suitTitle = row["suitTitle"].string()};
        for (const Json& gem : row["suitList"]) {
            // A gem without an item still gets an entry with a placeholder tuple, so its score is
            // kept.
            rule.suitList.push_back({.item = gem["item"].exists() ? readAward(gem["item"]) : AwardTuple{1, 1, 1, 1},
                                     .score = gem["score"].count()});
        }
        rules.push_back(std::move(rule));
    }
    return rules;
}

RewardData readRewards(const Json& body) {
    const Json& score = body["scoreRewardData"];
    const Json& suits = body["suitData"];
    // The suits are read with the held gems because the reward page works out its whole sets from
    // them. A reply without a score `state` counts as 1, claimable.
    return {.scoreRewardData = {.myRank = score["myRank"].count(),
                                .myScore = score["myScore"].count(),
                                .state = score["state"].integer(1),
                                .list = score["list"].isArray() ? score["list"] : Json::array(),
                                .rewardsLazy = score["rewardsLazy"].isArray() ? score["rewardsLazy"] : Json::array()},
            .suitAchievementList = readSuits(suits["suitAchievementList"], true),
            .suitRuleData = readSuitRules(suits["suitRuleData"]),
            .seasonChoice = body["seasonChoice"]};
}

Friends readFriends(const Json& body) {
    const auto read = [](const Json& list) {
        std::vector<Friend> friends;
        for (const Json& row : list) {
            friends.push_back({.userId = row["userId"].exists() ? row["userId"] : Json(1),
                               .headId = row["headId"].integer(1001),
                               .headWearId = row["headWearId"].integer(1),
                               .name = row["name"].string(),
                               .areaId = row["areaId"].integer(1),
                               .state = row["state"].integer()});
        }
        return friends;
    };
    return {.localFriend = read(body["localFriend"]), .crossFriend = read(body["crossFriend"])};
}

std::vector<Invitation> readInvitations(const Json& list) {
    std::vector<Invitation> invitations;
    for (const Json& row : list) {
        invitations.push_back({.headId = row["headId"].integer(1001),
                               .headWearId = row["headWearId"].integer(1),
                               .areaId = row["areaId"].integer(1),
                               .name = row["name"].string(),
                               .teamId = row["teamId"].exists() ? row["teamId"] : Json(1),
                               .state = row["state"].integer(1)});
    }
    // The sort runs from high to low and is stable, so invitations of equal state keep the order
    // of the reply. States 0, 1, 0, 1 put both ones first.
    std::ranges::stable_sort(invitations, std::greater{}, &Invitation::state);
    return invitations;
}

// 605 gives "10:05". The hours don't wrap, so 1440 gives "24:00".
std::string openingClock(Count minutes) { return fmt::format("{:02}:{:02}", minutes / 60, minutes % 60); }

}
