// The three polls of the activities: until done, again on each reply, and counted and silent.
#pragma once

#include <memory>

#include "engine/core/timer.hpp"
#include "net/netParams.hpp"

/// The poll until done: one command, sent again every `interval` under one mask for as long as `isUnfinished` says
/// so of the reply's `Body` and `limitTime` allows; then `onOvertime`. `isUnfinished` takes each body, so a last
/// body is applied and handed on there before it answers false.
struct Repeat {
    Json data;
    Millis interval = 500;
    Millis limitTime = 30000;
    Fn<bool(const Json& body)> isUnfinished;
    /// A reply without `Body` ends the poll, or with this asks again.
    bool isBodyAwaited = false;
    Fn<void()> onFail;  ///< the error pop-up was confirmed
    Fn<void()> onOvertime;
    Fn<void()> onEnd;  ///< once, after any outcome
    bool isDebug = false;
    /// Held until the poll ends: the model that sent it.
    std::shared_ptr<const void> keptAlive;
};
/// For requests that keep no model; an `ActivityModel` has its own `repeat`, which keeps it alive.
void repeat(Repeat options);

/// The poll that asks again once its reply has come, so that one request at most is in flight: `start` turns it on
/// and asks; the reply handler returns at once while the poll is off, and calls `again` to ask `gap` later. It reads
/// as its on/off flag, which only `stop` turns off: a poll that ends by not asking again stays on, and is not begun
/// a second time by a caller that tests the flag.
class ReplyPoll {
public:
    explicit ReplyPoll(Millis gap) : gap(gap) {}

    /// The next step ends with `owner`.
    void start(Owner owner, Fn<void()> ask);
    /// The next step, `gap` from now, cancelling one that was pending; it asks only if the poll is still on.
    void again();
    /// The handle of the step that `again` set, safe to keep and to cancel.
    Timer pending() const { return next; }
    void stop();
    explicit operator bool() const { return isOn; }

private:
    Millis gap;
    bool isOn = false;
    Owner owner;
    Fn<void()> ask;
    Timer next;
};

/// The counted silent poll of a live screen. After the first request it shows no mask, and it keeps each refusal
/// quiet but the one that comes when `errorsBeforeShown` came before it in a row; from the `errorsReported`-th in a
/// row on, each calls `onRepeat`. The caller's success sets `continueErrorCount` back to 0.
struct CountedPoll {
    static constexpr int errorsBeforeShown = 4, errorsReported = 5;

    bool isFirstRequest = false;
    Fn<void()> onRepeat;
    /// Begins the line of the developer's log that counts the refusals.
    std::string logLabel = "连续报错";
};
/// Sets the record's `noLoading`, `noShowErr` and `errorCallBack`, which counts into `continueErrorCount`: the
/// caller's model holds the count, and the record keeps that model alive.
void countRefusals(NetParams& params, int& continueErrorCount, CountedPoll poll);

/// The shortest period of a poll whose period a reply gives.
constexpr Millis shortestServerPoll = 1000;
/// The period of such a poll: one under `shortestServerPoll` (zero, negative, not a number) polls at that, so that a
/// wrong value from a server does not send a request every frame.
Millis serverPollPeriod(Millis given);
