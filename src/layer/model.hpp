// The requests of the shared layers. A reply reaches the store whether or not its layer is still open, so the caller
// guards its own callback.
#pragma once

#include "layer/userInfo.hpp"
#include "lib/timelib/stamps.hpp"
#include "modules/chat/requests.hpp"
#include "store/award.hpp"

namespace layerModel {

// ---- Other players

struct UserInfoOptions {
    Json roleId{};  ///< A number, or the player's text id.
    std::optional<int> areaId{};
    Json userNewId{};
    Fn<void(const UserInfo&)> onSuccess{};
    Fn<void()> onFail{};
    /// Once after any outcome, also after a reply that brought no player or a quiet refusal.
    Fn<void()> onEnd{};
};
void actionGetUserInfo(const UserInfoOptions& options);
/// For a player of this area and of another. Both use an older command while "userInfoDetailes" is off.
void actionUserInfo(const UserInfoOptions& options);
void actionCrossUserInfo(const UserInfoOptions& options);

struct DelFriendOptions {
    Json id{};
    std::optional<int> areaId{};
    Fn<void()> onSuccess{};
};
void actionDelFriend(const DelFriendOptions& options);

struct AddFriendOptions {
    Json id{};
    std::optional<int> areaId{};
    std::string msg{};
    Fn<void(int applyState)> onSuccess{};
};
/// Tells the player the outcome in a toast.
void actionaddFriend(const AddFriendOptions& options);

struct FlowerResult {
    struct Intimacy {
        Count intimacyNum = 0;
        int intimacyLv = 0;
    };
    std::string myName, myHeadMark, friendName, friendHeadMark;
    std::optional<int> friendHeadId;
    Count num = 0;
    int flowerId = 0;
    std::string flowerName, text;
    bool isEffect = false;
    std::optional<Intimacy> intimacy;
};
struct SendFlowerOptions {
    Json friendId{};
    int flowerId = 0;
    Count num = 0;
    std::string text{};
    Fn<void(const FlowerResult&)> onSuccess{};
};
void actionSendFlower(const SendFlowerOptions& options);

/// The chat's own: a block from a card and one from a chat message are the same request.
using chatModel::actionAddShieldUser;
/// Sends nothing. An entry of the block list without an area never matches.
bool judgeIsShield(std::optional<int> areaId, const Json& roleId);

// ---- Items

struct DropPool {
    using Row = std::vector<std::string>;
    std::string label{};
    std::vector<Row> content{};  ///< The sure prizes, or all lines of a pool without random ones.
    std::vector<Row> randomContent{};
};
using DropPools = std::vector<DropPool>;
struct ProbabilityOptions {
    std::string cmd{};  ///< The feature's word, such as "Treasure".
    Json type{};
    Json system{};
    Json productSmallClass{};
    Json ProductBigClass{};
    bool noLoading = false;
    bool noShowErr = false;
    bool hideCircle = false;
    Fn<void(const DropPools&)> funcCallBack{};
};
void actionProbabilityInfo(const ProbabilityOptions& options);

struct UseItemOptions {
    int index = 0;  ///< The item's id.
    Count num = 0;
    /// The body may be absent. The caller applies its "GetContent" and lowers the stock.
    Fn<void(const Json& body)> onSuccess{};
};
void actionUseItem(const UseItemOptions& options);

struct Recipe {
    struct Variant {
        Json synthesisId;
        ServerStamp startTime;  ///< 0 when it can be used at any time.
        ServerStamp endTime;
        Awards consumes;
    };
    std::optional<AwardTuple> synthesisProduct;
    std::vector<Variant> synthesis;
};
void requestCombineData(Fn<void(const std::vector<Recipe>&)> onSuccess);

struct CombineOptions {
    Json synthesisId{};
    Count synthesisCount = 1;
    /// The caller applies product and materials.
    Fn<void(const std::optional<AwardTuple>& award)> onSuccess{};
};
void requestCombineItem(const CombineOptions& options);

// ---- The account

/// The end of the cool-down of the verification-code button, which all binding screens share.
ServerStamp& coolingTime();

/// Stores the contents of the binding gift and of the real-name gift in `salesPackage`.
void actionRewardInfo(Fn<void()> funcCallBack);

enum class AccountReward { binding = 1, realName, newBinding };
/// Applies the reward and marks it as claimed.
void actionGetReward(AccountReward type, Fn<void(const Awards&)> funcCallBack);

/// The body may be absent.
void requestAntiAddictionVerify(const std::string& accountName, Fn<void(const Json& body)> listener);

}
