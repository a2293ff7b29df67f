// The player feast: one feast at a time for all players. The world begins with one that another monarch hosts, for
// a few minutes; after it anyone may host with a feast prop. Each seat pays the feast type's award once.
#include "engine/core/dataModules.hpp"
#include "server/chatRooms.hpp"
#include "server/me.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

/// The first feast is of the first type, which lasts an hour, and has five minutes left.
constexpr Count firstFeastSeconds = 5 * 60, firstFeastTimes = 3600;
constexpr int gone = 1, full = 2, seated = 3, claimed = 4;
constexpr int ownUnion = 1;
constexpr int feastChannel = 10;

const Json* feastType(const Json& id) {
    for (const Json& type : dataModule("server/configurations/ImperialEdict")["actItemList"]) {
        if (type["id"] == id) return &type;
    }
    return nullptr;
}

/// How many feasts an emperor has hosted: those before this run, and for a player those of the run, as his record
/// keeps them.
Count feastsHosted(const Emperor& emperor) { return (*emperor.tallies)["feastsHosted"].count(); }

/// The first feast's host is the emperor, among those who do not play here, who has hosted the most.
Me firstHost(Call& call) {
    std::vector<Emperor> others = emperors(call);
    std::erase_if(others, [](const Emperor& one) { return one.playsHere; });
    return std::ranges::max(others, {}, feastsHosted).me;
}

/// The feast that runs now, or null.
Json* runningFeast(Call& call) {
    // Until the first feast is written the block is null; a feast that nobody holds is an empty block.
    Json& feast = call.shared("playerFeast", Json());
    if (feast.isNull()) {
        const Me host = firstHost(call);
        feast = Json{{"partyID", "1"},
                     {"uid", host.userId},
                     {"uname", host.name},
                     {"createTime", call.world.now() - firstFeastTimes + firstFeastSeconds},
                     {"introduction", "朕设此宴，与诸君同乐。"},
                     {"pType", 1},
                     {"headMark", host.headMark},
                     {"unionName", ""},
                     {"guests", Json::object()}};
    }
    if (!feast.has("pType")) return nullptr;
    const Json* type = feastType(feast["pType"]);
    const Count lasts = type ? (*type)["times"].count() : 0;
    return call.world.now() < feast["createTime"].count() + lasts ? &feast : nullptr;
}

std::string myUnion(Call& call) { return call.player()["role"]["myUnionInfo"]["unionName"].string(); }

Json partyInfo(Call& call, const Json& feast) {
    const Json* type = feastType(feast["pType"]);
    const Count seats = type ? (*type)["num"].count() : 0;
    const std::string guest = call.player()["role"]["userId"].string();
    const bool isJoin = feast["guests"].has(guest);
    const bool unionAllows = feast["unionName"].string().empty() || feast["unionName"].string() == myUnion(call);
    Json info = Json::object();
    for (const auto& [key, value] : feast.members()) {
        if (key != "guests") info.set(key, value);
    }
    info.set("attendNum", std::ssize(feast["guests"].members()))
        .set("isJoin", isJoin)
        .set("isCanJoin", !isJoin && unionAllows && std::ssize(feast["guests"].members()) < seats);
    return info;
}

Json enter(Call& call) {
    const Json* feast = runningFeast(call);
    return feast ? ok({{"partyInfo", partyInfo(call, *feast)}}) : ok();
}

Json goFeast(Call& call) {
    const Json* feast = runningFeast(call);
    if (!feast || (*feast)["partyID"] != call["BanquetID"]) return ok({{"isFeastEnd", true}});
    const Json info = partyInfo(call, *feast);
    return ok({{"isFeastEnd", false}, {"attendNum", info["attendNum"]}, {"isJoin", info["isJoin"]}});
}

Json openFeast(Call& call) {
    if (runningFeast(call)) return ok({{"isOpenSuccess", false}});
    const Json* type = feastType(call["BanquetType"]);
    if (!type) return refuse("宴席不存在");
    if (call["PriviteType"] == ownUnion && myUnion(call).empty()) return refuse("尚未加入联盟");
    if (!pay(call, (*type)["needProp"])) return refuse("道具不足");
    Json& tallies = call.player().edit("tallies");
    tallies.set("feastsHosted", tallies["feastsHosted"].count() + 1);
    const Json& role = call.player()["role"];
    const Count id = call.shared("playerFeastCount", 1).count() + 1;
    call.shared("playerFeastCount") = id;
    call.shared("playerFeast") = Json{{"partyID", std::to_string(id)},
                                      {"uid", role["userId"]},
                                      {"uname", role["name"]},
                                      {"createTime", call.world.now()},
                                      {"introduction", call["TalkContent"]},
                                      {"pType", (*type)["id"]},
                                      {"headMark", role["headMark"]},
                                      {"unionName", call["PriviteType"] == ownUnion ? myUnion(call) : ""},
                                      {"guests", Json::object()}};
    return ok({{"isOpenSuccess", true}, {"banquetID", std::to_string(id)}});
}

Json joinFeast(Call& call) {
    Json* feast = runningFeast(call);
    if (!feast || (*feast)["partyID"] != call["BanquetID"]) return ok({{"status", gone}, {"attendNum", 0}});
    const Json* type = feastType((*feast)["pType"]);
    Json& guests = feast->edit("guests");
    const std::string key = call.player()["role"]["userId"].string();
    const auto attendNum = [&] { return std::ssize(guests.members()); };
    if (guests.has(key)) return ok({{"status", claimed}, {"attendNum", attendNum()}});
    if (!type || attendNum() >= (*type)["num"].count()) return ok({{"status", full}, {"attendNum", attendNum()}});
    guests.set(key, true);
    grant(call, (*type)["award"]);
    return ok({{"status", seated}, {"attendNum", attendNum()}});
}

/// The emperors who have hosted feasts, each as his record counts them.
Json rank(Call& call) {
    std::vector<Ranked> hosts;
    for (const Emperor& one : emperors(call)) {
        const Count hosted = feastsHosted(one);
        if (hosted > 0) hosts.push_back({{{"name", one.me.name}, {"score", hosted}}, hosted});
    }
    return ok({{"rankList", ranked(std::move(hosts), "rank").rows}});
}

/// The running feast's room is for those whom it lets in.
bool mayTalkAt(Call& call, const std::string& id) {
    const Json* feast = runningFeast(call);
    return feast && (*feast)["partyID"].string() == id &&
           ((*feast)["unionName"].string().empty() || (*feast)["unionName"].string() == myUnion(call));
}

const Feature playerFeast([] {
    activityRoom(feastChannel, mayTalkAt);
    on("ImperialEdict.Enter", enter);
    on("ImperialEdict.GoFeast", goFeast);
    on("ImperialEdict.OpenFeast", openFeast);
    on("ImperialEdict.JoinFeast", joinFeast);
    on("ImperialEdict.EnterRank", rank);
});

}
}
