#include "scenes/drillGroundCrossServiceUnionNew/commonModel.hpp"

#include <cstdlib>

#include "host/kit/popupMod.hpp"
#include "lib/func/calls.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "net/dataNetMod.hpp"
#include "scenes/frame/activityModel.hpp"
#include "scenes/frame/polls.hpp"

namespace drillGround::commonModel {
namespace {

constexpr Millis catchLimit = 10000, catchInterval = 500;

Json matchCommand(const MatchOptions& options) {
    const bool isNew = logicMod::getKgState("newDrillGroundUnion") == 1;
    Json fields = {{"nType", options.nFightType}, {"sceneType", options.sceneType}};
    if (options.npcId) fields.set("npcId", *options.npcId);
    if (options.roleId) fields.set("roleId", *options.roleId);
    if (options.ministerId) fields.set("ministerId", *options.ministerId);
    return roleCommand(isNew ? "JiaoChangUnion.MatchCompetitor" : "JiaoChangUnion.MatchRival", fields);
}

void showTimeOut(Fn<void()> errorAfter) {
    popupMod::createPromptBox({.label = {"提 示"},
                               .container = {.text = "请求超时,请稍后重试！"},
                               .buttonType = popupMod::Buttons::confirm,
                               .hideClose = true,
                               .okListener = std::move(errorAfter)});
}

}

void applyConsume(Json& body) {
    if (!body.has("consume")) return;
    Json& consume = body.edit("consume");
    if (consume[0].isArray()) {
        for (Json& tuple : consume.editItems()) {
            if (tuple.size() < 4) continue;
            tuple.editItems()[3] = -tuple[3].number();
            goodsAwardMod::Award({readAward(tuple)});
        }
    } else if (consume.size() >= 4) {
        consume.editItems()[3] = -std::abs(consume[3].number());
        goodsAwardMod::Award({readAward(consume)});
    }
}

void request_matchEnemy(MatchOptions options, Outcome<Json> outcome) {
    const Json command = matchCommand(options);
    const Fn<void(const Json&)> onSuccess = outcome.onSuccess;
    // The body is copied only to carry its costs as they were applied; a reply without costs goes on as it came.
    const auto deliver = [onSuccess](const Json& body) {
        if (!body.has("consume")) return func::tryCall(onSuccess, body);
        Json applied = body;
        applyConsume(applied);
        func::tryCall(onSuccess, applied);
    };
    if (options.nFightType == FIGHTYPE_CATCH && !options.isNpc) {
        // The catch's time-out prompt is a failure of its own, which its confirmation runs: the poll names its ends.
        repeat({.data = command,
                .interval = catchInterval,
                .limitTime = catchLimit,
                .isUnfinished =
                    [deliver](const Json& body) {
                        if (body["regain"].boolean()) return true;
                        deliver(body);
                        return false;
                    },
                .isBodyAwaited = true,
                .onFail = outcome.onFail,
                .onFailAwaited = outcome.onFailAwaited,
                .onOvertime = [onFail = outcome.onFail] { showTimeOut(onFail); },
                .onEnd = outcome.onEnd});
        return;
    }
    NetParams params{.data = command, .isSend = true, .funcCallBack = [deliver](const Json& reply) {
                         if (reply.has("Body")) deliver(reply["Body"]);
                     }};
    endWith(params, outcome);
    dataNetMod::callNewServer(std::move(params));
}

void request_chooseMinister(const Json& id, Outcome<Json> outcome) {
    NetParams params{.data = roleCommand("JiaoChangUnion.AppointMinister", {{"id", id}}),
                     .isSend = true,
                     .funcCallBack = [onSuccess = outcome.onSuccess](const Json& reply) {
                         if (reply.has("Body")) func::tryCall(onSuccess, reply["Body"]);
                     }};
    endWith(params, outcome);
    dataNetMod::callNewServer(std::move(params));
}

void request_updateMinister(Outcome<std::vector<MinisterUpdate>> outcome) {
    NetParams params{.data = roleCommand("JiaoChangUnion.GetMinisters"),
                     .isSend = true,
                     .funcCallBack = [onSuccess = outcome.onSuccess](const Json& reply) {
                         if (!reply.has("Body")) return;
                         std::vector<MinisterUpdate> updates;
                         for (const Json& row : reply["Body"]["ministers"]) {
                             updates.push_back({.id = row["id"].optInteger(),
                                                .atk = row["atk"].optNumber(),
                                                .curBlood = row["curBlood"].optNumber(),
                                                .pvp = row["pvp"].optNumber()});
                         }
                         func::tryCall(onSuccess, updates);
                     }};
    endWith(params, outcome);
    dataNetMod::callNewServer(std::move(params));
}

std::unordered_map<int, MinisterUpdate> updatesById(const std::vector<MinisterUpdate>& updates) {
    std::unordered_map<int, MinisterUpdate> byId;
    for (const MinisterUpdate& update : updates) {
        if (!update.id) continue;
        MinisterUpdate& merged = byId[*update.id];
        merged.id = update.id;
        if (update.atk) merged.atk = update.atk;
        if (update.curBlood) merged.curBlood = update.curBlood;
        if (update.pvp) merged.pvp = update.pvp;
    }
    return byId;
}

void updateLocalMinisterList(std::vector<LocalMinister>* tObj, const std::vector<MinisterUpdate>* tUpdate) {
    if (!tObj || !tUpdate) return;
    const auto byId = updatesById(*tUpdate);
    for (LocalMinister& local : *tObj) {
        const MinisterUpdate* update = local.id ? lookUp(byId, *local.id) : nullptr;
        if (!update) continue;
        if (local.combat && update->atk) local.combat = update->atk;
        if (local.currentBlood && update->curBlood) local.currentBlood = update->curBlood;
        if (local.strong && update->pvp) local.strong = update->pvp;
    }
}

}
