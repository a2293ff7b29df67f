// The model of an activity: its requests, and what their replies said. It draws nothing.
#pragma once

#include <memory>

#include "lib/func/calls.hpp"
#include "net/dataNetMod.hpp"
#include "scenes/frame/polls.hpp"

/// A scene holds its model in a `shared_ptr`, and so does every request in flight: what the server granted or
/// charged reaches the store even if the player has left.
class ActivityModel : public std::enable_shared_from_this<ActivityModel> {
public:
    /// Has the simulated server answer this model's requests.
    bool isDebug = false;

protected:
    using BodyHandler = Fn<void(const Json& body)>;

    /// The usual request. `onFail` runs when the player has dismissed the error pop-up; `onEnd` once after any
    /// outcome, the silent ones too (a refusal that a poll keeps quiet, a `uiType` refusal, a reply without `Body`).
    void request(Json data, Fn<void()> onFail, BodyHandler onReply, Fn<void()> onEnd = {});
    /// For a record that asks for more (its own loading view, a refusal at once, a reply without `Body`): every
    /// request passes here, with `isSend` and `isDebug` set, and keeps the model alive until its reply.
    void request(NetParams params);
    /// The poll until done, with `isDebug` set, keeping the model alive until it ends.
    void repeat(Repeat options);

    /// For a record written by hand: a success callback that keeps the model alive and skips a reply without `Body`.
    Fn<void(const Json& reply)> onBody(BodyHandler handler);
};
