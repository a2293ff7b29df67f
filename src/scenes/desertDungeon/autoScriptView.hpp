// The controls of automatic play and of continuing onto further treasure maps: their buttons, their boxes, and the
// tip strip that tells every member what runs. They report the player's choices; the team scene acts on them.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/display/view.hpp"
#include "host/kit/myWidget.hpp"
#include "scenes/desertDungeon/autoScriptManager.hpp"
#include "store/award.hpp"

namespace desertDungeon {

struct ContinueMapOptions {
    Group parent{};
    AwardTuple mapProp{2, 237, 0, 0};
    Count curUseMapValue = 0;
    Count maxUseMapValue = 0;
    /// The chosen count; the box then closes.
    Fn<void(Count chosen)> onRelease{};
};

/// "续图设置", put in the given parent.
Group createContinueMapOptions(const ContinueMapOptions& options);

/// Start and stop share one place.
class AutoLootButton : public View {
public:
    AutoLootButton(Group parent, Fn<void()> onRelease, Fn<void()> onCancel);
    void updateButton(bool isEnable);

private:
    Widget<myWidget::Button> btnStart;
    Group btnStop;
};
Ref<AutoLootButton> createButtonAutoLoot(Group parent, Fn<void()> onRelease, Fn<void()> onCancel);

struct ScriptBoxOptions {
    Group parent{};
    bool isAutoLoot = false;
    /// The live options: ticking writes into them at once.
    autoScript::Options* autoLootOptions = nullptr;
    Fn<void(const autoScript::Options&)> closeListener{};
    Fn<void(const autoScript::Options&)> onRelease{};
};
/// "自动托管".
Group createScriptBox(const ScriptBoxOptions& options);

class ContinueMapButton : public View {
public:
    ContinueMapButton(Group parent, Fn<void()> onRelease, Fn<void()> onCancel);
    /// 0 normal, 1 running (the cancel look), 2 greyed: a member left.
    void updateButton(int state = 0);
    int getState() const { return state; }

private:
    int state = 0;
    Widget<myWidget::Button> btnContinue;
    Widget<myWidget::Button> btnCancel;
};
Ref<ContinueMapButton> createButtonContinueMap(Group parent, Fn<void()> onRelease, Fn<void()> onCancel);

struct ContinueMapSuspendOptions {
    Group parent{};
    AwardTuple mapProp{2, 237, 0, 0};
    Count curUseMapValue = 0;
    Count maxUseMapValue = 0;
    Fn<void()> onRelease{};
};
/// The stop box of a run that continues.
Group createContinueMapSuspend(const ContinueMapSuspendOptions& options);

struct ContinueMapTipState {
    int isEnable = 0;
    AwardTuple mapProp{2, 237, 0, 0};
    Count curUseMapValue = 0;
    Count maxUseMapValue = 0;
    std::string name{};
};

/// Two tips stacked: automatic play below, the continued run above it (or in its place).
class AutoLootTipStrip : public View {
public:
    explicit AutoLootTipStrip(Group parent);
    void updateAutoLoot(int isAutoLoot);
    void updateContinueMap(const ContinueMapTipState& state);
    void disappearTip(int disappearType = 1, Fn<void()> callBack = {});
    void createAutoLootTip();
    void createContinueMapTip(const AwardTuple& mapProp, Count curUseMapValue, Count maxUseMapValue);
    void tipTeamRoleLeave(const std::string& name);
    void destroy() { timerLoopPoint.cancel(); }

private:
    void slideIn(Group tip);
    void fadeOut(Group tip, Fn<void()> then);
    void placeContinueTip();
    bool hasAutoTip() const;

    Group autoTip, continueTip;
    Object continueLine;
    Timer timerLoopPoint;
    struct Saved {
        std::optional<int> isAutoLoot{0};
        std::optional<int> isContinueMap{0};
        std::optional<Count> curUseMapValue{0};
        std::optional<Count> maxUseMapValue{0};
        std::string name{};
    } tSaveData;
};
Ref<AutoLootTipStrip> displayAutoLootContinueMapTip(Group parent);

}
