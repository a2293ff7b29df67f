// The poll for red dots, which also brings the court's news. A feature with a dot of its own extends the reply.
#include "server/features/chess.hpp"
#include "server/features/collectWord.hpp"
#include "server/features/festival.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"

namespace server {
namespace {

Json giftNotice(const std::string& giver, const std::string& receiver, const char* gift, const char* count) {
    constexpr int nameColour = 15, wordsColour = 14, countColour = 2;
    return Json::array({Json::array({giver, nameColour}), Json::array({"慷慨赠予", wordsColour}),
                        Json::array({receiver, nameColour}), Json::array({gift, wordsColour}),
                        Json::array({count, countColour})});
}

/// The strongest of the others sends the player a gift, and the next two send one between them.
Json courtNews(Call& call) {
    const Count self = me(call).userId;
    std::vector<Emperor> others = emperors(call);
    std::erase_if(others, [&](const Emperor& one) { return one.me.userId == self; });
    Json news = Json::array();
    if (!others.empty()) news.push(giftNotice(others[0].me.name, me(call).name, "鸳鸯香囊", "x9"));
    if (others.size() >= 3) news.push(giftNotice(others[1].me.name, others[2].me.name, "如意香囊", "x99"));
    return news;
}

/// A welfare door is lit only while its activity holds something for the player to do. The limit award and the
/// official feast lead to rooms not yet open, so nothing lights them, and the lottery's 2 is no point.
void lightWelfareDots(Call& call, Json& dots) {
    const auto light = [&](const char* key, Json value) {
        if (dots.has(key)) dots.set(key, std::move(value));
    };
    light("Chess", chess::hasSomethingToDo(call) ? 1 : 0);
    light("CollectWord", collectWord::canSynthesize(call) ? 1 : 0);
    light("LuckyDraw", 2);
    // A festival's poster is lit only while it holds something to claim.
    Json festivals = Json::array();
    for (const Count id : {1, 2}) festivals.push({{"id", id}, {"redDot", festival::hasClaim(call, Json(id)) ? 1 : 0}});
    light("CommonActivity", festivals);
}

const Feature redDots([] {
    on("RedDot.NewRedDotEnter", [](Call& call) {
        Json dots = Json::object();
        for (const Json& key : call["RedDot"]) dots.set(key.string(), 0);
        lightWelfareDots(call, dots);
        // Only the main screen asks about the auction, and only it wants the news.
        if (!dots.has("Auction")) return ok({{"RedDotResult", dots}});
        const Json news = courtNews(call);
        return ok({{"RedDotResult", dots.set("Auction", 1)}, {"SachetNoticeText", news}});
    });
});

}
}
