#include "config/placements.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/text.hpp"

namespace placements {
namespace {

const Json& table(std::string_view name) { return dataModule(text::cat("config/", name)); }

Placement readPlacement(const Json& row) {
    return {.scale = row["scale"].number(1), .offsetX = row["offsetX"].number(), .offsetY = row["offsetY"].number()};
}

BeautyPlacement readBeauty(const Json& row) {
    std::optional<Point> face;
    if (row.has("faceX")) face = Point{row["faceX"].number(), row["faceY"].number()};
    return {readPlacement(row), face, row["bgStyle"].integer(1)};
}

Placement placeIn(std::string_view name, int id) { return readPlacement(table(name).nth(id)); }

}

Placement playerInfoWholebodyCfg(int headId) { return placeIn("playerInfoWholebodyCfg", headId); }
Placement roleHalfCfg(int headId) { return placeIn("roleHalfCfg", headId); }
Placement roleHeadBoxCfg(int headId) { return placeIn("roleHeadBoxCfg", headId); }
Placement roleSpineHalfCfg(int headId) { return placeIn("roleSpineHalfCfg", headId); }
Placement roleWholeCfg(int headId) { return placeIn("roleWholeCfg", headId); }
Placement roleWholeFootAnchorCfg(int headId) { return placeIn("roleWholeFootAnchorCfg", headId); }
Placement roleWholeRankCfg(int headId) { return placeIn("roleWholeRankCfg", headId); }
Placement roleWholeStripCfg(int headId) { return placeIn("roleWholeStripCfg", headId); }
Placement crossWholeRunHeadCfg(int headId) { return placeIn("crossWholeRunHeadCfg", headId); }

Placement ministerHalfWithNameCfg(std::string_view figure) {
    return readPlacement(table("ministerHalfWithNameCfg")[figure]);
}

Placement skinTujianCfg(SkinHandbook handbook, int ministerId, int clientSkinId) {
    const Json& looks = table(handbook == SkinHandbook::skinCfg ? "skinCfg" : "skinCfgNew")["skinTujianCfg"];
    return readPlacement(looks.nth(ministerId)[text::cat(clientSkinId)]);
}

std::optional<HandbookFigure> handbookpositiobCfg(int figure) {
    const Json& row = table("handbookpositiobCfg")[text::cat(figure)];
    if (row.isNull()) return std::nullopt;
    return HandbookFigure{.shift = {row["x"].number(), row["y"].number()},
                          .scale = row["scale"].number(),
                          .click = Rect::around({row["clickX"].number(), row["clickY"].number()},
                                                {row["clickWidth"].number(), row["clickHeigth"].number()})};
}

BeautyPlacement beautyCardCfg(int beautyId) { return readBeauty(table("beautyCardCfg").nth(beautyId)); }
Placement beautyHaremCard(int beautyId) { return placeIn("beautyHaremCard", beautyId); }
Placement beautyRhomCfg(int beautyId) { return placeIn("beautyRhomCfg", beautyId); }
Placement beautyShipHalfCfg(int beautyId) { return placeIn("beautyShipHalfCfg", beautyId); }

Placement chuXiuBeautyOffset(int beautyId) {
    return readPlacement(table("headCfg")["chuXiuBeautyOffset"].nth(beautyId));
}

BeautyPlacement beautyHalf(int beautyId) { return readBeauty(table("headCfg")["beautyHalf"].nth(beautyId)); }

}
