/*
 * Sends one enciphered request to a patch server and sorts the answer into one of three listeners.
 * With several addresses, run first probes them in turn and passes the quickest to post; deliver
 * then deciphers and parses the reply. The owner goes along with every probe and with the request
 * itself.
 */
#include "newPatch/tools/netMod.hpp"

#include "engine/core/logging.hpp"
#include "engine/net/http.hpp"
#include "host/bridge/libobjc.hpp"
#include "launch/rt.hpp"
#include "lib/func/calls.hpp"
#include "net/netModule.hpp"
#include "net/netParams.hpp"
#include "newPatch/patchCfg.hpp"

namespace newPatch::netMod {
namespace {

constexpr std::int64_t timeoutMs = 15'000;
constexpr std::int64_t timeOfAnError = 100'000'000;

// The state of one measurement, handed on by copy from probe to probe.
struct SpeedTest {
    std::vector<std::string> addresses;
    Fn<void(const std::string& url)> onWinner;
    std::size_t next = 0;
    std::string bestUrl;
    // Lies above timeOfAnError, so that even a failed probe beats it: if all addresses fail, the
    // first is still chosen and the request is tried there.
    std::int64_t bestTime = 999'999'999;
};

/// One address after another; a tie goes to the earlier one.
void run(Owner owner, SpeedTest test) {
    if (test.next == test.addresses.size()) {
        logging::print("[patch]fastest address ", test.bestUrl);
        return test.onWinner(test.bestUrl);
    }
    // Advances next before the callback below copies test, so the following round probes the next
    // address.
    const HttpRequest probe{.url = test.addresses[test.next++],
                            .method = HttpMethod::post,
                            .timeoutMs = timeoutMs,
                            .largestResponse = netModule::largestBody};
    http::request(owner, probe, [owner, test](const HttpResponse& response) mutable {
        const std::int64_t time = response.isError ? timeOfAnError : response.resptime;
        logging::print("[patch]", response.url, " answered in ", time, " ms");
        // With answers after 80, 60 and 60 ms the second address wins, since an equal time does
        // not replace it.
        if (time < test.bestTime) {
            test.bestTime = time;
            test.bestUrl = response.url;
        }
        run(owner, test);
    });
}

void deliver(const HttpResponse& response, const Listeners& listeners) {
    // An empty body counts as a network failure, not as a reply that does not decode.
    if (response.isError || response.status == HttpResponse::statusNotFound || response.response.empty()) {
        return func::tryCall(listeners.netErrorListener);
    }
    // Until its listener is done, within the one budget of the reply.
    const netModule::ReplyBudget budget;
    // Only an object is a reply: a bare number or list that happens to be valid JSON does not decode either.
    const std::string text = libobjc::aesDecrypt(response.response).value_or("");
    const Json reply = netModule::parseReply(text, response.response.size()).value_or(Json());
    if (!reply.isObject()) return func::tryCall(listeners.errorListener, Json());
    // A reply without Stat is accepted. One whose Stat is present but unreadable falls back to
    // refused.
    const bool isRefused = reply.has("Stat") && reply["Stat"].as(Stat::refused) != Stat::success;
    func::tryCall(isRefused ? listeners.errorListener : listeners.funcCallBack, reply);
}

void post(Owner owner, const std::string& url, const Request& request) {
    // The field name tells the server whether the text after it is plain or enciphered.
    const std::string body = (libobjc::isPlaintext() ? "swit=" : "data=") + libobjc::aesSecurity(request.data.dump());
    http::request(owner,
                  {.url = url,
                   .method = HttpMethod::post,
                   .body = body,
                   .timeoutMs = timeoutMs,
                   .largestResponse = netModule::largestBody},
                  [listeners = request.listeners](const HttpResponse& response) { deliver(response, listeners); });
}

}

void request(Owner owner, Request request) {
    std::vector<std::string> addresses = request.url ? std::vector{*request.url} : patchCfg::route(retailId());
    // A single address, given or configured, needs no comparison and saves the probe.
    if (addresses.size() == 1) return post(owner, addresses.front(), request);
    run(owner, {std::move(addresses), [owner, request](const std::string& url) { post(owner, url, request); }});
}

}
