// The scale and shift that put each portrait right in each kind of frame. Every function looks into the table of its
// name; a figure without a row is left as it is.
#pragma once

#include "engine/core/basics.hpp"
#include "engine/display/geometry.hpp"

namespace placements {

struct Placement {
    double scale = 1;
    double offsetX = 0;
    double offsetY = 0;

    bool operator==(const Placement&) const = default;
};

// ---- Players

Placement playerInfoWholebodyCfg(int headId);
Placement roleHalfCfg(int headId);
Placement roleHeadBoxCfg(int headId);
Placement roleSpineHalfCfg(int headId);
Placement roleWholeCfg(int headId);
Placement roleWholeFootAnchorCfg(int headId);
Placement roleWholeRankCfg(int headId);
Placement roleWholeStripCfg(int headId);
Placement crossWholeRunHeadCfg(int headId);

// ---- Ministers

/// By minister or NPC id, or by the name of a figure that has neither: "guide", "npc1" ...
Placement ministerHalfWithNameCfg(std::string_view figure);

enum class SkinHandbook { skinCfg, skinCfgNew };

/// Skin 0 is the minister's own look. The two generations of the handbook measure from different places.
Placement skinTujianCfg(SkinHandbook handbook, int ministerId, int clientSkinId);

struct HandbookFigure {
    Point shift;
    double scale = 0;  ///< Added to the figure's own.
    Rect click;        ///< The touch area, around a point measured from the figure's place.
};

/// Figures count from 0.
std::optional<HandbookFigure> handbookpositiobCfg(int figure);

// ---- Beauties

struct BeautyPlacement : Placement {
    std::optional<Point> face;
    int bgStyle = 1;  ///< Which of the five backgrounds her card has.
};

BeautyPlacement beautyCardCfg(int beautyId);
Placement beautyHaremCard(int beautyId);
Placement beautyRhomCfg(int beautyId);
Placement beautyShipHalfCfg(int beautyId);

// The two sections of `headCfg`.
Placement chuXiuBeautyOffset(int beautyId);
BeautyPlacement beautyHalf(int beautyId);

}
