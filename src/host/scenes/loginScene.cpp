/*
 * Draws the login screen and turns a tap into a login. Two buttons, for an established and a new
 * player, and the link to the choice of a role all end in `logIn`. There `isLoggingIn` lets one
 * attempt run at a time, and success leads to the main city.
 */
#include "host/scenes/loginScene.hpp"

#include "config/noHotfixConfig.hpp"
#include "engine/core/text.hpp"
#include "host/account/localAccountFile.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "launch/rt.hpp"
#include "launch/screen.hpp"
#include "modules/navigation/convertMod.hpp"

using login::PlayerKind;

void LoginScene::create() {
    // With no style kept in the local account file, style 1 gives the backdrop.
    imgMod::newBackdrop(view(),
                        noHotfixConfig::loginStyleCfg(localAccountFile::getSelectStyle().value_or(1)).backgroundPath());
    addTitle();
    const double bottom = screenH() - EX_B();
    addChoice(PlayerKind::established, establishedLabel, "江山已定，百官在朝", bottom - 400);
    addChoice(PlayerKind::newPlayer, newPlayerLabel, "从头开始，有人引路", bottom - 240);
    addRoleLink(bottom - 110);
    uiMod::strokeText(view(), {"版本 " + rt->updateFields.versionStr, 20}).at(screenMW(), bottom - 50);
}

void LoginScene::addTitle() const {
    const double y = screenH() * 0.26;
    uiMod::strokeText(view(), {"皇  朝", 140, "newColor1"}).at(screenMW(), y);
    uiMod::createLine(view(), {.normal = 7, .width = 460}).at(screenMW(), y + 105);
    uiMod::strokeText(view(), {"君临天下  治国安邦", 32}).at(screenMW(), y + 155);
}

void LoginScene::addChoice(PlayerKind kind, const char* label, const char* remark, double y) {
    myWidget::newButton(view(), {.normal = kind == PlayerKind::established ? 17 : 18,
                                 .label = {label, 36},
                                 .width = 340,
                                 .height = 88,
                                 .onRelease = [this, kind] { logIn(kind); }})
        .at(screenMW(), y);
    uiMod::strokeText(view(), {remark, 22}).at(screenMW(), y + 68);
}

// The flag is looked at before the choice opens, and again in `logIn`, since the answer comes
// later and another login may have begun by then.
void LoginScene::addRoleLink(double y) {
    const auto chooseRole = [this] {
        if (!isLoggingIn) login::chooseRole(guard([this](PlayerKind kind) { logIn(kind); }));
    };
    uiMod::richText(view(), {{.content = "选择角色", .isUnderLine = true, .onRelease = chooseRole}}).at(screenMW(), y);
}

void LoginScene::logIn(PlayerKind kind) {
    // Reads the old value and sets the flag in one step, so a second tap during a running login
    // ends here. `onEnd` clears it, not `onSuccess`, or a failed login would leave the buttons
    // dead.
    if (std::exchange(isLoggingIn, true)) return;
    // The buttons take a tap again at the end of any outcome, a quiet refusal too.
    login::logIn(kind, {.onSuccess = guard([] { convertMod::gotoScene(Scene::SCENE_MAIN_CITY); }),
                        .onEnd = guard([this] { isLoggingIn = false; })});
}
