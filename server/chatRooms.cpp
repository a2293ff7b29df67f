// The others talk in a public room on the world's clock, from "data/server/chat.json": a room holds what they said at
// those moments whoever opens it first and however often; a team's room holds only what its members say there.
#include "server/chatRooms.hpp"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/core/dataModules.hpp"
#include "engine/core/text.hpp"
#include "protocol/chatText.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"

namespace server {
namespace {

constexpr Count day = calendar::day, hour = calendar::hour;
/// Each hour the others make small talk every ten minutes from its tenth, and close it with the channel's opening
/// lines, one every 45 seconds, the last of them 45 seconds before the next hour.
constexpr Count smallTalkEvery = 10 * 60, openingPause = 45;
/// More than a day of talk, with what the players say in it.
constexpr std::size_t mostMessagesKept = 1200;

const Json& script() { return dataModule("server/chat"); }
const Json& channelScript(int channel) { return script()["channels"].nth(channel); }

const Json& inTurn(const Json& list, Count turn) { return list[turn % static_cast<Count>(list.size())]; }

/// No two messages of a room have the same time: clients tell them apart by it.
void append(Json& room, Json message, Count time) {
    constexpr double ticksPerSecond = 1000;
    const double ticks = std::max(time * ticksPerSecond, room["ticks"].number()) + 1;
    const Count id = room["lastId"].count() + 1;
    room.set("ticks", ticks).set("lastId", id);
    Json::Array& messages = room.edit("messages").editItems();
    messages.push_back(message.merge({{"Id", id}, {"ChatId", room["channel"]}, {"Time", ticks / ticksPerSecond}}));
    if (messages.size() > mostMessagesKept) messages.erase(messages.begin());
}

/// A system line's segments, [text, colour?], as said at that moment: the text "{strongest}" names whoever topped the
/// world's strength then, the first of equals.
Json segmentsOf(Call& call, const Json& segments, Count at) {
    Json written = segments;
    for (Json& segment : written.editItems()) {
        if (segment[0].string() != "{strongest}") continue;
        const std::vector<Emperor> all = emperors(call);
        const auto strongest =
            std::ranges::max_element(all, std::less<>{}, [at](const Emperor& one) { return strengthAt(one, at); });
        segment.editItems().front() = strongest == all.end() ? "" : strongest->me.name;
    }
    return written;
}

int speakersArea(const Json& speaker) { return speaker["AreaId"].integer(1); }

/// The speaker whose joining a line tells, for a line that tells one.
const Json* joinerOf(const Json& line) {
    return line.has("joins") ? &chatSpeakers().nth(line["joins"].count()) : nullptr;
}

/// A server's own channel holds only what is said on that server: a line of one from elsewhere is not said there. A
/// union's channel holds only what its members say there at that moment, and the joining of one who joins it.
bool isSaidIn(Call& call, const Json& room, const Json& line, Count at) {
    if (line.has("by") && room.has("area") &&
        speakersArea(chatSpeakers().nth(line["by"].count())) != room["area"].integer())
        return false;
    if (!room.has("union")) return true;
    const Json* speaker = line.has("by") ? &chatSpeakers().nth(line["by"].count()) : joinerOf(line);
    return speaker && unionOfOther(call, (*speaker)["UserId"].count(), at) == room["union"].string();
}

/// A line of the script is {by, say, extra?}, {by, redBox}, {system, extra?} or {systemLine}.
Json toMessage(Call& call, const Json& line, Count at) {
    if (line.has("system") || line.has("systemLine")) {
        return {{"UserId", 0},
                {"Type", line.has("system") ? ChatType::system : ChatType::systemLine},
                {"Msg", segmentsOf(call, line[line.has("system") ? "system" : "systemLine"], at).dump()},
                {"Extra", line["extra"].dump()}};
    }
    const Json& speaker = chatSpeakers().nth(line["by"].count());
    Json message = {{"AreaId", speakersArea(speaker)},
                    {"UserId", speaker["UserId"]},
                    {"UserNewId", speaker["UserId"].string()},
                    {"Nick", speaker["Nick"]},
                    {"Type", ChatType::player},
                    {"Msg", line["say"]},
                    {"Extra", Json(speaker["extra"]).merge(line["extra"]).dump()}};
    if (!line.has("redBox")) return message;
    const Json redBox = Json(line["redBox"]).set("endTime", at + day);
    return message.set("Type", ChatType::redBox).set("Msg", redBox.dump());
}

/// A moment of the world's talk and the line said at it, in the order they were said.
struct Said {
    Count at = 0;
    const Json* line = nullptr;
};

/// What the others say in a room of `channel` after `after` up to `upTo`, on the world's clock, in the order said: the
/// small talk of each moment is chosen by the moment's number, so that whoever opens the room and however often he
/// reads it, it holds what was said at those moments.
std::vector<Said> othersSaid(Call& call, int channel, Count after, Count upTo) {
    const Json& talk = script()["smallTalk"];
    const Json& opening = channelScript(channel)["opening"];
    const auto openingBegins = static_cast<Count>(opening.size()) * openingPause;
    std::vector<Said> said;
    for (Count hourStart = after - after % hour; hourStart <= upTo; hourStart += hour) {
        for (Count at = hourStart + smallTalkEvery; at < hourStart + hour - openingBegins; at += smallTalkEvery) {
            if (at > after && at <= upTo) said.push_back({at, &inTurn(talk, at / smallTalkEvery + channel)});
        }
        Count at = hourStart + hour - openingBegins;
        for (const Json& line : opening.items()) {
            // One joins once: his joining is told at its moment alone.
            const Json* joiner = joinerOf(line);
            const bool isSaidNow = !joiner || joinsUnionAt(call, (*joiner)["UserId"].count()) == at;
            if (at > after && at <= upTo && isSaidNow) said.push_back({at, &line});
            at += openingPause;
        }
    }
    return said;
}

/// The room has heard what the others said up to now, as far back as the day before: it keeps a day of talk.
void catchUp(Call& call, Json& room) {
    const Count now = call.world.now();
    const int channel = room["channel"].integer();
    const Count after = std::max(room["heardUpTo"].count(), now - day);
    if (now <= after) return;
    for (const Said& said : othersSaid(call, channel, after, now)) {
        if (isSaidIn(call, room, *said.line, said.at)) append(room, toMessage(call, *said.line, said.at), said.at);
    }
    room.set("heardUpTo", now);
    std::erase_if(room.edit("messages").editItems(),
                  [&](const Json& message) { return message["Time"].number() <= static_cast<double>(now - day); });
}

constexpr int unionChannel = 2, familyChannel = 3;
/// The game's channels are numbered from 1 to this; no other number has a room.
constexpr int lastChannel = 29;

/// The activities' rooms of each channel.
std::multimap<int, Fn<bool(Call&, const std::string&)>>& activityRooms() {
    static std::multimap<int, Fn<bool(Call&, const std::string&)>> rooms;
    return rooms;
}

Json& memberRooms(Call& call) { return call.shared("memberRooms"); }
/// When the teams that last their round end, by their rooms' keys.
Json& roomEnds(Call& call) { return call.shared("roomEnds"); }
std::string teamKey(int channel, const std::string& teamId) { return text::cat(channel, ":", teamId); }

void endRoom(Call& call, const std::string& key) {
    memberRooms(call).erase(key);
    roomEnds(call).erase(key);
    call.shared("chatRooms").erase("team:" + key);
}

/// The rooms of the teams whose round is over are gone, with their words and their members.
void endRoomsOfRoundsGone(Call& call) {
    if (!roomEnds(call).isObject()) return;
    std::vector<std::string> gone;
    for (const auto& [key, endsAt] : roomEnds(call).members()) {
        if (call.world.now() >= endsAt.count()) gone.push_back(key);
    }
    for (const std::string& key : gone) endRoom(call, key);
}

/// A private talk is between the player and one other who reigns in this world.
std::optional<ChatRoom> privateTalk(Call& call, int channel, const Json& friendId) {
    const Count self = me(call).userId;
    const std::optional<Count> other = wholeWithin(friendId, 1, std::numeric_limits<Count>::max());
    if (!other || *other == self) return std::nullopt;
    const std::vector<Emperor> everyone = emperors(call);
    if (std::ranges::none_of(everyone, [&](const Emperor& one) { return one.me.userId == *other; }))
        return std::nullopt;
    return ChatRoom{channel, text::cat(channel, ":", std::min(self, *other), ":", std::max(self, *other)), false};
}

bool isChannelsOwn(int channel, const Json& id) {
    const std::string named = id.string();
    return named.empty() || named == text::cat(channel);
}

Json& openRoom(Call& call, const ChatRoom& chosen) {
    Json& room = call.shared("chatRooms").edit(chosen.key);
    if (room.isNull()) {
        room = {{"channel", chosen.channel}, {"messages", Json::array()}};
        if (chosen.area) room.set("area", *chosen.area);
        if (!chosen.unionName.empty()) room.set("union", chosen.unionName);
    }
    if (chosen.othersTalk) catchUp(call, room);
    return room;
}

}

int askedChannel(const Json& field) { return static_cast<int>(wholeWithin(field, 1, lastChannel).value_or(0)); }

std::optional<ChatRoom> roomOf(Call& call, int channel, const Json& id, const Json& friendId) {
    if (channel < 1 || channel > lastChannel) return std::nullopt;
    if (channelScript(channel)["isPrivate"].boolean()) return privateTalk(call, channel, friendId);
    if (channel == familyChannel) return std::nullopt;
    // Whatever room the request names, the union's channel is his union's.
    const int area = ownAreaId(call);
    if (channel == unionChannel) {
        const std::string unionName = me(call).unionName;
        if (unionName.empty()) return std::nullopt;
        return ChatRoom{channel, text::cat(channel, ":union:", area, ":", unionName), true, area, unionName};
    }
    if (isChannelsOwn(channel, id)) {
        if (channelScript(channel)["isLocal"].boolean())
            return ChatRoom{channel, text::cat(channel, "@", area), true, area};
        return ChatRoom{channel, text::cat(channel), true};
    }
    const std::string named = id.string();
    const std::string key = teamKey(channel, named);
    endRoomsOfRoundsGone(call);
    if (const Json& members = memberRooms(call)[key]; members.isArray()) {
        if (std::ranges::count(members.items(), Json(std::to_string(me(call).userId))) == 0) return std::nullopt;
        return ChatRoom{channel, "team:" + key, false};
    }
    const auto [first, last] = activityRooms().equal_range(channel);
    for (auto entry = first; entry != last; ++entry) {
        if (entry->second(call, named)) return ChatRoom{channel, key, true};
    }
    return std::nullopt;
}

bool fitsBesideAMessage(std::string_view extra) { return extra.size() <= chatText::longestExtra; }

void postChat(Call& call, const ChatRoom& room, ChatType type, const std::string& msg, const std::string& extra) {
    const Json& role = call.player()["role"];
    const Json message = {{"AreaId", ownAreaId(call)},
                          {"UserId", role["userId"]},
                          {"UserNewId", role["soleRoleId"]},
                          {"Nick", role["name"]},
                          {"Type", type},
                          {"Msg", msg},
                          {"Extra", extra}};
    append(openRoom(call, room), message, call.world.now());
}

const Json& chatMessages(Call& call, const ChatRoom& room) { return openRoom(call, room)["messages"]; }

void keepToItsMembers(Call& call, int channel, const std::string& teamId, std::optional<Count> endsAt) {
    endRoomsOfRoundsGone(call);
    Json& rooms = memberRooms(call);
    const std::string key = teamKey(channel, teamId);
    if (!rooms[key].isArray()) rooms.set(key, Json::array());
    if (endsAt) roomEnds(call).set(key, *endsAt);
    const Json self = std::to_string(me(call).userId);
    Json& members = rooms.edit(key);
    if (std::ranges::count(members.items(), self) == 0) members.push(self);
}

void leaveItsRoom(Call& call, int channel, const std::string& teamId, std::optional<std::string> userId) {
    Json& rooms = memberRooms(call);
    const std::string key = teamKey(channel, teamId);
    if (!rooms[key].isArray()) return;
    const Json leaver = userId ? *userId : std::to_string(me(call).userId);
    std::erase(rooms.edit(key).editItems(), leaver);
    if (rooms[key].empty()) endItsRoom(call, channel, teamId);
}

void endItsRoom(Call& call, int channel, const std::string& teamId) { endRoom(call, teamKey(channel, teamId)); }

std::optional<std::string> linkPoster(Call& call, std::string_view tag, std::size_t position, const std::string& id,
                                      const Fn<bool(const std::string&)>& isPoster) {
    const auto links = [&](const Json& extra, const Json& poster) {
        if (!isPoster(poster.string())) return false;
        const std::string code = extra["refCode"].string();
        if (!code.starts_with(text::cat("[", tag, ",")) || !code.ends_with("]")) return false;
        const std::vector<std::string> params =
            text::split(code.substr(tag.size() + 2, code.size() - tag.size() - 3), ",");
        return position >= 1 && position <= params.size() && params[position - 1] == id;
    };
    std::vector<int> channels;
    for (const auto& [channel, script] : script()["channels"].members()) channels.push_back(std::stoi(channel));
    channels.push_back(unionChannel);
    for (const int channel : channels) {
        const std::optional<ChatRoom> room = roomOf(call, channel);
        if (!room || !room->othersTalk) continue;
        // What the others say there every day has reached him, though his room may keep it no longer.
        for (const Json& line : channelScript(channel)["opening"].items()) {
            const Json& poster = chatSpeakers().nth(line["by"].count())["UserId"];
            if (links(line["extra"], poster)) return poster.string();
        }
        for (const Json& message : chatMessages(call, *room)) {
            if (links(Json::parse(message["Extra"].string()).value_or(Json()), message["UserId"]))
                return message["UserId"].string();
        }
    }
    return std::nullopt;
}

void activityRoom(int channel, Fn<bool(Call&, const std::string&)> isOpenTo) {
    activityRooms().emplace(channel, std::move(isOpenTo));
}

int ownAreaId(Call& call) { return me(call).areaId; }

const Json& chatSpeakers() { return script()["speakers"]; }

std::vector<const Json*> speakersIn(Call& call, const ChatRoom& room, Count at) {
    Json where = Json::object();
    if (room.area) where.set("area", *room.area);
    if (!room.unionName.empty()) where.set("union", room.unionName);
    std::vector<const Json*> speakers;
    for (Count position = 1; const Json& speaker : chatSpeakers()) {
        if (speaker["UserId"].count() != 0 && isSaidIn(call, where, {{"by", position}}, at))
            speakers.push_back(&speaker);
        ++position;
    }
    return speakers;
}

std::optional<Count> joinsUnionAt(Call& call, Count userId) {
    for (const auto& [channel, lines] : script()["channels"].members()) {
        const Json& opening = lines["opening"];
        const Count openingBegins = static_cast<Count>(opening.size()) * openingPause;
        for (Count index = 0; const Json& line : opening.items()) {
            const Json* joiner = joinerOf(line);
            if (joiner && (*joiner)["UserId"].count() == userId) {
                const Count began = call.world.began;
                const Count toldAt = began - began % hour + hour - openingBegins + index * openingPause;
                return toldAt <= began ? toldAt : toldAt - hour;
            }
            ++index;
        }
    }
    return std::nullopt;
}

}
