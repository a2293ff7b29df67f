// The tutorial record, and the little that the tutorial's stand-in scenes need: a campaign, and promotions.
#include "server/purse.hpp"

namespace server {
namespace {

/// Of the campaign's two battle points.
constexpr int strongholdCounts[] = {3, 1};

/// It comes back as `NoviceGuide` of "Old.Enter", with whatever keys it has.
Json saveRecord(Call& call) {
    call.state("progress").set("NoviceGuide", call["State"]);
    return ok();
}

Json& campaign(Call& call) { return call.state("campaign", {{"fightmap", 1}, {"currentfight", 1}, {"stronghold", 1}}); }

Json fight(Call& call) {
    Json& progress = campaign(call);
    const int point = progress["currentfight"].integer(), stronghold = progress["stronghold"].integer();
    const int* strongholds = nth(strongholdCounts, point);
    if (!strongholds) return refuse("此地已经平定");
    if (stronghold < *strongholds) return ok(progress.set("stronghold", stronghold + 1));
    return ok(progress.set("currentfight", point + 1).set("stronghold", 1));
}

Json promote(Call& call) {
    for (const Json& minister : call.state("ministers", Json::array())) {
        if (minister["id"] != call["ministerId"]) continue;
        grant(call, ministerLevels(minister["id"].integer(), 1));
        return ok({{"ministerDetailInfo", Json::array({minister})}});
    }
    return refuse("尚未招募这位大臣");
}

const Feature tutorial([] {
    on("Old.NoviceGuide", saveRecord);
    on("Old.UpdateGuide", saveRecord);
    on("Campaign.Enter", [](Call& call) { return ok(campaign(call)); });
    on("Campaign.Fight", fight);
    on("MinisterHall.Promote", promote);
});

}
}
