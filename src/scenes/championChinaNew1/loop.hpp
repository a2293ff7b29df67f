// What a poll of the tripods' live screens says beside its outcome. Each screen polls with the kit's `Poll` at the
// `overlapping` pace, every period that the enter reply gave: each reply carries its send time, and the model drops
// the stale ones.
#pragma once

#include "scenes/frame/polls.hpp"

namespace championChinaNew1 {

/// Beside the outcome of a tripod poll: a poll marked first shows its loading view and its refusals; the model calls
/// `repeatNetErrorFunc` from the fifth refusal in a row on (the kit's `countRefusals`).
struct LoopOptions {
    bool isFirstRequest = false;
    Fn<void()> repeatNetErrorFunc{};
};

}
