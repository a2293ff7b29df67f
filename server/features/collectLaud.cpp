// Like collecting. Other players keep liking: every refresh finds the count higher.
#include "server/purse.hpp"

namespace server {
namespace {

constexpr Count likesAtFirst = 12'800, likesPerRefresh = 4'000;
constexpr int belowAim = -1, claimable = 0, claimed = 1;

/// The awards of each tier, by its aim.
std::map<Count, Json> tiers() {
    return {{5'000, Json::array({gold(50)})},
            {10'000, {gold(100), item(1, 2), item(2, 2)}},
            {20'000, {gold(200), item(3, 2), item(4, 2), item(5, 1), item(6, 1)}},
            {50'000, {gold(500), item(7, 5)}},
            {100'000, {gold(1000), item(8, 5), item(9, 5)}}};
}

Json& likes(Call& call) { return call.shared("likes", likesAtFirst); }

int stateOf(Call& call, Count aim) {
    if (call.state("claimedLikeTiers").nth(aim).exists()) return claimed;
    return likes(call).count() >= aim ? claimable : belowAim;
}

const Feature collectLaud([] {
    on("AnnivLike.Enter", [](Call& call) {
        Json itemList;
        for (const auto& [aim, awards] : tiers()) {
            itemList.push({{"awards", awards}, {"aimLaud", aim}, {"state", stateOf(call, aim)}});
        }
        return ok({{"strCycle", "周年庆典  限时七日"},
                   {"curLaud", likes(call)},
                   {"activityUrl", call.world.url("/like")},
                   {"itemList", itemList}});
    });

    on("AnnivLike.Refresh", [](Call& call) {
        likes(call) = likes(call).count() + likesPerRefresh;
        return ok({{"curLaud", likes(call)}});
    });

    on("AnnivLike.Award", [](Call& call) {
        const std::optional<Count> aim = wholeWithin(call["aimLaud"]);
        if (!aim || !tiers().contains(*aim) || stateOf(call, *aim) != claimable) return refuse("奖励不可领取");
        call.state("claimedLikeTiers").set(std::to_string(*aim), true);
        return ok({{"awards", grant(call, tiers()[*aim])}});
    });

    onHttp("/like", [](World&, const Request&) {
        return Response{.body = "感谢圣上点赞！", .contentType = "text/plain; charset=utf-8"};
    });
});

}
}
