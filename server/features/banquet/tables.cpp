// The banquets, common to all players: how they liven with each update, and how they are shown.
#include "server/features/banquet/banquet.hpp"

namespace server::banquet {
namespace {

/// The sprint runs through the week of the world's calendar.
Count sprintEnd(Call& call) { return calendar::roundOf(calendar::banquetSprint, call.world.now()).end; }

}

Count sprintLeft(Call& call) { return std::max<Count>(0, sprintEnd(call) - call.world.now()); }

/// The co-host seats of a banquet of that configuration: the couple banquet's main seat, the mentor banquet's two
/// secondary seats, and none for the other kinds.
std::vector<Count> coHostSeats(const Json& kind) {
    if (kind["type"] != grandKind) return {};
    return kind["inviteNum"].count() == 1 ? std::vector<Count>{1} : std::vector<Count>{2, 3};
}

/// The seat that a command names, when it is one of the banquet's co-host seats.
std::optional<Count> seatOf(const Json& kind, const Json& asked) {
    const std::optional<Count> seat = wholeWithin(asked, 1, 3);
    const std::vector<Count> seats = coHostSeats(kind);
    if (!seat || std::ranges::find(seats, *seat) == seats.end()) return std::nullopt;
    return seat;
}

Json newBanquet(Call& call, Count id, int banquetCfgId, const Json& holder, Count minutes) {
    const Json& kind = kindOf(banquetCfgId);
    return {{"id", id},
            {"banquetCfgId", banquetCfgId},
            {"type", kind["type"]},
            {"holder", holder},
            {"guestList", Json::array()},
            {"limitNum", kind["limitNum"].count()},
            {"curPopularity", 0},
            {"endOn", call.world.now() + minutes * calendar::minute},
            {"heldAt", call.world.now()},
            {"disturbEventList", Json::array()},
            {"supportEventAniNums", Json::object()},
            {"timeRefreshEndOn", call.world.now() + design()["questionSeconds"].count()},
            {"activeEndOn", call.world.now() + design()["activeSeconds"].count()},
            {"logs", Json::array()},
            {"notices", Json::array()},
            {"invites", Json::array()},
            {"answered", Json::array()},
            {"updates", 0}};
}

void addNotice(Json& banquet, Json notice) {
    Json& notices = banquet.edit("notices");
    notice.set("noticeId", static_cast<Count>(notices.size()) + 1);
    notices.push(std::move(notice));
}

/// A royal family banquet belongs to its holder's server: only those of his area see it and sit at it. The other
/// kinds are seen across the servers.
bool isOpenTo(const Json& banquet, const Json& person) {
    return banquet["type"] != familyKind || banquet["holder"]["areaId"].integer() == person["areaId"].integer();
}
namespace {

/// Seats one of the others at a banquet, where it is open to him.
bool seatOther(Json& banquet, const Json& guest, const Json& seatType) {
    if (!isOpenTo(banquet, guest)) return false;
    banquet.edit("guestList").push(Json(guest).set("seatType", seatType));
    return true;
}

}

Json& banquets(Call& call) {
    Json& all = call.shared("banquets", Json::object());
    if (!all.empty()) return all;
    Count id = otherBanquetsFrom;
    for (const Json& seed : design()["othersBanquets"]) {
        const Json holder = other(call, seed["holder"].count());
        Json banquet = newBanquet(call, id, seed["banquetCfgId"].integer(), holder, seed["minutesLeft"].count());
        banquet.set("curPopularity", seed["curPopularity"]);
        for (const Json& guest : seed["guests"]) seatOther(banquet, other(call, guest.count()), 0);
        for (const Json& coHost : seed["coHosts"]) seatOther(banquet, other(call, coHost[0].count()), coHost[1]);
        addNotice(banquet, {{"noticeType", 1}, {"subId", banquet["banquetCfgId"]}, {"name", holder["name"]}});
        if (kindOf(banquet["banquetCfgId"].integer())["type"] != familyKind) {
            banquet.edit("disturbEventList")
                .push({{"disturbId", 1},
                       {"type", 1},
                       {"roleId", other(call, id + 1)["userId"]},
                       {"name", other(call, id + 1)["name"]},
                       {"headMark", other(call, id + 1)["headMark"]},
                       {"disturbEndOn", call.world.now() + design()["disturbSeconds"].count()}});
        }
        all.set(std::to_string(id), banquet);
        ++id;
    }
    return all;
}

Json* banquetOf(Call& call, const Json& id) {
    // A banquet is named by its whole id alone: 101.5 or "101x" names none.
    const std::optional<Count> whole = wholeWithin(id, otherBanquetsFrom);
    if (!whole) return nullptr;
    Json& all = banquets(call);
    const std::string key = std::to_string(*whole);
    return all.has(key) ? &all.edit(key) : nullptr;
}

bool isRunning(Call& call, const Json& banquet) { return banquet["endOn"].count() > call.world.now(); }

Json* guestOf(Json& banquet, const std::string& userId) { return editIn(banquet.edit("guestList"), "userId", userId); }
namespace {

/// Disturbances that were not cleared in time cost heat when they end.
void endDisturbances(Call& call, Json& banquet) {
    Json kept = Json::array();
    for (const Json& disturb : banquet["disturbEventList"]) {
        if (disturb["disturbEndOn"].count() > call.world.now()) {
            kept.push(disturb);
            continue;
        }
        const Json* cfg = findIn(design()["eventCfgList"]["disturbEventCfg"], "type", disturb["type"]);
        const Count loss = cfg ? (*cfg)["deductNum"].count(50) : 50;
        banquet.set("curPopularity", std::max<Count>(0, banquet["curPopularity"].count() - loss));
        addNotice(banquet,
                  {{"noticeType", 6}, {"subId", disturb["type"]}, {"popularity", -loss}, {"name", disturb["name"]}});
    }
    banquet.set("disturbEventList", kept);
}

}

/// Others keep arriving, and an invited co-host of the others takes his seat after a while: one who plays here
/// answers for himself, and his seat waits for his answer.
void liven(Call& call, Json& banquet) {
    const Count updates = banquet["updates"].count() + 1;
    banquet.set("updates", updates);
    endDisturbances(call, banquet);
    if (!isRunning(call, banquet)) return;

    Json& invites = banquet.edit("invites");
    Json waiting = Json::array();
    for (Json invite : invites) {
        if (updates - invite["since"].count() < design()["updatesPerInviteeAccept"].count() ||
            playingRecord(call, invite["userId"].string())) {
            waiting.push(invite);
            continue;
        }
        invite.erase("since").erase("state");
        // A guest already at the table moves up to the seat he was invited to.
        if (Json* guest = guestOf(banquet, invite["userId"].string())) {
            guest->set("seatType", invite["seatType"]);
        } else {
            banquet.edit("guestList").push(invite);
            noteSeated(call, banquet, invite);
        }
    }
    invites = waiting;

    const Count limit = banquet["limitNum"].count();
    if (updates % design()["updatesPerGuest"].count() != 0) return;
    if (limit > 0 && static_cast<Count>(banquet["guestList"].size()) >= limit) return;
    for (const Json& guest : guests(call)) {
        if (guest["userId"].string() == banquet["holder"]["userId"].string() ||
            guestOf(banquet, guest["userId"].string()) || !seatOther(banquet, guest, 0))
            continue;
        noteSeated(call, banquet, guest);
        // He comes with the least of the gifts, which warms the feast as much as the player's own of it does.
        const Json& gift = design()["giftCfgList"][0];
        const Count heat = gift["addPopularity"].count();
        banquet.set("curPopularity", banquet["curPopularity"].count() + heat);
        addNotice(banquet, {{"noticeType", 2}, {"subId", gift["id"]}, {"name", guest["name"]}, {"popularity", heat}});
        return;
    }
}
namespace {

/// That one is of the player's union, as the world has them both; one in no union has nobody of his union.
bool isOfMyUnion(Call& call, const Json& person) {
    const std::string mine = me(call).unionName;
    if (mine.empty()) return false;
    for (const Emperor& one : emperors(call))
        if (std::to_string(one.me.userId) == person["userId"].string()) return one.me.unionName == mine;
    return false;
}

Json personFor(Call& call, const Json& others, Json person) {
    person = placed(others, std::move(person));
    person.set("isMe", person["userId"].string() == myId(call));
    person.set("isUnion", !person["isMe"].boolean() && isOfMyUnion(call, person));
    return person;
}

}

Json banquetFor(Call& call, const Json& banquet) {
    const Json others = guests(call);
    Json seated = Json::array();
    for (const Json& guest : banquet["guestList"]) seated.push(personFor(call, others, guest));
    return {{"id", banquet["id"]},
            {"banquetCfgId", banquet["banquetCfgId"]},
            {"type", banquet["type"]},
            {"holder", personFor(call, others, banquet["holder"])},
            {"guestList", seated},
            {"curNum", static_cast<Count>(seated.size())},
            {"limitNum", banquet["limitNum"]},
            {"curPopularity", banquet["curPopularity"]},
            {"leftTime", std::max<Count>(0, banquet["endOn"].count() - call.world.now())},
            {"isUnion", isOfMyUnion(call, banquet["holder"])}};
}

Json eventInfoFor(const Json& banquet) {
    if (kindOf(banquet["banquetCfgId"].integer())["type"] == familyKind) return Json::object();
    return {{"timeRefreshEndOn", banquet["timeRefreshEndOn"]},
            {"activeEndOn", banquet["activeEndOn"]},
            {"disturbEventList", banquet["disturbEventList"]},
            {"supportEventAniNums", banquet["supportEventAniNums"]}};
}

Json feast(Call& call, const Json& banquet) {
    return {{"banquet", banquetFor(call, banquet)},
            {"eventInfo", eventInfoFor(banquet)},
            {"gameType", 1},
            {"timestamp", call.world.now()}};
}
namespace {

bool hasPendingInvites(Call& call) { return !acceptRows(call).empty(); }

}

bool isMine(Call& call, const Json& userId) {
    return userId.string() == myId(call) || userId.string() == std::to_string(me(call).userId);
}

namespace {

/// The invitations to the co-host seats of the running banquets that name him, which a holder who plays here sent
/// him: each waits for his answer.
Json invitationsFromPlayers(Call& call) {
    Json rows = Json::array();
    for (const auto& [key, banquet] : banquets(call).members()) {
        if (!isRunning(call, banquet)) continue;
        for (const Json& invite : banquet["invites"])
            if (isMine(call, invite["userId"]))
                rows.push(Json(banquet["holder"])
                              .merge({{"banquetId", banquet["id"]},
                                      {"banquetCfgId", banquet["banquetCfgId"]},
                                      {"seatType", invite["seatType"]},
                                      {"freeJoinState", 0}}));
    }
    return rows;
}

}

/// Invitations to other players' grand banquets, made the first time they are asked for.
Json& accepts(Call& call) {
    if (player(call)["acceptsMade"].boolean()) return player(call).edit("accepts");
    player(call).set("acceptsMade", true);
    Count id = otherBanquetsFrom;
    for (const Json& seed : design()["othersBanquets"]) {
        const Json* banquet = banquetOf(call, id++);
        if (!banquet || !seed.has("invitesMe")) continue;
        Json row = (*banquet)["holder"];
        player(call).edit("accepts").push(row.merge({{"banquetId", (*banquet)["id"]},
                                                     {"banquetCfgId", (*banquet)["banquetCfgId"]},
                                                     {"seatType", seed["invitesMe"]},
                                                     {"freeJoinState", 0}}));
    }
    return player(call).edit("accepts");
}

/// The invitations as they stand, the others' and those of the players here, each marked by whether its holder is of
/// his union.
Json acceptRows(Call& call) {
    Json rows = accepts(call);
    for (const Json& row : invitationsFromPlayers(call)) rows.push(row);
    const Json others = guests(call);
    for (Json& row : rows.editItems()) row = placed(others, row).set("isUnion", isOfMyUnion(call, row));
    return rows;
}
namespace {

Json mainFlags(Call& call) {
    bool isDisturbed = false;
    for (const Json& id : player(call)["held"]) {
        if (const Json* banquet = banquetOf(call, id))
            isDisturbed = isDisturbed || (isRunning(call, *banquet) && !(*banquet)["disturbEventList"].empty());
    }
    accepts(call);
    return {{"isInvited", hasPendingInvites(call)}, {"redPoint", {{"disturbRed", isDisturbed ? 1 : 0}}}};
}

/// Own banquets that have ended since the last entry.
Count newlyEnded(Call& call) {
    Count ended = 0;
    for (const Json& id : player(call)["held"]) {
        const Json* banquet = banquetOf(call, id);
        if (!banquet || isRunning(call, *banquet) || findIn(player(call)["announced"], "id", id)) continue;
        player(call).edit("announced").push({{"id", id}});
        ++ended;
    }
    return ended;
}

}

/// The banquet that a command names, where he may see it.
Json* shownBanquet(Call& call) {
    Json* banquet = banquetOf(call, call["banquetId"]);
    if (banquet && !isOpenTo(*banquet, guestCard(call))) return nullptr;
    if (banquet) endDisturbances(call, *banquet);
    return banquet;
}

bool isHolder(Call& call, const Json& banquet) { return banquet["holder"]["userId"].string() == myId(call); }
/// The holder and those at the table: a feast's events are theirs.
bool sitsAt(Call& call, Json& banquet) { return isHolder(call, banquet) || guestOf(banquet, myId(call)); }
/// The holder and the co-hosts of the seats 1 to 3.
bool isMaster(Call& call, Json& banquet) {
    const Json* guest = guestOf(banquet, myId(call));
    return isHolder(call, banquet) || (guest && (*guest)["seatType"].count() > 0);
}

/// A running banquet whose event the sender may take part in: he holds it or sits at it.
Json* feastOfHis(Call& call, std::string& refusal) {
    Json* banquet = shownBanquet(call);
    if (!banquet)
        refusal = "宴会不存在";
    else if (!isRunning(call, *banquet))
        refusal = "宴会已结束";
    else if (!sitsAt(call, *banquet))
        refusal = notSeated;
    else
        return banquet;
    return nullptr;
}

const Feature banquetHall([] {
    // The banquets' room, which all who come to them read.
    activityRoom(banquetChannel, [](Call&, const std::string& id) { return id == design()["chatId"].string(); });
    on("Banquet.Enter", [](Call& call) {
        Json body = design();
        for (const char* key :
             {"guests", "othersBanquets", "updatesPerGuest", "updatesPerInviteeAccept", "packs", "products",
              "gameFirstPass", "gamePreview", "timeEvent", "joinAward", "disturbSeconds", "activeDownNum",
              "supportPopularity", "unionAddLimit", "questionSeconds", "activeSeconds"})
            body.erase(key);
        return ok(body.merge(mainFlags(call))
                      .merge({{"isSprint", sprintLeft(call) > 0},
                              {"sprintLeftTime", sprintLeft(call)},
                              {"endNum", newlyEnded(call)}}));
    });
    on("Banquet.MainUpdate", [](Call& call) { return ok(mainFlags(call)); });
});

}
