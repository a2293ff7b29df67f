// A queue that shows pop-ups, messages or animations one after another.
#pragma once

#include <deque>
#include <memory>

#include "engine/core/basics.hpp"
#include "engine/core/owner.hpp"

namespace common {

struct QueueOptions {
    /// Logs who adds each entry.
    bool isDebug = false;
};

/// Copies share one list. The first entry is the running one, and stays first until it calls `done`. Once the last
/// copy is gone, a late `done` does nothing.
class Queue {
public:
    /// Starts showing something, and calls `done` at its end. Every call of `done` moves the queue on by one.
    using Entry = Fn<void(Fn<void()> done)>;
    using Entries = std::deque<Entry>;

    explicit Queue(QueueOptions options = {});

    const Entries& list() const;

    /// Appends the entry, and runs it if it is the only one.
    void addAndPop(Entry entry) const;
    /// The same for an urgent entry, which goes right behind the running one.
    void addAndPopStack(Entry entry) const;

    void add(Entry entry) const;
    /// Position 1 is the front.
    void insertByIndex(int index, Entry entry) const;
    /// Inserts right behind the running entry.
    void jump(Entry entry) const;
    /// Replaces the whole list.
    void addList(Entries entries) const;
    void pushListInBack(const Entries& entries) const;

    /// Drops the first entry.
    void remove() const;
    void clear() const;
    /// Drops all but the first entry.
    void cleanOther() const;

    /// Runs the first entry.
    void pop() const;
    /// Drops the first entry and runs the next.
    void skip() const;
    void skipAndInsert(int index, Entry entry) const;

    /// As `pop` and `skip`, but each next entry starts from a timer of `parent`, not within `done`.
    void popWithSequence(Owner parent) const;
    void skipWithSequence(Owner parent) const;

private:
    struct State;

    explicit Queue(std::shared_ptr<State> shared);
    void runFirst(Fn<void()> done) const;
    void traceCall(const char* operation) const;
    /// A callback that takes `step` on this queue if the queue is still there.
    Fn<void()> later(Fn<void(const Queue&)> step) const;

    std::shared_ptr<State> state;
};

inline Queue newQueue(QueueOptions options = {}) { return Queue(options); }

}  // namespace common
