// The tutorial record: its save points, the resumption of the tutorial, and the one-time guides.
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "modules/guide/guideMod.hpp"
#include "modules/guide/record.hpp"
#include "net/dataNetMod.hpp"

namespace guideMod {
namespace {

constexpr int shown = 1;

NetParams saveRequest(std::string_view cmd, const Json& state = gConfigure::tGuide()) {
    return {.data = roleCommand(cmd, {{"State", state}}), .isSend = true, .noLoading = true};
}

/// The step from which a login should resume a player who is at `step`.
int resumableStep(int step) {
    if (!getGuideCfg().contains(step)) return step;
    for (int earlier = step; earlier > 0; --earlier) {
        if (getGuideCfg().get(earlier).isSend) return earlier;
    }
    return step;
}

bool isDue(const Json& flag) { return flag.integer(shown) <= 0; }

/// A screen with several guides has a list of flags. Null when there is no such flag.
Json* flagOf(const std::string& sceneName, int index) {
    if (!record() || !record()->has(sceneName)) return nullptr;
    Json& field = record()->edit(sceneName);
    return field.isArray() ? nth(field.editItems(), index) : &field;
}

}

Json* record() { return gConfigure::tGuide().isObject() ? &gConfigure::tGuide() : nullptr; }

std::optional<int> readState(std::string_view field) { return gConfigure::tGuide()[field].optInteger(); }

void writeState(std::string_view field, int value) {
    if (record()) record()->set(field, value);
}

void sendRecord(Fn<void()> onSaved) {
    NetParams request = saveRequest("Old.NoviceGuide");
    request.funcCallBack = [onSaved](const Json&) { func::tryCall(onSaved); };
    dataNetMod::callNewServer(std::move(request));
}

int getGuideStep() { return readState("guideIndex").value_or(0); }

bool isTutorialRunning() { return getGuideStep() > 0 && getGuideStep() < lastStep; }

void updateProgress(int step) {
    if (!record()) return;
    writeState("guideIndex", step > lastStep ? 0 : step);
    if (getGuideCfg().get(step).isSend) sendRecord();
}

void updateProgress() {
    if (!record()) return;
    // The server is given a step from which a login can resume, while the record here keeps the step that the player
    // is at: a save that is refused, fails or never answers must not send the running tutorial back.
    Json state = *record();
    state.set("guideIndex", resumableStep(getGuideStep()));
    dataNetMod::callNewServer(saveRequest("Old.NoviceGuide", state));
}

void loadGuide2(std::optional<int> step) {
    const int reached = getGuideStep();
    if (reached == 0) return;
    guideG();
    const int row = step && getGuideCfg().contains(*step) ? *step : reached;
    if (const auto action = getGuideCfg().get(row).action; action && row <= reached) action();
}

Group loadGuide(const std::string& sceneName, int index, Fn<void()> onRelease) {
    Json* flag = flagOf(sceneName, index);
    if (!flag || !isDue(*flag)) return {};
    *flag = shown;
    if (isTutorialRunning()) writeState("guideIndex", 0);
    sendRecord(std::move(onRelease));
    return display::newGroup();
}

Group firstGuideView(const std::string& sceneName, Group parent) {
    if (!isDue(gConfigure::tGuide()["tutorial"][sceneName])) return {};
    const Group view = display::newGroup(display::parentOr(parent, mainGroup()));
    popupMod::createTutorialView({.parent = view, .key = sceneName});
    record()->edit("tutorial").set(sceneName, shown);
    NetParams request = saveRequest("Old.UpdateGuide");
    request.noShowErr = true;
    dataNetMod::callNewServer(std::move(request));
    return view;
}

}
