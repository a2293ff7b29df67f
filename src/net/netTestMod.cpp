/*
 * Finds the address for a request by racing the candidate addresses of its class when nothing
 * settles the choice beforehand. The winner is written into the route data and the class is marked
 * as checked, so later queries read the entry's address without a new race. A race lives in a
 * shared SpeedTest that its pending requests hold, and it ends at the first fast answer or once
 * all candidates have answered.
 */
#include "net/netTestMod.hpp"

#include <algorithm>

#include "engine/core/clocks.hpp"
#include "engine/core/logging.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/net/http.hpp"
#include "host/account/agentMod.hpp"
#include "net/netModule.hpp"
#include "net/routeRtUtils.hpp"
#include "net/speedTestView.hpp"

namespace netTestMod {
namespace {

constexpr Millis minTimeOut = 300;  ///< an answer this fast ends the test at once
constexpr int maxTimeOut = 3000;
constexpr Millis badTime = 100'000;  ///< the penalty for failing, and the time of a candidate that never answered

ModuleState<std::monostate> state{"net.netTestMod", Until::restart};

struct Candidate {
    std::string url;
    Millis beginTime = clocks::uptime();
    // Until an answer comes, the candidate measures as 100,000 ms, so it loses to any that
    // succeeded within the time-out.
    Millis endTime = beginTime + badTime;
    HttpCall requestId;

    Millis measuredTime() const { return endTime - beginTime; }
};

/// One run. Its requests keep it alive.
struct SpeedTest {
    UrlQuery query;
    std::vector<Candidate> candidates;
    std::size_t answerCount = 0;
    Fn<void()> removeView;
};

void answerWithEntryAddress(const UrlQuery& query) {
    query.funcCallBack(routeRtUtils::getCurRouteData(query.urlKey, query.serverIndex).string());
}

std::optional<std::string> presetUrl(std::string_view urlKey) {
    return routeRtUtils::getRouteData()["publicUrlList"][urlKey].nth(agentMod::getUserPresetUrlIdx(urlKey)).optString();
}

// The remaining probes are cancelled before the result is used. The winner must be stored before
// the query is answered, because answerWithEntryAddress reads the address back from the route
// data. If every candidate failed, the quickest failure is still chosen and the class still counts
// as checked.
void finish(const SpeedTest& test) {
    for (const Candidate& candidate : test.candidates) candidate.requestId.cancel();
    test.removeView();

    const UrlQuery& query = test.query;
    const Candidate& best = *std::ranges::min_element(test.candidates, {}, &Candidate::measuredTime);
    if (!query.isNotPrint) logging::print("fastest ", query.urlKey, ": ", best.url);
    routeRtUtils::setRouteCheckStatus({.key = query.urlKey, .value = true, .serverIndex = query.serverIndex});
    routeRtUtils::mapUrlToEveryServer(query.urlKey, best.url, query.serverIndex);
    answerWithEntryAddress(query);
}

void onAnswer(SpeedTest& test, Candidate& candidate, const HttpResponse& response) {
    // A failure after 40 ms measures 100,040 ms, so a quick refusal can neither end the test early
    // nor beat a success. A success after 250 ms ends the test at once; one after 800 ms waits for
    // the others.
    candidate.endTime = clocks::uptime() + (response.isOk() ? 0 : badTime);
    ++test.answerCount;
    if (candidate.measuredTime() <= minTimeOut || test.answerCount == test.candidates.size()) finish(test);
}

// The suffix goes only into the probe's address; the candidate keeps its bare one, and that is
// what finish stores.
HttpRequest probeOf(const UrlQuery& query, std::string url) {
    if (query.urlKey == routeRtUtils::rankUrlKey) {
        url += routeRtUtils::getCurRouteData("rankSuffix", query.serverIndex).string();
    }
    const Json command = {{"cmd", query.urlKey == "newServer" ? "old.CMD8" : "CMD8"}};
    return {.url = url,
            .method = HttpMethod::post,
            .body = "swit=" + command.dump(),
            .timeoutMs = maxTimeOut,
            .largestResponse = netModule::largestBody};
}

void testUrlSpeed(const UrlQuery& query) {
    const std::vector<std::string> urls = routeRtUtils::getUrlList(query.urlKey, query.serverIndex);
    if (urls.empty()) return answerWithEntryAddress(query);

    const auto test = std::make_shared<SpeedTest>(query);
    test->removeView = showSpeedTestView(query.urlKey);
    // All candidates are added before any request starts: the callbacks below keep references into
    // this vector, and a later push_back could move its elements. The shared pointer in each
    // callback keeps the vector itself alive.
    for (const std::string& url : urls) test->candidates.push_back({.url = url});
    for (Candidate& candidate : test->candidates) {
        candidate.requestId =
            http::request(state, probeOf(query, candidate.url),
                          [test, &candidate](const HttpResponse& response) { onAnswer(*test, candidate, response); });
    }
}

}

// The checks run from the cheapest answer to the dearest: without multiRoute the entry's address
// is used, then a preset choice, which also overrides an earlier test result, and only an
// unchecked class is raced. A missing check status counts as unchecked.
void getRequestUrl(UrlQuery query) {
    const bool isMultiRoute = routeRtUtils::getRouteData()["other"]["multiRoute"].integer() == 1;
    if (!isMultiRoute) return answerWithEntryAddress(query);
    if (const std::optional<std::string> preset = presetUrl(query.urlKey)) return query.funcCallBack(*preset);

    const bool isTested = routeRtUtils::getRouteCheckStatus(query.urlKey, query.serverIndex).value_or(false);
    isTested ? answerWithEntryAddress(query) : testUrlSpeed(query);
}

}
