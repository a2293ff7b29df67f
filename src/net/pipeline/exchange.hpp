// Inside the pipeline: one command on its way, and the steps that it passes.
#pragma once

#include "engine/core/owner.hpp"
#include "engine/net/httpTransport.hpp"
#include "net/netParams.hpp"

namespace dataNetMod {

/// What comes back from the network, with the request as it left.
struct NetEvent {
    HttpResponse answer;
    HttpRequest request;
};

struct Exchange {
    NetParams params;
    std::string cmd;
    Millis startTime = 0;
    /// Whether its reply has a mask to release.
    bool isMasked = false;
};

/// What lives until a restart: the pipeline's timers name it as their owner.
Owner pipelineOwner();

/// Everything between the network's event and the caller's callback.
void handleReply(const Exchange& exchange, const NetEvent& event);
/// `Stat` 1: updates the store, then hands over.
void handleSuccess(const Exchange& exchange, const Json& reply, const std::string& response);
/// Hands a result to the caller, after the command's `syncDataCmd` if it has one.
void onNetModCmdSuccess(const NetParams& params, const Json& result);

struct NetError {
    std::optional<std::string> text;
    std::string cmd;
    Fn<void(std::optional<Stat>)> errorAfter;
    std::optional<Stat> code;
    bool isServerMsg = false;
};
/// Shows the error in a box, or joins the box that says the same; for a command that the pipeline tells of by a toast,
/// shows that and runs its `errorAfter` at once. True when the error waits in a box for the player.
bool createNetErrorView(NetError error);
bool judgeForcedOffline(std::optional<Stat> code);

// The commands in flight under the mask, one entry a name.
void insertCourseFunc(const std::string& cmd);
void removeCourseFunc(const std::string& cmd);
bool checkCourseIsNull();

}
