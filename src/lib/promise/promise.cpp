#include "lib/promise/promise.hpp"

#include "engine/core/moduleState.hpp"
#include "engine/core/stackTrace.hpp"
#include "lib/func/calls.hpp"

namespace {

struct State {
    int nextId = 1;
    Fn<void(Fn<void()>)> invoker = [](const Fn<void()>& step) { step(); };
};
ModuleState<State> state{"lib.promise", Until::restart};

struct Listener {
    Promise::OnValue onValue;
    Promise::OnException onException;

    void hear(const Promise::Outcome& outcome) const {
        if (outcome.state == PromiseState::Resolved) func::tryCall(onValue, outcome.value);
        if (outcome.state == PromiseState::Rejected) func::tryCall(onException, outcome.exception);
    }
};

}

struct Promise::Shared {
    int id = state->nextId++;
    Outcome outcome;
    bool isDecided = false;
    std::vector<Listener> listeners;
};

Promise::Promise() : shared(std::make_shared<Shared>()) {}

Promise::Promise(Outcome outcome) : Promise() {
    shared->isDecided = outcome.state != PromiseState::Pending;
    shared->outcome = std::move(outcome);
}

Promise::Promise(const Fn<void(OnValue, OnException)>& executor) : Promise() { executor(resolver(), rejecter()); }

Promise Promise::resolved(Json value) {
    return Promise(Outcome{.state = PromiseState::Resolved, .value = std::move(value)});
}

Promise Promise::rejected(Exception exception) {
    return Promise(Outcome{.state = PromiseState::Rejected, .exception = std::move(exception)});
}

Promise Promise::all(const std::vector<Promise>& promises) {
    struct Collected {
        Json::Array values;
        std::size_t outstanding;
    };
    const auto collected = std::make_shared<Collected>(Json::Array(promises.size()), promises.size());
    const Promise joined;

    for (std::size_t index = 0; index < promises.size(); ++index) {
        const auto collect = [collected, joined, index](const Json& value) {
            collected->values[index] = value;
            if (--collected->outstanding == 0) joined.resolve(collected->values);
        };
        promises[index].next(collect).catchError([joined](const Exception& exception) {
            joined.reject(exception);
            return Json();
        });
    }
    return joined;
}

void Promise::setAsyncInvoker(Fn<void(Fn<void()>)> invoker) { state->invoker = std::move(invoker); }

int Promise::getId() const { return shared->id; }

void Promise::resolve(Json value) const { settle({.state = PromiseState::Resolved, .value = std::move(value)}); }

void Promise::reject(Exception exception) const {
    settle({.state = PromiseState::Rejected, .exception = std::move(exception)});
}

void Promise::_on(OnValue onValue, OnException onException) const {
    Listener listener{std::move(onValue), std::move(onException)};
    if (shared->outcome.state == PromiseState::Pending) {
        shared->listeners.push_back(std::move(listener));
    } else {
        listener.hear(shared->outcome);
    }
}

Promise Promise::next(Handler<Json> onResolved, Handler<Exception> onRejected) const {
    const Promise following;
    const auto through = [following](const auto& handler) {
        return [following, handler](const auto& argument) {
            following.settleWith([&] { return handler.call(argument); });
        };
    };
    _on(through(onResolved), onRejected.call ? through(onRejected) : following.rejecter());
    return following;
}

Promise Promise::catchError(Fn<Json(const Exception&)> onRejected) const {
    return next([](const Json&) {}, std::move(onRejected));
}

void Promise::settle(Outcome outcome) const {
    if (std::exchange(shared->isDecided, true)) return;
    state->invoker([shared = shared, outcome = std::move(outcome)] {
        shared->outcome = outcome;
        for (const Listener& listener : std::exchange(shared->listeners, {})) listener.hear(outcome);
    });
}

void Promise::settleWith(const Fn<Result()>& handler) const {
    Result result;
    try {
        result = handler();
    } catch (const std::exception& error) {
        reject({.message = error.what(), .traceback = stackTrace::ofLastThrow()});
        return;
    } catch (...) {
        reject({.message = "unknown error", .traceback = stackTrace::ofLastThrow()});
        return;
    }

    if (const auto* followed = std::get_if<Promise>(&result)) {
        followed->next(resolver(), rejecter());
    } else {
        resolve(std::get<Json>(std::move(result)));
    }
}

Promise::OnValue Promise::resolver() const {
    return [promise = *this](const Json& value) { promise.resolve(value); };
}

Promise::OnException Promise::rejecter() const {
    return [promise = *this](const Exception& exception) { promise.reject(exception); };
}
