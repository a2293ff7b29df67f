#include "host/sdk/sdkNetModule.hpp"

#include "engine/core/moduleState.hpp"
#include "engine/net/http.hpp"
#include "engine/platform/environment.hpp"
#include "host/bridge/libobjc.hpp"
#include "net/netModule.hpp"

namespace sdkNetModule {
namespace {

constexpr int timeoutMs = 10'000;

struct State {
    std::size_t switchCount = 0;
};
ModuleState<State> state{"sdks.net.netModule", Until::process};
/// The callers are screens, which a restart takes away.
ModuleState<std::monostate> requests{"sdks.net.netModule.requests", Until::restart};

std::string currentUrl() {
    const std::vector<std::string> urls = urlList();
    return urls.empty() ? "" : urls[state->switchCount % urls.size()];
}

}

std::vector<std::string> urlList() { return setting("accountUrls").strings(); }

void switchThirdPartUrl() { ++state->switchCount; }

void post(std::string_view operation, const Json& fields, Fn<void(const Json&)> onReply) {
    const HttpRequest request{
        .url = currentUrl().append(operation),
        .method = HttpMethod::post,
        .body = (libobjc::isPlaintext() ? "swit=" : "data=") + libobjc::aesSecurity(fields.dump()),
        .timeoutMs = timeoutMs,
        .largestResponse = netModule::largestBody};
    http::request(requests, request, [onReply = std::move(onReply)](const HttpResponse& response) {
        // Until the listener is done, within the one budget of the reply.
        const netModule::ReplyBudget budget;
        const std::string plain = response.isOk() ? libobjc::aesDecrypt(response.response).value_or("") : "";
        onReply(netModule::parseReply(plain, response.response.size()).value_or(Json()));
    });
}

}
