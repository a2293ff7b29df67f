#include "net/fireflyConnect.hpp"

#include "engine/core/frames.hpp"
#include "engine/platform/environment.hpp"

namespace fireflyConnect {
namespace {
constexpr int socketTimeoutMs = 3000;
}

std::shared_ptr<Connection> newConnection(const ConnectParams& params) {
    if (params.server.empty() || params.port == 0) return nullptr;
    return std::make_shared<Connection>(params);
}

bool Connection::start(Callback statusCallback) {
    close();
    callback = std::move(statusCallback);
    if (environment().tcp) socket = environment().tcp->connect({params.server, params.port}, socketTimeoutMs);
    if (!socket) {
        report(Status::lost);
        return false;
    }
    timer::everyFrame(polling, [this] { poll(); });
    report(Status::connected);
    return true;
}

void Connection::reconnect() {
    if (!isActive()) start(callback);
}

void Connection::close() {
    polling.renew();
    socket.reset();
    received.clear();
}

bool Connection::send(std::string_view message) {
    const TcpStatus status = socket ? socket->send(frames::pack(message)) : TcpStatus::closed;
    if (status == TcpStatus::closed) lose();
    return status == TcpStatus::ok;
}

void Connection::poll() {
    // A frame is handed on a poll, so a peer that sends faster would grow the buffer without end. While it holds more
    // than the longest frame it holds a whole one, unless that is broken, and the socket is left to wait.
    const bool isFull = received.size() >= frames::longestMessage + frames::headerSize;
    const TcpStatus status = isFull ? TcpStatus::ok : socket->receive(received);
    if (frames::isBroken(received)) {
        // No frame will ever come of it, and the stream behind it cannot be read: the channel is closed, and the
        // service is handed a text that does not decode, as it would be by any other frame that is not a message.
        close();
        return report(Status::received);
    }
    // Frames that arrived before the end of the stream are still delivered, one a poll, before the loss is reported.
    if (const std::optional<std::string> frameText = frames::take(received)) {
        report(Status::received, *frameText);
    } else if (status == TcpStatus::closed) {
        lose();
    } else if (status == TcpStatus::failed) {
        report(Status::readFailed);
    }
}

void Connection::lose() {
    close();
    report(Status::lost);
}

void Connection::report(std::string_view status, const std::string& frameText) {
    const std::shared_ptr<Connection> keptAlive = shared_from_this();
    if (callback) callback(status, frameText);
}

}
