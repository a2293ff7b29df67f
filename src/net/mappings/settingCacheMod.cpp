/*
 * Fetches a legacy configuration by command and writes the raw reply into the server's local
 * table, under the name that keyNames gives the command. The same table holds a "config" record of
 * versions by short number, which keep() updates with every stored reply. Apart from that,
 * deleteAllCfg compares the app version with the one noted in the device-wide table and, when they
 * differ, strips all these entries.
 */
#include "net/mappings/settingCacheMod.hpp"

#include "engine/core/text.hpp"
#include "launch/rt.hpp"
#include "lib/func/calls.hpp"
#include "modules/system/storageMod.hpp"
#include "net/dataNetMod.hpp"

namespace settingCacheMod {
namespace {

constexpr int commandCount = 45;

// The commands 9913, 9932 and 9934 have no name. updateInterface turns them away first, since at()
// in keep() would throw for them.
const std::map<std::string, std::string> keyNames{
    {"9901", "miracle"},
    {"9902", "zombieInfo"},
    {"9903", "Medal"},
    {"9904", "treasure"},
    {"9905", "propsExchange"},
    {"9906", "nobilitys"},
    {"9907", "PI"},
    {"9908", "PK"},
    {"9909", "FeastTreasure"},
    {"9910", "PropsFeastStr"},
    {"9911", "WeakWinStrongStr"},
    {"9912", "WeightStr"},
    {"9914", "PropsDragonStr"},
    {"9915", "rechargeRewardStr"},
    {"9916", "AlmightyTreaStr"},
    {"9917", "AutumnTreaStr"},
    {"9918", "MinisterOffice"},
    {"9919", "DrillGroundStr"},
    {"9920", "unionSetting"},
    {"9921", "unionInstanceSetting"},
    {"9922", "limitTimeGift"},
    {"9923", "GrowthRank"},
    {"9924", "taiHeCfg"},
    {"9925", "OfficeBanquetStr"},
    {"9926", "banquetCfg"},
    {"9927", "recruiting"},
    {"9928", "AlmightMinsiter"},
    {"9929", "mainMission"},
    {"9930", "unionFight"},
    {"9931", "dragStr"},
    {"9933", "limitAwardCfg"},
    {"9935", "map2Boss"},
    {"9936", "drillWanted"},
    {"9937", "punishCorrupt"},
    {"9938", "princeFight"},
    {"9939", "familyCfg"},
    {"9940", "ministerBanish"},
    {"9941", "crusadeWkCfg"},
    {"9942", "conditionCfg"},
    {"9943", "mailCfg"},
    {"9944", "announcementCfg"},
    {"9945", "visitWorld"},
};

// The number is padded to two digits, so 1 gives "9901" and 45 gives "9945". Every command in
// keyNames lies in this range, which the at() in keep() relies on.
const std::map<std::string, int> shortNumbers = [] {
    std::map<std::string, int> numbers;
    for (int number = 1; number <= commandCount; ++number) numbers[text::format("99{:02}", number)] = number;
    return numbers;
}();

/// A total version, and the version of each configuration by its short number.
Json versionRecord(Json total = 0, Json byNumber = Json::object()) {
    // The order matters: keep() reads the total back as element 0 and the versions as element 1.
    return Json::array({std::move(total), std::move(byNumber)});
}

void keep(const std::string& cmd, const Json& rawReply) {
    Json& table = storageMod::readExtraSidFile();
    // A copy, so the change only counts once the record is set again below.
    Json byNumber = table["config"][1];
    // Storing "9907" enters the version 0 under "7"; the entries of other commands and the total
    // are carried over.
    byNumber.set(text::cat(shortNumbers.at(cmd)), 0);
    table.set("config", versionRecord(table["config"][0].count(), byNumber));
    table.set(keyNames.at(cmd), rawReply);
    storageMod::saveExtraFile();
}

/// Older versions kept each server's table inside the device-wide one.
bool isServerTable(std::string_view name, const Json& member) {
    return member.isObject() && (text::contains(name, "AppStore") || text::contains(name, "AStore"));
}

}  // namespace

const std::map<std::string, int>& t_actionNum() { return shortNumbers; }
const std::map<std::string, std::string>& t_actionKey() { return keyNames; }

void start(Fn<void()> externalFunc) { func::tryCall(externalFunc); }

void updateInterface(const std::string& cmd, Fn<void()> externalFunc) {
    // For a command without a name externalFunc does not run either.
    if (!keyNames.contains(cmd)) return;
    dataNetMod::callFunc({
        .data = command(cmd, {{"var", rt->updateFields.giftVersion}}),
        .isSend = true,
        .funcCallBack =
            [cmd, externalFunc](const Json& rawReply) {
                // Stored before the callback runs, so the caller can already read the
                // configuration from the table.
                keep(cmd, rawReply);
                func::tryCall(externalFunc);
            },
    });
}

void deleteAllCfg() {
    Json& device = storageMod::readExtraFile();
    // A device that has no version noted counts as "0", and so is cleaned on the first run.
    if (device["lastVersion"].string("0") == rt->updateFields.version) return;

    std::vector<std::string> legacyKeys;
    for (const auto& [cmd, keyName] : keyNames) legacyKeys.push_back(keyName);

    for (auto& [name, member] : device.editMembers()) {
        // The device-wide table also has members of other kinds; only objects named like a
        // server's table are touched.
        if (!isServerTable(name, member)) continue;
        for (const std::string& key : legacyKeys) member.erase(key);
        member.set("config", versionRecord());
    }
    // Noted in the same save as the cleaned tables, so that the next call under this app version
    // returns at once.
    device.set("lastVersion", rt->updateFields.version);
    storageMod::saveExtraFile();
    // The same names are then handed on for the tables kept per server, outside the device-wide
    // file.
    storageMod::cleanSIdCfgData(legacyKeys);
}

}  // namespace settingCacheMod
