// A fresh world on the test clock in which both emperors reign, each logged in by his mark.
#pragma once

#include <gtest/gtest.h>

#include <map>

#include "server/dispatch.hpp"
#include "support/sandbox.hpp"
#include "support/testServer.hpp"

class BothReign : public testing::Test {
protected:
    static constexpr const char* marks[] = {"established", "newPlayer"};

    BothReign() { logInBoth(); }

    /// Each logs in again, as after a night away.
    void logInBoth() {
        for (const char* mark : marks)
            sessions[mark] = server::execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}})["Session"];
    }

    Json reply(const char* mark, const char* cmd, Json fields = Json::object()) {
        return server::execute(world, fields.set("cmd", cmd).set("Session", sessions[mark]));
    }
    /// The body of a reply that must succeed.
    Json body(const char* mark, const char* cmd, Json fields = Json::object()) {
        const Json answer = reply(mark, cmd, std::move(fields));
        EXPECT_EQ(answer["Stat"], 1) << mark << " " << cmd << " " << answer["Message"].string();
        return answer["Body"];
    }

    void setClock(Count moment) { world.clockOffset += moment - world.now(); }

    /// His ministers raised to `level`, as long play raises them: the catastrophe fields each by the power it gives.
    void trainMinisters(const char* mark, Count level) {
        for (Json& minister : world.players[mark].edit("ministers").editItems()) minister.set("lv", level);
    }

    Sandbox box;
    server::World world = TestServer().world();
    std::map<std::string, Json> sessions;
};
