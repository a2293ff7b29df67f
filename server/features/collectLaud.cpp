// Like collecting. The count is the world's: the likes that the others give on the activity's page over its week,
// and one from each emperor who plays here and liked it. A refresh reads the count; only a like moves it.
#include "engine/core/digest.hpp"
#include "engine/core/text.hpp"

#include "server/claims.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

/// The others' likes come in by the hour from the first moment of the week, so that the highest tier falls near its
/// end.
constexpr Count othersLikesPerHour = 600;
constexpr int belowAim = -1, claimable = 0, claimed = 1;
constexpr std::string_view pagePath = "/like";

/// The awards of each tier, by its aim.
std::map<Count, Json> tiers() {
    return {{5'000, Json::array({gold(50)})},
            {10'000, {gold(100), item(1, 2), item(2, 2)}},
            {20'000, {gold(200), item(3, 2), item(4, 2), item(5, 1), item(6, 1)}},
            {50'000, {gold(500), item(7, 5)}},
            {100'000, {gold(1000), item(8, 5), item(9, 5)}}};
}

/// The activity runs for the week that the login announces for it.
Period week(const World& world) { return calendar::roundOf(calendar::ordinaryWeek, world.now()); }

/// His part of this week's activity: whether he liked the page, and the tiers that he claimed.
Json& ownLikes(Call& call) { return stateOfRound(call, "likes", calendar::ordinaryWeek, {{"liked", false}}); }

Count likes(Call& call) {
    const Count since = std::max<Count>(0, call.world.now() - week(call.world).begin);
    Count all = since / calendar::hour * othersLikesPerHour;
    for (const Emperor& one : emperors(call)) {
        const Json& held = stateOf(one, "likes");
        if (one.playsHere && isOfRound(held, calendar::ordinaryWeek, call.world.now()) && held["liked"].boolean())
            ++all;
    }
    return all;
}

int tierState(Call& call, Count aim, Count likesNow) {
    if (claims::isTaken(call, "likeTiers", ownLikes(call)["round"].count(), std::to_string(aim))) return claimed;
    return likesNow >= aim ? claimable : belowAim;
}

/// The page is opened in the browser, which holds no session: its address names the player by a key of his own. Each
/// entry gives a fresh one for this week's like and his record keeps only its digest, so a key is good for his like of
/// the week and for no other; the one that liked, and any that he is given after it, only tells him that he has.
std::string keyDigest(std::string_view key) { return digest::sha384(key); }

std::string pageKey(Call& call) {
    const std::string key = call.world.newSecret();
    ownLikes(call).set("keyDigest", keyDigest(key));
    return key;
}

Json* playerOfPageKey(World& world, const std::string& key) {
    if (key.empty()) return nullptr;
    const std::string sought = keyDigest(key);
    for (auto& [playerKey, player] : world.players) {
        const Json& held = player["likes"];
        if (isOfRound(held, calendar::ordinaryWeek, world.now()) &&
            (held["keyDigest"].string() == sought || held["likedDigest"].string() == sought))
            return &player;
    }
    return nullptr;
}

Response page(std::string_view words, int status = 200) {
    return {.status = status, .body = std::string(words), .contentType = "text/plain; charset=utf-8"};
}

const Feature collectLaud([] {
    on("AnnivLike.Enter", [](Call& call) {
        const Count likesNow = likes(call);
        Json itemList;
        for (const auto& [aim, awards] : tiers()) {
            itemList.push({{"awards", awards}, {"aimLaud", aim}, {"state", tierState(call, aim, likesNow)}});
        }
        return ok({{"strCycle", "周年庆典  " + calendar::daysText(week(call.world))},
                   {"curLaud", likesNow},
                   {"activityUrl", call.world.url(text::cat(pagePath, "?key=", pageKey(call)))},
                   {"itemList", itemList}});
    });

    on("AnnivLike.Refresh", [](Call& call) { return ok({{"curLaud", likes(call)}}); });

    on("AnnivLike.Award", [](Call& call) {
        const std::optional<Count> aim = wholeWithin(call["aimLaud"]);
        if (!aim || !tiers().contains(*aim) || tierState(call, *aim, likes(call)) != claimable)
            return refuse("奖励不可领取");
        claims::take(call, "likeTiers", ownLikes(call)["round"].count(), std::to_string(*aim));
        return ok({{"awards", grant(call, tiers()[*aim])}});
    });

    onHttp(pagePath, [](World& world, const Request& request) {
        const auto key = request.query.find("key");
        Json* player = playerOfPageKey(world, key == request.query.end() ? std::string() : key->second);
        if (!player) return page("请从游戏内的活动页面前往点赞", 403);
        Call call(world, Json::object(), *player);
        Json& own = ownLikes(call);
        if (own["liked"].boolean()) return page("圣上本期已点过赞，感谢支持！");
        own.set("liked", true);
        const Json spent = own["keyDigest"];
        own.set("likedDigest", spent);
        return page("感谢圣上点赞！");
    });
});

}
}
