// Red envelopes: sending, grabbing, and the shop of the cross-server kinds.
#include <ranges>

#include "engine/core/search.hpp"
#include "engine/core/text.hpp"
#include "server/chatRooms.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

enum class DrawState { expired, grabbed, noneLeft, unsettled };

using calendar::day;
constexpr Count buysPerDay = 2;
/// The shares add up to a hundred. The others are quicker, and take all but the last before the player comes.
constexpr Count sharesInPercent[] = {14, 31, 9, 20, 26};

constexpr struct Kind {
    int propId;
    int channel;
    Count gold;
    int limitVip = 0;  ///< Above 0 it is on sale, for as much gold as it holds.
} kinds[] = {
    {166, 1, 100},  {167, 1, 500},    {168, 1, 1000},    {169, 2, 100},      {170, 2, 500},
    {171, 2, 1000}, {227, 4, 500, 3}, {228, 4, 1000, 6}, {229, 4, 2000, 10},
};

const Kind* kindOf(const Json& propId) { return findBy(kinds, &Kind::propId, propId.integer()); }

Count nextShare(const Json& envelope) {
    return envelope["gold"].count() * sharesInPercent[envelope["grabs"].size()] / 100;
}

void addGrab(Json& envelope, const Json& userId, const Json& nick, const Json& logo) {
    const Json grab = {{"UserId", userId}, {"Nick", nick}, {"LogoIndex", logo}, {"Gold", nextShare(envelope)}};
    envelope.edit("grabs").push(grab);
}

/// The record of an envelope, made when somebody first reaches for it; null when no such message is in the room of the
/// channel that he reads: a union's envelope is for its members.
Json* findEnvelope(Call& call) {
    const std::string id = call["RedBoxId"].string();
    const std::optional<ChatRoom> room = roomOf(call, askedChannel(call["chatId"]));
    if (!room) return nullptr;
    if (const Json& made = call.shared("redEnvelopes")[id]; made.exists())
        return made["room"].string() == room->key ? &call.shared("redEnvelopes").edit(id) : nullptr;
    // The newest of its messages: the others post theirs again each hour, each lasting a day from its moment.
    for (const Json& message : std::views::reverse(chatMessages(call, *room).items())) {
        const Json posted = Json::parse(message["Msg"].string()).value_or(Json());
        const Kind* kind = kindOf(posted["propId"]);
        if (message["Type"] != ChatType::redBox || posted["redBoxId"].string() != id || !kind) continue;
        Json envelope = {{"gold", kind->gold}, {"endTime", posted["endTime"]}, {"room", room->key}};
        // Those who may speak in the room reach for it first, he who sent it aside, leaving a share at least.
        for (const Json* other : speakersIn(call, *room, call.world.now())) {
            if ((*other)["UserId"] == message["UserId"]) continue;
            if (envelope["grabs"].size() + 1 >= std::size(sharesInPercent)) break;
            addGrab(envelope, (*other)["UserId"], (*other)["Nick"], (*other)["extra"]["logo"]);
        }
        return &call.shared("redEnvelopes").set(id, envelope).edit(id);
    }
    return nullptr;
}

bool isOwn(Call& call, const Json& grab) { return grab["UserId"] == call.player()["role"]["userId"]; }

Json send(Call& call) {
    const Kind* kind = kindOf(call["PropId"]);
    const std::optional<ChatRoom> room = kind ? roomOf(call, kind->channel) : std::nullopt;
    if (kind && !room) return refuse(outsideAnyUnion);
    if (!kind) return refuse("红包数量不足");
    Json posted = {{"propId", kind->propId},
                   {"redBoxSkinId", call["RedBoxSkinId"]},
                   {"msg", call["Msg"]},
                   {"endTime", call.world.now() + day}};
    if (!fitsBesideAMessage(posted.dump()) || !fitsBesideAMessage(call["Extra"].string())) return refuse(wrongFigure);
    if (!pay(call, item(kind->propId, 1))) return refuse("红包数量不足");
    Json& sentCount = call.shared("redEnvelopesSent", 0);
    sentCount = sentCount.count() + 1;
    posted.set("redBoxId", sentCount);
    postChat(call, *room, ChatType::redBox, posted.dump(), call["Extra"].string());
    return ok();
}

