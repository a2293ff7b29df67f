// Outcomes that a scene makes for views that hear only of a success or a failure.
#pragma once

#include <memory>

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
