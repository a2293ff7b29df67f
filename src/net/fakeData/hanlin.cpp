// The academy: skins, handbooks and a minister's treasure.
#include "modules/minister/ministerMod.hpp"
#include "modules/minister/treasures.hpp"
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

Json skin() {
    const int itemId = between(208, 210);
    return {{"skinId", 1}, {"isUnLock", 0}, {"isNew", 1}, {"skinTreasure", item(itemId, between(1, 10))}};
}

Reply allSkins() {
    const auto minister = [](int id) { return Json{{"id", id}, {"skinList", rows(5, skin)}}; };
    return ok({{"total", 100}, {"current", 1}, {"list", rows(3, minister)}});
}

Reply enterSkins() {
    // Lays a newly drawn `skinId` and a name over a plain skin, whose own `skinId` is fixed at 1.
    const auto namedSkin = [] { return with(skin(), {{"skinId", between(1, 2)}, {"skinName", "踏雪寻梅"}}); };
    return ok({{"skinList", rows(4, namedSkin)}, {"treasure", Json::array()}});
}

/// Does to the minister's record what the game server would.
Reply upgradeTreasure(const Json& request) {
    const int ministerId = request["ministerId"].integer();
    MinisterRecord* minister = ministerMod::getMinisterData(ministerId);
    const std::optional<int> curTreasureLv = request["curTreasureLv"].optInteger();
    // Both refusals come before the first write, so a refused request leaves the minister's record
    // as it was.
    if (!minister) return refusal("大臣不存在");
    // The largest int is turned away because the step to the next level would overflow. A missing
    // level is refused too, not read as zero.
    if (!curTreasureLv || *curTreasureLv == std::numeric_limits<int>::max()) return refusal("珍宝等级有误");

    // The new level follows from the request, not from the record: a `curTreasureLv` of 3 stores
    // 4, and the bonus looked up next is the one for level 4.
    minister->treasureLv = *curTreasureLv + 1;
    const double bonus = ministerMod::getTreasureAddTalentByLv(minister->treasureLv, ministerId);
    // The same bonus goes into the treasure's own share and into the total, so the two stay in
    // step.
    minister->talentTreasure.military += bonus;
    minister->talent.military += bonus;
    return ok();
}

// `place` doubles as the number needed, so a handbook of three has gifts that ask for 1, 2 and 3,
// and none asks for more ministers than it holds.
Json handbookGift(int place) {
    return {{"awardList", ministerAwardsThenItems(between(3, 5))},
            {"isGet", between(-1, 1)},
            {"name", "图鉴礼包"},
            {"needNum", place}};
}

Reply handbooks() {
    // Gifts and ministers per handbook. Handbooks are numbered from 1, so number 1 reads
    // `sizes[0]` and gets 11 of both, and number 6 gets one. The reply takes its count from this
    // table, so a further size adds a further handbook.
    static constexpr int sizes[] = {11, 5, 4, 3, 2, 1};
    const auto handbook = [](int number) {
        const int size = sizes[number - 1];
        return Json{{"gift", rows(size, handbookGift)},
                    {"ministers", rows(size, [](int id) { return id; })},
                    {"grade", between(1, 3)},
                    {"name", cat("图鉴", number)}};
    };
    return ok({{"handBooks", rows(std::ssize(sizes), handbook)}});
}

const Module hanlin("hanlin", {{"hanlin.skin", allSkins},
                               {"hanlin.skinenter", enterSkins},
                               {"hanlin.UpgradeMinisterTreasure", upgradeTreasure},
                               {"hanlin.GetHandBook", handbooks}});

}
}
