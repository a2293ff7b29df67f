// What a successful reply does to the data store before its caller hears of it.
#include "config/gEnum/ministerSkill.hpp"
#include "host/account/accountModel.hpp"
#include "host/controllers/kingBadgeController.hpp"
#include "host/controllers/playTimeController.hpp"
#include "host/controllers/pushGiftController.hpp"
#include "lib/func/ministerRecords.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/minister/replies.hpp"
#include "modules/system/suspendResume.hpp"
#include "net/mappings/enterBlocks.hpp"
#include "net/mappings/mappings.hpp"
#include "net/mappings/settingCacheModNew.hpp"
#include "net/pipeline/commandSets.hpp"
#include "net/pipeline/exchange.hpp"
#include "store/guide.hpp"
#include "store/ministerRules.hpp"
#include "store/prince.hpp"
#include "store/strength.hpp"

namespace dataNetMod {
namespace {

using namespace mappings;
using gEnum::TriggerEffectType;

// A key or command name paired with the mapping it triggers. The function is a plain pointer, so a
// lambda in these tables cannot capture anything; that also lets the tables be constexpr.
struct Mapping {
    std::string_view name;
    void (*apply)(const Json&);
};

/// Blocks that any reply may carry in its `Body`. The order matters: minister details read the strength groups.
constexpr Mapping sharedBlocks[] = {
    {"ministerTreasureHaloInfo",
     [](const Json& block) { gConfigure::ministerTreasureHaloInfo() = readTreasureHalos(block); }},
    {"ministerTreasureStrengthInfo",
     [](const Json& block) { gConfigure::ministerTreasureStrengthInfo() = readTreasureStrengthGroups(block); }},
    {"ministerDetailInfo", ministerMod::mapMinisterDetalInfo},
    {"haloInfo", ministerMod::mapMinisterHaloCfg},
    {"ministerDressInfo", func::mapMinisterDressInfo},
    {"skinAttribute",
     [](const Json& block) {
         // Zero or a negative number leaves the stored attribute as it was.
         if (block.number() > 0) gConfigure::skinAttribute() = block.number();
     }},
    {"treasureLimit", func::mappingTreasureLimit},
    {"crownPrinceInfo", func::mapCrownPrinceInfo},
};

/// By command: mappings that take the reply's `Body`, and mappings that take the whole reply.
constexpr Mapping bodyMappings[] = {
    {"HouGong.EnterRespone", mappingTable_haremFunAndRite},
    {"Treasure.Enter", mappingTable_treasure},
    {"ThroneRoom.Enter", mappingTable_throne},
    {"Old.GetSwitch", mappintTable_kg},
};
constexpr Mapping replyMappings[] = {
    {"Old.Enter", mappingTable_newServerEnter},
    {"4003", mappingTable_lookFor},
    {"4007", mappingTable_map_newWar},
    {"4008", mappingTable_foreignOffice},
    {"4010", mappingTable_activity},
    {"4109_New", mappingTable_giftPackege},
    {"4200", mappingTable_marriage},
    {"SendOut.Enter", mappingTable_configure},
    {"RedDot.NewRedDotEnter", updateMarquee},
    {"Old.GetUserPower", updateServerStrength},
};

// Walks the table and not the body, so the blocks run in table order however the server ordered
// them. A block the body lacks leaves its part of the store untouched.
void applySharedBlocks(const Json& body) {
    for (const auto& [key, apply] : sharedBlocks) {
        if (body.has(key)) apply(body[key]);
    }
    constexpr std::string_view partners = "princeAndPartnerAttributeInfo";
    // The partner attributes may stand in the body itself or inside its "prince". The body's own
    // block wins when both are there; with neither, the stored value stays.
    if (const Json& holder = body.has(partners) ? body : body["prince"]; holder.has(partners)) {
        gConfigure::prince().princeAndPartnerAttributeInfo = readQuadruple(holder[partners]);
    }
    // Gifts that arrive while the guide is playing open no box, and nothing here keeps them for
    // later.
    if (const Json& gifts = body["g_KingBadgeGiftInfos"]; !gifts.empty() && !gConfigure::isPlayingGuide()) {
        kingBadgeController::createGetBadgeGiftBox(gifts);
    }
}

bool comesFrom(const Json& effect, TriggerEffectType source) { return effect["sourceType"] == source; }

// Stores the effects a reply brings along beside its body. Each effect is sorted by its
// sourceType, and effects from other sources than those compared here are passed over.
void applyPushed(const Json& pushed) {
    for (const Json& minister : pushed["triggerEffects"]["ministerEffect"]) {
        const int id = minister["id"].integer();
        for (const Json& effect : minister["effectList"]) {
            if (comesFrom(effect, TriggerEffectType::REIKITREASURE)) {
                ministerMod::setMinisterData(id, &MinisterRecord::reikiTreasureEffect,
                                             readReikiEffect(effect["effects"]));
            } else if (comesFrom(effect, TriggerEffectType::SWORDSMAN)) {
                ministerMod::setMinisterData(id, &MinisterRecord::swordsmanEffect, readCombatAdd(effect["effects"]));
            }
        }
    }
    for (const Json& effect : pushed["triggerEffects"]["userEffect"]) {
        if (comesFrom(effect, TriggerEffectType::REIKITREASURE)) {
            // Kept as the raw JSON, unlike the ministers' effects, which are read into records. If
            // several effects have this source, the last one stays.
            gConfigure::reikiTreasureCfg().reikiTreasureUserEffect = effect["effects"];
        }
    }
    if (const Json& gifts = pushed["pushGift"]; !gifts.items().empty() && !gConfigure::isPlayingGuide()) {
        pushGiftController::trigerPushGift(gifts);
    }
}

/// True when the account's state has taken over the hand-over.
bool isHeldByAccount(const NetParams& params, const Json& login) {
    const auto checkState = login["CheckState"].optInteger();
    // A login without CheckState skips the real-name check, but a BindState of 0 still holds it.
    // The caller is told of the success here, so returning true must stop handleSuccess from
    // telling it again.
    if ((checkState && !accountModel::checkRealNameIsPass(*checkState)) || login["BindState"] == 0) {
        onNetModCmdSuccess(params, login);
        return true;
    }
    using playTimeController::OpenTypeEunm;
    // The play-time state is set up before the prompt is looked at, so it is in place for logins
    // without a prompt too.
    playTimeController::init(login);
    const OpenTypeEunm tipType = login["tipType"].as(OpenTypeEunm::NO_PROMPT);
    // A missing tipType counts as NO_PROMPT, and handleSuccess then goes on as for an ordinary
    // reply.
    if (tipType == OpenTypeEunm::NO_PROMPT) return false;
    // The success is left to the view's callback. It captures params and login by value because it
    // may run after this function's references have ended.
    playTimeController::createLimitView(tipType, "", "", [params, login] { onNetModCmdSuccess(params, login); });
    return true;
}

/// The role can be mapped only with the server's configurations in place.
void mapRoleAfterConfigurations(const NetParams& params, const Json& body) {
    // The copy is spelled out because capturing the const reference plainly would give a const
    // member, which even a mutable lambda could not pass to a mapping for changing.
    const auto mapRole = [params, body = Json(body)]() mutable {
        mappingTable_UserInfoNew(body);
        mappingTable_harem(body);
        mappingTable_treasure(body);
        mappingTable_Bless(body["BlessList"]);
        onNetModCmdSuccess(params, body);
    };
    // Configurations that do not come end the request as well as failing it: its end, then its failure.
    const auto failed = [ending = params.finallyCallBack, errorAfter = params.errorAfter] {
        // Either callback may be unset, so each is tested before its call.
        if (ending) ending();
        if (errorAfter) errorAfter();
    };
    settingCacheModNew::start(body["newConfigVersion"], mapRole, failed);
}

}

// Shared blocks and pushed effects are applied first, then come the early exits, then the
// command's own mappings, and last the caller is told. This order lets a success callback read a
// store that is already up to date.
void handleSuccess(const Exchange& exchange, const Json& reply, const std::string& response) {
    const NetParams& params = exchange.params;
    const std::string& cmd = exchange.cmd;
    const Json& body = reply["Body"];
    applySharedBlocks(body);
    applyPushed(reply["PushNotificaions"]);

    // These two commands carry the account fields at the top of the reply, while "Old.AfterLogin"
    // carries them in its Body.
    if ((cmd == "QuickStart" || cmd == "4000_1") && isHeldByAccount(params, reply)) return;
    if (cmd == "Old.AfterLogin" && isHeldByAccount(params, body)) return;
    // A request with isWindowsOnly set skips the command tables. Of "Old.Enter" it still maps the
    // activities, and the caller gets the whole reply.
    if (params.isWindowsOnly) {
        if (cmd == "Old.Enter") mappings::mapEnterActivities(body);
        return onNetModCmdSuccess(params, reply);
    }
    // The caller's success waits for the configurations here, and it receives the Body, not the
    // whole reply as on most other paths.
    if (cmd == "Old.BeforeEnter") return mapRoleAfterConfigurations(params, body);

    // Names must match exactly, letter case included. The loops do not stop at a match, so a
    // command listed in both tables would run its body mapping before its reply mapping.
    for (const Mapping& mapping : bodyMappings) {
        if (mapping.name == cmd) mapping.apply(body);
    }
    for (const Mapping& mapping : replyMappings) {
        if (mapping.name == cmd) mapping.apply(reply);
    }
    // Callers of these commands get the unparsed response text. Adding "SendOut.Enter" to the set
    // would skip the createTimeOut call below.
    if (tab_saveCfg.contains(cmd)) return onNetModCmdSuccess(params, response);
    onNetModCmdSuccess(params, reply);
    if (cmd == "SendOut.Enter") globalFunction::createTimeOut();
}

}
