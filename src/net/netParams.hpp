// The request record: one exchange with a game server, as its caller describes it.
#pragma once

#include <memory>

#include "engine/core/json.hpp"

/// The status of a reply; other values occur and are ordinary refusals.
enum class Stat {
    refused = 0,
    success = 1,
    forcedOffline = -2,
    sessionLost = -3,
    backToMainCity = 202,
    connectionLost = 999,
    serverListStale = 9999,
    refusedQuietly = 870702,  ///< with `uiType`: the caller shows it
};

/// Links the two calls of a prefetch. Every record has its own, and shares it with its copies.
struct Prefetch;
std::shared_ptr<Prefetch> newPrefetch();

struct NetParams {
    struct TipCfg {
        int frameStyle = 7;
        std::string strTip;
    };

    /// The command object: `cmd` and the command's own fields. The pipeline adds the session and its counters.
    Json data;
    /// Without it nothing is sent, and the success callback gets no reply.
    bool isSend = false;
    /// Answer from the simulated server.
    bool isDebug = false;

    std::optional<bool> noLoading;  ///< no mask
    std::optional<bool> noShowErr;  ///< no error pop-up; the callbacks still run
    bool isNotPrint = false;        ///< no debug trace
    bool hideCircle = false;        ///< a mask without a spinner
    int nLoadingType = 0;
    std::optional<TipCfg> tipCfg;  ///< a prompt bar in place of the spinner
    bool longWaitTime = false;
    bool isForcedOffline = false;  ///< being signed out is shown even with `noShowErr`
    bool isNewServer = false;      ///< set by `callNewServer`
    bool isLoopCall = false;       ///< set by `callLoopServer`
    bool isWindowsOnly = false;    ///< set by `readActivityWindows` and `readConfigurationVersions`

    bool hideLoading = false;      ///< prefetch, first call: send, and keep the reply
    bool hideLoadingBack = false;  ///< second call, with the same record: deliver the reply, or wait under the mask
    std::shared_ptr<Prefetch> netEvent = newPrefetch();

    Fn<void(const Json& reply)> funcCallBack;
    Fn<void(const Json& reply)> errorCallBack;  ///< a refusal, at once
    Fn<void()> errorAfter;                      ///< the error pop-up was confirmed
    /// A refusal or a lost reply whose error pop-up went up and waits for the player: at once, before
    /// `finallyCallBack`. Its confirmation runs `errorAfter`, or leaves for the login or the main city.
    Fn<void()> errorShown;
    Fn<void(std::optional<Stat>)> errorAfterWithCode;  ///< the same moment, for a caller that needs the code
    Fn<void()> netErrorCallBack;                       ///< no reply at all
    Fn<void(const Json& reply)> uiTypeCallBack;
    /// Runs once when the request has ended, whatever the outcome: after the callback above that took it (success,
    /// with or without `Body`; refusal; `uiType` refusal; no reply) or, where none does (`Stat` 202), after its
    /// pop-up went up. A gate or a pending mark reopens here. `errorAfter` waits for the player and comes later.
    Fn<void()> finallyCallBack;

    // `callLoopServer` only.
    Millis interval = 500;
    Millis limitTime = 30000;
    Fn<bool(const Json& reply)> onRepeat;  ///< true asks for another repetition
    Fn<void()> onOvertime;
};

/// The ends of a model's request: its success or its failure, and its end. The end comes when the request is over:
/// after its success, and at a refusal itself, before the failure that waits for the player to read the error.
template <class... Results>
struct Outcome {
    Fn<void(const Results&...)> onSuccess;
    /// Unless its request says otherwise, once the player has read the error: for a request that was sent, after its
    /// end.
    Fn<void()> onFail;
    /// After any outcome, once: the request's `finallyCallBack`, which a refusal or a lost reply runs when it comes.
    Fn<void()> onEnd;
    /// At a refusal or a lost reply whose error pop-up waits for the player, at once, before the end: the failure
    /// comes when he has read it (unless the pop-up leaves the screen). What must not move on before the failure,
    /// such as a poll, learns here that one is on its way.
    Fn<void()> onFailAwaited;

    /// A request that a check stops before it is sent has failed, as far as its caller can tell: its failure and its
    /// end run, as those of a refused request would.
    void failUnsent() const {
        if (onFail) onFail();
        if (onEnd) onEnd();
    }
    /// A request that what the model already holds answers without sending.
    void succeedUnsent(const Results&... results) const {
        if (onSuccess) onSuccess(results...);
        if (onEnd) onEnd();
    }
};

/// The outcome of a request that tells of its failure by the error pop-up alone: it succeeds and ends as the given
/// one does, and runs no failure.
template <class... Results>
Outcome<Results...> withoutFailure(Outcome<Results...> outcome) {
    outcome.onFail = {};
    outcome.onFailAwaited = {};
    return outcome;
}

/// The failure and end of an outcome, for a road that takes them apart from a success that its request's own reader
/// calls.
template <class... Results>
Outcome<> endsOf(const Outcome<Results...>& outcome) {
    return {.onFail = outcome.onFail, .onEnd = outcome.onEnd, .onFailAwaited = outcome.onFailAwaited};
}

/// The end of an outcome, with the word that a failure waits for its pop-up, for a road whose record carries the
/// failure itself at a moment of its own rules (at the refusal, at a code): what holds for the failure (a poll) still
/// hears of it.
template <class... To, class... Results>
Outcome<To...> endAlone(const Outcome<Results...>& outcome) {
    return {.onEnd = outcome.onEnd, .onFailAwaited = outcome.onFailAwaited};
}
