// Holding a banquet, entering and updating one, and taking a seat at another's.
#include <limits>

#include "server/features/banquet/banquet.hpp"

namespace server::banquet {
namespace {

// Runs every check first, then charges, stores the banquet and notes it in the player's state. A
// new check belongs above the payment, or a refusal could cost the holder his materials.
Json hold(Call& call) {
    // A figure that is not accepted becomes 0; kindOf returns an empty Json for an id that the
    // design does not list, and the next check refuses it.
    const int cfgId = static_cast<int>(wholeWithin(call["banquetCfgId"], 1, 1000).value_or(0));
    const Json& kind = kindOf(cfgId);
    if (!kind.exists()) return refuse("宴会不存在");
    const Count left = sprintLeft(call);
    if (kind["isSprint"].boolean() && left <= 0) return refuse("宴会冲榜期间开启");
    // This closes the last stretch of the sprint to every kind, not only sprint ones: 299 left is
    // refused, 300 passes. At 0 or below the sprint is over and other kinds may be held again.
    if (left > 0 && left < lastMinutesOfSprint) return refuse("宴会冲榜结束前5分钟，无法举办宴会");
    for (const Json& id : player(call)["held"]) {
        const Json* banquet = banquetOf(call, id);
        if (banquet && isRunning(call, *banquet) && (*banquet)["type"] == kind["type"])
            return refuse("同类宴会同时只可开启1场");
    }
    // The loop above looks only at running banquets; this flag refuses a second grand one without
    // asking whether the first still runs.
    if (kind["type"] == grandKind && player(call)["grandHeld"].boolean()) return refuse("冲榜期间仅能开启1场全区盛宴");
    // Each co-host picked beforehand takes a seat of his own among those that the banquet has.
    const Json& userIds = call["invateList"];
    // The couple banquet has one such seat and the mentor banquet two, so for other kinds a single
    // picked co-host is already refused.
    if (userIds.size() > coHostSeats(kind).size()) return refuse(wrongFigure);
    const Json all = guests(call);
    Json invites = Json::array();
    for (std::size_t index = 0; index < userIds.size(); ++index) {
        const std::optional<Count> seat = seatOf(kind, call["seatList"][static_cast<Count>(index)]);
        if (!seat || findIn(invites, "seatType", *seat)) return refuse(wrongFigure);
        const Json* invitee = findIn(all, "userId", userIds[static_cast<Count>(index)]);
        // An id that is not among the guests, or was picked already, is passed over without
        // refusing the banquet. The guest's row is copied so that his seat can be added to it.
        if (invitee && !findIn(invites, "userId", (*invitee)["userId"]))
            invites.push(Json(*invitee).merge({{"seatType", *seat}, {"since", 0}}));
    }
    if (!pay(call, kind["holdItems"])) return refuse("材料不足");

    // The id follows from how many banquets are stored: with three, it is 101 + 3 = 104. Taking
    // entries out of the store could therefore give a later banquet an id still in use, and
    // replace that one.
    const Count id = otherBanquetsFrom + static_cast<Count>(banquets(call).size());
    Json banquet = newBanquet(call, id, cfgId, guestCard(call), kind["duration"].count());
    for (const Json& invite : invites) banquet.edit("invites").push(invite);
    addNotice(banquet, {{"noticeType", 1}, {"subId", cfgId}, {"name", guestCard(call)["name"]}});
    banquets(call).set(std::to_string(id), banquet);
    // The held list is what the one-per-type check above reads; the history is what Banquet.Record
    // reads.
    player(call).edit("held").push(id);
    player(call).edit("history").push({{"id", id}});
    if (kind["type"] == grandKind) player(call).set("grandHeld", true);
    return ok(feast(call, banquets(call)[std::to_string(id)]));
}

// Opens either the banquet that the command names or, with isNext, the following one among those
// running and open to the player.
Json enterBanquet(Call& call) {
    std::vector<const Json*> running;
    for (const auto& [key, banquet] : banquets(call).members())
        if (isRunning(call, banquet) && isOpenTo(banquet, guestCard(call))) running.push_back(&banquet);
    // Stepping to the next needs ascending numbers, while the store's keys are text.
    std::ranges::sort(running, {}, [](const Json* banquet) { return (*banquet)["id"].count(); });
    if (!call["isNext"].boolean()) {
        Json* banquet = shownBanquet(call);
        if (!banquet || !isRunning(call, *banquet)) return refuse("宴会已结束");
        return ok(feast(call, *banquet));
    }
    // The next after the one that he looks at, or the first where he names none.
    const std::optional<Count> after = wholeWithinOr(call["banquetId"], 0, 0);
    if (!after) return refuse(wrongFigure);
    if (running.empty()) return refuse("暂无其他宴会");
    // Past the last one it wraps round. With 101, 103 and 105 running, after 103 comes 105, and
    // after 105 comes 101.
    const auto next =
        std::ranges::find_if(running, [&](const Json* banquet) { return (*banquet)["id"].count() > *after; });
    return ok(feast(call, **(next == running.end() ? running.begin() : next)));
}

Json update(Call& call) {
    // The supports logged since the moment of his last update, or the latest where he names none.
    const bool isFirst = !call["timestamp"].exists();
    const std::optional<Count> since = wholeWithinOr(call["timestamp"], 0, 0, std::numeric_limits<Count>::max());
    if (!since) return refuse(wrongFigure);
    Json* banquet = shownBanquet(call);
    if (!banquet) return refuse("宴会不存在");
    // The banquet is livened before the reply is built, so that new arrivals show in this same
    // update.
    liven(call, *banquet);
    Json body = feast(call, *banquet);
    Json logs = Json::array();
    const Json::Array& all = (*banquet)["logs"].items();
    for (std::size_t index = 0; index < all.size(); ++index) {
        const Json& log = all[index];
        // The first update takes the last five: of 8 logs, indexes 3 to 7. Later ones include the
        // given second itself, so a cheer logged in that second after the previous reply is not
        // lost, though one already sent may come again.
        if (isFirst ? all.size() - index <= firstLogs : log["time"].count() >= *since) logs.push(log);
    }
    return ok(body.set("supportEventLogList", logs));
}

// Lists the running banquets open to the player: his own when isMine is true, everyone else's when
// false. Inside, isMine and isHolder are local values that hide the functions of those names.
Json rowsOf(Call& call, bool isMine) {
    Json rows = Json::array();
    for (const auto& [key, banquet] : banquets(call).members()) {
        if (!isRunning(call, banquet) || !isOpenTo(banquet, guestCard(call))) continue;
        const bool isHolder = banquet["holder"]["userId"].string() == myId(call);
        if (isHolder == isMine) rows.push(banquetFor(call, banquet));
    }
    return rows;
}

Json myBanquet(Call& call) {
    Json mine = rowsOf(call, true);
    Json joined = Json::array();
    // guestOf takes a banquet that can be changed, so it is reached through edit, though it is
    // only read here.
    for (const auto& [key, banquet] : banquets(call).members())
        if (isRunning(call, banquet) && guestOf(banquets(call).edit(key), myId(call)))
            joined.push(banquetFor(call, banquet));
    Json body = {{"banquetList", mine}, {"joinBanquetList", joined}};
    // The first of his own is also sent in full. It is looked up again by id because the rows are
    // replies made by banquetFor, while eventInfoFor is given the stored banquet.
    if (!mine.empty()) {
        const Json* first = banquetOf(call, mine[0]["id"]);
        body.merge({{"banquet", banquetFor(call, *first)}, {"eventInfo", eventInfoFor(*first)}});
    }
    return ok(body);
}

// Seats the player as an ordinary guest in return for a gift, whose heat goes to the banquet.
// Holder, seated guests and a full table are refused before the gift is paid for.
Json join(Call& call) {
    Json* banquet = shownBanquet(call);
    if (!banquet || !isRunning(call, *banquet)) return refuse("宴会已结束");
    if ((*banquet)["holder"]["userId"].string() == myId(call) || guestOf(*banquet, myId(call)))
        return refuse("圣上已入席");
    const Count limit = (*banquet)["limitNum"].count();
    // A limit of 0 means no limit. With a limit of 50, the 50th guest still gets in and the 51st
    // is refused.
    if (limit > 0 && static_cast<Count>((*banquet)["guestList"].size()) >= limit) return refuse("宴会席位已满");
    const Json* gift = findIn(design()["giftCfgList"], "id", call["giftId"]);
    if (!gift) return refuse("贺礼不存在");
    if (!pay(call, (*gift)["cost"])) return refuse("圣上贺礼不足");
    // Seat type 0 is a plain seat; the masters' seats are 1 to 3, so joining gives no master's
    // rights.
    banquet->edit("guestList").push(Json(guestCard(call)).set("seatType", 0));
    noteSeated(call, *banquet, guestCard(call));
    const Count heat = (*gift)["addPopularity"].count();
    banquet->set("curPopularity", (*banquet)["curPopularity"].count() + heat);
    addNotice(*banquet,
              {{"noticeType", 2}, {"subId", (*gift)["id"]}, {"name", guestCard(call)["name"]}, {"popularity", heat}});
    return ok({{"joinResult", {{"awardList", grant(call, design()["joinAward"])}, {"addPopularity", heat}}}});
}

}

const Feature banquetHosting([] {
    on("Banquet.Hold", hold);
    on("Banquet.MyBanquet", myBanquet);
    on("Banquet.EnterBanquet", enterBanquet);
    on("Banquet.Update", update);
    on("Banquet.JoinList", [](Call& call) { return ok({{"banquetList", rowsOf(call, false)}}); });
    on("Banquet.Join", join);
});

}
