/*
 * Sends the requests behind several boxes, about other players, items and account rewards, and
 * turns the JSON replies into typed values for the callers' callbacks. A typical action builds its
 * fields, passes them to send, and lets onBody hand the reply's Body to a reader before the
 * callback runs. Some replies also change shared data, such as the item counts, the gift lists and
 * the claim states; this happens before the callback, which can therefore rely on the new values.
 * Older user queries take another route through askLegacyServer.
 */
#include "layer/model.hpp"

#include <algorithm>

#include "engine/core/search.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/marks.hpp"
#include "lib/func/prompt.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/dataNetMod.hpp"
#include "net/routeRtUtils.hpp"
#include "store/chat.hpp"
#include "store/recharge.hpp"

namespace layerModel {
namespace {

struct State {
    ServerStamp coolingTime;
};
ModuleState<State> state{"layer.model", Until::restart};

constexpr int sureReward = 1;
constexpr int treasureFormulas = 0;

/// By `applyState`.
const std::map<int, std::string> applyToasts = {{0, "发送申请成功!"},
                                                {1, "该玩家已经添加过了!"},
                                                {2, "该玩家不接受建交申请!"},
                                                {3, "已经申请过了!"},
                                                {4, "对方友邦人数已经满了!"},
                                                {5, "玩家编号不存在!"},
                                                {6, "我的好友满了,不能再申请了!"},
                                                {7, "添加失败,对方建交申请已满！"}};

using Handler = Fn<void(const Json&)>;

// The two last callbacks are optional. An action that leaves them out, such as actionDelFriend,
// gives its caller no word of a failure.
void send(Json data, Handler onReply, Fn<void()> onFail = {}, Fn<void()> onEnd = {}) {
    dataNetMod::callNewServer(
        {.data = data, .isSend = true, .funcCallBack = onReply, .errorAfter = onFail, .finallyCallBack = onEnd});
}

/// Skips a reply without `Body`.
Handler onBody(Handler handler) {
    // For a skipped reply the caller's onSuccess does not run either, since it is called from
    // inside the handler.
    return [handler](const Json& reply) {
        if (reply.has("Body")) handler(reply["Body"]);
    };
}

// ---- Other players

bool hasDetailedUserInfo() { return logicMod::isKgOn("userInfoDetailes"); }

// The plain legacy reader does the work, and only the area is added, because the cross-area query
// is the one that asks for an area.
UserInfo readCrossUserInfo(const Json& content) {
    UserInfo info = readLegacyUserInfo(content);
    info.areaId = content["AreaId"].optInteger();
    return info;
}

// Here the data lies under `Content` and not under `Body`, so onBody does not fit. The reader is
// passed in because the two legacy queries differ only in their command and in how the reply is
// read.
void askLegacyServer(Json data, UserInfo (*read)(const Json&), const UserInfoOptions& options) {
    const auto onReply = [options, read](const Json& reply) {
        func::tryCall(options.onSuccess, read(reply["Content"]));
    };
    dataNetMod::callFunc({.data = data,
                          .isSend = true,
                          .funcCallBack = onReply,
                          .errorAfter = options.onFail,
                          .finallyCallBack = options.onEnd});
}

FlowerResult readFlowerResult(const Json& body) {
    const int flowerId = body["flowerId"].integer();
    FlowerResult result{.myName = roleRtUtils::getRoleName(),
                        .myHeadMark = roleRtUtils::getRoleHeadMark(),
                        .friendName = body["friendName"].string(),
                        .friendHeadMark = body["friendHeadMark"].string(),
                        .friendHeadId = func::getHeadIdByHeadMark(body["friendHeadMark"].string()).id,
                        .num = body["num"].count(),
                        .flowerId = flowerId,
                        .flowerName = propMod::getPropCfg(flowerId, &propMod::PropCfg::title),
                        .text = body["text"].string(),
                        .isEffect = body["isEffect"].integer() == 1};
    // Both numbers must be there. With only one of them the intimacy stays unset, so a caller
    // never sees half a pair.
    if (body.has("intimacyNum") && body.has("intimacyLv")) {
        result.intimacy = FlowerResult::Intimacy{body["intimacyNum"].count(), body["intimacyLv"].integer()};
    }
    return result;
}

// ---- Items

DropPools readDropPools(const Json& body) {
    // Two lists of the reply end up in one result, the `probability` pools first. Those fill only
    // `content`, while a `randomProduct` pool is split by row: type 1 goes to `content`, any other
    // type to `randomContent`. The reference to a pool is used only until the next emplace_back,
    // which may move the vector's elements.
    DropPools pools;
    for (const Json& entry : body["probability"]) {
        DropPool& pool = pools.emplace_back(entry["label"].string());
        for (const Json& row : entry["content"]) pool.content.push_back(row["item"].strings());
    }
    for (const Json& entry : body["randomProduct"]) {
        DropPool& pool = pools.emplace_back(entry["label"].string());
        for (const Json& row : entry["content"]) {
            (row["type"].integer() == sureReward ? pool.content : pool.randomContent).push_back(row["item"].strings());
        }
    }
    return pools;
}

// An empty tuple means no award and must not reach readAward. Both a recipe's product and the
// result of a combination are read this way.
std::optional<AwardTuple> readOptionalAward(const Json& tuple) {
    return tuple.empty() ? std::nullopt : std::optional(readAward(tuple));
}

namespace {

// Only positive values are converted. Sending 0 through the conversion as well could turn "no
// window" into a real point in time.
ServerStamp windowEdge(const Json& sent) {
    const Count unixSeconds = sent.count();
    return unixSeconds > 0 ? timelib::UTCToServer(UnixStamp(unixSeconds)) : ServerStamp(0);
}

}

// The synthesisId is kept as it was sent, without a conversion, so that it can go back to the
// server unchanged in requestCombineItem.
Recipe::Variant readVariant(const Json& row) {
    return {.synthesisId = row["synthesisId"],
            // The window comes in Unix seconds; 0 stays 0, a recipe without one.
            .startTime = windowEdge(row["startTime"]),
            .endTime = windowEdge(row["endTime"]),
            .consumes = readAwards(row["consumes"])};
}

Recipe readRecipe(const Json& row) {
    return {readOptionalAward(row["synthesisProduct"]), row["synthesis"].list(readVariant)};
}

// The reply groups its recipes by formulaType, and only the group of type 0 is used. When there is
// no such group, findBy gives a null pointer and the result is an empty list.
std::vector<Recipe> readRecipes(const Json& body) {
    const auto formulaType = [](const Json& group) { return group["formulaType"].optInteger(); };
    const Json* group = findBy(body["synthesisList"], formulaType, treasureFormulas);
    return group ? (*group)["list"].list(readRecipe) : std::vector<Recipe>();
}

// Returns a reference into the shared state, so that actionGetReward can assign through it. Every
// type other than binding and realName falls to newBindAward.
gConfigure::AccountAward& claimStateOf(AccountReward type) {
    gConfigure::AwardPackageState& states = gConfigure::awardPackageState();
    if (type == AccountReward::binding) return states.bindingAward;
    return type == AccountReward::realName ? states.realNameAward : states.newBindAward;
}

}

// ---- Other players

void actionGetUserInfo(const UserInfoOptions& options) {
    // An id that is present but not a number travels in `id`, with `UserId` set to 0. So "abc"
    // sends UserId 0 and id "abc", while 1001 sends UserId 1001 and userNewId as the id. Without
    // an area the current one is used.
    const bool isTextId = options.roleId.exists() && !options.roleId.isNumber();
    const Json fields = {{"UserId", isTextId ? Json(0) : options.roleId},
                         {"AreaId", options.areaId.value_or(routeRtUtils::getCurAreaId())},
                         {"id", isTextId ? options.roleId : options.userNewId}};
    const auto onReply = [options](const Json& body) { func::tryCall(options.onSuccess, readUserInfo(body)); };
    send(roleCommand("Basic.GetUser", fields), onBody(onReply), options.onFail, options.onEnd);
}

// The switch decides between two protocols. The legacy one sends only the role id, so areaId and
// userNewId have an effect only when the detailed query is on.
void actionUserInfo(const UserInfoOptions& options) {
    if (hasDetailedUserInfo()) return actionGetUserInfo(options);
    askLegacyServer(roleCommand("4557", {{"UserId", options.roleId}}), readLegacyUserInfo, options);
}

// Unlike the detailed query, the legacy one passes the area on just as the caller gave it, without
// falling back to the current area.
void actionCrossUserInfo(const UserInfoOptions& options) {
    if (hasDetailedUserInfo()) return actionGetUserInfo(options);
    askLegacyServer(command("GetUser", {{"UserId", options.roleId}, {"AreaId", options.areaId}}), readCrossUserInfo,
                    options);
}

// Does not use onBody, because nothing is read from the reply; one without a Body counts as well.
void actionDelFriend(const DelFriendOptions& options) {
    send(roleCommand("YouBang.DelFriend", {{"id", options.id}, {"areaId", options.areaId}}),
         [options](const Json&) { func::tryCall(options.onSuccess); });
}

void actionaddFriend(const AddFriendOptions& options) {
    const Json fields = {{"id", options.id}, {"areaId", options.areaId}, {"msg", options.msg}};
    send(roleCommand("YouBang.ApplyAddFriend", fields), onBody([options](const Json& body) {
             // The fallback -1 is not in the table, so it shows the general error, as does any
             // other unknown state. onSuccess runs for every state, refusals included: 0 means the
             // request went out, while 4 means the other side's list is full. Callers have to look
             // at the value.
             const int applyState = body["applyState"].integer(-1);
             func::prompt(valueOr(applyToasts, applyState, "操作异常!"));
             func::tryCall(options.onSuccess, applyState);
         }));
}

void actionSendFlower(const SendFlowerOptions& options) {
    const Json fields = {
        {"friendId", options.friendId}, {"flowerId", options.flowerId}, {"num", options.num}, {"text", options.text}};
    send(roleCommand("YouBang.SendFlower", fields), onBody([options](const Json& body) {
             const FlowerResult result = readFlowerResult(body);
             // Takes off the number that the server reports, not the one that was asked for, and
             // does so before the callback, which then finds the stock already reduced.
             propMod::subPropNumber(result.flowerId, result.num);
             func::tryCall(options.onSuccess, result);
         }));
}

bool judgeIsShield(std::optional<int> areaId, const Json& roleId) {
    // Without an area or a role id there is nothing to compare, so the player counts as not
    // shielded. Otherwise both must match the same entry; the same role id in another area is not
    // enough.
    if (!areaId || !roleId.exists()) return false;
    return std::ranges::any_of(gConfigure::shield().LiaoTianList, [&](const gConfigure::ShieldedUser& user) {
        return user.roleId == roleId.string() && user.areaId == areaId;
    });
}

// ---- Items

void actionProbabilityInfo(const ProbabilityOptions& options) {
    const Json fields = {{"Type", options.type},
                         {"system", options.system},
                         {"productSmallClass", options.productSmallClass},
                         {"ProductBigClass", options.ProductBigClass}};
    // Called directly and not through send, which has no parameters for the loading and error
    // flags. The command is put together from the caller's prefix, so a cmd of "Shop" would ask
    // for "Shop.Probability".
    dataNetMod::callNewServer({
        .data = roleCommand(options.cmd + ".Probability", fields),
        .isSend = true,
        .noLoading = options.noLoading,
        .noShowErr = options.noShowErr,
        .hideCircle = options.hideCircle,
        .funcCallBack =
            [options](const Json& reply) { func::tryCall(options.funcCallBack, readDropPools(reply["Body"])); },
    });
}

// Goes through callFunc with isNewServer set, and reads Body like the newer calls. The options'
// callback covers only success; on an error the minister data is requested anew.
void actionUseItem(const UseItemOptions& options) {
    dataNetMod::callFunc({
        .data = roleCommand("Treasure.UseUniversal", {{"ListIndex", options.index}, {"Num", options.num}}),
        .isSend = true,
        .isNewServer = true,
        .funcCallBack = [options](const Json& reply) { func::tryCall(options.onSuccess, reply["Body"]); },
        .errorAfter = [] { dataNetMod::requireGetNewMninisterInfo({}); },
    });
}

void requestCombineData(Fn<void(const std::vector<Recipe>&)> onSuccess) {
    send(command("Treasure.getCombine"),
         onBody([onSuccess](const Json& body) { func::tryCall(onSuccess, readRecipes(body)); }));
}

// onSuccess also runs when the reply has a Body but an empty award; it then receives an empty
// optional, which the caller must check.
void requestCombineItem(const CombineOptions& options) {
    const Json fields = {{"synthesisId", options.synthesisId}, {"synthesisCount", options.synthesisCount}};
    send(command("Treasure.combineItem", fields),
         onBody([options](const Json& body) { func::tryCall(options.onSuccess, readOptionalAward(body["award"])); }));
}

// ---- The account

ServerStamp& coolingTime() { return state->coolingTime; }

// Both gift lists are replaced as a whole before the callback runs, so it can read them from
// salesPackage. A reply without Body leaves the old lists in place.
void actionRewardInfo(Fn<void()> funcCallBack) {
    send(roleCommand("Account.RewardInfo"), onBody([funcCallBack](const Json& body) {
             gConfigure::salesPackage().newBindingGift = readAwards(body["BindRewardStr"]);
             gConfigure::salesPackage().newRealNameGift = readAwards(body["RewardStr"]);
             func::tryCall(funcCallBack);
         }));
}

// The claim is marked only once a Body has arrived, so without one the reward stays open. The
// award is handed over and the state set before the callback, which thus sees the reward as
// claimed.
void actionGetReward(AccountReward type, Fn<void(const Awards&)> funcCallBack) {
    send(roleCommand("Account.GetReward", {{"type", type}}), onBody([type, funcCallBack](const Json& body) {
             const Awards reward = readAwards(body["Reward"]);
             goodsAwardMod::Award(reward);
             claimStateOf(type) = gConfigure::AccountAward::claimed;
             func::tryCall(funcCallBack, reward);
         }));
}

// There is no onBody here, so a reply without Body is not skipped, and it is up to the listener to
// judge what it receives.
void requestAntiAddictionVerify(const std::string& accountName, Fn<void(const Json& body)> listener) {
    send(command("AntiAddiction.Verify", {{"AccountName", accountName}}),
         [listener](const Json& reply) { func::tryCall(listener, reply["Body"]); });
}

}
