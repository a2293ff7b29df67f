// The whole client, off screen, with the stand-in server in memory. Tests and `./dev drive` play it as a player would.
#pragma once

#include "host/account/login.hpp"
#include "modules/navigation/convertMod.hpp"
#include "support/phone.hpp"
#include "support/testServer.hpp"

struct ClientOptions {
    login::PlayerKind player = login::PlayerKind::established;
    Device device;
    Json settings;  ///< over those that point at the server: `{{"rt", {{"canPrint", 1}}}}`
    std::optional<std::uint64_t> seed;
    /// A resource folder given by the test; otherwise the client's own mirror of the installation (`WithServer`).
    std::string resourceFolder;
    /// Runs before the client is launched, to arrange what its start and its login will be told.
    Fn<void(TestServer&)> prepare;
    /// Another network in place of `server()`: see `SocketServer::options`.
    Fn<Environment(Environment)> connect;
};

/// A base of `Client`, since the server and the folders must exist before the phone that talks to it.
struct WithServer {
    TestServer testServer;
    /// The installation seen through links, except that the shipped files which the client may rewrite (the Silk
    /// Road's layout) are copies here: no run of a test writes into the source tree.
    TemporaryFolder resources;
};

class Client : private WithServer, public Phone {
public:
    /// The splash shows.
    static Client launching(const ClientOptions& options = {}) { return {options, Goal::splash}; }
    static Client atLogin(const ClientOptions& options = {}) { return {options, Goal::login}; }
    /// Logged in. A new player is wherever the tutorial begins.
    static Client inMainCity(const ClientOptions& options = {}) { return {options, Goal::mainCity}; }

    TestServer& server() { return testServer; }

    /// Waits for the login scene, taps that player's button and waits until the scene is left.
    void logIn(login::PlayerKind player = login::PlayerKind::established);
    /// Sends the player back to the login scene, as the end of a session does, and waits for it.
    void backToLogin();
    /// Kills the client and launches it again. Its files, the clock and the server stay.
    void relaunch();

    /// A scene or an overlay, through its open check; then a moment passes.
    void open(Scene id, SceneParams params = {});
    /// By its path, without any check.
    void open(const std::string& path, SceneParams params = {});
    /// Whether that scene or overlay is the one in front.
    bool isIn(Scene id) const;
    bool isAtLogin() const;

    /// Sets a feature switch, as if the server had sent it.
    void setSwitch(const std::string& name, int value);

private:
    enum class Goal { splash, login, mainCity };
    Client(const ClientOptions& options, Goal goal);

    void waitForLoginScene();
};
