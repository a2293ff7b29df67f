// The numeric commands of the map war, the foreign office, the activity list, gift packs and marriages.
#include "lib/timelib/timelib.hpp"
#include "net/mappings/mappings.hpp"
#include "net/mappings/readers.hpp"
#include "net/netModule.hpp"
#include "store/activities.hpp"
#include "store/harem.hpp"
#include "store/prince.hpp"
#include "store/progress.hpp"
#include "store/recharge.hpp"
#include "store/settings/court.hpp"
#include "store/settings/prince.hpp"

namespace mappings {
namespace {

/// These replies carry tables as JSON inside a text.
Json decoded(const Json& text) { return netModule::parseSent(text.string()).value_or(Json()); }

// Tested on the stored entries only after the whole list has been taken over, so types 1 and 6
// never stay in it.
bool isRetiredActivity(const Json& entry) {
    const int type = entry["ty"].integer();
    return type == 1 || type == 6;
}

// A null row keeps the whole mission, and a field missing from a row keeps its earlier value.
void mapMission(const Json& row) {
    if (row.isNull()) return;
    auto& mission = gConfigure::mission();
    take(mission.missionStr.id, row.nth(1));
    take(mission.missionStr.missionStatus, row.nth(2));
    take(mission.missionStr.num, row.nth(3));
    take(mission.missionStr.isGetted, row.nth(4));
    // Copied from the stored status rather than from the row, so a row without a status still
    // brings the current one back in line with the last known.
    mission.curMissStatus = mission.missionStr.missionStatus;
}

/// The server numbers the states of a marriage differently from the client.
enum class SentState { browsing = 2, announced = 3, proposed = 4, accepted = 5, refused = 6 };

// Timers are kept as the moment a period began. With a cooling period of 100 and a CoolTime of 30,
// time1 becomes now minus 70, which leaves 30 to run. Without CoolTime the timer written by
// takeCoolingStart stays as it was.
void mapMarriage(gConfigure::Marriage& marriage, const Json& entry) {
    using Status = gConfigure::MarriageState;
    const gSetting::Marriage& periods = gSetting::marriage();
    const Json& secondsLeft = entry["CoolTime"];
    // A start that lies one full cooling period back, so nothing of the period is left. Accepted
    // and refused marriages get it in place of a sent remainder.
    const Stamp2010 aPeriodAgo = timelib::getServer2010Stamp() - periods.coolingTime;

    // Cleared for every state; only the browsing case may fill it again, and only when CoolTime
    // was sent.
    marriage.allianceInfo.updateTime = {};
    switch (entry["Stat"].as(SentState{})) {
        case SentState::browsing:
            marriage.status = Status::single;
            // This timer measures against the alliance period, not the cooling period that the
            // announced and proposed cases use.
            takeCoolingStart(marriage.allianceInfo.updateTime, periods.alliance.updateTime, secondsLeft);
            break;
        case SentState::announced:
            marriage.status = Status::announced;
            takeCoolingStart(marriage.time1, periods.coolingTime, secondsLeft);
            break;
        case SentState::proposed:
            marriage.status = Status::proposed;
            takeCoolingStart(marriage.time1, periods.coolingTime, secondsLeft);
            // Without AppointsInfo, the appointment and partner of an earlier reply are kept.
            if (const Json& proposal = entry["AppointsInfo"]; proposal.exists()) {
                marriage.appointID = proposal["AppointID"].count();
                marriage.partner.userID = proposal["UserID"].string();
            }
            break;
        case SentState::accepted:
            marriage.status = Status::accepted;
            marriage.time1 = aPeriodAgo;
            break;
        case SentState::refused:
            marriage.status = Status::refused;
            marriage.time1 = aPeriodAgo;
            break;
        // A number outside SentState is taken as a client state as it stands. A missing Stat also
        // ends here, since the fallback SentState{} is 0 and matches no case; the current status
        // is then kept.
        default: marriage.status = entry["Stat"].as(marriage.status);
    }
}

}  // namespace

void mappingTable_map_newWar(const Json& reply) {
    gConfigure::newWar().newRule = {
        .winTimes = reply["winTimes"].integer(),
        .params = {decoded(reply["params0"]), decoded(reply["params1"]), decoded(reply["params2"])},
        .text = decoded(reply["text"])};
}

void mappingTable_foreignOffice(const Json& reply) {
    auto& office = gConfigure::foreignOffice();
    take(office.point, reply["CurDiplomacy"]);
    take(office.recoveryTime, reply["RecoveryTimes"]);
    take(office.lv, reply["Lv"]);
    take(office.click, reply["TheDiplomacyCount"]);
    // Unlike the fields above, both cards are overwritten by every reply: a text that does not
    // parse leaves a null Json here.
    office.goldCard = decoded(reply["GoldTurn"]);
    office.card = decoded(reply["NormalTurn"]);

    const auto& levels = gSetting::foreignOffice().upgrade;
    // Has to follow the takes above, because it corrects what they stored. With 10 levels, a sent
    // level of 12 becomes 10, and click becomes entry 10 of the upgrade table, whatever count was
    // sent.
    if (office.lv >= levels.length()) {
        office.lv = levels.length();
        office.click = levels.get(office.lv);
    }
}

void mappingTable_activity(const Json& reply) {
    auto& activities = gConfigure::activity();
    // Replaces the whole record, so the PTimes of an earlier reply are gone before the loop below
    // fills them anew.
    activities = {.entries = reply["activity"].items(), .JinDu = reply["JinDu"], .weekStatus = reply["WeekStatus"]};
    std::erase_if(activities.entries, isRetiredActivity);
    for (const Json& entry : reply["PTimes"]) {
        const Json& pair = entry.nth(2);
        // The second element of an entry is a pair of key and value: ["a", 7] stores 7 under "a".
        // Pairs without a text key are skipped, and of two equal keys the later one wins.
        if (const auto key = pair.nth(1).optString()) activities.PTimes[*key] = pair.nth(2);
    }
    mapMission(reply["MissionStr"]);
}

void mappingTable_giftPackege(const Json& reply) {
    if (!reply.has("Pack")) return;
    take(gConfigure::gift().RMB, reply["Pack"].nth(1));
    const Json& states = reply["Pack"].nth(2);
    // With a Pack but no states in it, the old states give way to an empty array; without a Pack
    // nothing changes at all.
    gConfigure::newGift().getState = states.exists() ? states : Json::array();
}

void mappingTable_marriage(const Json& reply) {
    for (const Json& entry : reply["DataList"]) {
        if (auto* prince = lookUp(gConfigure::prince().study, entry["ListIndex"].integer())) {
            mapMarriage(prince->marriage, entry);
        }
    }
}

}  // namespace mappings
