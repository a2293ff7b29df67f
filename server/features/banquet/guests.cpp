// The player and the others who dine at the banquets, and the visits that his record keeps.
#include "server/features/banquet/banquet.hpp"

namespace server::banquet {

const Json& design() { return dataModule("server/banquet"); }

const Json* findIn(const Json& list, std::string_view key, const Json& value) {
    for (const Json& row : list)
        if (row[key].string() == value.string()) return &row;
    return nullptr;
}

Json* editIn(Json& list, std::string_view key, const Json& value) {
    for (Json& row : list.editItems())
        if (row[key].string() == value.string()) return &row;
    return nullptr;
}

const Json& kindOf(int banquetCfgId) {
    static const Json none;
    const Json* row = findIn(design()["banquetCfgList"], "id", banquetCfgId);
    return row ? *row : none;
}

/// The player as a banquet shows him.
Json guestCard(Call& call) {
    const Json& role = call.player()["role"];
    return {{"userId", role["soleRoleId"].string(role["userId"].string())},
            {"areaId", me(call).areaId},
            {"name", role["name"]},
            {"headId", me(call).headId},
            {"headFrameId", role["roleHeadBoxID"].integer()},
            {"headMark", role["headMark"]}};
}

std::string myId(Call& call) { return guestCard(call)["userId"].string(); }

Json* playingRecord(Call& call, const std::string& userId) {
    for (auto& [key, record] : call.world.players) {
        const Json& role = record["role"];
        if (role.exists() && role["soleRoleId"].string(role["userId"].string()) == userId) return &record;
    }
    return nullptr;
}

namespace {

/// One visit, kept in the record of a player who plays here: `who` came to one of his banquets, or he went to one
/// of `who`'s. Visits older than the record's days go, so that a long reign keeps no more than the record shows.
void noteVisit(Call& call, Json* record, const Json& who, bool isCame) {
    if (!record) return;
    if (!record->has("banquetVisits")) record->set("banquetVisits", Json::array());
    const Count since = call.world.now() - recordDays * calendar::day;
    std::erase_if(record->edit("banquetVisits").editItems(),
                  [since](const Json& visit) { return visit["at"].count() < since; });
    record->edit("banquetVisits")
        .push({{"userId", who["userId"].string()},
               {"areaId", who["areaId"]},
               {"name", who["name"]},
               {"headId", who["headId"]},
               {"isCame", isCame},
               {"at", call.world.now()}});
}

}

/// A guest has taken his seat at a banquet: the holder was visited, and the guest visited him.
void noteSeated(Call& call, const Json& banquet, const Json& guest) {
    const Json& holder = banquet["holder"];
    noteVisit(call, playingRecord(call, holder["userId"].string()), guest, true);
    noteVisit(call, playingRecord(call, guest["userId"].string()), holder, false);
}

/// The others who dine at the banquets, named by the design's ids: those of the world's roster and of the cast, each as
/// every screen shows him, the same whoever asks.
Json guests(Call& call) {
    std::vector<Me> everyone;
    for (const Emperor& one : emperors(call))
        if (!one.record) everyone.push_back(one.me);
    for (const int area : areasOfTheWorld(call)) std::ranges::move(castOfArea(area), std::back_inserter(everyone));
    Json list = Json::array();
    for (const Json& id : design()["guests"]) {
        const auto one = std::ranges::find(everyone, id.count(), &Me::userId);
        if (one == everyone.end()) continue;
        list.push({{"userId", std::to_string(one->userId)},
                   {"name", one->name},
                   {"areaId", one->areaId},
                   {"headId", one->headId},
                   {"headMark", one->headMark}});
    }
    return list;
}

Json placed(const Json& others, Json person) {
    if (const Json* other = findIn(others, "userId", person["userId"])) person.set("areaId", (*other)["areaId"]);
    return person;
}

Json other(Call& call, std::size_t index) {
    const Json all = guests(call);
    return all[static_cast<Count>(index % all.size())];
}

Json& player(Call& call) {
    return call.state("banquet", {{"held", Json::array()},
                                  {"history", Json::array()},
                                  {"announced", Json::array()},
                                  {"pray", Json::object()},
                                  {"prayTotal", 0},
                                  // The coins that he earned before, as his record tallies them.
                                  {"exchangeCoin", call.player()["tallies"]["banquetCoins"].count()},
                                  {"packs", Json::object()},
                                  {"products", Json::object()},
                                  {"gamePassed", false},
                                  {"accepts", Json::array()}});
}
namespace {

/// The player's own banquets of the last days, and those with whom he exchanged visits then: how often each came to
/// his banquets and how often he went to theirs, the latest first.
Json record(Call& call) {
    const Count since = call.world.now() - recordDays * calendar::day;
    Json mine = Json::array();
    for (const Json& entry : player(call)["history"]) {
        const Json* banquet = banquetOf(call, entry["id"]);
        if (!banquet || (*banquet)["heldAt"].count() < since) continue;
        mine.push({{"banquetCfgId", (*banquet)["banquetCfgId"]},
                   {"curNum", static_cast<Count>((*banquet)["guestList"].size())},
                   {"limitNum", (*banquet)["limitNum"]},
                   {"curPopularity", (*banquet)["curPopularity"]},
                   {"time", (*banquet)["heldAt"]}});
    }
    Json visited = Json::array();
    const Json others = guests(call);
    const Json& visits = call.player()["banquetVisits"];
    for (Count index = std::ssize(visits) - 1; index >= 0; --index) {
        const Json& visit = visits[index];
        if (visit["at"].count() < since) continue;
        Json* row = editIn(visited, "userId", visit["userId"]);
        if (!row) {
            visited.push({{"userId", visit["userId"]},
                          {"areaId", placed(others, visit)["areaId"]},
                          {"name", visit["name"]},
                          {"headId", visit["headId"]},
                          {"joinBanquet", 0},
                          {"backBanquet", 0}});
            row = &visited.editItems().back();
        }
        const char* count = visit["isCame"].boolean() ? "joinBanquet" : "backBanquet";
        row->set(count, (*row)[count].count() + 1);
    }
    return ok({{"myBanquetList", mine}, {"joinBanquetList", visited}});
}

}

const Feature banquetRecord([] { on("Banquet.Record", record); });

}
