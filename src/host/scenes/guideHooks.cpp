#include "host/scenes/guideHooks.hpp"

#include <algorithm>
#include <array>

#include "engine/core/moduleState.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/sceneGroup.hpp"
#include "modules/guide/featureGuides.hpp"
#include "modules/guide/guideMod.hpp"
#include "modules/guide/record.hpp"
#include "modules/navigation/convertMod.hpp"

namespace guideHooks {
namespace {

using enum Scene;

constexpr int leaveCityStep = 10, backToCityStep = 18;
/// States of the guides that a tap on their screen carries on.
constexpr int firstRitesHint = 1, candidateDue = 1, choiceDialogueDue = 2;
/// Of the city, behind an entry that lies over its doors.
constexpr double shade = 0.6;

struct Session {
    bool hasSeenCity = false;
};
ModuleState<Session> session{"host.scenes.guideHooks", Until::login};

/// Over the shaded city, whose doors, their shelf and the gates give way to it: nothing of the city lies beneath the
/// entry, wherever the phone's height puts it.
Group addEntry(Group city, const std::vector<Group>& givesWay, const std::string& picture, Point place, Scene target) {
    for (const Group& part : givesWay) part.setVisible(false);
    uiMod::createMaskLayer(city, {.alpha = shade});
    return myWidget::newButton(city, {.defaultFile = "assets/scene/main_city/guide/" + picture + ".png",
                                      .onRelease = [target] { convertMod::gotoScene(target); }})
        .at(place);
}

/// The seven days and the wardrobe that its guide leads on to are screens that the client lacks, so the city never
/// offers their guides: it could only lead the player into a shut door. The nation level's guide leads into the task
/// screen, which the household's doors keep open afterwards.
void startCityGuide(Group city, const std::vector<Group>& givesWay) {
    guideMod::stepPrinceIntegration();
    if (const auto dialog = guideMod::stepNationLv())
        addEntry(city, givesWay, "tasks", dialog->target, SCENE_MAIN_TASK);
}

/// The save point from which a login would take up the tutorial at `step`.
int resumableStep(int step) {
    const IdTable<guideMod::StepRow>& steps = guideMod::getGuideCfg();
    for (int earlier = step; earlier > 0; --earlier) {
        if (steps.contains(earlier) && steps.get(earlier).isSend) return earlier;
    }
    return step;
}

/// A refusal that sends the player back here in the middle of the tutorial (one of its saves, a levy, a battle) leaves
/// the step that he was on behind, on a screen that has gone: the tutorial takes up again where a login would. The
/// steps that lead here themselves go on as they are.
void resumeTutorial() {
    const int step = guideMod::getGuideStep();
    if (!guideMod::isTutorialRunning() || step == leaveCityStep || step == backToCityStep) return;
    guideMod::cleanGuideLayer();
    guideMod::loadGuide2(resumableStep(step));
}

Widget<myWidget::Button> addControl(Group screen, std::string caption, Point place, Fn<void()> onRelease) {
    return myWidget::newButton(screen, {.normal = 18, .label = {std::move(caption)}, .onRelease = std::move(onRelease)})
        .at(place);
}

// The guides of these screens point at these controls, and each tap on one does what the guide asks of the player.

void openLookFor(Group screen) {
    addControl(screen, "微服出巡", {screenW() - 150, screenH() - 190}, [] { func::prompt("车驾已出宫门"); });
    guideMod::stepLookFor();
}

void openHarem(Group screen) {
    addControl(screen, "谈  心", {screenW() - 190, screenH() - 65}, [] { func::prompt("娘娘陪皇上说了一会儿话"); });
    guideMod::stepHaremBeauty();
}

void openPrinces(Group screen) {
    addControl(screen, "赐  名", {620, 260 + EX_T()}, [] { func::prompt("请皇上为小皇子赐名"); });
    guideMod::stepPrinceTrain();
}

void openConsortRanks(Group screen) {
    addControl(screen, "研习礼仪", {180, screenH() - 300}, [] {
        if (guideMod::readState("harem_offical") == firstRitesHint) guideMod::stepHaremOffical();
    });
    addControl(screen, "开始研习", {560, screenMH() + 380}, [] { func::prompt("娘娘正在研习礼仪"); });
    guideMod::stepHaremOffical();
}

/// The six candidates of a selection: the third is a maid of the second quality, the others of the first.
void showCandidates(Group screen) {
    const Json plain = Json::array({2, 1}), fine = Json::array({2, 2});
    const Json candidates = Json::array({plain, plain, fine, plain, plain, plain});
    const Group sheet = display::newGroup(screen);
    imgMod::newKitImage(sheet, "panel", {720, 720}).at(screenMW(), 590 + EX_T()).swallowTouches();
    for (int each = 0; each < 6; ++each) {
        const Point card{145.0 + 230 * (each % 3), (each < 3 ? 410.0 : 770.0) + EX_T()};
        const bool isFine = candidates[each][1].integer() > 1;
        addControl(sheet, isFine ? "秀女·上" : "秀女", card, [sheet] {
            sheet.remove();
            if (guideMod::readState("chuxiu_choice") == choiceDialogueDue) guideMod::stepChuxiuChoice();
        });
    }
    if (guideMod::readState("chuxiu_choice") == candidateDue) guideMod::stepChuxiuChoice(candidates);
}

void openSelectionPalace(Group screen) {
    addControl(screen, "赐宫女", {screenMW() + 110, screenMH() + 40}, [] { func::prompt("宫女已赐予娘娘"); });
    addControl(screen, "培  养", {210, 120 + EX_T()}, [] { func::prompt("新选的秀女正在学习宫中礼仪"); });
    addControl(screen, "选  秀", {screenW() - 110, screenH() - 130}, [screen] { showCandidates(screen); });
    if (guideMod::readState("chuxiu_culture")) {
        guideMod::stepChuxiuChoice();
    } else {
        guideMod::stepChuxiuCulture();
    }
}

}

bool hasGuidedControls(Scene scene) {
    constexpr std::array guided{SCENE_LOOK, SCENE_HAREM, SCENE_PRINCE, SCENE_HAREM_BEAUTY, SCENE_CHUXIU};
    return std::ranges::find(guided, scene) != guided.end();
}

void onMainCityShown(Group city, const std::vector<Group>& givesWay) {
    // The tutorial itself leads back here, and would then start that step over.
    if (!std::exchange(session->hasSeenCity, true)) {
        guideMod::guideInit();
        guideMod::loadGuide2();
    } else {
        resumeTutorial();
    }
    if (!guideMod::isTutorialRunning()) startCityGuide(city, givesWay);
}

bool offerCampaign(Group city, const std::vector<Group>& givesWay) {
    if (guideMod::getGuideStep() != leaveCityStep) return false;
    addEntry(city, givesWay, "campaign", {screenMW(), screenH() - 400}, SCENE_CONQUER_OLD);
    return true;
}

void enterMinisterHall() {
    guideMod::dispatchEvent("goHanlin");
    convertMod::gotoScene(SCENE_HANLIN);
}

void onPlaceholderShown() {
    if (guideMod::isTutorialRunning()) return;
    const Group screen = func::getCurrentSceneGroup();
    switch (convertMod::getCurrentSceneId().value_or(SCENE_MAIN_CITY)) {
        case SCENE_LOOK: return openLookFor(screen);
        case SCENE_HAREM: return openHarem(screen);
        case SCENE_PRINCE: return openPrinces(screen);
        case SCENE_HAREM_BEAUTY: return openConsortRanks(screen);
        case SCENE_CHUXIU: return openSelectionPalace(screen);
        case SCENE_DRILLGROUND: guideMod::firstGuideView("school"); return;
        case SCENE_VISITWORLD: guideMod::firstGuideView("visitWorld"); return;
        default: return;
    }
}

}
