/*
 * Asks the server whether a puzzle is due and shows the one it names. The reply either lets the
 * player go on at once or brings the exam data, which travels with his next step in `PuzzleParams`
 * to the chosen puzzle. Errors of the server or the network also let him go on.
 */
#include "layer/verify/verify.hpp"

#include <array>

#include "launch/screen.hpp"
#include "layer/verify/puzzles.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/sceneGroup.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/identity.hpp"
#include "net/dataNetMod.hpp"
#include "net/routeRtUtils.hpp"

namespace globalFunction {
namespace {

/// By `examType`, from 1.
constexpr std::array tVerifyFunc = {showArithmeticVerify, showChoiceQuestionVerify, showRotateRotationImgVerify,
                                    scaleImgVerify,       clickNumberVerify,        diceVerity};

}

void judgeShowVerify(const VerifyRequest& request) {
    const auto goOn = [request] { func::tryCall(request.verifySuccessAfter); };
    const bool isRegistration = request.judgeType == JudgeType::registration;
    // The switch governs only the role check; a registration is put to the server whatever its
    // state.
    if (!isRegistration && !logicMod::isKgOn("sliderVerify")) return goOn();

    // `show` is wrapped while asking, not when the reply arrives, so it is tied to the screen of
    // the request.
    const auto onChecked = [request, goOn, show = func::whileOnThisScreen(showOneVerify)](const Json& reply) {
        const Json& body = reply["Body"];
        if (body["isPass"].boolean()) return goOn();
        show(PuzzleParams{request.judgeType, request.verifySuccessAfter, body["eventId"], body["examData"]});
    };
    dataNetMod::callNewServer({
        .data = command("Basic.SmurfVerify", {{"AreaId", routeRtUtils::getCurAreaId()},
                                              {"IsRegister", isRegistration ? 1 : 0},
                                              {"Sign", isRegistration ? getDeviceId() : roleRtUtils::getSoleRoleId()}}),
        .isSend = true,
        .noShowErr = true,
        .funcCallBack = onChecked,
        .errorCallBack = [goOn](const Json&) { goOn(); },
        .netErrorCallBack = goOn,
    });
}

void showOneVerify(const PuzzleParams& params) {
    // An `examType` that is absent falls back to 1, the sum. `nth` gives null outside 1 to 6, and
    // then nothing is built.
    if (const auto* build = nth(tVerifyFunc, params.examData["examType"].integer(1)))
        (*build)(globalParentGroup(), params);
}

}
