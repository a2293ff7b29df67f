#include <gmock/gmock.h>

#include "engine/net/http.hpp"
#include "support/sandbox.hpp"

// What a frame hands on of the responses that have come in, so that a screen does not stall on all of them at once.

namespace {

/// Every response is there at once: a short body, and a small file, as a picture that packs well travels.
class AnsweringTransport final : public HttpTransport {
public:
    class Exchange final : public HttpExchange {
    public:
        HttpProgress progress() const override { return {}; }
        std::optional<HttpResponse> takeResponse() override {
            return HttpResponse{.status = HttpResponse::statusOk, .response = std::string(2000, 'x')};
        }
    };

    std::unique_ptr<HttpExchange> start(const HttpRequest&) override { return std::make_unique<Exchange>(); }
    void advance() override {}
    ConnectionStatus connectionStatus() const override { return {}; }
};

class Budget : public testing::Test {
protected:
    std::shared_ptr<AnsweringTransport> transport = std::make_shared<AnsweringTransport>();
    Sandbox box{{.http = transport}};
    Lifetime owner;
};

}

TEST_F(Budget, ShortRepliesArriveAtOnceAndSmallFilesOneAFrame) {
    constexpr int files = 7, replies = 7;
    int filesIn = 0, repliesIn = 0;
    for (int reply = 0; reply < replies; ++reply)
        http::request(owner, {.url = "http://game/r"}, [&repliesIn](const HttpResponse&) { ++repliesIn; });
    for (int file = 0; file < files; ++file) {
        http::download(owner, {.url = "http://pictures/p",
                               .file = "picture" + std::to_string(file) + ".png",
                               .onComplete = [&filesIn](const HttpResponse& response) { filesIn += response.isOk(); }});
    }

    std::vector<int> filesByFrame;
    for (int frame = 0; frame < files + 1; ++frame) {
        const int before = filesIn;
        box.frame();
        filesByFrame.push_back(filesIn - before);
        if (frame == 0) {
            EXPECT_EQ(repliesIn, replies);
        }
    }
    EXPECT_THAT(filesByFrame, testing::ElementsAre(1, 1, 1, 1, 1, 1, 1, 0));
}
