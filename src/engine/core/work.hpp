// Work that would hold the loop for longer than a frame, done beside it.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/basics.hpp"
#include "engine/core/owner.hpp"

namespace work {

/// Runs `job` on a thread of its own, and then `done` on the loop in a later frame, unless `owner` has ended by
/// then. The job touches nothing that the loop touches, and hands its result over in what both capture.
void offLoop(Owner owner, Fn<void()> job, Fn<void()> done);

/// The same, with what the job gives handed to `done`.
template <class Result>
void offLoop(Owner owner, Fn<Result()> job, Fn<void(Result)> done) {
    const auto result = std::make_shared<std::optional<Result>>();
    offLoop(
        owner, [result, job = std::move(job)] { result->emplace(job()); },
        [result, done = std::move(done)] { done(std::move(**result)); });
}

/// Waits for the jobs under way, whose next frame then runs what follows them: a virtual clock's frames take no time,
/// so a test settles before each one and sees the same frames however fast the machine is.
void settle();

}
