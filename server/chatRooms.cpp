// A room opens with a past, written from "data/server/chat.json", and the others go on talking while it is read; a
// team's room holds only what its members say there.
#include "server/chatRooms.hpp"

#include <algorithm>

#include "engine/core/dataModules.hpp"
#include "engine/core/text.hpp"
#include "server/me.hpp"

namespace server {
namespace {

constexpr Count minute = 60, day = 24 * 60 * minute;
constexpr Count pauseBetweenLines = 30;
constexpr int pastLines = 30;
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

/// A system line's segments, [text, colour?]; the text "{strongest}" names whoever tops the world's strength now.
Json segmentsOf(Call& call, const Json& segments) {
    Json written = segments;
    for (Json& segment : written.editItems()) {
        if (segment[0].string() == "{strongest}") segment.editItems().front() = emperors(call).front().me.name;
    }
    return written;
}

/// A line of the script is {by, say, extra?}, {by, redBox}, {system, extra?} or {systemLine}.
Json toMessage(Call& call, int channel, const Json& line) {
    if (line.has("system") || line.has("systemLine")) {
        return {{"UserId", 0},
                {"Type", line.has("system") ? ChatType::system : ChatType::systemLine},
                {"Msg", segmentsOf(call, line[line.has("system") ? "system" : "systemLine"]).dump()},
                {"Extra", line["extra"].dump()}};
    }
    const Json& speaker = chatSpeakers().nth(line["by"].count());
    const bool isVisitor = speaker["isVisitor"].boolean() && !channelScript(channel)["isLocal"].boolean();
    Json message = {{"AreaId", ownAreaId(call) + (isVisitor ? 1 : 0)},
                    {"UserId", speaker["UserId"]},
                    {"UserNewId", speaker["UserId"].string()},
                    {"Nick", speaker["Nick"]},
                    {"Type", ChatType::player},
                    {"Msg", line["say"]},
                    {"Extra", Json(speaker["extra"]).merge(line["extra"]).dump()}};
    if (!line.has("redBox")) return message;
    const Json redBox = Json(line["redBox"]).set("endTime", call.world.now() + day);
    return message.set("Type", ChatType::redBox).set("Msg", redBox.dump());
}

void saySmallTalk(Call& call, Json& room, Count time) {
    const Json& line = inTurn(script()["smallTalk"], room["lastId"].count() + room["channel"].count());
    append(room, toMessage(call, room["channel"].integer(), line), time);
}

void writePast(Call& call, Json& room) {
    constexpr Count longPause = 50 * minute, shortPause = 45;
    const int channel = room["channel"].integer();
    const Count now = call.world.now();
    for (int ago = pastLines; ago > 0; --ago) saySmallTalk(call, room, now - ago * longPause);
    const Json& opening = channelScript(channel)["opening"];
    for (Count ago = static_cast<Count>(opening.size()); const Json& line : opening) {
        append(room, toMessage(call, channel, line), now - ago-- * shortPause);
    }
}

Json& openRoom(Call& call, int channel, const std::string& roomId) {
    const Count now = call.world.now();
    const bool isMainRoom = roomId.empty() || roomId == text::cat(channel);
    Json& room = call.shared("chatRooms").edit(isMainRoom ? text::cat(channel) : text::cat(channel, ":", roomId));
    const bool isOthersTalk =
        !channelScript(channel)["isPrivate"].boolean() && (isMainRoom || !call.shared("teamRooms").has(roomId));
    if (room.isNull()) {
        room = {{"channel", channel}, {"nextLineAt", now + pauseBetweenLines}, {"messages", Json::array()}};
        if (isOthersTalk) writePast(call, room);
    }
    if (now >= room["nextLineAt"].count() && isOthersTalk) {
        saySmallTalk(call, room, now);
        room.set("nextLineAt", now + pauseBetweenLines);
    }
    return room;
}

}

void postChat(Call& call, int channel, ChatType type, const std::string& msg, const std::string& extra,
              const std::string& roomId) {
    const Json& role = call.player()["role"];
    const Json message = {{"AreaId", ownAreaId(call)},
                          {"UserId", role["userId"]},
                          {"UserNewId", role["soleRoleId"]},
                          {"Nick", role["name"]},
                          {"Type", type},
                          {"Msg", msg},
                          {"Extra", extra}};
    append(openRoom(call, channel, roomId), message, call.world.now());
}

void keepToItsMembers(Call& call, const std::string& roomId) {
    Json& rooms = call.shared("teamRooms");
    if (!rooms[roomId].isArray()) rooms.set(roomId, Json::array());
    const Json self = std::to_string(me(call).userId);
    Json& members = rooms.edit(roomId);
    if (std::ranges::count(members.items(), self) == 0) members.push(self);
}

bool mayReadRoom(Call& call, const std::string& roomId) {
    const Json& members = call.shared("teamRooms")[roomId];
    return !members.isArray() || std::ranges::count(members.items(), Json(std::to_string(me(call).userId))) > 0;
}

const Json& chatMessages(Call& call, int channel, const std::string& roomId) {
    return openRoom(call, channel, roomId)["messages"];
}

int ownAreaId(Call& call) { return me(call).areaId; }

const Json& chatSpeakers() { return script()["speakers"]; }

}
