#include "host/scenes/saleBox.hpp"

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "host/kit/popupMod.hpp"
#include "lib/func/sceneGroup.hpp"
#include "modules/system/storageMod.hpp"
#include "net/mappings/commonActivityMod.hpp"
#include "store/activities.hpp"

namespace saleBox {
namespace {

// What the app's activity list says of the activity.
constexpr auto activityKey = "treasureSale";
constexpr int activityId = 31, activeVersion = 1;

/// Long enough for the slowest reply; a failed download has shown its error by then.
constexpr Millis pollInterval = 200;
constexpr int pollsLeft = 150;

/// The device's copy, which a download also writes.
const Json& stored() { return storageMod::readExtraSidFile()["commonActivity"][activityKey]; }

void show(const Json& configuration) {
    std::string lines = configuration["explain"].string();
    for (const Json& prize : configuration["FeastTreasure"]) {
        lines += text::cat("\n", prize["name"].string(), "  ", prize["payGold"].string(), "元宝  积分+",
                           prize["integral"].string());
    }
    lines += "\n\n珍宝阁殿门未启，此处只列出所售之物。";
    popupMod::createPromptBox({.label = {"珍宝特卖"},
                               .width = 620,
                               .container = {.text = lines, .width = 540},
                               .buttonType = popupMod::Buttons::confirm});
}

void showWhenStored(int polls) {
    if (stored()["isConfigDownload"].boolean()) return show(stored());
    if (polls == 0) return;
    timer::after(func::getCurrentSceneGroup(), pollInterval, [polls] { showWhenStored(polls - 1); });
}

}  // namespace

void open() {
    gConfigure::common().edit(activityKey).set("baseInfo", {{"id", activityId}, {"activeVersion", activeVersion}});
    commonActivityMod::checkConfigure(activityKey);
    showWhenStored(pollsLeft);
}

}  // namespace saleBox
