/*
 * Drives the dialog queue with entries that record their start and hold back their finish
 * callback, so each test decides when the running entry ends and what may start next.
 */
#include "lib/common/queue.hpp"

#include <gtest/gtest.h>

#include "support/sandbox.hpp"

namespace {

struct DialogQueue : testing::Test {
    common::Queue::Entry entry(char name) {
        return [this, name](Fn<void()> finish) {
            started += name;
            done = std::move(finish);
        };
    }
    // Calls a copy, because finishing can start the next entry, which assigns done while the call
    // is still running.
    void finishRunning() { Fn<void()>{done}(); }

    Sandbox sandbox;
    common::Queue queue = common::newQueue();
    std::string started;
    Fn<void()> done;
};

TEST_F(DialogQueue, RunsOneAtATimeWithUrgentEntriesFirst) {
    for (const char name : {'a', 'b', 'c'}) queue.addAndPop(entry(name));
    queue.addAndPopStack(entry('!'));
    EXPECT_EQ(started, "a");

    finishRunning();
    // Starts x at once, without a finish, and "!" runs again after it: three finishes and this
    // call give the four starts after "a".
    queue.skipAndInsert(1, entry('x'));
    finishRunning();
    finishRunning();
    EXPECT_EQ(started, "a!x!b");
}

TEST_F(DialogQueue, FinishingTwiceSkipsAnEntry) {
    for (const char name : {'a', 'b', 'c'}) queue.addAndPop(entry(name));
    // Copied before b starts and overwrites done. The second call ends b, leaving c, which runs
    // and is still listed.
    const auto finishFirst = done;
    finishFirst();
    finishFirst();
    EXPECT_EQ(queue.list().size(), 1u);
}

TEST_F(DialogQueue, NothingStartsOnceItIsClearedOrGone) {
    for (const char name : {'a', 'b'}) queue.addAndPop(entry(name));
    queue.clear();
    finishRunning();

    for (const char name : {'c', 'd'}) queue.addAndPop(entry(name));
    queue = common::newQueue();
    finishRunning();
    EXPECT_EQ(started, "ac");
}

TEST_F(DialogQueue, InSequenceTheNextEntryWaitsForATimer) {
    const Lifetime screen;
    queue.pushListInBack({entry('a'), entry('b')});
    queue.popWithSequence(screen);
    finishRunning();
    EXPECT_EQ(started, "a");
    sandbox.frame();
    EXPECT_EQ(started, "ab");
}

}
