// The account service, and the game's gifts for using it. It sends no messages, so the code that it would send is
// named in its reply, which only the account's own session hears. What it knows of an account is the block "account"
// of that account's player.
#include "engine/core/digest.hpp"
#include "server/claims.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

/// Every request in this name is refused.
constexpr std::string_view frozenName = "frozen";

constexpr int notDone = 0, claimable = 1, claimed = 2;
constexpr int bindingGift = 1, realNameGift = 2, combinedGift = 3;
constexpr int beautyKind = 3, zhenJiId = 60, intimacy = 1;

Json accepted() { return {{"result", 0}}; }
Json rejected(std::string_view message) { return {{"result", 1}, {"message", message}}; }

/// A fresh code replaces the one sent before. The account keeps only its digest, and a code proves one thing once.
Json sendCode(Json& account, const Json&) {
    const std::string code = World::newCode();
    account.set("codeDigest", digest::sha384(code));
    return accepted().set("message", "验证码为" + code);
}

bool spendCode(Json& account, const Json& code) {
    if (!account.has("codeDigest") || !code.isString() ||
        digest::sha384(code.string()) != account["codeDigest"].string())
        return false;
    account.erase("codeDigest");
    return true;
}

Json bind(Json& account, const Json& fields) {
    if (!spendCode(account, fields["code"])) return rejected("验证码错误");
    account.set("isBound", true).set("isMailBound", fields.has("mail"));
    return accepted();
}

Json registerIdentity(Json& account, const Json& fields) {
    if (fields["realName"].string().empty() || fields["IDCard"].string().empty()) return rejected("实名信息不完整");
    account.set("identity", Json::array({fields["realName"], fields["IDCard"]}));
    return accepted().set("checkState", 1);
}

/// An account that has registered no name is taken at its word.
Json checkIdentity(Json& account, const Json& fields) {
    if (fields["fullName"].string().empty() || fields["idcard"].string().empty()) return rejected("实名信息不完整");
    if (account.has("identity") && account["identity"] != Json::array({fields["fullName"], fields["idcard"]}))
        return rejected("实名信息不符");
    account.set("checkedIdCard", fields["idcard"]);
    return accepted();
}

/// Without a receiver the proof is the identity number that was just checked.
Json logOff(Json& account, const Json& fields) {
    const bool isProved = fields["recv"].string().empty()
                              ? account.has("checkedIdCard") && fields["code"] == account["checkedIdCard"]
                              : spendCode(account, fields["code"]);
    if (!isProved) return rejected("验证码错误");
    account.set("isLeaving", true);
    return accepted();
}

Json recover(Json& account, const Json&) {
    if (!account.has("isLeaving")) return rejected("账号不在注销保护期内");
    account.erase("isLeaving");
    return accepted();
}

void onAccount(const std::string& operation, Json (*handle)(Json& account, const Json& fields)) {
    onEnciphered("/account/" + operation, [handle](World& world, const Json& fields) {
        // It acts for the account of the session that asks, and for no other that the request may name.
        const std::string* playerKey = lookUp(world.sessions, fields["Session"].string());
        if (!playerKey) return rejected("登录已失效，请重新登录");
        if (fields["accountUid"].string(*playerKey) != *playerKey) return rejected("账号不符");
        if (fields["account"].string(fields["name"].string()) == frozenName) return rejected("账号已冻结，请联系客服");
        return handle(world.players[*playerKey].edit("account"), fields);
    });
}

std::map<int, Json> gifts() {
    return {{bindingGift, {gold(100), item(1, 5), item(2, 5), item(3, 5), item(20, 2)}},
            {realNameGift, {gold(200), item(4, 5), item(5, 5)}},
            {combinedGift, Json::array({{beautyKind, zhenJiId, intimacy, 1}})}};
}

/// Each gift of the account is his once and for good.
constexpr std::string_view giftClaim = "accountGifts";
constexpr Count everyRound = 0;

int stateOf(Call& call, int gift) {
    if (claims::isTaken(call, giftClaim, everyRound, std::to_string(gift))) return claimed;
    const Json& account = call.state("account");
    const bool isBound = account.has("isBound"), isNamed = account.has("identity");
    if (gift == bindingGift) return isBound ? claimable : notDone;
    if (gift == realNameGift) return isNamed ? claimable : notDone;
    // Overseas a mailbox is all that is asked.
    return isBound && (isNamed || account["isMailBound"].boolean()) ? claimable : notDone;
}

Json claimGift(Call& call) {
    const int gift = static_cast<int>(wholeWithin(call["type"], 0, 1000).value_or(-1));
    if (!gifts().contains(gift) || stateOf(call, gift) != claimable ||
        !claims::take(call, giftClaim, everyRound, std::to_string(gift)))
        return refuse("奖励不可领取");
    return ok({{"Reward", grant(call, gifts()[gift])}});
}

const Feature accountService([] {
    for (const char* operation : {"identity", "identityAgain", "uidIdentity"}) onAccount(operation, registerIdentity);
    onAccount("sms", sendCode);
    onAccount("mail", sendCode);
    onAccount("bind", bind);
    onAccount("logoffIdentity", checkIdentity);
    onAccount("logoff", logOff);
    onAccount("recover", recover);
    onClientSettings(
        [](const World& world, Json& settings) { settings.set("accountUrls", Json::array({world.url("/account/")})); });

    on("Account.RewardInfo", [](Call&) {
        return ok({{"BindRewardStr", gifts()[bindingGift]}, {"RewardStr", gifts()[realNameGift]}});
    });
    on("Account.GetReward", claimGift);
    on("AntiAddiction.Verify", [](Call&) { return ok({{"tipType", 0}}); });
    extend("Old.Enter", [](Call& call, Json& body) {
        body.set("AccountState", {{"BindAward", stateOf(call, bindingGift)},
                                  {"RealNameAward", stateOf(call, realNameGift)},
                                  {"Extra", stateOf(call, combinedGift)}});
    });
});

}
}
