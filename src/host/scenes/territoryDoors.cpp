/*
 * Opens two screens that the territory leads to. The map editor is reached by asking for the
 * territory scene and answering with another path; the replay asks the server for the reports and
 * then shows either a fight view or a box with a note.
 */
#include "host/scenes/territoryDoors.hpp"

#include "host/kit/gameUi/notes.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "modules/navigation/convertMod.hpp"
#include "net/dataNetMod.hpp"
#include "scenes/commonTerrioryBossView/view.hpp"

namespace mainCity {

/// The editor has no id of its own, and stands in the place of the territory.
void openMapTool() {
    convertMod::gotoScene(Scene::SCENE_TERRITORY, {}, [](Scene, SceneParams&) {
        return convertMod::Verdict{true, mapToolPath};
    });
}

/// The report of the latest stronghold that the player fought for; with none, the box says so.
void replayBossFight() {
    const auto replay = [](const Json& reply) {
        const Json& reports = reply["Body"]["reports"];
        if (reports.empty()) {
            const auto box =
                popupMod::createPromptBox({.parent = mainPopupGroup(), .label = {"据点战报"}, .height = 500});
            const double middle = box->room.top() + box->room.height / 2;
            const Group note = display::newGroup(box->content).at(-screenMW(), -screenMH() + middle);
            gameUiMod::showGuideBox(note, {.normal = 2, .label = {"圣上，暂无战报"}});
            return;
        }
        // The number of reports serves as the index, because nth counts from one: of three
        // reports, nth(3) is the last.
        const Json report = reports.nth(std::ssize(reports.items()));
        const bool isWin = report["isWin"].boolean();
        // The result is decided before the fight view is made, and shown when that view calls
        // funcShowResult. The fight view is destroyed only through the result's maskListener, so
        // it stays up behind the result until then.
        const auto showResult = [isWin] {
            gameUiMod::createCongratulationView({.title = isWin ? "战斗胜利" : "战斗失败",
                                                 .label = {isWin ? "据点守军已被击退" : "据点守军击退了我军"},
                                                 .maskListener = commonTerrioryBossView::destroy});
        };
        commonTerrioryBossView::createFightView(mainPopupGroup(),
                                                {.fightInfo = report, .isShowBg = true, .funcShowResult = showResult});
    };
    dataNetMod::callNewServer({.data = roleCommand("Campaign.Enter"), .isSend = true, .funcCallBack = replay});
}

}
