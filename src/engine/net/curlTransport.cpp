/*
 * Carries HTTP requests over libcurl's multi interface. Each request becomes a CurlExchange with
 * an easy handle of its own, attached to a multi handle that it shares with the transport.
 * Repeated calls of advance() move the transfers and give each ended one its result code through
 * finish(); from then on takeResponse() has an answer. Destroying an exchange gives up its
 * transfer.
 */
#include "engine/net/httpTransport.hpp"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

namespace {

// curl knows other schemes too, such as file and ftp; a request or redirect to one of those ends
// in an error.
constexpr const char* allowedProtocols = "http,https";
constexpr long maxRedirects = 5;

using Multi = std::shared_ptr<CURLM>;

bool isOnThisMachine(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* allocated = nullptr;
    curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0);
    if (curl_url_get(parts.get(), CURLUPART_HOST, &allocated, 0) != CURLUE_OK) return false;
    // The string belongs to curl's allocator, and host only looks into it, so this owner must
    // outlive the comparison.
    const std::unique_ptr<char, decltype(&curl_free)> owned(allocated, curl_free);
    const std::string_view host = owned.get();
    return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

class CurlExchange final : public HttpExchange {
public:
    // A request can lower the bound on its response but not raise it above largestTransportBody. A
    // POST does not follow redirects, so its caller receives the redirect response itself. curl
    // keeps a pointer to this object for receive() and advance(), so the exchange must stay at one
    // address.
    CurlExchange(Multi owner, const HttpRequest& request)
        : multi(std::move(owner)),
          isPost(request.method == HttpMethod::post),
          largestBody(std::min(request.largestResponse.value_or(largestTransportBody), largestTransportBody)) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, allowedProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, allowedProtocols);
        set(CURLOPT_FOLLOWLOCATION, isPost ? 0L : 1L);
        set(CURLOPT_MAXREDIRS, maxRedirects);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Or giving up a request would wait for the look-up of its host.
        if (isOnThisMachine(request.url)) set(CURLOPT_PROXY, "");  // The user's proxy could not reach it.
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_WRITEFUNCTION, &CurlExchange::receive);
        set(CURLOPT_WRITEDATA, this);
        // A body announced longer is refused before it travels; one that is not announced stops at the bound.
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(largestBody));
        setTimeout(request);
        setHeaders(request);
        // The size goes first: curl copies that many bytes in the next call, and without it would
        // stop at the first zero byte. Thanks to the copy, the request need not outlive the
        // constructor.
        if (isPost) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
        curl_multi_add_handle(multi.get(), easy.get());
    }

    // Runs before the members are destroyed, so the easy handle leaves the multi handle before it
    // is cleaned up.
    ~CurlExchange() override { curl_multi_remove_handle(multi.get(), easy.get()); }

    // curl reports an unknown length as -1, which becomes 0 here, as for a response that announces
    // no length.
    HttpProgress progress() const override {
        const auto transferred = info<curl_off_t>(isPost ? CURLINFO_SIZE_UPLOAD_T : CURLINFO_SIZE_DOWNLOAD_T);
        const auto total =
            info<curl_off_t>(isPost ? CURLINFO_CONTENT_LENGTH_UPLOAD_T : CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        return {.bytesTransferred = transferred, .bytesEstimated = total < 0 ? 0 : total};
    }

    // Only a failed transfer is an error here: a 404 arrives with isError false, its status and
    // its body. After a failure, curl's description replaces whatever part of the body had come.
    // The body is moved out, so the response can be taken once.
    std::optional<HttpResponse> takeResponse() override {
        if (!result) return std::nullopt;
        const bool isError = *result != CURLE_OK;
        return HttpResponse{.isError = isError,
                            .isTimedOut = *result == CURLE_OPERATION_TIMEDOUT,
                            .status = static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE)),
                            .response = isError ? curl_easy_strerror(*result) : std::move(body)};
    }

    void finish(CURLcode code) { result = code; }

