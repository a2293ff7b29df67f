#include "net/mappings/commonActivityMod.hpp"

#include "launch/rt.hpp"
#include "lib/func/prompt.hpp"
#include "modules/system/storageMod.hpp"
#include "net/dataNetMod.hpp"
#include "net/secrets.hpp"
#include "store/activities.hpp"

namespace commonActivityMod {
namespace {

constexpr std::string_view localKey = "commonActivity";
/// The rows kept of each list of a configuration, far above any activity's: the whole configuration lies in the
/// current server's file, which every later save writes again.
constexpr std::size_t mostRows = 1000;

Json readPrize(const Json& row) {
    return {{"id", row.nth(1)},       {"name", row.nth(2)},     {"endTime", row.nth(3)},
            {"payGold", row.nth(4)},  {"integral", row.nth(5)}, {"limit", row.nth(6)},
            {"payMoney", row.nth(7)}, {"effect", row.nth(10)},  {"detail", row.nth(13)}};
}

Json readExchange(const Json& row) {
    return {{"id", row.nth(1)}, {"integral", row.nth(2)}, {"limitTimes", row.nth(3)}};
}

/// The reply as it came, each of its lists cut to the rows kept, with its positional rows repeated under names.
Json entryFrom(const Json& reply, const Json& baseInfo) {
    Json entry = Json::object();
    for (const auto& [key, member] : reply.members()) {
        const Json::Array& rows = member.items();
        entry.set(key, member.isArray() && rows.size() > mostRows
                           ? Json(Json::Array(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(mostRows)))
                           : member);
    }
    const Json& activity = entry["activity"];
    return entry.merge({
        {"baseInfo", baseInfo},
        {"isConfigDownload", true},
        {"FeastTreasure", entry["treas"].list(readPrize)},
        {"PropsFeastStr", entry["exchange"].list(readExchange)},
        {"explain", activity.nth(2)},
        {"rule", activity.nth(3)},
        {"awardDetail", activity.nth(10)},
        {"txtAllNum", activity.nth(13)},
        {"animationType", activity.nth(20)},
        {"awardList", Json::array({reply["Reward"], reply["UnionReward"]})},
    });
}

void download(const std::string& commonId, const Json& baseInfo) {
    dataNetMod::callFunc({
        .data = roleCommand("4576", {{"ActivityID", baseInfo["id"]}, {"CVersion", rt->updateFields.giftVersion}}),
        .isSend = true,
        .funcCallBack =
            [commonId, baseInfo](const Json& reply) {
                // A few statuses reach this callback without a configuration; the next check then asks again.
                if (!reply.has("treas") || !reply.has("activity") || !reply.has("exchange")) return;
                gConfigure::common().set(commonId, entryFrom(reply, baseInfo));
                func::showMessage("配置下载成功");
                saveConfigure();
            },
    });
}

}  // namespace

void checkConfigure(const std::string& commonId) {
    const Json baseInfo = gConfigure::common()[commonId]["baseInfo"];
    Json entry = storageMod::readExtraSidFile()[localKey][commonId];
    const bool isCurrent = entry.has("baseInfo") && entry["baseInfo"]["activeVersion"] == baseInfo["activeVersion"];
    if (isCurrent && entry["isConfigDownload"].boolean()) return;

    entry.set("baseInfo", baseInfo).set("isConfigDownload", false);
    gConfigure::common().set(commonId, entry);
    storageMod::readExtraSidFile().edit(localKey).set(commonId, entry);
    downloadConfig(Json::object().set(commonId, entry));
}

void downloadConfig(const Json& needDowns) {
    for (const auto& [commonId, entry] : needDowns.members()) download(commonId, entry["baseInfo"]);
}

void saveConfigure() {
    storageMod::readExtraSidFile().set(localKey, secrets::blanked(gConfigure::common()));
    storageMod::saveExtraFile();
}

}  // namespace commonActivityMod
