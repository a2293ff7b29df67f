// What one request may cost everyone: every command of the stand-in, for both emperors, with every field that it reads
// made a list of 100,000 entries or a text of 1 MB, is refused at the door at once, and nothing of either's record or
// of the world's moves; within the door's bounds each command's work grows with what it was given and no faster.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/text.hpp"
#include "server/bothReign.hpp"
#include "server/everyCommand.hpp"
#include "server/feature.hpp"

using namespace server;

namespace {

constexpr std::size_t hostileEntries = 100'000;
constexpr std::size_t hostileBytes = std::size_t{1} << 20;

/// Entries that carry the ids and figures that a list's entries are read by.
Json entries(std::size_t count) {
    Json list = Json::array();
    for (std::size_t i = 1; i <= count; ++i) {
        const Count id = static_cast<Count>(i);
        list.push({{"id", id}, {"roleId", id}, {"userId", id}, {"areaId", 1}, {"type", 1}, {"num", 1}});
    }
    return list;
}

/// Each field named made the same value, with the command and the session.
Json filled(const std::string& cmd, const Json& session, const std::set<std::string, std::less<>>& fields,
            const Json& value) {
    Json command = Json::object();
    for (const std::string& field : fields) command.set(field, value);
    return command.set("cmd", cmd).set("Session", session);
}

double secondsOf(const Fn<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class RequestBounds : public BothReign {
protected:
    /// The fields that `cmd` reads when it is sent bare, and those that every command may bring.
    std::set<std::string, std::less<>> fieldsOf(const std::string& cmd, const char* mark) {
        std::set<std::string, std::less<>> read = {"Session", "cmd"};
        world.fieldsRead = &read;
        try {
            reply(mark, cmd.c_str());
        } catch (const std::exception&) {
        }
        world.fieldsRead = nullptr;
        read.erase("cmd");
        read.erase("Session");
        return read;
    }

    Json send(const Json& command) {
        try {
            return execute(world, command);
        } catch (const std::exception& fault) {
            return {{"thrown", fault.what()}};
        }
    }

    std::string record() {
        std::string all = world.shared.dump();
        for (const char* mark : marks) all += world.players[mark].dump();
        return all;
    }
};

TEST_F(RequestBounds, aListOrATextBeyondTheDoorsBoundIsRefusedBeforeAnyFeatureReadsIt) {
    const Json longList = Json(Json::Array(hostileEntries, Json(1)));
    const Json longText = std::string(hostileBytes, 'a');
    for (const std::string& cmd : standInCommands(true)) {
        for (const char* mark : marks) {
            std::set<std::string, std::less<>> fields = fieldsOf(cmd, mark);
            fields.insert("Ids");
            const std::string before = record();
            for (const Json& command :
                 {filled(cmd, sessions[mark], fields, longList), filled(cmd, sessions[mark], fields, longText)}) {
                Json answer;
                const double seconds = secondsOf([&] { answer = send(command); });
                EXPECT_EQ(answer["Stat"], Stat::refused) << mark << " " << cmd << " " << answer.dump().substr(0, 200);
                EXPECT_EQ(answer["Message"], wrongFigure) << mark << " " << cmd;
                EXPECT_LT(seconds, 1.0) << mark << " " << cmd;
            }
            EXPECT_EQ(record(), before) << mark << " " << cmd;
        }
    }
}

// However deep it lies, and whether it is a value or a key, a list or a text beyond the bounds is refused at the door.
TEST_F(RequestBounds, aListOrATextBeyondTheBoundsIsFoundWhereverItLies) {
    const Json longList = Json(Json::Array(longestRequestList + 1, Json(1)));
    const std::string longText(longestRequestText + 1, 'a');
    const Json withinBounds =
        Json::array({Json(Json::Array(longestRequestList, Json(1))), std::string(longestRequestText, 'a')});
    const struct {
        const char* where;
        Json fields;
        bool isRefused;
    } cases[] = {
        {"a list", {{"Keys", longList}}, true},
        {"a text", {{"Keys", Json::array({longText})}}, true},
        {"a key", Json::object().set(longText, 1), true},
        {"a list in a list in an object", {{"Keys", Json::array({Json::array({{{"deep", longList}}})})}}, true},
        {"a key deep down", {{"Keys", Json::array({Json::object().set(longText, 1)})}}, true},
        {"a list and a text at their bounds", {{"Keys", withinBounds}}, false},
    };
    for (const auto& [where, fields, isRefused] : cases) {
        const Json answer = reply("established", "SendOut.GetConfigs", fields);
        EXPECT_EQ(answer["Stat"] != Stat::success, isRefused) << where;
    }
}

TEST_F(RequestBounds, aCommandsWorkGrowsNoFasterThanWhatItWasGiven) {
    constexpr std::size_t fewer = longestRequestList / 10;
    const Json many = entries(longestRequestList), few = entries(fewer);
    const Json longText = std::string(longestRequestText, '1'), shortText = std::string(longestRequestText / 10, '1');
    // Ten times as much given may take ten times as long, with room for the clock's noise and a busy machine.
    const auto expectLinear = [](const std::string& what, double smallTime, double largeTime) {
        EXPECT_LT(largeTime, 25 * smallTime + 0.25) << what << ": " << smallTime << " s, then " << largeTime << " s";
    };
    for (const std::string& cmd : standInCommands(true)) {
        for (const char* mark : marks) {
            const std::set<std::string, std::less<>> fields = fieldsOf(cmd, mark);
            // The small one first, so that what it leaves behind weighs on the large one if on either.
            const auto timed = [&](const Json& command) { return secondsOf([&] { send(command); }); };
            // Each list alone, beside fields that pass as a kind, a count or an id, so that the list is reached.
            for (const std::string& field : fields) {
                const Json beside = filled(cmd, sessions[mark], fields, 1);
                const double smallTime = timed(Json(beside).set(field, few));
                expectLinear(text::cat(mark, " ", cmd, " ", field), smallTime, timed(Json(beside).set(field, many)));
            }
            if (fields.empty()) continue;
            const double smallTime = timed(filled(cmd, sessions[mark], fields, shortText));
            expectLinear(text::cat(mark, " ", cmd, " texts"), smallTime,
                         timed(filled(cmd, sessions[mark], fields, longText)));
        }
    }
}

}
