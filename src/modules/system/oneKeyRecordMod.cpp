/*
 * Keeps the option values in a map and copies some of them into the store. Both the enter reply
 * and a confirmed save go through `store`, which writes the two places together, while
 * `setCheckBoxSelect` changes the map alone. The desert boss's reminder, at the end, combines one
 * option with a time kept in the device-wide table.
 */
#include "modules/system/oneKeyRecordMod.hpp"

#include "lib/func/calls.hpp"
#include "modules/system/storageMod.hpp"
#include "modules/system/timeMod.hpp"
#include "net/dataNetMod.hpp"
#include "store/contests.hpp"
#include "store/progress.hpp"
#include "store/strength.hpp"

namespace oneKeyRecordMod {
namespace {

ModuleState<std::map<std::string, int, std::less<>>> options{"modules.oneKeyRecordMod", Until::restart};

/// Older screens read eight of the options from the store.
void mirror(std::string_view name, int value) {
    gConfigure::LookforSwitch& lookfor = gConfigure::lookforSwitch();
    const std::pair<std::string_view, bool&> flags[] = {
        {MENTALLHALL_SKIPFIGHT, gConfigure::mentalHall().skipFlag},
        {DRILLGROUND_QUICKFIGHT, gConfigure::newDrillGround().isQuickFight},
        {LOOKFOR_QUICKANIMATION, lookfor.isAnimation},
        {LOOKFOR_AUTOSTRENGTH, lookfor.isStrength},
        {LOOKFOR_ONEKEY, lookfor.isOneKey},
        {LOOKFOR_AUTOFOOD, lookfor.isFood},
        {LOOKFOR_AUTOMONEY, lookfor.isMoney},
    };
    // Each pair holds a reference, so the assignment reaches the store itself. A value of 1 gives
    // true; 0 or 2 gives false.
    for (const auto& [option, flag] : flags) {
        if (option == name) flag = value == 1;
    }
    if (name == LOOKFOR_LUCK) lookfor.luckValue = value;
}

void store(std::string_view name, int value) {
    setCheckBoxSelect(name, value);
    mirror(name, value);
}

}

void init(const Json& oneKeySet) {
    options->clear();
    // These two are off unless the server names them; the other six keep what they have.
    mirror(MENTALLHALL_SKIPFIGHT, 0);
    mirror(DRILLGROUND_QUICKFIGHT, 0);
    for (const auto& [name, value] : oneKeySet.members()) {
        // A name without a value is passed over, so it neither enters the map nor touches the
        // store.
        if (value.exists()) store(name, value.integer());
    }
}

bool getCheckBoxSelect(std::string_view name) { return getValue(name) == 1; }

int getValue(std::string_view name) { return valueOr(*options, name); }

void setCheckBoxSelect(std::string_view name, int value) { (*options)[std::string(name)] = value; }

void requestSaveCheckBox(const SaveRequest& request) {
    // An explicit value wins: value 2 is sent as 2 whatever the flag; without one, true becomes 1
    // and false 0.
    const int value = request.value.value_or(request.flag ? 1 : 0);
    dataNetMod::callNewServer({
        .data = command("Old.SetUserOneKeyRecord", {{"OneKeyTypeName", request.name}, {"IsOpen", value}}),
        .isSend = true,
        .noShowErr = true,
        .funcCallBack =
            [request, value](const Json&) {
                // Stored before the listener runs, so that the listener already reads the new
                // value.
                store(request.name, value);
                func::tryCall(request.listener);
            },
        .netErrorCallBack = request.netErrorCallBack,
    });
}

}

namespace logicMod {
namespace {

constexpr auto tickedAtKey = "desertDungeonBossSetNoGoldTipTime";

}

void setDesertDungeonBossGoldTipTime() {
    storageMod::readExtraFile().set(tickedAtKey, timeMod::getTime().seconds);
    storageMod::saveExtraFile();
}

bool isShowDesertDungeonBossGoldTip() {
    const auto option = oneKeyRecordMod::DESERTDUNGEON_BOSS_REVEICE_NO_GOLD_TIP;
    const auto tickedAt = storageMod::readExtraFile()[tickedAtKey].optCount();
    // The limit is the zero time of the day ticked plus one day: a tick at 23:50 lasts ten
    // minutes, not 24 hours.
    const bool isOffToday = tickedAt && oneKeyRecordMod::getCheckBoxSelect(option) &&
                            timeMod::getTime() < timeMod::getZeroTime(UnixStamp{*tickedAt}) + secondsPerDay;
    // After that day this sends 0, so the old tick does not stay on as the option. The answer
    // returned does not wait for the server.
    oneKeyRecordMod::requestSaveCheckBox({.name = option, .flag = isOffToday});
    return isOffToday;
}

}
