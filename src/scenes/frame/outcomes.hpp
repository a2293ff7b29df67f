// Outcomes that a scene makes for views that hear only of a success or a failure.
#pragma once

#include <memory>
#include <utility>

#include "lib/func/calls.hpp"
#include "net/netParams.hpp"

/// Every end that no success came before fails, at that end: a refusal (before its pop-up is read), a lost reply, a
/// quiet refusal and a reply without `Body`. A view that frees a button or closes a panel in `onFail` is never left
/// waiting.
template <class... Results>
Outcome<Results...> failingAtEnd(Fn<void(const Results&...)> onSuccess, Fn<void()> onFail) {
    const auto isAnswered = std::make_shared<bool>(false);
    return {.onSuccess =
                [isAnswered, onSuccess = std::move(onSuccess)](const Results&... results) {
                    *isAnswered = true;
                    func::tryCall(onSuccess, results...);
                },
            .onEnd =
                [isAnswered, onFail = std::move(onFail)] {
                    if (!*isAnswered) func::tryCall(onFail);
                }};
}

/// The given outcome for a quiet request, whose refusals and lost replies show no pop-up and so run no failure of
/// their own: its failure runs at any end that no success came before, and its end after that.
template <class... Results>
Outcome<Results...> failingAtEnd(Outcome<Results...> outcome) {
    Outcome<Results...> quiet = failingAtEnd<Results...>(std::move(outcome.onSuccess), std::move(outcome.onFail));
    quiet.onFailAwaited = std::move(outcome.onFailAwaited);
    quiet.onEnd = [atEnd = std::move(quiet.onEnd), onEnd = std::move(outcome.onEnd)] {
        atEnd();
        func::tryCall(onEnd);
    };
    return quiet;
}
