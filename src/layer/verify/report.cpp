/*
 * Hands an answer to the server and acts on the verdict. Both ways of reporting check the lock
 * first, then remove the puzzle, then send. A pass clears the count of wrong answers and runs the
 * player's next step; a failure raises the count, may set the lock and asks for a new check with
 * the same next step. The count lives in `gConfigure`, the end of the lock in the stored file.
 */
#include "layer/verify/report.hpp"

#include "engine/core/clocks.hpp"
#include "launch/screen.hpp"
#include "lib/common/timeTexts.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/identity.hpp"
#include "modules/system/storageMod.hpp"
#include "net/dataNetMod.hpp"
#include "net/routeRtUtils.hpp"
#include "store/role.hpp"

namespace verify {
namespace {

using globalFunction::PuzzleParams;

constexpr int wrongAnswersToLock = 3;
constexpr Count lockSeconds = 300;

/// The lock lies in the device's file, so it holds for every account and across launches.
bool refusedByLock() {
    const Count secondsLeft = storageMod::readExtraFile()["route"]["verifyLockStamp"].count() - clocks::now();
    if (secondsLeft <= 0) return false;
    func::prompt("错误次数过多，请" + common::formatTime(secondsLeft) + "后再试", {.parent = globalParentGroup()});
    return true;
}

void pass(const PuzzleParams& params) {
    gConfigure::continueVerifyErrCount() = 0;
    func::tryCall(params.verifySuccessAfter);
}

/// Locking leaves the count as it is, so every further wrong answer locks again.
void startOver(const PuzzleParams& params) {
    // Counts first and compares after: errors one and two pass by, and the third sets the lock 300
    // seconds ahead.
    if (++gConfigure::continueVerifyErrCount() >= wrongAnswersToLock) {
        storageMod::readExtraFile().edit("route").set("verifyLockStamp", clocks::now() + lockSeconds);
        storageMod::saveExtraFile();
    }
    // Asks again even when the lock was just set. A new puzzle may then appear, but
    // `refusedByLock` holds back its answers until the time is over.
    globalFunction::judgeShowVerify({params.verifyType, params.verifySuccessAfter});
}

// A role id of "0" counts as no role, and the account name stands in for it.
std::string userId() {
    const std::string roleId = roleRtUtils::getSoleRoleId();
    return roleId.empty() || roleId == "0" ? globalFunction::getAccountName() : roleId;
}

Json commandOf(std::string_view cmd, const Report& report) {
    return command(cmd, {{"VerifyType", report.params.verifyType},
                         {"VerifyName", report.verifyName},
                         {"AreaId", routeRtUtils::getCurAreaId()},
                         {"eventId", report.params.eventId}});
}

}

void Report::newCheckVerify(std::optional<double> answer) const {
    // Comes before the removal, so a refused player keeps his puzzle and can answer it later.
    if (refusedByLock()) return;
    gVerify.remove();
    const Json record = {{"examType", params.examData["examType"]}, {"answer", answer}};
    // The reply comes after this call has returned, so the handler holds its own copy of the
    // parameters.
    const auto onJudged = [params = params](const Json& reply) {
        // Only 1 is a pass; any other result counts as a wrong answer.
        reply["Body"]["verifyResult"].integer() == 1 ? pass(params) : startOver(params);
    };
    dataNetMod::callNewServer({
        .data = commandOf("Basic.NewVerifySumCaptcha", *this).set("examData", record).set("UserId", userId()),
        .isSend = true,
        .funcCallBack = onJudged,
    });
}

// The reply's body is not read here: an answered request is a pass and an error starts over.
// `isPassed` itself only travels along, as 1 or 0.
void Report::checkVerify(bool isPassed) const {
    if (refusedByLock()) return;
    gVerify.remove();
    dataNetMod::callNewServer({
        .data = commandOf("Basic.VerifySumCaptcha", *this).set("IsVerify", isPassed ? 1 : 0),
        .isSend = true,
        .funcCallBack = [params = params](const Json&) { pass(params); },
        .errorAfter = [params = params] { startOver(params); },
    });
}

}
