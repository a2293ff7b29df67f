// The polls of the activities: the poll until done, the one poll with its paces, and the count of a silent poll's
// refusals.
#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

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
    Fn<void()> onFail;         ///< the error pop-up was confirmed
    Fn<void()> onFailAwaited;  ///< the error pop-up went up, and the failure waits for it
    Fn<void()> onOvertime;
    Fn<void()> onEnd;  ///< once, after any outcome
    bool isDebug = false;
    /// Held until the poll ends: the model that sent it.
    std::shared_ptr<const void> keptAlive;
};
/// For requests that keep no model; an `ActivityModel` has its own `repeat`, which keeps it alive.
void repeat(Repeat options);

/// The shortest period of a poll whose period a reply gives.
constexpr Millis shortestServerPoll = 1000;
/// The period of such a poll: one under `shortestServerPoll` (zero, negative, not a number) polls at that, so that a
/// wrong value from a server does not send a request every frame.
Millis serverPollPeriod(Millis given);

/// How a poll keeps its pace.
enum class Pace {
    /// `period` after each answer that asks again, so that one request at most is in flight; the first asks at once.
    afterReply,
    /// Every `period` from the start; a tick that finds the last request still out sends nothing, and the request's
    /// end (any outcome) lets the next tick ask.
    steady,
    /// Every `period` from the start, whether or not the last request has answered: for replies that judge for
    /// themselves whether they are stale. Each is handed on while the owner lives, also one that comes after `stop`
    /// or a new run.
    overlapping,
};

/// The one poll of the activities, and the one road of whatever asks the server again and again (a countdown that
/// asks at its end keeps its clock apart and asks through a `steady` poll). It asks through the caller's `ask`, which
/// sends one request with the ends that `turn` gives (a `steady` or `overlapping` step may find nothing to ask and send
/// none); it keeps the pace and the period (fixed, or a reply's through `serverPollPeriod`), ends with its owner, and
/// hands on no reply of an `afterReply` or `steady` run that is over. Its rule: no step asks while an error waits to be
/// read (`dataNetMod::isErrorViewShown`), a box of its own or another's, one that even a silent request shows too: the
/// step is put off to the next tick or one period later, since each refusal said again meanwhile would count toward
/// the tenth, which ends the session; and an `afterReply` or `steady` poll whose own failure waits in a box moves on
/// only by that failure (see `turn`). It reads as its on/off flag, which only `stop` turns off: an `afterReply` poll
/// that ends because a reply asked no more stays on, and is not begun a second time by a caller that tests the flag.
/// The refusals of a silent poll are counted by `countRefusals` below.
class Poll {
public:
    /// What a reply tells an `afterReply` poll: ask again one period later, or ask no more.
    enum Next : bool { rest = false, again = true };
    /// When the first request of a run goes out.
    enum class First { atOnce, afterPeriod };

    explicit Poll(Pace pace, Millis period = shortestServerPoll) : period(period) { run->pace = pace; }
    ~Poll() { stop(); }
    Poll(const Poll&) = delete;
    Poll& operator=(const Poll&) = delete;

    /// A new run, with the fixed period, that ends with `owner`: a reply of an earlier run is dropped, but for the
    /// `overlapping` pace. The first request goes out at once for `afterReply`, one period later for the other
    /// paces, unless `first` says.
    void start(Owner owner, Fn<void()> ask, std::optional<First> first = {});
    /// The same at another period, such as one that a reply gave: one under `shortestServerPoll` polls at that.
    void start(Owner owner, Millis givenPeriod, Fn<void()> ask, std::optional<First> first = {});
    void stop();
    bool isOn() const { return run->isOn; }
    explicit operator bool() const { return isOn(); }
    /// The handle of the step that is pending, safe to keep and to cancel.
    Timer pending() const { return run->next; }
    /// A `steady` poll keeps its gate, true while none of its requests is out, in the caller's flag, which must
    /// outlive the poll's runs; a `turn` of the run closes it and the next `start` opens it.
    void keepGateIn(bool& isBack) const { run->isBack = &isBack; }
    /// Holds the clock of the pending step, which for the paces that tick is every step to come.
    void pause() const { run->next.pause(); }
    void resume() const { run->next.resume(); }

