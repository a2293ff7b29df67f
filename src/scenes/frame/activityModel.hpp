// The model of an activity: its requests, and what their replies said. It draws nothing.
#pragma once

#include <memory>

#include "lib/func/calls.hpp"
#include "net/dataNetMod.hpp"
#include "scenes/frame/polls.hpp"

/// `first`, then `second`; either may be empty.
Fn<void()> inTurn(Fn<void()> first, Fn<void()> second);

/// Hands a record an outcome's failure and end, after its own `errorAfter` and `finallyCallBack`, and the word that a
/// failure waits for its pop-up, after its own `errorShown`: the road of a request that no `ActivityModel::request`
/// sends (a model of free functions, or a record that must not carry the model's `isDebug`).
template <class... Results>
void endWith(NetParams& params, const Outcome<Results...>& outcome) {
    params.errorAfter = inTurn(std::move(params.errorAfter), outcome.onFail);
    params.finallyCallBack = inTurn(std::move(params.finallyCallBack), outcome.onEnd);
    params.errorShown = inTurn(std::move(params.errorShown), outcome.onFailAwaited);
}

/// A scene holds its model in a `shared_ptr`, and so does every request in flight: what the server granted or
/// charged reaches the store even if the player has left.
class ActivityModel : public std::enable_shared_from_this<ActivityModel> {
public:
    /// Has the simulated server answer this model's requests.
    bool isDebug = false;

protected:
    using BodyHandler = Fn<void(const Json& body)>;

    /// The one road of a request that answers an `Outcome`: the outcome's failure runs when the player has dismissed
    /// the error pop-up, and its end once after any outcome, the silent ones too (a refusal that a poll keeps quiet, a
    /// `uiType` refusal, a reply without `Body`). `onReply` reads the body and calls the outcome's success.
    template <class... Results>
    void request(Json data, const Outcome<Results...>& outcome, BodyHandler onReply) {
        request(NetParams{.data = std::move(data), .funcCallBack = onBody(std::move(onReply))}, outcome);
    }
    /// The same for a record that asks for more (its own loading view, a refusal at once, a reply without `Body`):
    /// the outcome's failure and end run after the record's own `errorAfter` and `finallyCallBack`, if it has them.
    template <class... Results>
    void request(NetParams params, const Outcome<Results...>& outcome) {
        ::endWith(params, outcome);
        request(std::move(params));
    }

    /// Every request passes here, with `isSend` and `isDebug` set, and keeps the model alive until its reply.
    void request(NetParams params);
    /// The poll until done, with `isDebug` set, keeping the model alive until it ends.
    void repeat(Repeat options);
    /// The same for a poll that answers an `Outcome`: its failure and end run after the options' own, if they have
    /// them; `isUnfinished` reads each body and calls the outcome's success with the last.
    template <class... Results>
    void repeat(Repeat options, const Outcome<Results...>& outcome) {
        options.onFail = inTurn(std::move(options.onFail), outcome.onFail);
        options.onFailAwaited = inTurn(std::move(options.onFailAwaited), outcome.onFailAwaited);
        options.onEnd = inTurn(std::move(options.onEnd), outcome.onEnd);
        repeat(std::move(options));
    }

    /// For a record written by hand: a success callback that keeps the model alive and skips a reply without `Body`.
    Fn<void(const Json& reply)> onBody(BodyHandler handler);
};
