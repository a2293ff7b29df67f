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

const Feature redDots([] {
    on("RedDot.NewRedDotEnter", [](Call& call) {
        Json dots = Json::object();
        for (const Json& key : call["RedDot"]) dots.set(key.string(), 0);
        // Only the main screen asks about the auction, and only it wants the news.
        if (!dots.has("Auction")) return ok({{"RedDotResult", dots}});
        const Json news = Json::array({giftNotice("武德大帝", "承天大帝", "鸳鸯香囊", "x9"),
                                       giftNotice("永乐大帝", "少年天子", "如意香囊", "x99")});
        return ok({{"RedDotResult", dots.set("Auction", 1)}, {"SachetNoticeText", news}});
    });
});

}
}