    /// The ends of one request. `onReply` runs while the owner lives and, but for the `overlapping` pace, this run
    /// is on; an `afterReply` poll then asks again if it answers `again`. A refusal (the request's `onFail`) does the
    /// same through `onFail`. The request's `onEnd` frees a `steady` poll for its next tick, and moves an
    /// `afterReply` poll on whenever neither answered before it: a success without `Body`, a quiet refusal or a lost
    /// reply without a pop-up asks again one period later. A refusal or a lost reply whose failure waits for its
    /// pop-up is an answer too: an `afterReply` or `steady` poll asks nothing while the pop-up waits, and the failure,
    /// once the player has read it, answers through `onFail` (and frees a `steady` poll's gate); without `onFail` the
    /// poll asks no more. The `overlapping` pace waits for no failure: it only asks nothing while the pop-up is on the
    /// screen, as every pace does. Every road of a request hands the turn on whole, `onFailAwaited` too (`request`,
    /// `endWith`, `repeat`, `endsOf`, `endAlone`, `failingAtEnd`).
    template <class... Results>
    Outcome<Results...> turn(std::type_identity_t<Fn<Next(const Results&...)>> onReply, Fn<Next()> onFail = {}) const;

private:
    /// What a request of the poll has told so far.
    enum class Told { nothing, answer, failureAwaited };
    struct Run {
        bool isOn = false;
        bool ownGate = true;
        bool* isBack = &ownGate;  ///< a `steady` poll's gate: no request of it is in flight
        int count = 0;            ///< which run this is: a reply of another is dropped
        Pace pace = Pace::afterReply;
        Millis period = 0;
        Owner owner;
        Fn<void()> ask;
        Timer next;
    };
    void begin(Owner owner, Millis runPeriod, Fn<void()> asked, std::optional<First> first);
    /// Asks now, unless an error waits to be read or a `steady` poll's request is out.
    static void ask(const std::shared_ptr<Run>& run);
    /// Answers a reply of run `count`: nothing when another run is on or none, else asks again after `next`.
    static void answered(const std::shared_ptr<Run>& run, int count, Fn<Next()> next);

    Millis period;
    std::shared_ptr<Run> run = std::make_shared<Run>();
};

template <class... Results>
Outcome<Results...> Poll::turn(std::type_identity_t<Fn<Next(const Results&...)>> onReply, Fn<Next()> onFail) const {
    const std::weak_ptr<Run> weak = run;
    const int count = run->count;
    const auto live = [weak, count]() -> std::shared_ptr<Run> {
        auto held = weak.lock();
        if (!held || !held->owner.isAlive()) return nullptr;
        return held->pace == Pace::overlapping || (held->isOn && held->count == count) ? held : nullptr;
    };
    // The gate of this run: a `steady` poll's, while no later run has begun.
    const auto gate = [weak, count]() -> bool* {
        const auto held = weak.lock();
        return held && held->count == count ? held->isBack : nullptr;
    };
    // What this request has told: an end that comes before any of it moves the poll on, and one that comes while its
    // failure waits for the pop-up holds the poll until that failure.
    const auto told = std::make_shared<Told>(Told::nothing);
    if (run->pace == Pace::steady && run->isOn) *run->isBack = false;
    Outcome<Results...> outcome{
        .onSuccess =
            [live, count, told, onReply = std::move(onReply)](const Results&... results) {
                *told = Told::answer;
                if (const auto held = live())
                    answered(held, count, [&] { return onReply ? onReply(results...) : rest; });
            },
        // A request without a failure callback is sent as one.
        .onFail = !onFail ? Fn<void()>{} : Fn<void()>{[live, gate, count, told, onFail = std::move(onFail)] {
            if (std::exchange(*told, Told::answer) == Told::failureAwaited) {
                if (bool* isBack = gate()) *isBack = true;
            }
            if (const auto held = live()) answered(held, count, onFail);
        }},
        .onEnd =
            [live, gate, count, told] {
                if (*told == Told::failureAwaited) return;
                if (bool* isBack = gate()) *isBack = true;
                if (*told == Told::answer) return;
                if (const auto held = live()) answered(held, count, [] { return again; });
            }};
    // The overlapping pace asks on whatever its requests tell.
    if (run->pace != Pace::overlapping) {
        outcome.onFailAwaited = [told] {
            if (*told == Told::nothing) *told = Told::failureAwaited;
        };
    }
    return outcome;
}

/// The counted silent poll of a live screen. After the first request it shows no mask, and it keeps each refusal
/// quiet but the one that comes when `errorsBeforeShown` came before it in a row; from the `errorsReported`-th in a
/// row on, each calls `onRepeat`. The caller's success sets `continueErrorCount` back to 0.
struct CountedPoll {
    static constexpr int errorsBeforeShown = 4, errorsReported = 5;

    bool isFirstRequest = false;
    Fn<void()> onRepeat;
    /// Begins the line of the developer's log that counts the refusals.
    std::string logLabel = "连续报错";
    /// Without it every refusal stays quiet, the one after `errorsBeforeShown` too.
    bool isFifthShown = true;
    /// A `uiType` reply counts as a refusal too.
    bool isUiTypeCounted = false;
};
/// Sets the record's `noLoading`, `noShowErr` and `errorCallBack` (and `uiTypeCallBack` when it counts), which
/// count into `continueErrorCount`: the caller's model holds the count, and the record keeps that model alive.
void countRefusals(NetParams& params, int& continueErrorCount, CountedPoll poll);
