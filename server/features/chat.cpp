// Chat: sending and reading on all three routes, sharing, shielding and reporting.
#include <algorithm>

#include "engine/core/dataModules.hpp"
#include "engine/core/search.hpp"
#include "engine/core/text.hpp"
#include "protocol/chatText.hpp"
#include "server/chatRooms.hpp"
#include "server/me.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

constexpr int crossChannel = 4;
constexpr int crossHorn = 137;
constexpr int getOlder = 3, addShield = 1, relieveShield = 2;
constexpr std::ptrdiff_t pageSize = 20;
constexpr Count noticeLife = 3600, shareCoolDown = 300;
/// Later than any moment of a message or of a client's clock, in seconds.
constexpr Count latestMoment = 1'000'000'000'000;

const Json& channelScript(int channel) { return dataModule("server/chat")["channels"].nth(channel); }

// ---- Messages

/// The room that a request names on its channel, when it is his: his union's, a talk with a friend, his team's, an
/// activity's or the channel's own. Nobody here has a family.
std::optional<ChatRoom> namedRoom(Call& call, int channel) {
    return server::roomOf(call, channel, call["Id"], call["FriendId"]);
}

/// What a look at a room asks for: which way from which moment, and the client's own time for the notice. A moment is
/// a message's `Time`, which counts thousandths, so it may be a fraction.
struct Look {
    int channel;
    bool isOlder;
    double lastTime;
    Count clientTime;
};

/// The moment that a look or a message goes on from: none, 0, or a message's `Time`.
std::optional<double> askedMoment(Call& call) {
    const Json& moment = call["LastTime"];
    if (!moment.exists()) return 0;
    const bool isMoment = moment.isNumber() && moment.number() >= 0 && moment.number() <= latestMoment;
    return isMoment ? std::optional(moment.number()) : std::nullopt;
}

std::optional<Look> askedLook(Call& call) {
    constexpr Count latest = 1, newer = 2;
    const int channel = askedChannel(call["ChatId"]);
    const std::optional<Count> type = wholeWithinOr(call["Type"], newer, latest, getOlder);
    const std::optional<Count> clientTime = wholeWithinOr(call["Time"], 0, 0, latestMoment);
    const std::optional<double> lastTime = askedMoment(call);
    if (!type || !clientTime || !lastTime) return std::nullopt;
    return Look{channel, *type == getOlder, *lastTime, *clientTime};
}

/// The newest page of what lies before `lastTime`, or after it.
Json page(Call& call, const ChatRoom& room, bool isOlder, double lastTime) {
    Json::Array found;
    for (const Json& message : chatMessages(call, room)) {
        const double time = message["Time"].number();
        const bool isWanted = lastTime == 0 || (isOlder ? time < lastTime : time > lastTime);
        if (isWanted && !holds(call["FilterTypes"], message["Type"])) found.push_back(message);
    }
    return Json::Array(found.end() - std::min(pageSize, std::ssize(found)), found.end());
}

/// A notice lasts until a time on the client's own scale, which the command's `Time` tells.
Json notice(const Look& look) {
    const Json& text = channelScript(look.channel)["notice"];
    return text.exists() ? Json{{"Msg", text}, {"Nick", "大学士"}, {"Time", saturatedSum(look.clientTime, noticeLife)}}
                         : Json();
}

/// `ok` or `okLegacy`.
using Envelope = Fn<Json(const Json& fields)>;

Json receive(Call& call, const Envelope& answer) {
    const std::optional<Look> look = askedLook(call);
    if (!look) return refuse(wrongFigure);
    const std::optional<ChatRoom> room = namedRoom(call, look->channel);
    if (!room) return answer({{"Permit", 1}});
    return answer({{"MsgList", page(call, *room, look->isOlder, look->lastTime)}, {"Notice", notice(*look)}});
}

Json send(Call& call, const Envelope& answer) {
    const int channel = askedChannel(call["ChatId"]);
    const std::optional<double> lastTime = askedMoment(call);
    if (!lastTime) return refuse(wrongFigure);
    const std::optional<ChatRoom> room = namedRoom(call, channel);
    if (!room) return answer({{"Permit", 1}});
    if (const auto fault = chatText::findTextFault(call["Msg"].string())) return refuse(*fault);
    const Json cost = channel == crossChannel ? item(crossHorn, 1) : channelScript(channel)["cost"];
    if (cost.exists() && !pay(call, cost)) return refuse("发言所需道具不足");
    postChat(call, *room, ChatType::player, call["Msg"].string(), call["Extra"].string());
    return answer({{"MsgList", page(call, *room, false, *lastTime)}});
}

Json enter(Call&) {
    Json costs = Json::array();
    for (const auto& [channel, script] : dataModule("server/chat")["channels"].byId()) {
        if (script.has("cost")) costs.push({{"chatId", channel}, {"consumeProduct", script["cost"]}});
    }
    return ok({{"chatConsumeConfig", costs}});
}

// ---- Children offered for marriage

/// Whose child each prince id that a link names is: the player who shared it.
Json& offeredChildren(Call& call) { return call.shared("offeredChildren"); }

