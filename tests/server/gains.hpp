// What a reply names as given, and what the world granted: how a test tells that a command gave the player something.
#pragma once

#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/json.hpp"

namespace gains {

/// The world on the test clock's day once the established emperor has dealt the cross-server desert boss its last
/// blow: its cave, and the boxes that he brings out of it, are his.
inline const Json crossBossKilledByTheEstablished = {{"desertBoss",
                                                      {{"day", 1'767'196'800},
                                                       {"local", {{"killed", true}, {"killedAt", 1'767'239'000}}},
                                                       {"cross",
                                                        {{"bossIconId", 3},
                                                         {"total", 600'000'000},
                                                         {"blood", 0},
                                                         {"queue", Json::array()},
                                                         {"nextId", 1},
                                                         {"damage", {{"u10001", 600'000'000}}},
                                                         {"killed", true},
                                                         {"killedAt", 1'767'240'000},
                                                         {"killer", {{"userId", 10001}, {"userName", "承天大帝"}}}}}}}};

/// A command played on the way to a gain.
struct Step {
    std::string cmd;
    Json fields = Json::object();
    /// How much later than the step before it is played, for a season that opens or a rank that is settled.
    Count laterBy = 0;
    /// What the world's common state holds from then on, such as the stage of an activity.
    Json shared = Json::object();
    /// What blocks of the player's record hold from then on, such as the faces that the board's dice show next.
    Json record = Json::object();
};

/// From the test clock's Thursday to Sunday, the catastrophe's day of publicity in the same week.
inline constexpr Count toHavocPublicity = 3 * 86'400;
/// The team hunt's first map lit point by point to its end.
inline const std::vector<Step> teamMapPassed(20, {"TeamDragonVein.LightVein", {{"answer", 1}}});
/// The catastrophe's two fiercest beasts, each brought down by one of the established emperor's first two ministers,
/// the only ones strong enough to face them: enough to stand among the first ten of his server's fighters.
inline const std::vector<Step> fiercestKills = {{"Havoc.Fight", {{"id", 4}, {"ministerId", 1}}},
                                                {"Havoc.Fight", {{"id", 4}, {"ministerId", 2}}}};

/// The commands that give only when asked for something, in the order in which they are played.
inline const std::vector<std::pair<std::string, Json>> requests = {
    {"Treasure.UseUniversal", {{"ListIndex", 101}, {"Num", 3}}},
    {"Treasure.UseUniversal", {{"ListIndex", 27}, {"Num", 2}}},
    {"Treasure.UseUniversal", {{"ListIndex", 326}, {"Num", 1}}},
    {"Treasure.combineItem", {{"synthesisId", 2}, {"synthesisCount", 1}}},
    {"AnnivLike.Award", {{"aimLaud", 5000}}},
    {"AnnivLike.Award", {{"aimLaud", 10000}}},
    {"4801", {{"RankType", 1}}},
    {"Rally.ReciveRewards", {{"rankType", 1}}},
    {"Advertising.Award", {{"activityId", 1}, {"nType", 1}}},
    {"Iap.Pay", {{"productId", "diamonds"}, {"price", 6}}},
    {"6401", {{"lv", 1}}},
    {"Advertising.Award", {{"activityId", 2}, {"nType", 1}}},
    {"JiaoChangUnion.Fight", {{"fightType", 1}}},
    {"hanlin.GetAchievement", {{"ListIndex", 3}, {"Value", "2"}, {"awardType", "5"}, {"factor1", "10000"}}},
    {"MinisterHall.Promote", {{"ministerId", 1}}},
    {"Banquet.GameResult", {{"banquetId", 101}}},
    {"Banquet.Join", {{"banquetId", 101}, {"giftId", 1}}},
    {"Banquet.SupportEvent", {{"banquetId", 101}, {"type", 1}}},
    {"Banquet.Exchange", {{"id", 1}, {"buyCount", 1}}},
    {"Banquet.BuyPackage", {{"id", "YHLB-1"}, {"buyCount", 1}}},
    {"Boisterous.Complete", {{"taskId", 101}}},
    {"Checkerboard.OneKeyAchievementReward", {{"getType", 2}}},
    {"DragonGuardian.LightVein", {{"answer", 1}}},
    {"TeamDragonVein.LightVein", {{"answer", 1}}},
    {"ImperialEdict.JoinFeast", {{"BanquetID", "1"}}},
    // The cast's third avatar has run his beauty race by the test clock's Thursday without passing the server's first
    // two, and the veteran stands fifth in that race.
    {"Incarnate.ReceiveDefendRewards", {{"id", 3}}},
    {"SilkRoad.GetAchieveAward", {{"step", 5}}},
    {"SilkRoad.Exchange", {{"index", 1}, {"nums", 1}}},
    {"SilkRoad.Buy", {{"productId", "silk.gold"}, {"buyNum", 1}}},
    {"SilkRoad.MallBuy", {{"id", "silk.diamond"}, {"buyCount", 1}}},
    {"Iap.Pay", {{"productId", "silk.money"}, {"price", 2}}},
    {"SilkRoad.AwardPackage", {{"productId", "silk.money"}}},
    {"Throne.AchieveExchange", {{"id", 101}}},
    {"Throne.Explore", {{"tripodId", 5}, {"areaType", 1}}},
    {"Throne.RegionAward", {{"tripodId", 1}}},
    {"Throne.RegionExchange", {{"getType", 1}, {"tripodId", 1}}},
    {"Throne.BuyPackage", {{"id", 1}, {"buyCount", 1}}},
    {"UnionDungeon.Award", {{"progress", 5}}},
    {"XuanYuanSeason.GetAchievementOneKey", {{"year", 2025}, {"seasonIndex", 1}}},
    {"DesertBoss.Exchange", {{"id", 1}, {"num", 1}}},
    {"Fairyland.Exchange", {{"exchangeId", 1}, {"num", 1}}},
    {"Fairyland.GetAchieveAward", {{"lotteryTimes", 1}}},
    {"Fairyland.GoldBuy", {{"productId", "fairyland_pack_gold"}, {"buyNum", 1}}},
    {"Fairyland.BuyPackage", {{"id", "fairyland_pack_diamond"}, {"buyCount", 1}}},
    {"Iap.Pay", {{"productId", "fairyland_pack_money"}, {"price", 30}}},
    {"Fairyland.AwardPackage", {{"productId", "fairyland_pack_money"}}},
    {"Havoc.Fight", {{"id", 1}, {"ministerId", 1}}},
    {"Annual.Exchange", {{"year", "2024"}}},
    {"DoubleAppraisal.BuyPackage", {{"id", "2"}, {"buyCount", 1}}},
    {"DoubleAppraisal.goldBuyGifts", {{"productId", "11"}, {"buyNum", 1}}},
};

/// A field whose name says that it holds what was given: "rewards", "fightAwards", "GetContent" ...
inline bool namesGains(const std::string& key) {
    static const std::regex gains("(.*[Aa]ward.*|.*[Rr]eward.*|GetContent|getItems|egg|prize|contents|refunds?)");
    return std::regex_match(key, gains);
}

/// Where a reply shows awards that it does not give: what a pack holds, what a level will pay, and the like.
inline const std::set<std::pair<std::string, std::string>> shownOnly = {
    {"Old.Enter", "/Body/unionFirstGift/awards"},
    {"Desert.GetArabStage", "/Body/passRewards"},
    {"DragonGuardian.PreviewMapRewards", "/Body/passRewards"},
    {"TeamDragonVein.PreviewMapRewards", "/Body/passRewards"},
    {"SyntheticActivity.Enter", "/Body/egg"},
    {"Account.RewardInfo", "/Body/BindRewardStr"},
    {"Account.RewardInfo", "/Body/RewardStr"},
    {"DragonGuardian.PreviewMapRewards", "/Body/lightingRewards"},
    {"TeamDragonVein.PreviewMapRewards", "/Body/lightingRewards"},
    {"Banquet.GameAwardPreview", "/Body/firstPersonAward/awards"},
    {"Banquet.GameAwardPreview", "/Body/firstHostAward/awards"},
    {"DoubleAppraisal.EnterLuckPool", "/Body/finalBigReward"},
    {"Checkerboard.Enter", "/Body/notice/award"},
    {"Checkerboard.GetAllNotices", "/Body/rare/award"},
    // What the avatar challenge's offer holds, which buying it pays.
    {"sprint.EnterRank", "/Body/avatarChallenge/buyCfg/rewards"},
    // What a pack shared in chat holds, which buying it pays.
    {"PushPackage.GetSharePackage", "/Body/awardList"},
    // A task's emblem; its claim gives the pass's experience.
    {"Boisterous.Complete", "/Body/task/award"},
    // What unlocking the collector's track pays.
    {"Boisterous.Enter", "/Body/shopInfo/rewards"},
    // What watching an advertisement would bring.
    {"Checkerboard.Enter", "/Body/advertisingGift/rewards"},
    {"DragonGuardian.EnterGame", "/Body/advertisingGift/rewards"},
    {"TeamDragonVein.EnterVeinMap", "/Body/advertisingGift/rewards"},
};

inline bool isAward(const Json& value) {
    return value.isArray() && value.size() >= 4 && value[0].isNumber() && value[1].isNumber() && value[3].isNumber();
}

/// The award lists that a reply names as given, by their path. Rows (tiers, records, notices), in a list or in an
/// object by number, only show.
inline void findGains(const Json& value, const std::string& path, std::vector<std::pair<std::string, Json>>& found) {
    if (!value.isObject()) return;
    for (const auto& [key, member] : value.members()) {
        if (std::ranges::all_of(key, [](char c) { return c >= '0' && c <= '9'; })) continue;
        const std::string at = path + "/" + key;
        if (namesGains(key) && isAward(member)) {
            found.emplace_back(at, Json::array({member}));
        } else if (namesGains(key) && member.isArray() && std::ranges::all_of(member.items(), isAward)) {
            found.emplace_back(at, member);
        } else {
            findGains(member, at, found);
        }
    }
}

using Kind = std::tuple<Count, Count, Count>;
inline Kind kindOf(const Json& award) { return {award[0].count(), award[1].count(), award[2].count()}; }

/// By kind, what the command granted, a price of the same kind taken off.
inline std::map<Kind, Count> balance(const Json& given, const Json& paid) {
    std::map<Kind, Count> gained;
    for (const Json& award : given) gained[kindOf(award)] += award[3].count();
    for (const Json& award : paid) {
        if (gained.contains(kindOf(award))) gained[kindOf(award)] -= award[3].count();
    }
    return gained;
}

}
