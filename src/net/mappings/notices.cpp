// The two replies that the main screens poll for: the scrolling notices and the empire's power.
#include "modules/chat/marqueeMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "net/mappings/mappings.hpp"
#include "store/activities.hpp"
#include "store/strength.hpp"

namespace mappings {
namespace {

// The tip is set before the notice is added, so later polls that still report the auction find it
// non-zero and add nothing.
void announceAuctionOnce() {
    if (gConfigure::jewelryAuctionTip() != 0) return;
    gConfigure::jewelryAuctionTip() = 1;
    const Json icon = Json::object().set("imgPath", "assets/unpack/other_new/notice_icon.png");
    const Json words = Json::array({"珍宝拍卖会已开始，奇珍异宝竞相出世！", "newColor2"});
    const Json notice = Json::array({icon, words});
    // The notice is itself a list of two parts, and is wrapped once more to arrive as a list of
    // one notice: [[icon, words]].
    marqueeMod::addNoticeData(Json::array({notice}));
}

}  // namespace

void updateMarquee(const Json& reply) {
    const Json& body = reply["Body"];
    if (!body["SachetNoticeText"].empty()) marqueeMod::addNoticeData(body["SachetNoticeText"]);
    if (body["RedDotResult"]["Auction"].integer() == 1 && logicMod::isKgOn("jewelryAuctions")) announceAuctionOnce();
}

// Overwritten by each reply, without the fallback to the old value that take() gives.
void updateServerStrength(const Json& reply) { gConfigure::serverStrength() = reply["Body"]["power"].number(); }

}  // namespace mappings
