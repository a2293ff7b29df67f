// The check of abnormal accounts. Everybody is suspect, and gets the six kinds of puzzle in turn.
#include "server/feature.hpp"

namespace server {
namespace {

constexpr int puzzleKinds = 6, arithmetic = 1, multipleChoice = 2;

/// The exam data, and the answer where the server is the judge.
std::pair<Json, Json> examOf(Count eventId) {
    const Count kind = (eventId - 1) % puzzleKinds + 1;
    Json exam = {{"examType", kind}};
    if (kind == arithmetic) {
        const Count left = 11 + eventId, right = 7;
        return {exam.set("calcStr", std::to_string(left) + "+" + std::to_string(right)), left + right};
    }
    if (kind == multipleChoice)
        return {exam.set("question", "一年之中有几个季节？").set("option", {"两个", "三个", "四个", "五个"}), 3};
    return {exam, Json()};
}

Json setExam(Call& call) {
    Json& latest = call.state("latestExam", 0);
    latest = latest.count() + 1;
    return ok({{"isPass", false}, {"eventId", latest}, {"examData", examOf(latest.count()).first}});
}

Json judgeAnswer(Call& call) {
    // An exam of no whole number is none that was set, and no answer passes it.
    const std::optional<Count> eventId = wholeWithin(call["eventId"]);
    const Json answer = eventId ? examOf(*eventId).second : Json();
    return ok({{"verifyResult", answer.exists() && call["examData"]["answer"] == answer ? 1 : 0}});
}

const Feature verification([] {
    on("Basic.SmurfVerify", setExam);
    on("Basic.NewVerifySumCaptcha", judgeAnswer);
    on("Basic.VerifySumCaptcha",
       [](Call& call) { return wholeWithin(call["IsVerify"], 0, 1) == 1 ? ok() : refuse("验证失败，请重试"); });
});

}
}
