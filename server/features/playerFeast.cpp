// The player feast: one feast at a time for all players. Every day at five past eleven the monarch who has hosted the
// most holds the court's midday feast, unless a feast runs then; at any other time anyone may host with a feast prop.
// Each seat pays the feast type's award once.
#include "engine/core/dataModules.hpp"
#include "server/chatRooms.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"
#include "server/teams.hpp"

namespace server {
namespace {

/// The midday feast is of the first type, which lasts an hour: at noon it has five minutes left.
constexpr Count middayFeastBegins = 11 * calendar::hour + 5 * 60;
constexpr int middayFeastType = 1;
constexpr int gone = 1, full = 2, seated = 3, claimed = 4;
constexpr int ownUnion = 1, forAll = 2;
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

/// The midday feast's host is the emperor, among those who do not play here, who has hosted the most.
Me middayHost(Call& call) {
    std::vector<Emperor> others = emperors(call);
    std::erase_if(others, [](const Emperor& one) { return one.playsHere; });
    return std::ranges::max(others, {}, feastsHosted).me;
}

Count lastingOf(const Json& feast) {
    const Json* type = feastType(feast["pType"]);
    return type ? (*type)["times"].count() : 0;
}

/// The feast that runs now, or null. The block holds the latest feast; one that nobody holds is a block without a type.
Json* runningFeast(Call& call) {
    Json& feast = call.shared("playerFeast", Json());
    const Count now = call.world.now();
    const Count midday = calendar::dayStart(now) + middayFeastBegins;
    const Count began = feast["createTime"].count();
    const bool middayTaken = began >= midday || (feast.has("pType") && began + lastingOf(feast) > midday);
    if (now >= midday && !middayTaken) {
        const Me host = middayHost(call);
        feast = Json{{"partyID", "1"},
                     {"uid", host.userId},
                     {"uname", host.name},
                     {"createTime", midday},
                     {"introduction", "朕设此宴，与诸君同乐。"},
                     {"pType", middayFeastType},
                     {"headMark", host.headMark},
                     {"unionName", ""},
                     {"guests", Json::object()}};
    }
    if (!feast.has("pType")) return nullptr;
    return now < feast["createTime"].count() + lastingOf(feast) ? &feast : nullptr;
}

std::string myUnion(Call& call) { return call.player()["role"]["myUnionInfo"]["unionName"].string(); }

/// Whom the feast takes: a feast for its host's union only those of his union.
teams::Rules rulesOf(const Json& feast) { return {.unionName = feast["unionName"].string()}; }

Json partyInfo(Call& call, const Json& feast) {
    const Json* type = feastType(feast["pType"]);
    const Count seats = type ? (*type)["num"].count() : 0;
    const std::string guest = call.player()["role"]["userId"].string();
    const bool isJoin = feast["guests"].has(guest);
    const bool unionAllows = !teams::barredBy(call, rulesOf(feast));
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
    // Left out, the feast is for all.
    const std::optional<Count> target = wholeWithinOr(call["PriviteType"], forAll, ownUnion, forAll);
    if (!target) return refuse(wrongFigure);
    if (runningFeast(call)) return ok({{"isOpenSuccess", false}});
    const Json* type = feastType(call["BanquetType"]);
    if (!type) return refuse("宴席不存在");
    const bool isForHisUnion = *target == ownUnion;
    if (isForHisUnion && myUnion(call).empty()) return refuse("尚未加入联盟");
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
                                      {"unionName", isForHisUnion ? myUnion(call) : ""},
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
    // A feast for its host's union seats only those of his union.
    if (const auto why = teams::barredBy(call, rulesOf(*feast))) return refuse(*why);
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
    return feast && (*feast)["partyID"].string() == id && !teams::barredBy(call, rulesOf(*feast));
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
