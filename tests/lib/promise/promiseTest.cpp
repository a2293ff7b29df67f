/*
 * Follows values and rejections through chains of promises and checks when a promise settles. Each
 * result is turned into a string that shows its state at that moment, so a promise can be
 * described while pending and again later. Apart from the last test, which queues the steps
 * itself, results are read straight after the calls.
 */
#include "lib/promise/promise.hpp"

#include <gtest/gtest.h>

#include "support/sandbox.hpp"

namespace {

// Returns the JSON text of the value, the rejection message, or "pending" if no handler has run by
// the time of the return.
std::string describe(const Promise& promise) {
    // The text is shared with the handlers because a pending promise keeps them after this
    // function has returned.
    const auto seen = std::make_shared<std::string>("pending");
    promise._on([seen](const Json& value) { *seen = value.dump(); },
                [seen](const Promise::Exception& exception) { *seen = "rejected: " + exception.message; });
    return *seen;
}

Json addOne(const Json& value) { return value.integer() + 1; }

TEST(Promises, ValuesAndRejectionsTravelDownAChain) {
    const auto recover = [](const Promise::Exception&) { return Json(1); };
    const auto fail = [](const Json&) { throw std::runtime_error("broken"); };

    EXPECT_EQ(describe(Promise::resolved(5).next(addOne)), "6");
    EXPECT_EQ(describe(Promise::rejected({"no"}).next(addOne)), "rejected: no");
    // The recovery handler belongs to the same step as addOne, so its 1 is the result and is not
    // increased.
    EXPECT_EQ(describe(Promise::rejected({"no"}).next(addOne, recover)), "1");
    EXPECT_EQ(describe(Promise::resolved(5).next(fail).next(addOne)), "rejected: broken");
    EXPECT_EQ(describe(Promise::resolved(5).next(fail).catchError(recover)), "1");
    // catchError does not pass a fulfilled value on: the 7 becomes null.
    EXPECT_EQ(describe(Promise::resolved(7).catchError(recover)), "null");
    // A thrown value that is not a standard exception has no message to carry over.
    EXPECT_EQ(describe(Promise::resolved(5).next([](const Json&) { throw 5; })), "rejected: unknown error");
}

TEST(Promises, AReturnedPromiseIsFollowed) {
    const Promise inner;
    const Promise outer = Promise::resolved(1).next([inner](const Json&) { return inner; });
    EXPECT_EQ(describe(outer), "pending");
    inner.resolve(2);
    // The promise is already resolved, so this rejection is ignored.
    inner.reject({"too late"});
    EXPECT_EQ(describe(outer), "2");
}

TEST(Promises, AllKeepsTheOrderAndFailsAtTheFirstRejection) {
    const Promise slow;
    const Promise joined = Promise::all({slow, Promise::resolved(2)});
    // The rejection ends the joined promise at once, though slow is still pending.
    EXPECT_EQ(describe(Promise::all({slow, Promise::rejected({"no"})})), "rejected: no");
    EXPECT_EQ(describe(joined), "pending");
    // slow settles last but keeps the first place in the result.
    slow.resolve(1);
    EXPECT_EQ(describe(joined), "[1,2]");
    // An empty list gives a promise that is still pending, not one resolved with an empty array.
    EXPECT_EQ(describe(Promise::all({})), "pending");
}

TEST(Promises, ADeferredPromiseStillSettlesOnce) {
    std::vector<Fn<void()>> steps;
    Sandbox sandbox;
    // The invoker holds steps by reference; the vector is declared before the sandbox and outlives
    // it.
    Promise::setAsyncInvoker([&](Fn<void()> step) { steps.push_back(std::move(step)); });
    const Promise promise;
    promise.resolve(1);
    // Both calls are made before any step has run, and the first value must still win.
    promise.resolve(2);
    EXPECT_EQ(describe(promise), "pending");
    for (const auto& step : steps) step();
    EXPECT_EQ(describe(promise), "1");
}

}
