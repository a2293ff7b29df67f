// Every command of the stand-in, played bare, as a player would find it who sends nothing else first.
#pragma once

#include <functional>
#include <set>

#include "engine/core/storedReplies.hpp"
#include "server/dispatch.hpp"
#include "server/registry.hpp"

/// The commands of the stand-in's features, and with `withStoredReplies` those that only a stored reply answers.
inline std::set<std::string> standInCommands(bool withStoredReplies) {
    std::set<std::string> commands;
    for (const auto& [cmd, handler] : server::registry().handlers) commands.insert(cmd);
    if (withStoredReplies) {
        for (const std::string& cmd : storedReplies::commands()) commands.insert(cmd);
    }
    return commands;
}

/// Plays each command bare, each in a session of its own, as the emperor of that mark. A command that throws on a
/// bare request is passed over.
inline void playEach(server::World& world, const char* mark, const std::set<std::string>& commands,
                     const std::function<void(const std::string&, const Json&)>& look) {
    for (const std::string& cmd : commands) {
        const Json session = server::execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}})["Session"];
        Json reply;
        try {
            reply = server::execute(world, {{"cmd", cmd}, {"Session", session}});
        } catch (const std::exception&) {
            continue;
        }
        look(cmd, reply);
    }
}
