// The account that is logged in, the rules for what a player types about it, and the requests that change it.
#pragma once

#include "engine/core/json.hpp"
#include "host/account/accountEnum.hpp"

namespace accountModel {

/// How far the real-name check has come.
namespace CheckState {
inline constexpr int unchecked = 0, passed = 1, underReview = 2, failed = 3;
}

enum class BindStatus { none = 0, phone = 1, mailbox = 2, phoneAndMailbox = 3 };

/// A text that the account lacks is empty.
struct Account {
    std::string name;
    std::string password;
    std::string uid;
    bool isTourist = false;
    bool isOverseas = false;                      ///< treated as in the overseas build, whichever this is
    std::optional<std::string> thirdPlatformUid;  ///< set for an account of the channel's own platform
    std::string phone;
    std::string mailbox;
    std::string realName;
    std::string identityCard;
    int checkState = CheckState::unchecked;
};

/// In memory only, for the whole process. The login screen fills it in.
Account& account();

std::string getLoginAccount();
std::string getAccountPwd();
std::string getBindPhone();
std::string getBindMailbox();
BindStatus getBindStatus();
std::string getRealName();
/// Masked.
std::string getIdentityCard();
int getCheckState();

bool checkIsTourist();
/// Logged in through the game's own account system.
bool checkIsOfficial();
bool checkIsOverseasVs();
bool checkRealNameIsPass(int checkState);

/// The text with its middle hidden: "138****5678".
std::string getSecurityFormat(std::string_view content);

struct InputCheck {
    bool isValid = true;
    std::string message;  ///< for the player, when it is not valid
};
InputCheck checkInputLawful(accountEnum::UserCenter kind, std::string_view input);

// ---- Requests. A callback runs only on success; the account system tells the player about a failure itself.

using OnReply = Fn<void(const Json& reply)>;

struct IdentityRequest {
    std::string account, password, realName, IDCard, uid;
    OnReply funcCallBack;
};
/// Registers the real name: of an account, of one that must register anew, or of a channel's uid.
void requestIdentity(const IdentityRequest& request);
void requestIdentity_2(const IdentityRequest& request);
void requestUidIdentity(const IdentityRequest& request);

struct CodeRequest {
    std::string account, phone, mail;
    std::optional<int> requestType;  ///< 1 for deregistration
    OnReply funcCallBack;
};
void requestSMS(const CodeRequest& request);
void requestMail(const CodeRequest& request);

enum class BindType { phone = 1, mailbox = 2 };

struct BindRequest {
    std::string code, account, password;
    BindType bindType = BindType::phone;
    std::string phone, mail;
    OnReply funcCallBack;
};
void requestBindAccount(const BindRequest& request);

struct LogoffIdentityRequest {
    std::string name, pwd, fullName, idcard;
    OnReply listener;
};
void requestLogoffIdentity(const LogoffIdentityRequest& request);

struct LogoffRequest {
    std::string name, pwd, mark, code;
    BindType type = BindType::phone;
    std::string recv;  ///< where the code went
    OnReply listener;  ///< hears a refusal too: a `result` of 0 means accepted
};
void requestLogoff(const LogoffRequest& request);

struct RecoverRequest {
    std::string name, pwd, mark;
    OnReply listener;
};
/// Restores an account that is being deregistered.
void requestRecover(const RecoverRequest& request);

}
