// How often each end of one request's outcome ran, under each way that its server can answer it, and what a poll owes
// a box that waits.
#pragma once

#include <gtest/gtest.h>

#include "net/netParams.hpp"
#include "support/client.hpp"

/// How the server answers the request under test.
enum class Answer {
    granted,         ///< its own reply
    refused,         ///< a refusal, whose pop-up the player confirms
    refusedQuietly,  ///< a refusal that the caller shows itself: no pop-up
    lost,            ///< no reply at all, whose pop-up the player confirms
};

struct EndCounts {
    int successes = 0, failures = 0, ends = 0;
    bool operator==(const EndCounts&) const = default;

    template <class... Results>
    Outcome<Results...> outcome() {
        return {[this](const Results&...) { ++successes; }, [this] { ++failures; }, [this] { ++ends; }};
    }
};

inline std::ostream& operator<<(std::ostream& out, const EndCounts& counts) {
    return out << counts.successes << " successes, " << counts.failures << " failures, " << counts.ends << " ends";
}

/// What each way should run: a success or a failure, and one end. A quiet refusal fails nothing that the player
/// has seen, and only ends.
inline EndCounts expectedEnds(Answer answer) {
    switch (answer) {
        case Answer::granted: return {1, 0, 1};
        case Answer::refusedQuietly: return {0, 0, 1};
        default: return {0, 1, 1};
    }
}

/// An answer after which a request ends with no result, as a gate that waits on one must open again after it.
struct EmptyEnd {
    const char* answer;
    Json envelope;
};

/// A refusal that says `why`, a quiet refusal, and a grant that brings no `Body`.
inline std::vector<EmptyEnd> endsWithoutResult(const char* why) {
    return {{"refused", {{"Stat", 0}, {"Message", why}}},
            {"quietly refused", {{"Stat", 870702}, {"uiType", 2}}},
            {"granted without Body", {{"Stat", 1}}}};
}

inline constexpr Answer everyAnswer[] = {Answer::granted, Answer::refused, Answer::refusedQuietly, Answer::lost};

/// Has the next reply to `cmd` come as asked, runs `send` with a counting outcome, confirms the pop-up that follows
/// and gives the counts. `granted` leaves the reply to the stand-in server.
template <class... Results>
EndCounts countEnds(Client& game, std::string_view cmd, Answer answer,
                    const std::type_identity_t<std::function<void(Outcome<Results...>)>>& send) {
    if (answer == Answer::refused) game.server().refuseNext(cmd, "请求被拒绝");
    if (answer == Answer::refusedQuietly) game.server().replyNextEnvelope(cmd, {{"Stat", 870702}, {"uiType", 2}});
    if (answer == Answer::lost) game.server().dropNext(cmd);
    EndCounts counts;
    send(counts.outcome<Results...>());
    game.wait(500);
    if (answer == Answer::refused || answer == Answer::lost) {
        game.tap("确  定");
        game.wait(300);
    }
    return counts;
}

/// Has the next reply to a poll's `cmd` send the player to the main city, as a box shows even to a silent request, and
/// checks what a poll owes it: the box shows within `appearsWithin`; while it waits `waited`, nothing more of `cmd`
/// is asked, since each box said again would count toward the tenth in a row, which ends the session; its button then
/// leads to the main city, with no other box left.
inline void expectAPollToWaitForTheMainCitysBox(Client& game, std::string_view cmd, Millis appearsWithin,
                                                Millis waited) {
    constexpr auto why = "活动已结束";
    game.server().forgetSent();
    game.server().replyNextEnvelope(cmd, {{"Stat", 202}, {"Message", why}});
    game.expect(why, appearsWithin);
    game.wait(waited);
    EXPECT_EQ(game.server().sent(cmd).size(), 1u) << "nothing asked while the box waits";
    game.tap("确  定");
    game.wait(1000);
    EXPECT_TRUE(game.isIn(Scene::SCENE_MAIN_CITY));
    EXPECT_FALSE(game.sees(why)) << "no other box waits";
}
