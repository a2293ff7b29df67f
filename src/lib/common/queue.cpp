/*
 * Runs asynchronous entries one after another. The first entry stays in the list while it runs and
 * gets a `done` callback; calling that removes the front entry and starts the next. Copies of a
 * `Queue` share one `State`, so they act on the same list.
 */
#include "lib/common/queue.hpp"

#include <algorithm>

#include "engine/core/logging.hpp"
#include "engine/core/stackTrace.hpp"
#include "engine/core/timer.hpp"

namespace common {
namespace {

constexpr int sequenceGapMs = 1;

}  // namespace

struct Queue::State {
    QueueOptions options;
    Entries list;
};

Queue::Queue(QueueOptions options) : state(std::make_shared<State>()) { state->options = options; }

Queue::Queue(std::shared_ptr<State> shared) : state(std::move(shared)) {}

const Queue::Entries& Queue::list() const { return state->list; }

void Queue::addAndPop(Entry entry) const {
    traceCall("addAndPop==");
    add(std::move(entry));
    // A size of 1 means nothing was waiting or running before, so the entry starts now. Otherwise
    // its turn comes when the entries ahead call `done`.
    if (state->list.size() == 1) pop();
}

void Queue::addAndPopStack(Entry entry) const {
    traceCall("addAndPopStack==");
    jump(std::move(entry));
    if (state->list.size() == 1) pop();
}

void Queue::add(Entry entry) const { state->list.push_back(std::move(entry)); }

void Queue::insertByIndex(int index, Entry entry) const {
    // Positions count from 1 and are clamped: in a list of three, 0 inserts at the front and 9 at
    // the end.
    const auto offset = std::clamp<std::ptrdiff_t>(index - 1, 0, std::ssize(state->list));
    state->list.insert(state->list.begin() + offset, std::move(entry));
}

// Second place is right behind the running entry; in an empty list it becomes the first.
void Queue::jump(Entry entry) const { insertByIndex(2, std::move(entry)); }

// Replaces the whole list and starts nothing.
void Queue::addList(Entries entries) const { state->list = std::move(entries); }

void Queue::pushListInBack(const Entries& entries) const {
    state->list.insert(state->list.end(), entries.begin(), entries.end());
}

void Queue::remove() const {
    if (!state->list.empty()) state->list.pop_front();
}

// A running entry is not stopped; its `done` removes whatever is first by then, if anything.
void Queue::clear() const { state->list.clear(); }

void Queue::cleanOther() const {
    // Keeps the first entry, which may be running. Resizing an empty list would add a blank entry.
    if (!state->list.empty()) state->list.resize(1);
}

void Queue::pop() const {
    runFirst(later([](const Queue& queue) { queue.skip(); }));
}

void Queue::skip() const {
    remove();
    pop();
}

void Queue::skipAndInsert(int index, Entry entry) const {
    // Nothing is removed: at index 1 the new entry runs at once, and the former first waits behind
    // it.
    insertByIndex(index, std::move(entry));
    pop();
}

void Queue::popWithSequence(Owner parent) const {
    const auto moveOn = later([parent](const Queue& queue) { queue.skipWithSequence(parent); });
    // The next entry starts from a timer owned by `parent`, not inside the `done` call of the one
    // before.
    runFirst([parent, moveOn] { timer::after(parent, sequenceGapMs, moveOn); });
}

void Queue::skipWithSequence(Owner parent) const {
    remove();
    popWithSequence(parent);
}

void Queue::runFirst(Fn<void()> done) const {
    if (state->list.empty()) return;
    // A copy, since an entry that finishes at once leaves the list while it is still running.
    const Entry first = state->list.front();
    first(std::move(done));
}

void Queue::traceCall(const char* operation) const {
    if (state->options.isDebug) logging::print(operation, stackTrace::ofCaller());
}

Fn<void()> Queue::later(Fn<void(const Queue&)> step) const {
    // The weak pointer avoids a cycle, since an entry in the list may hold its own `done`. Once
    // the last `Queue` is gone, a late `done` does nothing.
    return [weakState = std::weak_ptr(state), step = std::move(step)] {
        if (auto shared = weakState.lock()) step(Queue(std::move(shared)));
    };
}

}  // namespace common