/// A player's first try only joins the queue, and the next one is dealt a share.
Json grab(Call& call) {
    Json* envelope = findEnvelope(call);
    if (!envelope || call.world.now() > (*envelope)["endTime"].count()) return ok({{"DrawState", DrawState::expired}});
    Json& draw = call.state("redEnvelopeDraws").edit(call["RedBoxId"].string());
    if (draw.isNull()) {
        draw = {{"DrawState", DrawState::unsettled}};
        return ok(draw);
    }
    if (draw["DrawState"] != DrawState::unsettled) return ok(draw);
    draw = {{"DrawState", DrawState::noneLeft}, {"time", call.world.now()}};
    if ((*envelope)["grabs"].size() < std::size(sharesInPercent)) {
        const Json role = call.player()["role"];
        const Count share = nextShare(*envelope);
        addGrab(*envelope, role["userId"], role["name"], text::toWhole(text::split(role["headMark"].string(), "_")[0]));
        draw.set("DrawState", DrawState::grabbed).set("Gold", share);
        grant(call, Json::array({gold(share)}));
    }
    return ok(Json(draw).set("IsFirstDraw", 1));
}

Json details(Call& call) {
    const Json* envelope = findEnvelope(call);
    if (!envelope) return refuse("红包已过期");
    Count remaining = (*envelope)["gold"].count();
    Json list = Json::array();
    for (const Json& grab : (*envelope)["grabs"]) {
        remaining -= grab["Gold"].count();
        list.push(Json(grab).set("IsMyself", isOwn(call, grab) ? 1 : 0));
    }
    return ok({{"TotalNum", std::size(sharesInPercent)},
               {"TotalGold", (*envelope)["gold"]},
               {"RemainGold", remaining},
               {"List", list}});
}

/// What he bought of that kind on the servers' day.
Json& boughtToday(Call& call, const Kind& kind) {
    return call.state("redEnvelopesBought").edit(text::cat(calendar::dayOf(call.world.now()), ":", kind.propId));
}

Json offers(Call& call) {
    Json list;
    for (const Kind& kind : kinds) {
        if (kind.limitVip == 0) continue;
        list.push({{"prop", item(kind.propId, owned(call, item(kind.propId, 1)))},
                   {"todayLeftBuyNum", buysPerDay - boughtToday(call, kind).count()},
                   {"limitVip", kind.limitVip},
                   {"price", kind.gold}});
    }
    return ok({{"vipRedBoxlnfo", list}});
}

Json buy(Call& call) {
    const Kind* kind = kindOf(call["propId"]);
    if (!kind || kind->limitVip == 0 || call.player()["role"]["curVipLv"].integer() < kind->limitVip)
        return refuse("该红包不可购买");
    Json& bought = boughtToday(call, *kind);
    if (bought.count() >= buysPerDay) return refuse("今日购买次数已达上限");
    if (!pay(call, gold(kind->gold))) return refuse("元宝不足");
    bought = bought.count() + 1;
    grant(call, Json::array({item(kind->propId, 1)}));
    return ok();
}

void listReceived(Call& call, Json& body) {
    Json received = Json::array();
    for (const auto& [id, draw] : call.state("redEnvelopeDraws").members()) {
        if (draw.has("time")) received.push(Json::array({id, draw["time"]}));
    }
    body.set("ReceiveRedBoxes", received);
}

const Feature redEnvelopes([] {
    on("RedEnvelope.Send", send);
    on("RedEnvelope.Grab", grab);
    on("RedEnvelope.FindGrabDetails", details);
    on("RedEnvelope.Entity", offers);
    on("RedEnvelope.Buy", buy);
    extend("Chat.Enter", listReceived);
    extend("Old.Enter", [](Call&, Json& body) { body.set("unlockRedBoxSkinList", {2, 3}); });
});

}
}
