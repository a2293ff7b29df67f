/*
 * Draws the throne room as a board with the emperor and two doors, and closes to the main city.
 * Whenever the scene has shown, didShow loads the guide that fits the player's current step.
 */
#include "host/scenes/throneScene.hpp"

#include "host/kit/gameUi/board.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "modules/guide/guideMod.hpp"
#include "modules/navigation/convertMod.hpp"

namespace {

constexpr int provisionsStep = 7, levyStep = 8;

// The picture names a file of the throne room's folder. The doors stand 145 from either edge: on a
// screen 640 wide, at 145 and 495.
void addDoor(Group parent, const std::string& picture, Scene target, double x) {
    myWidget::newButton(parent, {.defaultFile = "assets/scene/throne_room/throne_room_1/" + picture + ".png",
                                 .onRelease = [target] { convertMod::gotoScene(target); }})
        .at(x, screenH() - 349);
}

}

void ThroneScene::create() {
    const auto board = gameUiMod::createNewBoardBgNew(
        view(),
        {.style = 1, .sTitle = "金銮殿", .bgPath = "assets/unpack/bg/throne_bg_noking.jpg", .closeListener = [] {
             convertMod::gotoScene(Scene::SCENE_MAIN_CITY);
         }});
    imgMod::newImage(board->content, "assets/unpack/other_new/emperor2.png", screenMW(), screenH()).setAnchorY(1);
    addDoor(board->content, "diligence", Scene::SCENE_DILIGENCE, 145);
    addDoor(board->content, "ministers", Scene::SCENE_HANLIN, screenW() - 145);
}

void ThroneScene::didShow() {
    // A player who comes back without having levied is led to the levy again.
    const int step = guideMod::getGuideStep();
    // Step 8 loads guide 7 instead; any other step loads the guide of its own number.
    guideMod::loadGuide2(step == levyStep ? provisionsStep : step);
}
