// Rewarded adverts. An activity puts its offer into its enter reply; the benefit is counted here.
#include "server/advertising.hpp"

#include <limits>
#include <map>

#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

constexpr int dailyLimit = 3;
constexpr int staminaOfAnAdvert = 10;
constexpr int itemBenefit = 1;
constexpr int noActivity = 0;

/// The adverts watched today for an activity: the limit is the day's.
Json& benefitsTaken(Call& call, int activityId) {
    // The reference points into the day's own counts, so award writes the new count straight
    // through it. Each activity id has its own entry.
    return countsOfDay(call.state("advertsWatched"), call.world.now()).edit(std::to_string(activityId));
}

/// The activity that a command names, by its whole number; an advert outside any activity where it names none.
std::optional<int> askedActivity(const Call& call) {
    // A missing id becomes 0, the key for adverts outside any activity. The upper bound keeps the
    // cast to int below from overflowing.
    const std::optional<Count> id = wholeWithinOr(call["activityId"], noActivity, 0, std::numeric_limits<int>::max());
    return id ? std::optional(static_cast<int>(*id)) : std::nullopt;
}

bool isUsedUp(Call& call, int activityId) { return benefitsTaken(call, activityId).count() >= dailyLimit; }

// The map is built on first use, so offerAdvertsWhile can fill it during static initialisation,
// whatever order the files start in.
std::map<int, bool (*)(const World&)>& offers() {
    static std::map<int, bool (*)(const World&)> byActivity;
    return byActivity;
}
// An activity with no registered condition counts as offered; only a registered one can close its
// adverts.
bool isOffered(Call& call, int activityId) {
    const auto offer = offers().find(activityId);
    return offer == offers().end() || offer->second(call.world);
}

Json award(Call& call) {
    const std::optional<int> activityId = askedActivity(call);
    const std::optional<Count> nType = wholeWithinOr(call["nType"], 0, 0);
    if (!activityId || !nType) return refuse(wrongFigure);
    if (!isOffered(call, *activityId)) return refuse("活动已结束");
    if (isUsedUp(call, *activityId)) return refuse("已达上限");
    // Counting comes after every refusal, so a refused call uses up nothing. With a limit of 3, a
    // count of 2 becomes 3 here and the next call is refused.
    Json& taken = benefitsTaken(call, *activityId);
    taken = taken.count() + 1;
    // Called without rewards, advertisingGift returns those last promised for this activity, or an
    // empty list.
    if (*nType == itemBenefit) return ok({{"rewards", grant(call, advertisingGift(call, *activityId)["rewards"])}});
    return ok({{"powerDetail", {{"addPower", staminaOfAnAdvert}}}});
}

const Feature advertising([] {
    on("Advertising.Enter", [](Call& call) {
        const std::optional<int> activityId = askedActivity(call);
        if (!activityId) return refuse(wrongFigure);
        if (!isOffered(call, *activityId)) return refuse("活动已结束");
        // Entering only checks the limit; award does the counting.
        return isUsedUp(call, *activityId) ? refuse("已达上限") : ok();
    });
    on("Advertising.Award", award);
    on("Studio.Enter", [](Call& call) { return ok({{"advertisingGift", advertisingGift(call, noActivity)}}); });
});

}

Json advertisingGift(Call& call, int activityId, const Json& rewards) {
    Json& promised = call.shared("advertRewards").edit(std::to_string(activityId));
    // Rewards passed in replace the stored promise; without them the earlier one stands for award
    // to read.
    if (rewards.exists()) promised = rewards;
    return {{"limitType", 2},
            {"limit", dailyLimit},
            {"buyCount", benefitsTaken(call, activityId).count()},
            {"addPower", promised.exists() ? 0 : staminaOfAnAdvert},
            {"rewards", promised.exists() ? promised : Json::array()}};
}

// A second call for the same activity replaces its condition.
void offerAdvertsWhile(int activityId, bool (*isOffered)(const World&)) { offers()[activityId] = isOffered; }

}
