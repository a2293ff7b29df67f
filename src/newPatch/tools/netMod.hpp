// Requests to the patch server. They bypass the game's pipeline, which is not loaded yet.
#pragma once

#include "engine/core/json.hpp"
#include "engine/core/owner.hpp"

namespace newPatch::netMod {

struct Listeners {
    Fn<void(const Json& reply)> funcCallBack;
    Fn<void(const Json& reply)> errorListener;  ///< a refusal; absent for a reply that does not decode
    Fn<void()> netErrorListener;
};

struct Request {
    Json data;
    std::optional<std::string> url;  ///< by default the fastest patch server of this sales channel
    Listeners listeners;
};
void request(Owner owner, Request request);

}
