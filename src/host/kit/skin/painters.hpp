// One painter for each kind of picture. `docs/art.md` shows their variants.
#pragma once

#include "host/kit/skin/look.hpp"

namespace skin {

// scenery.cpp
void paintBackdrop(const Canvas& canvas, const Look& look);
void paintPoster(const Canvas& canvas, const Look& look);
void paintBuilding(const Canvas& canvas, const Look& look);
void paintCloud(const Canvas& canvas, const Look& look);

// boards.cpp
void paintPanel(const Canvas& canvas, const Look& look);
void paintBar(const Canvas& canvas, const Look& look);
void paintLine(const Canvas& canvas, const Look& look);
void paintButton(const Canvas& canvas, const Look& look);
void paintMedal(const Canvas& canvas, const Look& look);
void paintPlaque(const Canvas& canvas, const Look& look);
void paintTitle(const Canvas& canvas, const Look& look);
void paintStamp(const Canvas& canvas, const Look& look);
void paintDigit(const Canvas& canvas, const Look& look);
void paintTile(const Canvas& canvas, const Look& look);

// things.cpp
void paintIcon(const Canvas& canvas, const Look& look);
void paintThing(const Canvas& canvas, const Look& look);
void paintDice(const Canvas& canvas, const Look& look);
/// An outlined shape, lit from above between `top` and `bottom`.
void paintSolid(const Canvas& square, const Path& shape, const Hue& hue, double top = -40, double bottom = 40);

// emoji.cpp
void paintEmoji(const Canvas& canvas, const Look& look);

// signs.cpp
void paintSign(const Canvas& canvas, const Look& look);
void paintArrow(const Canvas& canvas, const Look& look);
void paintRing(const Canvas& canvas, const Look& look);
void paintGlow(const Canvas& canvas, const Look& look);
void paintMask(const Canvas& canvas, const Look& look);
void paintOrnament(const Canvas& canvas, const Look& look);
/// The bare symbol of a sign within -50 to 50; false when there is none of that name.
bool paintSymbol(const Canvas& square, std::string_view name, const Paint& paint);

// people.cpp
void paintFigure(const Canvas& canvas, const Look& look);
void paintPortrait(const Canvas& canvas, const Look& look);

}  // namespace skin
