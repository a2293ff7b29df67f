// What the stand-in server knows, and the plain requests and responses that reach it from any transport.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/core/aes.hpp"
#include "engine/core/clocks.hpp"
#include "engine/core/json.hpp"

namespace server {

struct Request {
    std::string path;  ///< "/pictures/a.png"
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> headers;  ///< by lower-case name
    std::string body;
};

struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";

    static Response notFound() { return {.status = 404, .body = "not found"}; }
    static Response badRequest() { return {.status = 400, .body = "bad request"}; }
    static Response tooLarge() { return {.status = 413, .body = "too large"}; }
    static Response json(const Json& value) { return {.body = value.dump(), .contentType = "application/json"}; }
};

struct Config {
    std::string baseUrl;  ///< "http://127.0.0.1:8080"
    std::string pushHost;
    int pushPort = 0;
    aes::Key key;
    int appId = 1;
};

class PushPeer;

/// It lives in memory only: every start of the server is a fresh world.
struct World {
    /// Unix seconds.
    Count now() const;
    /// The address of one of this server's paths.
    std::string url(std::string_view path) const { return config.baseUrl + std::string(path); }
    /// A text that nobody can guess, from the system's secure generator: a session, a page's key, a token.
    static std::string newSecret();
    /// Six digits from the same generator, such as a message would carry to prove an address.
    static std::string newCode();
    /// Sends a message to every authenticated push connection, or only to those with that label.
    void push(int msgType, const Json& data, std::string_view label = {}) const;

    Config config;
    std::map<std::string, Json> players;            ///< by the key that `logIn` was given
    std::string latestPlayerKey;                    ///< of the latest login
    std::map<std::string, std::string> sessions;    ///< `Session` text to player key
    std::map<std::string, std::string> pushTokens;  ///< token to the session that asked for it
    std::vector<std::weak_ptr<PushPeer>> pushPeers;
    std::map<std::string, std::string> files;  ///< served under "/files/": uploads, archives
    Json shared = Json::object();              ///< see `Call::shared`
    Count clockOffset = 0;                     ///< how many seconds the server's clock is ahead of the machine's
    /// When this world began to run, in Unix seconds: the rounds that were running then are its first.
    Count began = clocks::now();
    /// Where set, the names of the fields that the commands read are gathered there, so that a check of the doors can
    /// fill every field that a command reads.
    std::set<std::string, std::less<>>* fieldsRead = nullptr;
};

}
