#include "host/controllers/hostActivities.hpp"

#include "engine/core/moduleState.hpp"
#include "lib/func/calls.hpp"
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
