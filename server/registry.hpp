// What the features have registered. It is filled while the program loads and only read afterwards.
#pragma once

#include <set>

#include "server/feature.hpp"

namespace server {

struct Registry {
    std::map<std::string, Handler, std::less<>> handlers;
    /// Those of `handlers` that a client sends before it holds a session.
    std::set<std::string, std::less<>> beforeSession;
    std::multimap<std::string, Fn<void(Call&, Json&)>, std::less<>> contributions;
    std::vector<Fn<std::optional<Json>(Call&)>> fallbacks;
    std::map<std::string, Fn<Response(World&, const Request&)>, std::less<>> routes;
    std::vector<Fn<void(const World&, Json&)>> settingsContributions;
};

const Registry& registry();

}
