// How often each end of one request's outcome ran, under each way that its server can answer it.
#pragma once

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
