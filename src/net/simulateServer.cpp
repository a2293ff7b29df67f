/*
 * Looks up a command's fixture and delivers its reply through a timer, in the form of a transport
 * response. The reply is built at once in fakeRequest; only the listener's call is delayed.
 */
#include "net/simulateServer.hpp"

#include "engine/core/moduleState.hpp"
#include "engine/core/timer.hpp"
#include "net/fakeData/vocabulary.hpp"

namespace simulateServer {
namespace {

constexpr Millis usualTimeout = 10'000;
constexpr Millis longTimeout = 30'000;
constexpr Millis missingEntryTime = 1000;

/// Owns the timers of the replies on their way.
struct Waits {};
ModuleState<Waits> waits{"net.simulateServer", Until::restart};

/// The fixture's `replyEnvelope` as JSON text, or a refusal for a command without one.
fakeData::Reply answer(const Json& data) {
    const std::string cmd = data["cmd"].string();
    if (const fakeData::Fixture fixture = fakeData::findFixture(cmd)) return fixture(data);
    return fakeData::replyIn("#session", {{"Stat", 0}, {"Message", "找不到假数据配置, cmd: " + cmd}})
        .after(missingEntryTime);
}

}

void fakeRequest(Request request) {
    fakeData::Reply reply = answer(request.data);
    // Fixture text may be laid out over several lines; raw line breaks and tabs are taken out
    // before delivery.
    std::erase_if(reply.response, [](char character) { return character == '\n' || character == '\t'; });

    const Millis timeout = request.longWaitTime ? longTimeout : usualTimeout;
    const Millis wait = std::min(timeout, reply.responseTime);
    // A fixture of 12'000 ms fails after 10'000 ms, but with longWaitTime it succeeds after
    // 12'000. The status is OK even on a time-out, so a listener must look at isError.
    const HttpResponse event{.isError = reply.responseTime > timeout,
                             .status = HttpResponse::statusOk,
                             .response = std::move(reply.response),
                             .resptime = toCount(wait)};
    timer::after(waits, wait, [listener = std::move(request.listener), event] {
        if (listener) listener(event);
    });
}

bool hasFixture(std::string_view cmd) { return fakeData::findFixture(cmd) != nullptr; }

}
