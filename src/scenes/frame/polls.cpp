#include "scenes/frame/polls.hpp"

#include "engine/core/text.hpp"
#include "lib/common/debugLog.hpp"
#include "lib/func/calls.hpp"
#include "net/dataNetMod.hpp"

void repeat(Repeat options) {
    const auto onRepeat = [keptAlive = std::move(options.keptAlive), isUnfinished = std::move(options.isUnfinished),
                           isBodyAwaited = options.isBodyAwaited](const Json& reply) {
        if (!reply.has("Body")) return isBodyAwaited;
        return isUnfinished(reply["Body"]);
    };
    dataNetMod::callLoopServer({.data = std::move(options.data),
                                .isSend = true,
                                .isDebug = options.isDebug,
                                .errorAfter = std::move(options.onFail),
                                .finallyCallBack = std::move(options.onEnd),
                                .interval = options.interval,
                                .limitTime = options.limitTime,
                                .onRepeat = onRepeat,
                                .onOvertime = std::move(options.onOvertime)});
}

void ReplyPoll::start(Owner stepOwner, Fn<void()> asked) {
    next.cancel();
    owner = stepOwner;
    ask = std::move(asked);
    isOn = true;
    ask();
}

void ReplyPoll::again() {
    next.cancel();
    next = timer::after(owner, gap, [this] {
        if (isOn) ask();
    });
}

void ReplyPoll::stop() {
    isOn = false;
    next.cancel();
}

void countRefusals(NetParams& params, int& continueErrorCount, CountedPoll poll) {
    if (!poll.isFirstRequest) {
        params.noLoading = true;
        params.noShowErr = continueErrorCount != CountedPoll::errorsBeforeShown;
    }
    params.errorCallBack = [&continueErrorCount, onRepeat = std::move(poll.onRepeat),
                            label = std::move(poll.logLabel)](const Json&) {
        ++continueErrorCount;
        DLog(text::cat(label, continueErrorCount, "次"));
        if (continueErrorCount >= CountedPoll::errorsReported) func::tryCall(onRepeat);
    };
}

Millis serverPollPeriod(Millis given) { return given >= shortestServerPoll ? given : shortestServerPoll; }
