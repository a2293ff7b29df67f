// The one mask that all requests in flight share.
#include <set>

#include "engine/core/moduleState.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/effectMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "net/dataNetMod.hpp"
#include "net/pipeline/exchange.hpp"

namespace dataNetMod {
namespace {

constexpr auto tweenTag = "dataNetworked_loadingView";
/// A reply that comes sooner never shows a spinner.
constexpr Millis spinnerDelay = 600;
constexpr int shadedEffect = 1, monthlyCardEffect = 2;

struct State {
    Group mask;
    // Names are not counted: two requests of one name in flight leave one entry, and the first
    // reply erases it.
    std::set<std::string> tCourseCmd;
};
ModuleState<State> state{"net.dataNetworkedMod", Until::restart};

// Removes the old mask first, so at most one is up. Callers draw into the returned group, so that
// the spinner or bar goes with the mask.
Group replaceMask() {
    closeLoadingView();
    state->mask = display::newGroup(mainGroup());
    uiMod::createMaskLayer(state->mask, {.alpha = 0.01});
    return state->mask;
}

void fadeInLate(Group effect) {
    // Unseen for 600 ms, then 400 ms of fading: fully visible 1000 ms after the request.
    tween::to(effect.setAlpha(0), {.time = 400, .delay = spinnerDelay, .alpha = 1, .tag = tweenTag});
}

void addCircle(Group mask) {
    const Sprite circle = spriteMod::createSprite(mask, {.sprName = "loading"}).at(screenMW(), screenMH()).setAlpha(0);
    circle.play();
    // This tween changes nothing; it serves as a 600 ms timer, after which the circle appears at
    // once.
    tween::to(circle, {.delay = spinnerDelay, .onComplete = [circle] { circle.setAlpha(1); }});
}

}

Owner pipelineOwner() { return state; }

void createLoadingView(int nLoadingType, bool isHideCircle) {
    const Group mask = replaceMask();
    if (isHideCircle) return;
    switch (nLoadingType) {
        case shadedEffect: return fadeInLate(effectMod::createLoadingEffect(mask, {.tag = tweenTag, .alpha = 0.3}));
        case monthlyCardEffect: return fadeInLate(effectMod::createGovernanceMonthlyCardLoading(mask));
        default: return addCircle(mask);
    }
}

void createLoadingTipView(const NetParams::TipCfg& tip) {
    const Group bar =
        uiMod::createPromptBar(replaceMask(), {.style = tip.frameStyle, .label = {tip.strTip, 28, "newColor1"}});
    // Unlike the spinners, the bar starts to fade in without a delay.
    tween::to(bar.at(screenMW(), screenMH()).setAlpha(0), {.time = 500, .alpha = 1, .tag = tweenTag});
}

// Leaves `tCourseCmd` alone, so a caller that shares the mask asks `checkCourseIsNull` first. It
// also runs with no mask up, as in the first `replaceMask`.
void closeLoadingView() { state->mask.remove(); }
bool isLoadingViewShown() { return static_cast<bool>(state->mask); }

void insertCourseFunc(const std::string& cmd) { state->tCourseCmd.insert(cmd); }
void removeCourseFunc(const std::string& cmd) { state->tCourseCmd.erase(cmd); }
bool checkCourseIsNull() { return state->tCourseCmd.empty(); }

}
