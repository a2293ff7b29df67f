/*
 * Turns contacts and remaining seconds into what the boxes display, and supplies the long texts as
 * lists of paragraphs. The functions keep no state and work from their arguments alone.
 */
#include "layer/logoff/texts.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "lib/common/characters.hpp"
#include "lib/timelib/stamps.hpp"

namespace logoffLayer {

std::string encryptionPhone(std::string_view phone) {
    constexpr int headLength = 3, tailStart = 8, tailEnd = 11;
    // Keeps characters 1 to 3 and 8 to 11, so 12345678901 becomes 123****8901.
    return common::subStringUTF8(phone, 1, headLength) + "****" + common::subStringUTF8(phone, tailStart, tailEnd);
}

/// Counts characters, so that a local part in any script keeps its length and stays whole.
std::string encryptionEamil(std::string_view mailbox) {
    constexpr std::size_t keptAtEachEnd = 2;
    const std::size_t at = mailbox.find('@');
    if (at == mailbox.npos) return {};
    std::vector<std::string> local = common::ustring(mailbox.substr(0, at));
    // abcdef becomes ab**ef. With four characters or fewer nothing lies between the kept ends, so
    // the last one is hidden instead: abcd gives abc*, and a gives *.
    if (local.size() > 2 * keptAtEachEnd)
        std::fill(local.begin() + keptAtEachEnd, local.end() - keptAtEachEnd, "*");
    else if (!local.empty())
        local.back() = "*";
    return text::join(local, "").append(mailbox.substr(at));
}

std::string cdTimeFormat(std::optional<Count> seconds) {
    if (!seconds) return {};
    // Catches zero and negative values too.
    if (*seconds < secondsPerMinute) return "1分钟";
    const Count days = *seconds / secondsPerDay;
    const Count hours = *seconds % secondsPerDay / secondsPerHour;
    const Count minutes = *seconds % secondsPerHour / secondsPerMinute;
    std::string shown;
    // A unit is written even at zero when the one right above it is not zero: 86400 gives 1天0小时,
    // 3600 gives 1小时0分钟, and 86700 gives 1天0小时5分钟. Left-over seconds are dropped.
    if (days > 0) shown += text::cat(days, "天");
    if (hours > 0 || days > 0) shown += text::cat(hours, "小时");
    if (minutes > 0 || hours > 0) shown += text::cat(minutes, "分钟");
    return shown;
}

// Neighbouring literals without a comma between them form one paragraph; a comma there would split
// it in two.
Paragraphs noticeText() {
    return {
        "请您在注销前仔细阅读以下须知。",
        "如无异议，请在页面底部勾选同意。",
        "《账号注销须知》",
        "本游戏由游戏运营方提供服务。账号注销后将无法登录，也无法恢复，账号下的个人信息与角色数据将被删除或作匿名化处理"
        "。",
        "1. 账号处于安全状态且在正常使用中，没有被盗或被封禁的风险。",
        "2. 账号在游戏内的收益均已结清，未结清的部分视为自愿放弃。",
        "3. 账号没有尚未完成的充值或交易。",
        "4. 账号不存在任何争议、投诉或纠纷。",
        "5. 注销完成后，您将无法再以该账号登录游戏。",
        "6. 注销完成后，与该账号关联的各项服务将一并终止。",
        "7. 因注销账号而产生的损失，由您自行承担。",
    };
}

Paragraphs confirmationText() {
    return {
        "请再次确认是否注销本账号。",
        "请确认您已知悉注销的后果。",
        "为防止误操作，请您对照《账号注销须知》再次确认以下内容：",
        "（1）账号将无法再登录、使用或恢复，账号下的个人信息将被删除或作匿名化处理，且无法找回；",
        "（2）账号的全部收益与权益（游戏货币、礼包等道具、月卡、年卡及其他虚拟物品和付费服务）将被清除，后果由您自行承"
        "担。",
    };
}

// The 7 days are plain wording; the countdown in recoverAccountView comes from its argument and
// not from here.
Paragraphs successText() {
    return {
        "注销游戏账号申请提交成功",
        "账号将在7天（168小时）后注销。自申请受理时起，这7天（168小时）为注销保护期。",
        "保护期结束后，您的个人信息与角色数据将被删除或作匿名化处理，最长需要24小时。",
        "在保护期内登录或使用该账号，视为撤回注销申请。",
    };
}

}
