// Which address to post to: the server entry's own, the player's choice, or the fastest of several.
#pragma once

#include "engine/core/basics.hpp"

namespace netTestMod {

struct UrlQuery {
    std::string urlKey;              ///< the address class
    std::optional<int> serverIndex;  ///< the route id of the server entry; by default the current one
    bool isNotPrint = false;
    Fn<void(const std::string& bestUrl)> funcCallBack;  ///< at once, or when the speed test ends
};

void getRequestUrl(UrlQuery query);

}
