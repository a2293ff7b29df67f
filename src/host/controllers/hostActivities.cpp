#include "host/controllers/hostActivities.hpp"

#include "engine/core/moduleState.hpp"
#include "host/kit/gameUi/badges.hpp"
#include "host/kit/gameUi/board.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/sceneGroup.hpp"
#include "modules/navigation/logicMod.hpp"
#include "net/dataNetMod.hpp"

namespace {

struct Festival {
    bool isUpToDate = false;
};
ModuleState<Festival> festival{"scenes.festival.model", Until::login};

}

bool huntingModel::isShowHunting() { return logicMod::isKgOn("isOpenHunting"); }

bool dragonVeinModel::isShowDragonVein() { return logicMod::isKgOn("dragonVeinLocal8_6"); }

bool festivalModel::isNeedCheckHotUpdate() { return logicMod::isKgOn("festivalHotUpdate") && !festival->isUpToDate; }

void festivalModel::checkHotUpdate(const Outcome<>& outcome) {
    const auto onChecked = [outcome](const Json&) {
        festival->isUpToDate = true;
        func::tryCall(outcome.onSuccess);
    };
    dataNetMod::callNewServer({.data = command("Festival.CheckHotUpdate"),
                               .isSend = true,
                               .funcCallBack = onChecked,
                               .errorAfter = outcome.onFail});
}

void visitController::gotoVisitBeijing(const Capital& capital) {
    const auto board = gameUiMod::createNewBoardBgNew(
        capital.parent ? capital.parent : func::getCurrentSceneGroup(),
        {.style = 1, .sTitle = "拜访京城", .bgPath = "assets/scene/main_city/main_city_1/backdrop.jpg"});
    uiMod::strokeText(board->content, {capital.name + "的京城", 40, "newColor2"}).at(screenMW(), screenMH() + 240);
    gameUiMod::createAreaTypeText(board->content, {.areaNum = capital.areaId}).at(screenMW(), screenMH() + 295);
}
