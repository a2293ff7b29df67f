// What a fixture is, and how a module of coded fixtures makes itself known.
#pragma once

#include "engine/core/json.hpp"

namespace fakeData {

struct Reply {
    std::string response;  ///< the envelope as JSON text
    Millis responseTime = 0;

    Reply after(Millis delay) const { return {response, delay}; }
};

/// Answers the command object.
using Fixture = Fn<Reply(const Json& request)>;

struct Entry {
    Entry(std::string_view cmd, Fixture fixture) : cmd(cmd), fixture(std::move(fixture)) {}
    /// For a reply that does not depend on the request.
    Entry(std::string_view cmd, Fn<Reply()> fixture) : Entry(cmd, [fixture](const Json&) { return fixture(); }) {}

    std::string cmd;
    Fixture fixture;
};

/// Registers its entries when the program loads. A long module may be spread over several files.
struct Module {
    Module(std::string_view name, std::initializer_list<Entry> entries);
};

/// A stored reply of the command on the day of the server's clock, but for the moments that its fixture fixes.
Json dated(std::string_view cmd, Json stored);

/// Within a module a coded entry comes before a stored one. Empty when the command has no fixture.
Fixture findFixture(std::string_view cmd);
/// Every command that has an entry, coded or stored, sorted.
std::vector<std::string> commands();

}
