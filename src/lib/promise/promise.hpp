// Promises, for chaining requests, animations and pop-ups without nesting their callbacks.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/json.hpp"

enum class PromiseState { Pending = 0, Resolved = 1, Rejected = 2 };

/// Settles once, with a value or an exception. Copies are the same promise.
class Promise {
public:
    struct Exception {
        std::string message;
        /// Filled in when a handler threw.
        std::string traceback;
    };

    struct Outcome {
        PromiseState state = PromiseState::Pending;
        Json value;
        Exception exception;
    };

    using OnValue = Fn<void(const Json&)>;
    using OnException = Fn<void(const Exception&)>;

    /// What a handler gives back: nothing, a value, or a promise to follow.
    using Result = std::variant<Json, Promise>;

    /// Takes any function of `Argument` as a handler, whichever of the three it returns.
    template <class Argument>
    struct Handler {
        Handler() = default;
        template <std::invocable<const Argument&> Function>
        Handler(Function function)
            : call([function](const Argument& argument) -> Result {
                  if constexpr (std::is_void_v<decltype(function(argument))>) {
                      function(argument);
                      return Json();
                  } else {
                      return function(argument);
                  }
              }) {}

        Fn<Result(const Argument&)> call;
    };

    /// Pending.
    Promise();
    explicit Promise(Outcome outcome);
    /// Runs the executor at once. What it throws reaches the caller.
    explicit Promise(const Fn<void(OnValue resolve, OnException reject)>& executor);

    static Promise resolved(Json value);
    static Promise rejected(Exception exception);
    /// The list of all values in the given order, or the first rejection. Of no promises, it stays pending.
    static Promise all(const std::vector<Promise>& promises);

    /// Replaces what runs the settling step of every promise, for example to put it off to the next frame.
    static void setAsyncInvoker(Fn<void(Fn<void()> step)> invoker);

    int getId() const;

    /// Only the first of these calls counts, even while its step is still waiting for the invoker.
    void resolve(Json value) const;
    void reject(Exception exception) const;

    /// Calls the fitting one when the promise settles, or at once if it has. Either may be empty.
    void _on(OnValue onValue, OnException onException) const;

    /// A promise of what the handler returns; a handler that throws rejects it. Without `onRejected` a rejection is
    /// passed on.
    Promise next(Handler<Json> onResolved, Handler<Exception> onRejected = {}) const;
    /// A promise of what the handler makes of a rejection. A value is not passed on: it resolves with none.
    Promise catchError(Fn<Json(const Exception&)> onRejected) const;

private:
    struct Shared;

    void settle(Outcome outcome) const;
    void settleWith(const Fn<Result()>& handler) const;
    OnValue resolver() const;
    OnException rejecter() const;

    std::shared_ptr<Shared> shared;
};
