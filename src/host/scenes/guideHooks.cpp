#include "host/scenes/guideHooks.hpp"

#include "engine/core/moduleState.hpp"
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

constexpr int leaveCityStep = 10;
/// Of the city, behind an entry that lies over its doors.
constexpr double shade = 0.6;

struct Session {
    bool hasSeenCity = false;
};
ModuleState<Session> session{"host.scenes.guideHooks", Until::login};

Group addEntry(Group city, const std::string& picture, Point place, Scene target) {
    return myWidget::newButton(city, {.defaultFile = "assets/scene/main_city/guide/" + picture + ".png",
                                      .onRelease = [target] { convertMod::gotoScene(target); }})
        .at(place);
}

void startCityGuide(Group city) {
    const Point place{screenW() - 60, EX_T() + 260};
    guideMod::stepPrinceIntegration();
    if (const auto dialog = guideMod::stepNationLv()) {
        uiMod::createMaskLayer(city, {.alpha = shade});
        addEntry(city, "tasks", dialog->target, SCENE_MAIN_TASK);
    } else if (guideMod::readState("sevenDay") == 0) {
        addEntry(city, "seven_days", place, SCENE_SEVENDAYACTIVITY);
        guideMod::record()->set("sevenDayPos", {{"x", place.x}, {"y", place.y}});
        guideMod::stepSevenDay();
    } else if (convertMod::getPreviousSceneId() == SCENE_SEVENDAYACTIVITY) {
        const Group wardrobe = addEntry(city, "wardrobe", place, SCENE_EXCHANGE_SKIN);
        if (!guideMod::stepExchangeSkin(wardrobe)) wardrobe.remove();
    }
}

/// The guide points at the second day's row, so the placeholder has that one control.
void startSevenDayGuide() {
    const double postY = screenMH() + 340;
    myWidget::newButton(func::getCurrentSceneGroup(), {.defaultFile = "assets/scene/main_city/guide/tomorrow.png",
                                                       .onRelease = [] { func::prompt("王爷明日抵京"); }})
        .at(screenW() - 100, postY + 120);
    guideMod::stepSevenDay(postY);
}

}

void onMainCityShown(Group city) {
    // The tutorial itself leads back here, and would then start that step over.
    if (!std::exchange(session->hasSeenCity, true)) {
        guideMod::guideInit();
        guideMod::loadGuide2();
    }
    if (!guideMod::isTutorialRunning()) startCityGuide(city);
}

bool offerCampaign(Group city) {
    if (guideMod::getGuideStep() != leaveCityStep) return false;
    uiMod::createMaskLayer(city, {.alpha = shade});
    addEntry(city, "campaign", {screenMW(), screenH() - 400}, SCENE_CONQUER_OLD);
    return true;
}

void enterMinisterHall() {
    guideMod::dispatchEvent("goHanlin");
    convertMod::gotoScene(SCENE_HANLIN);
}

void onPlaceholderShown() {
    if (guideMod::isTutorialRunning()) return;
    switch (convertMod::getCurrentSceneId().value_or(SCENE_MAIN_CITY)) {
        case SCENE_SEVENDAYACTIVITY: return startSevenDayGuide();
        case SCENE_LOOK: return guideMod::stepLookFor();
        case SCENE_HAREM: return guideMod::stepHaremBeauty();
        case SCENE_PRINCE: return guideMod::stepPrinceTrain();
        case SCENE_HAREM_BEAUTY: return guideMod::stepHaremOffical();
        case SCENE_CHUXIU:
            return guideMod::readState("chuxiu_culture") ? guideMod::stepChuxiuChoice() : guideMod::stepChuxiuCulture();
        case SCENE_DRILLGROUND: guideMod::firstGuideView("school"); return;
        case SCENE_VISITWORLD: guideMod::firstGuideView("visitWorld"); return;
        default: return;
    }
}

}
