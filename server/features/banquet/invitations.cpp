// Co-hosts: whom the holder may invite and has invited, and the invitations that the player has had.
#include "server/features/banquet/banquet.hpp"

namespace server::banquet {
namespace {

/// Those whom he may invite, under the invite list's three tabs: his friends of his own area, his friends of the
/// others, and the others of his union. One with no friend and no union has nobody to invite.
Json invitees(Call& call) {
    const Me self = me(call);
    Json lists = {
        {"friendList", Json::array()}, {"crossFriendList", Json::array()}, {"unionFriendList", Json::array()}};
    const auto rowOf = [](const Emperor& one) {
        return Json{{"userId", std::to_string(one.me.userId)},
                    {"areaId", one.me.areaId},
                    {"name", one.me.name},
                    {"headId", one.me.headId},
                    {"headMark", one.me.headMark}};
    };
    for (const Emperor& one : hisFriends(call))
        lists.edit(one.me.areaId == self.areaId ? "friendList" : "crossFriendList").push(rowOf(one));
    if (!self.unionName.empty()) {
        for (const Emperor& one : emperors(call))
            if (one.me.unionName == self.unionName && one.me.userId != self.userId)
                lists.edit("unionFriendList").push(rowOf(one));
    }
    return lists;
}

/// The one of that id whom he may invite; none for anyone else.
const Json* inviteeOf(const Json& lists, const Json& userId) {
    for (const auto& [tab, rows] : lists.members())
        if (const Json* row = findIn(rows, "userId", userId)) return row;
    return nullptr;
}

Json inviteList(Call& call) {
    const Json* banquet = banquetOf(call, call["banquetId"]);
    Json lists = invitees(call);
    for (auto& [tab, rows] : lists.editMembers()) {
        for (Json& row : rows.editItems()) {
            int state = 0;
            if (banquet && findIn((*banquet)["invites"], "userId", row["userId"])) state = 1;
            for (const auto& [key, held] : banquets(call).members())
                if (held["type"] == grandKind && held["holder"]["userId"].string() == row["userId"].string()) state = 3;
            row.set("state", state);
        }
    }
    return ok(lists);
}

Json invitingOf(const Json& banquet) {
    Json rows = Json::array();
    for (const Json& invite : banquet["invites"]) rows.push(Json(invite).erase("since"));
    return rows;
}

/// Whether a command invites or accepts (1) rather than takes back or declines (2); nothing for any other kind.
std::optional<bool> isYesOf(Call& call) {
    const std::optional<Count> type = wholeWithin(call["type"], 1, 2);
    return type ? std::optional(*type == 1) : std::nullopt;
}

Json handelInvite(Call& call) {
    Json* banquet = banquetOf(call, call["banquetId"]);
    if (!banquet || (*banquet)["holder"]["userId"].string() != myId(call)) return refuse("只有设宴人可以邀请");
    const Json all = invitees(call);
    const Json* invitee = inviteeOf(all, Json(call["userId"].string()));
    if (!invitee) return refuse("玩家不存在");
    const std::optional<bool> isYes = isYesOf(call);
    if (!isYes) return refuse(wrongFigure);
    Json& invites = banquet->edit("invites");
    if (*isYes) {
        if (findIn(invites, "userId", call["userId"])) return refuse("已邀请该玩家");
        // A seat of the banquet's own that nobody holds or is invited to.
        const std::optional<Count> seat = seatOf(kindOf((*banquet)["banquetCfgId"].integer()), call["seatType"]);
        if (!seat || findIn(invites, "seatType", *seat) || findIn((*banquet)["guestList"], "seatType", *seat))
            return refuse(wrongFigure);
        invites.push(Json(*invitee).merge({{"seatType", *seat}, {"since", (*banquet)["updates"]}}));
    } else {
        std::erase_if(invites.editItems(),
                      [&](const Json& row) { return row["userId"].string() == call["userId"].string(); });
    }
    return ok({{"invitingList", invitingOf(*banquet)}});
}

/// Takes back the invitations that name him: to that banquet alone, or to every one.
void dropInvitationsTo(Call& call, std::optional<Count> banquetId) {
    for (auto& [key, banquet] : banquets(call).editMembers()) {
        if (banquetId && banquet["id"].count() != *banquetId) continue;
        if (banquet["invites"].isArray())
            std::erase_if(banquet.edit("invites").editItems(),
                          [&](const Json& invite) { return isMine(call, invite["userId"]); });
    }
}

/// He accepts one invitation, and takes the seat that it offers him: a guest at the table moves up to it. Having
/// accepted one he holds no other. A decline takes back the one.
Json handelAccept(Call& call) {
    Json& list = accepts(call);
    const std::optional<Count> banquetId = wholeWithin(call["banquetId"], otherBanquetsFrom);
    const Json rows = acceptRows(call);
    const Json* row = banquetId ? findIn(rows, "banquetId", *banquetId) : nullptr;
    if (!row) return refuse("邀请已失效");
    const std::optional<bool> isYes = isYesOf(call);
    if (!isYes) return refuse(wrongFigure);
    if (*isYes) {
        Json* banquet = banquetOf(call, *banquetId);
        if (!banquet || !isRunning(call, *banquet)) return refuse("宴会已结束");
        if (Json* guest = guestOf(*banquet, myId(call))) {
            guest->set("seatType", (*row)["seatType"]);
        } else {
            banquet->edit("guestList").push(Json(guestCard(call)).set("seatType", (*row)["seatType"]));
            noteSeated(call, *banquet, guestCard(call));
        }
        list = Json::array();
        dropInvitationsTo(call, std::nullopt);
    } else {
        std::erase_if(list.editItems(), [&](const Json& entry) { return entry["banquetId"].count() == *banquetId; });
        dropInvitationsTo(call, banquetId);
    }
    return ok({{"acceptList", acceptRows(call)}});
}

}

const Feature banquetInvitations([] {
    on("Banquet.InviteList", inviteList);
    on("Banquet.HandelInvite", handelInvite);
    // Whom a banquet's holder has invited is his to know.
    on("Banquet.QueryInviting", [](Call& call) {
        const Json* banquet = banquetOf(call, call["banquetId"]);
        if (!banquet) return refuse("宴会不存在");
        if (!isHolder(call, *banquet)) return refuse("只有设宴人可以邀请");
        return ok({{"invitingList", invitingOf(*banquet)}});
    });
    on("Banquet.AcceptList", [](Call& call) { return ok({{"acceptList", acceptRows(call)}}); });
    on("Banquet.HandelAccept", handelAccept);
});

}