/// A shared link to a prince, "[p,nobility,sex,princeId]", makes its sender the prince's father.
void noteOfferedChild(Call& call, const std::string& extra) {
    const std::string code = Json::parse(extra).value_or(Json())["refCode"].string();
    if (!code.starts_with("[p,") || !code.ends_with("]")) return;
    const std::vector<std::string> params = text::split(code.substr(3, code.size() - 4), ",");
    if (params.size() == 3) offeredChildren(call).set(params[2], me(call).userId);
}

/// The card of a child: a player's own when one of the players here offered it, the sample's father's otherwise,
/// whose strength is the one that his own card shows.
Json childCard(Call& call) {
    Json card = dataModule("server/chat")["prince"];
    const Json& fatherId = offeredChildren(call)[call["id"].string()];
    const Json* father = fatherId.exists() ? recordOf(call, fatherId.count()) : nullptr;
    if (!father) {
        return card.set("fatherStrength", othersStanding(call, card["fatherUserId"].count())["Strength"].count());
    }
    const Me self = meOf(*father);
    return card.merge({{"fatherUserId", self.userId}, {"fatherName", self.name}, {"fatherStrength", self.power}});
}

Json share(Call& call) {
    const std::optional<ChatRoom> room = server::roomOf(call, askedChannel(call["chatId"]));
    if (!room) return refuse(outsideAnyUnion);
    if (const auto fault = chatText::findTextFault(call["msg"].string())) return refuse(*fault);
    postChat(call, *room, ChatType::player, call["msg"].string(), call["extra"].string());
    noteOfferedChild(call, call["extra"].string());
    return ok({{"cd", shareCoolDown}});
}

// ---- Senders

Json speaker(const Json& id) {
    const auto found =
        std::ranges::find(chatSpeakers(), id.string(), [](const Json& row) { return row["UserId"].string(); });
    return found == chatSpeakers().end() ? Json() : *found;
}

/// Entries of [role id, name, VIP level, area id].
Json& shieldList(Call& call) { return call.state("chatShields", Json::array()); }

/// Whether a command adds to the list or takes from it; nothing for a kind that is neither.
std::optional<bool> isAdding(Call& call) {
    const std::optional<Count> type = wholeWithin(call["type"], addShield, relieveShield);
    return type ? std::optional(*type == addShield) : std::nullopt;
}

void setShield(Call& call, const Json& roleId, Count areaId, bool isAdd) {
    std::erase_if(shieldList(call).editItems(), [&](const Json& entry) {
        return entry[0].string() == roleId.string() && entry[3].count() == areaId;
    });
    if (!isAdd) return;
    // An emperor who plays here is known by his record, a speaker by his entry.
    const Json* record = recordOf(call, roleId.count());
    const Json known = speaker(roleId);
    const std::string name = record ? meOf(*record).name : known["Nick"].string();
    const int vip = record ? meOf(*record).vip : known["extra"]["vip"].integer();
    shieldList(call).push(Json::array({roleId, name, vip, areaId}));
}

const Feature chat([] {
    on("Chat.Enter", enter);
    for (const auto cmd : {"Chat.SendPub", "Chat.Send", "Chat.PaidToChat", "YouBang.SentMsg", "Enlightenment.Talk"}) {
        on(cmd, [](Call& call) { return send(call, ok); });
    }
    for (const auto cmd : {"Chat.ReceivePub", "Chat.Receive", "YouBang.GetDetailesMsg"}) {
        on(cmd, [](Call& call) { return receive(call, ok); });
    }
    on("ChatSend", [](Call& call) { return send(call, okLegacy); });
    for (const auto cmd : {"ChatGet", "ChatGetLast"}) on(cmd, [](Call& call) { return receive(call, okLegacy); });

    on("chat.Share", share);
    for (const auto cmd : {"Chat.PrivateShare", "Chat.Report"}) on(cmd, [](Call&) { return ok(); });
    on("ChatReport", [](Call&) { return okLegacy(); });

    on("Chat.AddOrRelieveShield", [](Call& call) {
        const std::optional<bool> isAdd = isAdding(call);
        const bool isEachArea = std::ranges::all_of(
            call["userList"].items(), [](const Json& user) { return wholeWithin(user["areaId"]).has_value(); });
        if (!isAdd || !isEachArea) return refuse(wrongFigure);
        for (const Json& user : call["userList"]) setShield(call, user["roleId"], user["areaId"].count(), *isAdd);
        return ok();
    });
    on("4552", [](Call& call) {
        const std::optional<bool> isAdd = isAdding(call);
        if (!isAdd) return refuse(wrongFigure);
        setShield(call, call["sideUserId"], ownAreaId(call), *isAdd);
        return okLegacy();
    });
    extend("Old.Enter", [](Call& call, Json& body) { body.set("userChatShieldList", shieldList(call)); });

    on("Basic.GetLocation", [](Call& call) { return ok({{"location", speaker(call["id"])["location"]}}); });
    on("Marriage.ViewPrinceDetail", [](Call& call) { return ok(childCard(call)); });
});

}
}
