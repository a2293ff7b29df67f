/*
 * Keeps the logged-in account in memory, answers questions about it, and checks or masks what
 * belongs to it. The getters read the one shared `state`, which callers fill through `account()`.
 * The input checks and the masking work on their arguments alone.
 */
#include "host/account/accountModel.hpp"

#include <algorithm>
#include <array>

#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "engine/platform/environment.hpp"

namespace accountModel {
namespace {

ModuleState<Account> state{"sdks.accountSys.accountModel", Until::process};

bool isDigits(std::string_view input, std::size_t length) {
    return input.size() == length && input.find_first_not_of("0123456789") == std::string_view::npos;
}

/// Seventeen digits and their check character.
bool isIdentityCard(std::string_view input) {
    constexpr std::array weights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    constexpr std::string_view checkCharacters = "10X98765432";
    // A shorter input gives a shorter head, which fails the length test, so the indexing and the
    // later `substr` stay in range.
    if (!isDigits(input.substr(0, weights.size()), weights.size())) return false;
    std::size_t sum = 0;
    for (std::size_t index = 0; index < weights.size(); ++index) sum += weights[index] * (input[index] - '0');
    // Seventeen ones give a sum of 100, and 100 % 11 is 1, which picks "0". Comparing the whole
    // rest with one character also fixes the length at 18, and `upper` lets a small x pass.
    return text::upper(input.substr(weights.size())) == checkCharacters.substr(sum % checkCharacters.size(), 1);
}

bool isMailbox(std::string_view input) {
    const std::vector<std::string> halves = text::split(input, "@");
    if (halves.size() != 2 || halves[0].empty() || text::contains(input, " ")) return false;
    const std::vector<std::string> labels = text::split(halves[1], ".");
    return labels.size() >= 2 && std::ranges::none_of(labels, &std::string::empty);
}

InputCheck verdict(bool isValid, const char* complaint) { return {isValid, isValid ? "" : complaint}; }

}

Account& account() { return *state; }

std::string getLoginAccount() { return state->name; }
std::string getAccountPwd() { return state->password; }
std::string getBindPhone() { return state->phone; }
std::string getBindMailbox() { return state->mailbox; }
std::string getRealName() { return state->realName; }
// The only getter here that masks its value; the others return the stored text as it is.
std::string getIdentityCard() { return getSecurityFormat(state->identityCard); }
int getCheckState() { return state->checkState; }

BindStatus getBindStatus() {
    if (state->phone.empty()) return state->mailbox.empty() ? BindStatus::none : BindStatus::mailbox;
    return state->mailbox.empty() ? BindStatus::phone : BindStatus::phoneAndMailbox;
}

bool checkIsTourist() { return state->isTourist; }
bool checkIsOfficial() { return !state->thirdPlatformUid; }
// Either the account or the channel's setting is enough.
bool checkIsOverseasVs() { return state->isOverseas || setting("channel")["isOverseas"].boolean(); }

bool checkRealNameIsPass(int checkState) {
    // A check still under review counts as passed.
    return checkState == CheckState::passed || checkState == CheckState::underReview;
}

std::string getSecurityFormat(std::string_view content) {
    // A mailbox keeps its domain.
    const std::string_view domain = content.substr(std::min(content.find('@'), content.size()));
    // Without an "@" the domain is empty and the whole text is masked.
    std::vector<std::string> characters = text::characters(content.substr(0, content.size() - domain.size()));
    const Count length = std::ssize(characters);
    // Eleven characters show min(3, 4) = 3 at the head and min(4, 4) = 4 at the tail, with four
    // stars between. Four characters show one at each end, and a single one becomes a star. Head
    // and tail together never exceed the length, so the fill range stays valid.
    const Count shownHead = std::min<Count>(3, (length + 1) / 3);
    const Count shownTail = std::min<Count>(4, length * 2 / 5);
    std::fill(characters.begin() + shownHead, characters.end() - shownTail, "*");
    return text::join(characters, "").append(domain);
}

InputCheck checkInputLawful(accountEnum::UserCenter kind, std::string_view input) {
    constexpr std::size_t phoneLength = 11;
    constexpr std::size_t codeLength = 6;
    switch (kind) {
        using enum accountEnum::UserCenter;
        case CHKTYPE_IDENTITY: return verdict(isIdentityCard(input), "请输入正确的身份证号");
        case CHKTYPE_MAIL: return verdict(isMailbox(input), "请输入正确的邮箱地址");
        // The length is tested first, so `input[0]` exists when it is read.
        case CHKTYPE_PHONE: return verdict(isDigits(input, phoneLength) && input[0] == '1', "请输入正确的手机号");
        case CHKTYPE_CODE: return verdict(isDigits(input, codeLength), "请输入6位数字验证码");
    }
    // A kind outside the enum passes, as `InputCheck` is valid by default.
    return {};
}

}
