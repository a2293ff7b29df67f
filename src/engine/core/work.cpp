/*
 * Starts a thread for each job and lets a frame listener, kept only while jobs are listed, collect
 * the finished ones. The thread sets `isFinished` as its last act; `handOn` then joins it, drops
 * the job from the list and runs its `done`.
 */
#include "engine/core/work.hpp"

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/loop.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/timer.hpp"

namespace work {
namespace {

struct Job {
    Owner owner;
    Fn<void()> done;
    std::atomic<bool> isFinished = false;
    std::thread thread;
};

struct State {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    /// A job outlives no state of the loop's: the loop waits for it.
    ~State() {
        for (const std::shared_ptr<Job>& job : jobs) {
            if (job->thread.joinable()) job->thread.join();
        }
    }

    std::vector<std::shared_ptr<Job>> jobs;
    Timer poller;
};
ModuleState<State> state{"engine.work", Until::process};

/// Runs in each frame what follows the jobs that have finished.
void handOn() {
    std::vector<std::shared_ptr<Job>> finished;
    std::erase_if(state->jobs, [&](const std::shared_ptr<Job>& job) {
        if (!job->isFinished) return false;
        // `settle` may have joined it already. A thread still joinable when its job is freed would
        // end the program.
        if (job->thread.joinable()) job->thread.join();
        finished.push_back(job);
        return true;
    });
    // This comes before the callbacks: a `done` that calls `offLoop` finds the poller ended and
    // starts a new one, where a later cancel would leave its job without any.
    if (state->jobs.empty()) state->poller.cancel();
    for (const std::shared_ptr<Job>& job : finished) {
        if (job->owner.isAlive()) loop::protect(job->done);
    }
}

}

void offLoop(Owner owner, Fn<void()> job, Fn<void()> done) {
    const auto started = std::make_shared<Job>();
    started->owner = owner;
    started->done = std::move(done);
    // The bare pointer holds because a job leaves the list only after its thread has been joined.
    started->thread = std::thread([job = std::move(job), finished = started.get()] {
        job();
        finished->isFinished = true;
    });
    state->jobs.push_back(started);
    if (!state->poller) state->poller = timer::everyFrame(state, handOn);
}

void settle() {
    for (const std::shared_ptr<Job>& job : state->jobs) {
        if (job->thread.joinable()) job->thread.join();
    }
}

}
