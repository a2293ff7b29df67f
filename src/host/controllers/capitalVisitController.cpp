/*
 * Draws a capital on a fresh board without a server call: skin 1 of four buildings at four set
 * places, then a bar with the area's text. From the options it takes only the parent, the name and
 * the area.
 */
#include "host/controllers/capitalVisitController.hpp"

#include "host/kit/gameUi/board.hpp"
#include "host/kit/imgMod.hpp"
#include "host/scenes/buildingConfig.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/sceneGroup.hpp"

namespace capitalVisitController {
namespace {

/// By building, from the middle of the screen.
constexpr std::array<Point, 4> sites{{{0, -150}, {-185, 100}, {185, 100}, {0, 350}}};

}

void gotoVisitBeijing(const VisitOptions& options) {
    const auto board = gameUiMod::createNewBoardBgNew(
        display::parentOr(options.parent, func::getCurrentSceneGroup()),
        {.sTitle = options.name + "的京城", .bgPath = "assets/unpack/bg/capital_visit.jpg"});
    for (int buildId = 0; const Point site : sites) {
        // The number goes up before the skin is looked up, so a building without one leaves its
        // own site bare and the others keep theirs.
        const std::optional<buildingConfig::Skin> skin = buildingConfig::skin(++buildId, 1);
        if (!skin) continue;
        const Point place = site + Point{screenMW(), screenMH()};
        imgMod::newImageRect(board->content, skin->path, 330, 210).at(place);
        if (skin->board) imgMod::newImage(board->content, skin->board->textPath).at(place + Point{0, 126});
    }
    if (!options.areaId) return;
    uiMod::createPromptBar(board->content, {.label = {func::createAreaTxt(*options.areaId)}})
        .at(screenMW(), board->area.top() + 30);
}

}
