#include "host/account/accountModel.hpp"
#include "host/account/accountTools.hpp"
#include "host/sdk/sdkNetModule.hpp"
#include "launch/rt.hpp"

namespace accountModel {
namespace {

/// `onAnswer` hears whatever the service has decided, but not of a failure to reach it. The service acts for the
/// account of the game's session.
void post(std::string_view operation, Json fields, OnReply onAnswer) {
    accountTools::showLoading();
    fields.set("accountUid", account().uid).set("Session", rt->Session.value_or(""));
    sdkNetModule::post(operation, std::move(fields), [onAnswer](const Json& reply) {
        accountTools::cancelLoading();
        if (!reply["result"].optInteger()) return accountTools::showStateInfo("网络异常，请稍后再试");
        if (onAnswer) onAnswer(reply);
    });
}

/// `onAccepted` records what the service has agreed to, before the caller hears of it.
void ask(std::string_view operation, const Json& fields, OnReply callback, OnReply onAccepted = {}) {
    post(operation, fields, [callback, onAccepted](const Json& reply) {
        if (reply["result"].integer() != 0) return accountTools::showStateInfo(reply["message"].string("操作失败"));
        if (reply.has("message")) accountTools::showStateInfo(reply["message"].string());
        if (onAccepted) onAccepted(reply);
        if (callback) callback(reply);
    });
}

void registerIdentity(std::string_view operation, const IdentityRequest& request) {
    const Json fields = {{"account", request.account},
                         {"password", request.password},
                         {"realName", request.realName},
                         {"IDCard", request.IDCard},
                         {"uid", request.uid}};
    ask(operation, fields, request.funcCallBack, [request](const Json& reply) {
        account().realName = request.realName;
        account().identityCard = request.IDCard;
        account().checkState = reply["checkState"].integer(CheckState::underReview);
    });
}

}

void requestIdentity(const IdentityRequest& request) { registerIdentity("identity", request); }
void requestIdentity_2(const IdentityRequest& request) { registerIdentity("identityAgain", request); }
void requestUidIdentity(const IdentityRequest& request) { registerIdentity("uidIdentity", request); }

void requestSMS(const CodeRequest& request) {
    ask("sms", {{"account", request.account}, {"phone", request.phone}, {"requestType", request.requestType}},
        request.funcCallBack);
}

void requestMail(const CodeRequest& request) {
    ask("mail", {{"account", request.account}, {"mail", request.mail}, {"requestType", request.requestType}},
        request.funcCallBack);
}

void requestBindAccount(const BindRequest& request) {
    const bool isPhone = request.bindType == BindType::phone;
    const std::string address = isPhone ? request.phone : request.mail;
    const Json fields = {{"account", request.account},
                         {"password", request.password},
                         {"code", request.code},
                         {"bindType", request.bindType},
                         {isPhone ? "phone" : "mail", address}};
    ask("bind", fields, request.funcCallBack,
        [isPhone, address](const Json&) { (isPhone ? account().phone : account().mailbox) = address; });
}

void requestLogoffIdentity(const LogoffIdentityRequest& request) {
    ask("logoffIdentity",
        {{"name", request.name}, {"pwd", request.pwd}, {"fullName", request.fullName}, {"idcard", request.idcard}},
        request.listener);
}

void requestLogoff(const LogoffRequest& request) {
    const Json fields = {{"name", request.name}, {"pwd", request.pwd},   {"mark", request.mark},
                         {"code", request.code}, {"type", request.type}, {"recv", request.recv}};
    post("logoff", fields, request.listener);
}

void requestRecover(const RecoverRequest& request) {
    ask("recover", {{"name", request.name}, {"pwd", request.pwd}, {"mark", request.mark}}, request.listener);
}

}
