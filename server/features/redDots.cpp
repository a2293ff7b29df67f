// The poll for red dots, which also brings the court's news. A feature with a dot of its own extends the reply.
#include "server/feature.hpp"

namespace server {
namespace {

Json giftNotice(const char* giver, const char* receiver, const char* gift, const char* count) {
    constexpr int nameColour = 15, wordsColour = 14, countColour = 2;
    return Json::array({Json::array({giver, nameColour}), Json::array({"慷慨赠予", wordsColour}),
                        Json::array({receiver, nameColour}), Json::array({gift, wordsColour}),
                        Json::array({count, countColour})});
}

/// A limit-award pair above 0, one festival, the board game and the word collecting lit; the lottery's 2 is no point.
void lightWelfareDots(Json& dots) {
    const auto light = [&](const char* key, Json value) {
        if (dots.has(key)) dots.set(key, std::move(value));
    };
    light("LimitTimeReward", Json::array({Json::array({1, 0}), Json::array({2, 3})}));
    light("Chess", 1);
    light("CollectWord", 1);
    light("LuckyDraw", 2);
    light("OfficeFeast", 1);
    light("CommonActivity", Json::array({Json{{"id", 1}, {"redDot", 1}}, Json{{"id", 2}, {"redDot", 0}}}));
}

const Feature redDots([] {
    on("RedDot.NewRedDotEnter", [](Call& call) {
        Json dots = Json::object();
        for (const Json& key : call["RedDot"]) dots.set(key.string(), 0);
        lightWelfareDots(dots);
        // Only the main screen asks about the auction, and only it wants the news.
        if (!dots.has("Auction")) return ok({{"RedDotResult", dots}});
        const Json news = Json::array({giftNotice("武德大帝", "承天大帝", "鸳鸯香囊", "x9"),
                                       giftNotice("永乐大帝", "少年天子", "如意香囊", "x99")});
        return ok({{"RedDotResult", dots.set("Auction", 1)}, {"SachetNoticeText", news}});
    });
});

}
}
