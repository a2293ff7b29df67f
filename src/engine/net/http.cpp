#include "engine/net/http.hpp"

#include <algorithm>

#include "engine/core/clocks.hpp"
#include "engine/core/loop.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/timer.hpp"
#include "engine/platform/environment.hpp"
#include "engine/platform/folders.hpp"

namespace {

/// Once a frame has handled this many bytes of responses, the rest wait for the next frame: a screen that fetches
/// several pictures at once then reads one a frame instead of stalling on all of them.
constexpr std::size_t bytesPerFrame = 512 * 1024;
/// A file costs more than its bytes once it is in: it is written, and then mostly read and decoded for the screen,
/// which for a picture that packs well is many times its size. However small it travels, it fills a frame's share,
/// so that a frame hands on one file at most, after the replies that came before it.
constexpr std::size_t leastCostOfFile = bytesPerFrame;

struct Pending {
    Owner owner;
    std::string url;
    http::ProgressListener onProgress;
    Fn<void(HttpResponse&)> onResponse;
    std::unique_ptr<HttpExchange> exchange;
    Millis startTime = clocks::uptime();
    std::optional<HttpProgress> reportedProgress;
    std::size_t leastCost = 0;
    Lifetime life{this};

    bool isWanted() const { return life.isAlive() && owner.isAlive(); }
};

struct State {
    std::vector<std::shared_ptr<Pending>> requests;
    Timer poller;
};
ModuleState<State> state{"engine.http", Until::process};
ModuleState<http::Override> responseOverride{"engine.http.override", Until::process};

/// Stands in for a request that cannot leave, so that its failure arrives like any other.
class FailedExchange final : public HttpExchange {
public:
    explicit FailedExchange(std::string reason) : reason(std::move(reason)) {}

    HttpProgress progress() const override { return {}; }
    std::optional<HttpResponse> takeResponse() override { return HttpResponse{.isError = true, .response = reason}; }

private:
    std::string reason;
};

std::unique_ptr<HttpExchange> send(const HttpRequest& request) {
    if (!environment().http) return std::make_unique<FailedExchange>("no network");
    return environment().http->start(request);
}

HttpCall track(Owner owner, std::string url, std::unique_ptr<HttpExchange> exchange, Fn<void(HttpResponse&)> onResponse,
               http::ProgressListener onProgress = {}, std::size_t leastCost = 0) {
    state->requests.push_back(std::make_shared<Pending>(owner, std::move(url), std::move(onProgress),
                                                        std::move(onResponse), std::move(exchange)));
    state->requests.back()->leastCost = leastCost;
    if (!state->poller) state->poller = timer::everyFrame(state, http::poll);
    return HttpCall(state->requests.back()->life);
}

void reportProgress(Pending& pending) {
    const HttpProgress progress = pending.exchange->progress();
    if (!pending.onProgress || progress == pending.reportedProgress) return;
    pending.reportedProgress = progress;
    loop::protect([&] { pending.onProgress(progress); });
}

/// What handing on the response cost the frame: the size of its body, or the least cost of the kind.
std::size_t deliverResponse(Pending& pending) {
    std::optional<HttpResponse> response = pending.exchange->takeResponse();
    if (!response) return 0;
    pending.life.end();
    response->url = pending.url;
    response->resptime = toCount(clocks::uptime() - pending.startTime);
    const std::size_t size = std::max(response->response.size(), pending.leastCost);
    loop::protect([&] { pending.onResponse(*response); });
    return size;
}

void saveBody(HttpResponse& response, const std::string& file) {
    const std::optional<files::Path> path = folders::pathForFile(file, Directory::documents);
    response.isError = !path || !files::write(*path, response.response);
    response.response = response.isError ? "cannot write " + file : "";
}

}

void HttpCall::cancel() const {
    if (auto* pending = static_cast<Pending*>(token.subject())) pending->life.end();
}

namespace http {

HttpCall request(Owner owner, HttpRequest request, Listener listener) {
    return track(owner, request.url, send(request), [request, listener = std::move(listener)](HttpResponse& response) {
        if (*responseOverride) (*responseOverride)(response, request);
        if (listener) listener(response);
    });
}

void setOverride(Override override) { *responseOverride = std::move(override); }

HttpCall download(Owner owner, Download download) {
    const auto finish = [download](HttpResponse& response, std::optional<bool> isAccepted) {
        if (isAccepted == false) response.isError = true;
        if (isAccepted ? !response.isError : response.isOk()) saveBody(response, download.file);
        if (download.onComplete) download.onComplete(response);
    };
    const auto onResponse = [download, finish](HttpResponse& response) {
        if (!download.judges) {
            return finish(response, download.accepts ? std::optional(download.accepts(response)) : std::nullopt);
        }
        const auto judged = std::make_shared<HttpResponse>(std::move(response));
        download.judges(judged, [judged, finish](bool isAccepted) { finish(*judged, isAccepted); });
    };
    return track(
        owner, download.url,
        send({.url = download.url, .timeoutMs = download.timeoutMs, .largestResponse = download.largestResponse}),
        onResponse, download.onProgress, leastCostOfFile);
}

HttpCall upload(Owner owner, Upload upload) {
    const auto onResponse = [onComplete = upload.onComplete](HttpResponse& response) {
        if (onComplete) onComplete(response);
    };
    const std::optional<files::Path> path = folders::pathForFile(upload.file, Directory::documents);
    std::optional<std::string> content = path ? files::read(*path) : std::nullopt;
    if (!content) {
        return track(owner, upload.url, std::make_unique<FailedExchange>("cannot read " + upload.file), onResponse);
    }

    upload.headers["Content-Type"] = upload.contentType;
    const HttpRequest request{.url = upload.url,
                              .method = HttpMethod::post,
                              .headers = upload.headers,
                              .body = std::move(*content),
                              .timeoutMs = upload.timeoutMs,
                              .largestResponse = upload.largestResponse};
    return track(owner, upload.url, send(request), onResponse, upload.onProgress);
}

ConnectionStatus connectionStatus() {
    return environment().http ? environment().http->connectionStatus() : ConnectionStatus{.isConnected = false};
}

void poll() {
    if (environment().http) environment().http->advance();
    std::size_t delivered = 0;
    for (const std::shared_ptr<Pending>& pending : std::vector(state->requests)) {
        if (pending->isWanted()) reportProgress(*pending);
        if (pending->isWanted() && delivered < bytesPerFrame) delivered += deliverResponse(*pending);
    }
    std::erase_if(state->requests, [](const auto& pending) { return !pending->isWanted(); });
    if (state->requests.empty()) state->poller.cancel();
}

}