private:
    // curl_easy_setopt is variadic and converts nothing, so Value must be exactly the type that
    // the option reads; hence the 1L and the casts.
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    // curl writes through the pointer, so Value must match the type of the item: long for the
    // status, curl_off_t for sizes.
    template <class Value>
    Value info(CURLINFO what) const {
        Value value{};
        curl_easy_getinfo(easy.get(), what, &value);
        return value;
    }

    // A given timeout bounds the whole transfer. Otherwise a long transfer may go on as long as it
    // connects in time and does not stay below the lowest speed for the whole window, which curl
    // counts in whole seconds.
    void setTimeout(const HttpRequest& request) {
        if (request.timeoutMs) {
            set(CURLOPT_TIMEOUT_MS, static_cast<long>(*request.timeoutMs));
            return;
        }
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(transferFloor.connectMs));
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(transferFloor.windowMs / 1000));
        set(CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(transferFloor.bytesPerSecond));
    }

    void setHeaders(const HttpRequest& request) {
        addHeader("Expect:");  // Or a large body would first wait for the server's permission.
        for (const auto& [name, value] : request.headers) addHeader(name + ": " + value);
        set(CURLOPT_HTTPHEADER, headers.get());
    }

    void addHeader(const std::string& line) {
        // A line break would end this header and begin another, so such a line is left out and the
        // request goes without it.
        if (line.find_first_of("\r\n") != std::string::npos) return;
        // Appending returns the head of the same list, so the pointer is released first; otherwise
        // reset would free the list it is about to keep.
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t size, void* exchange) {
        auto* self = static_cast<CurlExchange*>(exchange);
        std::string& received = self->body;
        // Returning fewer bytes than were offered makes curl abort the transfer with an error.
        // With a bound of 10 and 8 bytes held, 2 more fit but 3 are refused.
        if (received.size() + size > self->largestBody) return 0;
        received.append(bytes, size);
        return size;
    }

    // Members are destroyed from last to first: the easy handle goes before the header list it
    // points to, and this share of the multi handle goes last.
    Multi multi;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    bool isPost;
    std::size_t largestBody;
    std::string body;
    std::optional<CURLcode> result;
};

class CurlTransport final : public HttpTransport {
public:
    std::unique_ptr<HttpExchange> start(const HttpRequest& request) override {
        return std::make_unique<CurlExchange>(multi, request);
    }

    void advance() override {
        int ignored = 0;
        // One pass reads only a little of each socket, and passes come once a frame.
        for (int pass = 0, readySockets = 1; pass < passesPerFrame && readySockets > 0; ++pass) {
            curl_multi_perform(multi.get(), &ignored);
            // With a timeout of 0 this does not block; it only counts the sockets that are ready,
            // and none ends the passes.
            curl_multi_wait(multi.get(), nullptr, 0, 0, &readySockets);
        }
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &ignored)) {
            void* exchange = nullptr;
            // Gives back the pointer that the exchange's constructor stored.
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
            if (message->msg == CURLMSG_DONE) static_cast<CurlExchange*>(exchange)->finish(message->data.result);
        }
    }

    /// Mobile means that the only running links are modems, whose names begin with "ww".
    ConnectionStatus connectionStatus() const override {
        ifaddrs* links = nullptr;
        if (getifaddrs(&links) != 0) return {};
        bool hasModem = false;
        bool hasOtherLink = false;
        for (const ifaddrs* link = links; link; link = link->ifa_next) {
            // The loopback link says nothing about a network. With wwan0 and wlan0 both running,
            // the connection is not mobile.
            if (!(link->ifa_flags & IFF_RUNNING) || (link->ifa_flags & IFF_LOOPBACK)) continue;
            (std::string_view(link->ifa_name).starts_with("ww") ? hasModem : hasOtherLink) = true;
        }
        freeifaddrs(links);
        return {.isConnected = hasModem || hasOtherLink, .isMobile = hasModem && !hasOtherLink};
    }

private:
    // Bounds the work of a frame when a fast transfer keeps its socket ready.
    static constexpr int passesPerFrame = 16;

    Multi multi{curl_multi_init(), curl_multi_cleanup};
};

}  // namespace

std::shared_ptr<HttpTransport> makeCurlTransport() {
    // A local static, so curl is set up once, on the first call and before any handle is made.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_shared<CurlTransport>();
}
