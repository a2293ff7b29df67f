// Chat: sending and reading on all three routes, sharing, shielding and reporting.
#include <algorithm>
#include <set>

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
    // Looked up by their text, so that a long list of kinds costs one pass over it.
    std::set<std::string, std::less<>> filtered;
    for (const Json& type : call["FilterTypes"].items()) filtered.insert(type.dump());
    Json::Array found;
    for (const Json& message : chatMessages(call, room)) {
        const double time = message["Time"].number();
        const bool isWanted = lastTime == 0 || (isOlder ? time < lastTime : time > lastTime);
        if (isWanted && !filtered.contains(message["Type"].dump())) found.push_back(message);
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
    if (!fitsBesideAMessage(call["Extra"].string())) return refuse(wrongFigure);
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

/// Whose child each prince id that a link names is: the player who shared it first.
Json& offeredChildren(Call& call) { return call.shared("offeredChildren"); }

/// The most children that one player may have offered, far above the princes that a household raises.
constexpr std::size_t mostOfferedChildren = 200;

/// The prince id that a shared link names, "[p,nobility,sex,princeId]"; nothing for a link to anything else.
std::optional<std::string> offeredChild(const std::string& extra) {
    const std::string code = Json::parse(extra).value_or(Json())["refCode"].string();
    if (!code.starts_with("[p,") || !code.ends_with("]")) return std::nullopt;
    const std::vector<std::string> params = text::split(code.substr(3, code.size() - 4), ",");
    return params.size() == 3 ? std::optional(params[2]) : std::nullopt;
}

/// Whether he may offer that child: one that nobody offered yet, while he has offered fewer than the most, or one of
/// his own. Offering it makes him its father.
bool mayOffer(Call& call, const std::string& princeId) {
    const Count self = me(call).userId;
    if (const Json& father = offeredChildren(call)[princeId]; father.exists()) return father.count() == self;
    const auto& all = offeredChildren(call).members();
    const auto own = std::ranges::count_if(all, [&](const auto& entry) { return entry.second.count() == self; });
    return static_cast<std::size_t>(own) < mostOfferedChildren;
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

/// When he may share a link of each kind again, by the kind of reference that it names.
Json& sharesAgainAt(Call& call) { return call.state("chatSharesAgainAt"); }

std::string sharedKind(const std::string& extra) {
    const std::string code = Json::parse(extra).value_or(Json())["refCode"].string();
    return std::to_string(chatText::referenceKindOf(code));
}

Json share(Call& call) {
    const std::optional<ChatRoom> room = server::roomOf(call, askedChannel(call["chatId"]));
    if (!room) return refuse(outsideAnyUnion);
    if (const auto fault = chatText::findTextFault(call["msg"].string())) return refuse(*fault);
    const std::string extra = call["extra"].string();
    if (!fitsBesideAMessage(extra)) return refuse(wrongFigure);
    const std::optional<std::string> child = offeredChild(extra);
    if (child && !mayOffer(call, *child)) return refuse(wrongFigure);
    const std::string kind = sharedKind(extra);
    const Count now = call.world.now();
    if (sharesAgainAt(call)[kind].count() > now) return refuse("分享过于频繁，请稍后再试");

    postChat(call, *room, ChatType::player, call["msg"].string(), extra);
    if (child) offeredChildren(call).set(*child, me(call).userId);
    sharesAgainAt(call).set(kind, now + shareCoolDown);
    return ok({{"cd", shareCoolDown}});
}

/// The seconds before he may share each kind again, as his login tells them.
Json shareCoolDowns(Call& call) {
    Json left = Json::array();
    for (int kind = 1; kind <= 2; ++kind)
        left.push(std::max<Count>(0, sharesAgainAt(call)[std::to_string(kind)].count() - call.world.now()));
    return left;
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

/// The most that his list keeps, as his screen allows.
constexpr std::size_t shieldLimit = 100;

/// Shields those named, each an entry of [role id, area id], or relieves them: one pass over his list, however many a
/// command names. An emperor who plays here is known by his record, a speaker by his entry. False, with nothing
/// changed, where the list would grow beyond its bound.
bool setShields(Call& call, const std::vector<std::pair<Json, Count>>& named, bool isAdd) {
    std::set<std::pair<std::string, Count>> keys;
    for (const auto& [roleId, areaId] : named) keys.emplace(roleId.string(), areaId);
    Json::Array kept;
    for (const Json& entry : shieldList(call).items()) {
        if (!keys.contains({entry[0].string(), entry[3].count()})) kept.push_back(entry);
    }
    if (isAdd) {
        if (kept.size() + keys.size() > shieldLimit) return false;
        for (const auto& [roleId, areaId] : named) {
            if (!keys.erase({roleId.string(), areaId})) continue;
            const Json* record = recordOf(call, roleId.count());
            const Json known = speaker(roleId);
            const std::string name = record ? meOf(*record).name : known["Nick"].string();
            const int vip = record ? meOf(*record).vip : known["extra"]["vip"].integer();
            kept.push_back(Json::array({roleId, name, vip, areaId}));
        }
    }
    shieldList(call) = Json(std::move(kept));
    return true;
}

constexpr std::string_view shieldsFull = "人数已满,请移除方可继续屏蔽";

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
        std::vector<std::pair<Json, Count>> named;
        for (const Json& user : call["userList"]) named.emplace_back(user["roleId"], user["areaId"].count());
        return setShields(call, named, *isAdd) ? ok() : refuse(shieldsFull);
    });
    on("4552", [](Call& call) {
        const std::optional<bool> isAdd = isAdding(call);
        if (!isAdd) return refuse(wrongFigure);
        return setShields(call, {{call["sideUserId"], ownAreaId(call)}}, *isAdd) ? okLegacy() : refuse(shieldsFull);
    });
    extend("Old.Enter", [](Call& call, Json& body) {
        body.set("userChatShieldList", shieldList(call));
        body.edit("NewChat").set("ShareCD", shareCoolDowns(call));
    });

    on("Basic.GetLocation", [](Call& call) { return ok({{"location", speaker(call["id"])["location"]}}); });
    on("Marriage.ViewPrinceDetail", [](Call& call) { return ok(childCard(call)); });
});

}
}
