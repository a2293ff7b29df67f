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
                                .errorShown = std::move(options.onFailAwaited),
                                .finallyCallBack = std::move(options.onEnd),
                                .interval = options.interval,
                                .limitTime = options.limitTime,
                                .onRepeat = onRepeat,
                                .onOvertime = std::move(options.onOvertime)});
}

void Poll::start(Owner owner, Fn<void()> asked, std::optional<First> first) {
    begin(owner, period, std::move(asked), first);
}

void Poll::start(Owner owner, Millis givenPeriod, Fn<void()> asked, std::optional<First> first) {
    begin(owner, serverPollPeriod(givenPeriod), std::move(asked), first);
}

void Poll::begin(Owner owner, Millis runPeriod, Fn<void()> asked, std::optional<First> first) {
    stop();
    Run& now = *run;
    ++now.count;
    now.isOn = true;
    *now.isBack = true;
    now.owner = owner;
    now.period = runPeriod;
    now.ask = std::move(asked);
    const bool isAtOnce =
        first.value_or(now.pace == Pace::afterReply ? First::atOnce : First::afterPeriod) == First::atOnce;
    const std::weak_ptr<Run> weak = run;
    if (now.pace != Pace::afterReply) {
        // The period is read here, once: a later reply that gives another leaves the running poll as it is.
        now.next = timer::every(owner, now.period, [weak] {
            if (const auto held = weak.lock()) ask(held);
        });
        if (isAtOnce) ask(run);
        return;
    }
    if (isAtOnce) return ask(run);
    now.next = timer::after(owner, now.period, [weak] {
        if (const auto held = weak.lock()) ask(held);
    });
}

void Poll::stop() {
    run->isOn = false;
    run->next.cancel();
}

void Poll::ask(const std::shared_ptr<Run>& run) {
    if (!run->isOn) return;
    // The rule of every periodic asker: nothing is asked while an error waits to be read. A box that even a silent
    // request shows (the one that leads to the main city) would be said again at every step, and the tenth in a row
    // ends the session. The step is only put off: an `afterReply` poll tries again one period later, the others at
    // their next tick.
    if (dataNetMod::isErrorViewShown()) {
        if (run->pace == Pace::afterReply) {
            run->next = timer::after(run->owner, run->period, [weak = std::weak_ptr<Run>(run)] {
                if (const auto held = weak.lock()) ask(held);
            });
        }
        return;
    }
    // A `steady` step waits for its last request; the gate closes when the step takes a turn, so that a step that
    // finds nothing to ask leaves it open.
    if (run->pace == Pace::steady && !*run->isBack) return;
    const Fn<void()> asking = run->ask;
    asking();
}

void Poll::answered(const std::shared_ptr<Run>& run, int count, Fn<Next()> next) {
    const Next said = next();
    if (run->pace != Pace::afterReply || !run->isOn || run->count != count) return;
    run->next.cancel();
    if (said == rest) return;
    run->next = timer::after(run->owner, run->period, [weak = std::weak_ptr<Run>(run)] {
        if (const auto held = weak.lock()) ask(held);
    });
}

void countRefusals(NetParams& params, int& continueErrorCount, CountedPoll poll) {
    if (!poll.isFirstRequest) {
        params.noLoading = true;
        params.noShowErr = !poll.isFifthShown || continueErrorCount != CountedPoll::errorsBeforeShown;
    }
    const auto counted = [&continueErrorCount, onRepeat = std::move(poll.onRepeat),
                          label = std::move(poll.logLabel)](const Json&) {
        ++continueErrorCount;
        DLog(text::cat(label, continueErrorCount, "次"));
        if (continueErrorCount >= CountedPoll::errorsReported) func::tryCall(onRepeat);
    };
    if (poll.isUiTypeCounted) params.uiTypeCallBack = counted;
    params.errorCallBack = counted;
}

Millis serverPollPeriod(Millis given) { return given >= shortestServerPoll ? given : shortestServerPoll; }
