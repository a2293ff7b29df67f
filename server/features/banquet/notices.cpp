// What a banquet's notice board and the hall's barrage tell.
#include "server/features/banquet/banquet.hpp"

namespace server::banquet {
namespace {

Json newNotice(Call& call) {
    // The notices after the last that he has, or the latest where he names none.
    const bool isFirst = !call["noticeId"].exists();
    const std::optional<Count> after = wholeWithinOr(call["noticeId"], 0, 0);
    if (!after) return refuse(wrongFigure);
    // The lookup also ends disturbances whose time is up, and each of those adds a notice. It
    // therefore has to run before the notices are read. A banquet that is missing or closed to him
    // gives an empty list, not a refusal.
    const Json* banquet = shownBanquet(call);
    Json list = Json::array();
    if (banquet) {
        const Json::Array& all = (*banquet)["notices"].items();
        for (std::size_t index = 0; index < all.size(); ++index) {
            // If firstNotices were 10, a board of 25 would give indexes 15 to 24. The subtraction
            // cannot wrap, as index stays below the size.
            const bool isWanted =
                isFirst ? all.size() - index <= firstNotices : all[index]["noticeId"].count() > *after;
            if (isWanted) list.push(all[index]);
        }
    }
    return ok({{"messageList", list}});
}

Json noticePage(Call& call) {
    const Json* banquet = shownBanquet(call);
    const Json all = banquet ? (*banquet)["notices"] : Json::array();
    const Count total = static_cast<Count>(all.size());
    // Rounds up, and keeps one page for an empty board: at ten to a page, 21 notices make 3 pages.
    const Count totalPage =
        std::max<Count>(1, (total + static_cast<Count>(noticesInPage) - 1) / static_cast<Count>(noticesInPage));
    const std::optional<Count> asked = askedPage(call["page"], totalPage, totalPage);
    if (!asked) return refuse(wrongFigure);
    const Count page = *asked;
    Json rows = Json::array();
    // Pages count from 1 and run oldest first, as notices are appended. Page 3 of those 21 holds
    // index 20 alone.
    for (Count index = (page - 1) * static_cast<Count>(noticesInPage);
         index < std::min<Count>(total, page * static_cast<Count>(noticesInPage)); ++index) {
        Json row = all[index];
        rows.push(row.set("time", "宴中"));
    }
    return ok({{"total", {total}}, {"current", page}, {"totalPage", totalPage}, {"rows", rows}});
}

Json activeBarrage(Call& call) {
    Json rows = Json::array();
    for (const auto& [key, banquet] : banquets(call).members()) {
        // Ended banquets stay in the shared store, so they are passed over here. Family ones are
        // open to one area only and are left out for everybody.
        if (!isRunning(call, banquet) || banquet["type"] == familyKind) continue;
        rows.push({{"name", banquet["holder"]["name"]},
                   {"banquetId", banquet["id"]},
                   {"banquetCfgId", banquet["banquetCfgId"]}});
    }
    return ok({{"activeBarrageList", rows}});
}

}

const Feature banquetNotices([] {
    on("Banquet.NewNotice", newNotice);
    on("Banquet.Notice", noticePage);
    on("Banquet.ActiveBarrage", activeBarrage);
});

}
