#include "host/scenes/saleBox.hpp"

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "host/kit/popupMod.hpp"
#include "lib/func/sceneGroup.hpp"
#include "lib/ui/stack.hpp"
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

/// The prizes in sight at once; more scroll, each line made as it comes near the window.
constexpr int prizesInSight = 10;
constexpr double textWidth = 540;
const uiMod::RichOptions words{.width = textWidth, .align = Align::center, .size = 28, .color = "newColor4"};

std::string prizeLine(const Json& prize) {
    return text::cat(prize["name"].string(), "  ", prize["payGold"].string(), "元宝  积分+",
                     prize["integral"].string());
}

void show(const Json& configuration) {
    const Group block = display::newGroup();
    const Group explain = uiMod::richText(block, {{configuration["explain"].string()}}, words).anchor(0.5, 0);
    double y = explain.height() + words.lineSpacing;
    const int count = static_cast<int>(configuration["FeastTreasure"].size());
    if (count > 0) {
        const Group probe = uiMod::richText(block, {{prizeLine(configuration["FeastTreasure"][0])}}, words);
        const double pitch = probe.height() + words.lineSpacing;
        probe.remove();
        const auto list =
            makeView<ScrollView>(block, ScrollView::Options{.x = 0,
                                                            .top = y,
                                                            .width = textWidth,
                                                            .height = pitch * std::min(count, prizesInSight),
                                                            .horizontalScrollDisabled = true});
        // Read from the device's copy as the lines are made: a later download only changes what comes next.
        ui::stackInReach(
            list, {.totalMember = count,
                   .createItem =
                       [list](int index) {
                           return Object(uiMod::richText(list->getView(),
                                                         {{prizeLine(stored()["FeastTreasure"][index - 1])}}, words)
                                             .anchor(0.5, 0));
                       },
                   .pitch = pitch,
                   .x = textWidth / 2});
        y += list->size().height;
    }
    // A blank line before the note.
    y += words.size + words.lineSpacing;
    uiMod::richText(block, {{"珍宝阁殿门未启，此处只列出所售之物。"}}, words).anchor(0.5, 0).at(0, y);
    const popupMod::PromptBoxOptions options{
        .label = {"珍宝特卖"}, .width = 620, .buttonType = popupMod::Buttons::confirm};
    popupMod::PromptBoxOptions fitted = options;
    fitted.height = popupMod::fittingHeight(options, block.height());
    const auto box = popupMod::createPromptBox(fitted);
    uiMod::shrinkToFit(block, box->room.size());
    box->addContainer(block);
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
