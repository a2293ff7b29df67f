// HTTP on the event loop. Nothing here waits, and no callback runs inside the call that asked for it.
#pragma once

#include "engine/core/basics.hpp"
#include "engine/core/owner.hpp"
#include "engine/net/httpTransport.hpp"

/// A handle, safe to keep and to use after its request has ended. Dropping it does not end the request.
class HttpCall {
public:
    HttpCall() = default;
    explicit HttpCall(Owner token) : token(token) {}

    bool isPending() const { return token.isAlive(); }
    /// None of its callbacks runs afterwards. The end of the request's owner does the same.
    void cancel() const;

private:
    Owner token;
};

namespace http {

using Listener = Fn<void(const HttpResponse&)>;
using ProgressListener = Fn<void(const HttpProgress&)>;

HttpCall request(Owner owner, HttpRequest request, Listener listener);

/// Sees, and may change, the response to every `request` before its listener does.
using Override = Fn<void(HttpResponse& response, const HttpRequest& request)>;
void setOverride(Override override);

struct Download {
    std::string url;
    std::string file;  ///< in the documents directory
    std::optional<std::int64_t> timeoutMs;
    /// A longer body is a transfer cut short, which ends as an error once that much has come. Without one, the
    /// transport's own bound holds.
    std::optional<std::size_t> largestResponse;
    ProgressListener onProgress;
    /// Which responses are worth saving; one that it turns down becomes an error. Without it, those that are `isOk`.
    Fn<bool(const HttpResponse&)> accepts;
    /// The same, for a check that takes longer than a frame: it hands its verdict on later, on the loop, and the
    /// download is saved and ends then; without a verdict it never ends. It reads the response until it gives one.
    Fn<void(std::shared_ptr<const HttpResponse> response, Fn<void(bool isAccepted)> verdict)> judges;
    /// A response that was not saved has left the file as it was. A file that cannot be written is an error.
    Listener onComplete;
};
HttpCall download(Owner owner, Download download);

/// A POST of a file's raw bytes.
struct Upload {
    std::string url;
    std::string file;  ///< in the documents directory; one that cannot be read is an error
    std::string contentType = "application/octet-stream";
    std::map<std::string, std::string> headers;
    std::optional<std::int64_t> timeoutMs;
    /// Of the server's answer, as for a download.
    std::optional<std::size_t> largestResponse;
    ProgressListener onProgress;
    Listener onComplete;
};
HttpCall upload(Owner owner, Upload upload);

ConnectionStatus connectionStatus();

/// Delivers what has arrived, oldest request first, and leaves the rest for the next frame once about half a megabyte
/// has been delivered. It runs by itself in every frame while a request is under way.
void poll();

}
