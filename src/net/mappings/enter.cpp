// "Old.Enter": the order of its themes, and the blocks about the account, the guides, the chat and the looks.
#include "host/controllers/functionUnlockController.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/oneKeyRecordMod.hpp"
#include "net/mappings/enterBlocks.hpp"
#include "net/mappings/mappings.hpp"
#include "net/mappings/readers.hpp"
#include "net/routeRtUtils.hpp"
#include "store/chat.hpp"
#include "store/guide.hpp"
#include "store/looks.hpp"
#include "store/progress.hpp"
#include "store/recharge.hpp"
#include "store/role.hpp"

namespace mappings {
namespace {

// Replaces the whole package state at once. Claimed is the fallback of each read, so a state that
// the block leaves out does not turn up as an award still to collect.
void mapAccountState(const Json& block) {
    constexpr auto claimed = gConfigure::AccountAward::claimed;
    gConfigure::awardPackageState() = {.bindingAward = block["BindAward"].as(claimed),
                                       .realNameAward = block["RealNameAward"].as(claimed),
                                       .newBindAward = block["Extra"].as(claimed)};
}

void mapUpdateReward(const Json& block) {
    // The running client's version is the fallback for both versions. With client 1.5 and neither
    // version sent, both become 1.5, so the two compare equal.
    const double clientVersion = routeRtUtils::getClientVersions();
    gConfigure::updateVersionAward() = {.receivesVersion = block["receivesVersion"].number(clientVersion),
                                        .newVersion = block["newVersion"].number(clientVersion),
                                        .updateVersionGift = readAwards(block["updateVersionGift"])};
}

void mapQuestionnaire(const Json& block) {
    auto& questionnaire = gConfigure::tQuestionnaireInfo();
    // The status is overwritten even when the block lacks it, which leaves it empty. The two times
    // below are touched only when sent, so a block with nothing but a status keeps the known
    // window.
    questionnaire.status = block["Status"].optInteger();
    if (block.has("BeginTime")) questionnaire.beginTime = readUTCAsServer(block["BeginTime"]);
    if (block.has("EndTime")) questionnaire.endTime = readUTCAsServer(block["EndTime"]);
}

void mapMonthCard(const Json& block) {
    gConfigure::tMonthCard().expireDate = readUnix(block["expireDate"]);
    gConfigure::tMonthCard().extraVitality = block["extraVitality"].count();
}

void mapFirstPurchases(const Json& purchases) {
    // Returning before the clear keeps the known list when nothing was sent. mapRechargeStanding
    // depends on this, since it passes "debut" without checking that the reply has it.
    if (purchases.empty()) return;
    const auto& tiers = sdkFunc::sdkConfClass::getRechargeList();
    gConfigure::doubleList().clear();
    for (const Json& purchase : purchases) {
        // The list holds the gold of the tier, not the id that was sent. An id without a tier in
        // the recharge list is skipped, and so is a tier not flagged as bought.
        const auto* tier = lookUp(tiers, purchase["reuseId"].integer());
        if (tier && readFlag(purchase["isBuy"])) gConfigure::doubleList().push_back(tier->gold);
    }
}

void mapShareCoolDowns(const Json& block) {
    auto& chat = gConfigure::newChat();
    // Read once, so that the cool-downs of one reply share the same base. They arrive as time left
    // and are stored as moments: 30 left at stamp 1000 becomes 1030.
    const ServerStamp now = timelib::getCurrentStamp();
    // Emptied first, so a kind that is no longer sent does not keep an old cool-down. The red
    // boxes further down are emptied too, whatever the block says.
    chat.shareCD.clear();
    for (const auto& [kind, secondsLeft] : block["ShareCD"].byId()) chat.shareCD[kind] = now + secondsLeft.count();
    chat.receiveRedBoxes.clear();
}

// A table entry holds a plain function pointer, so a lambda here must not capture. The third
// member names a switch: the month card is mapped only while that switch is on, and entries
// without one depend on nothing but the presence of their block.
constexpr EnterBlock accountBlocks[] = {
    {"oneKeySet", [](const Json& options) { oneKeyRecordMod::init(options); }},
    {"NewChat", mapShareCoolDowns},
    {"UpdateVersionReward", mapUpdateReward},
    {"QuestionnaireInfo", mapQuestionnaire},
    {"AccountState", mapAccountState},
    {"monthCardInfo", mapMonthCard, "optimize6_3"},
    {"debut", mapFirstPurchases},
};

void mapAccount(const Json& body) {
    mapPresentBlocks(body, accountBlocks);
    take(gConfigure::isShowRecoup(), body["isShowRecoup"]);
    // A reply without this member counts the player as an old one. This value and the two zone
    // flags below are written on each enter, whether or not they were sent.
    gConfigure::isOldPlayer() = body["isOldPlayer"].integer(1);
    gConfigure::isEnteredRebornZone() = readFlag(body["isEnteredRebornZone"]);
    gConfigure::isEnteredXuanyuanZone() = readFlag(body["isEnteredXuanyuanZone"]);
}

void mapGuides(const Json& body) {
    Json& guides = gConfigure::tGuide();
    const std::optional<int> isFreshMan = body["IsFreshMan"].optInteger();
    // The stored guide is either an object or the plain number 0, which a finished branch below
    // may have left there. Members can be set on the object form only.
    if (guides.isObject()) {
        // An absent isFreshMan is an empty optional, which equals neither 1 nor 0: the index
        // becomes 0 here, and the reset after the saved guide is skipped.
        guides.set("guideIndex", isFreshMan == 1 ? 1 : 0);
        if (isFreshMan == 1) guides.set("isOpenedPrinceIntegrationGuide", true);
    }

    const Json& saved = body["NoviceGuide"];
    // True only for a number 0 that was really sent; an absent guide gives an empty optional and
    // falls through. When the guide is absent or has no members, the object prepared above stays
    // in use.
    if (saved.optNumber() == 0) {
        guides = 0;
    } else if (!saved.members().empty()) {
        // Overwrites what was set above, so the index must be corrected afterwards. With a saved
        // index of 4, isFreshMan 0 gives 0, while isFreshMan 1 or none leaves 4.
        guides = saved;
        if (isFreshMan == 0) guides.set("guideIndex", 0);
    }
    gConfigure::isPlayGuide() = body["isPlayGuide"].integer();
}

// The row is a list whose positions count from 1. The area stays optional, so a row without one
// can be told from a row with area 0.
gConfigure::ShieldedUser readShieldedUser(const Json& row) {
    return {.roleId = row.nth(1).string(),
            .name = row.nth(2).string(),
            .vipLv = row.nth(3).integer(),
            .areaId = row.nth(4).optInteger()};
}

void mapChat(const Json& body) {
    gConfigure::isOpenCrossActivity() = body["isOpenCrossActivity"].integer();
    gConfigure::observatoryGroupAreaIds() = body["observatoryGroupAreaIds"].integers();
    // While the switch is off the stored shield list is left as it was, not emptied.
    if (logicMod::isKgOn("newShieldUser")) {
        gConfigure::shield().LiaoTianList = body["userChatShieldList"].list(readShieldedUser);
    }
}

gConfigure::SceneSkinData::Skin readSceneSkin(const Json& entry) {
    // Only the first item of the list is used as the price. A skin without one gets an empty
    // optional instead of an empty award, so "no price" stays distinct.
    const Json& price = entry["unlockNeedItem"].nth(1);
    return {.sceneSkinId = entry["sceneSkinId"].integer(),
            .isUnlock = readFlag(entry["isUnlock"]),
            .unlockNeedItem = price.exists() ? std::optional(readAward(price)) : std::nullopt,
            .trialTimeCfg = entry["trialTimeCfg"]};
}

// Runs without a "sceneSkin" block too: both ids then fall back to the first skin and the list of
// skins becomes empty.
void mapLooks(const Json& body) {
    const Json& skins = body["sceneSkin"];
    gConfigure::sceneSkinData() = {
        .curSceneSkinId = skins["curSceneSkinId"].integer(gConfigure::firstSceneSkinId),
        .defaultSceneSkinId = skins["defaultSceneSkinId"].integer(gConfigure::firstSceneSkinId),
        .sceneSkinCfg = skins["sceneSkinCfg"].list(readSceneSkin)};

    gConfigure::unlockRedBoxSkinList() = body["unlockRedBoxSkinList"].integers();
    // Must follow the assignment, which would otherwise drop it. The plain skin is thus available
    // even if the reply lists none.
    gConfigure::unlockRedBoxSkinList().push_back(gConfigure::plainRedBoxSkinId);

    roleRtUtils::setRoleChatBoxID(body["chatBoxId"].optInteger());
    // A reply that says nothing about the display counts as "shown"; hiding it takes an explicit
    // false flag.
    roleRtUtils::setRoleVipDisplay(!body.has("isDisplayVip") || readFlag(body["isDisplayVip"]));
}

}  // namespace

void mapPresentBlocks(const Json& body, std::span<const EnterBlock> blocks) {
    // The names bind by position to the members of EnterBlock, so reordering that struct would
    // break this loop. Blocks are mapped in table order, not in the order of the reply.
    for (const auto& [key, map, onlyWhileSwitch] : blocks) {
        // An empty switch name means no condition. The presence test comes first, so a mapper in a
        // table can count on its block having been sent.
        if (body.has(key) && (onlyWhileSwitch.empty() || logicMod::isKgOn(onlyWhileSwitch))) map(body[key]);
    }
}

// Refreshes the recharge data outside the enter reply. Unlike mapAchievementCounters, it handles
// the recharge value without asking for the "achievement" switch.
void mapRechargeStanding(const Json& body) {
    mapFirstPurchases(body["debut"]);
    take(gConfigure::achieveJudgeValue().rechargeValue, body["rechargeValue"]);
    // The test is on presence, not on the number, so a level of 0 is stored as well.
    if (const auto level = body["curVipLv"].optInteger()) roleRtUtils::setRoleVipLv(*level);
}

void mappingTable_newServerEnter(const Json& reply) {
    const Json& body = reply["Body"];
    functionUnlockController::init(body["funcUnlockData"]);
    mapAccount(body);  // before the progress, whose destiny skills depend on the zones entered
    mapGuides(body);
    mapChat(body);
    mapLooks(body);
    mapEnterActivities(body);
    mapEnterProgress(body);
}

}  // namespace mappings
