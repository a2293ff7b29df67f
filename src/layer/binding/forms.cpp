/*
 * Holds what the real-name form and the binding form share: the framed text field, the notice for
 * guests, the lines that replace a completed form, and the credentials. The credentials are kept
 * until a restart and are handed out by reference, so they have to be filled in before a form
 * sends a request.
 */
#include "layer/binding/forms.hpp"

#include "engine/core/moduleState.hpp"
#include "host/account/accountView.hpp"
#include "host/kit/gameUi/controls.hpp"

namespace bindingGiftLayer {
namespace {

constexpr double fieldHeight = 54, fieldInset = 14;

ModuleState<Credentials> kept{"layer.bindingGiftLayer", Until::restart};

/// A label and its underlined value, a line each.
Group newDisplay(Group parent, const std::vector<std::pair<std::string, std::string>>& lines) {
    // Labels end at -80 and values start at -70, so the gap between them stays 10 however long the
    // texts are.
    constexpr double valueX = -70;
    const Group lineGroup = display::newGroup(parent);
    // The lines are centred at 38, 114 and so on, one `fieldPitch` apart.
    for (double y = fieldPitch / 2; const auto& [label, value] : lines) {
        uiMod::newText(lineGroup, {label}).anchor(1, 0.5).at(valueX - 10, y);
        uiMod::richText(lineGroup, {{.content = value, .color = "newColor2", .isUnderLine = true}})
            .anchor(0, 0.5)
            .at(valueX, y);
        y += fieldPitch;
    }
    return lineGroup;
}

}

Credentials& credentials() { return *kept; }

TextField addField(Group form, const FormHost& host, Point left, double width, const std::string& holder) {
    // Box and text are both placed by their centre: a left edge of -250 with a width of 500 gives
    // 0.
    const Point center = left + Point{width / 2, 0};
    gameUiMod::createInputBox(form, 1, width, fieldHeight).at(center);
    // The text is inset by 14 on each side, so a box of 500 holds 472. The callbacks copy `host`,
    // as they run long after this call. Ending an edit sets y to 0, so the lifted group must have
    // its resting place there.
    return myWidget::newTextField(form, {.width = width - 2 * fieldInset,
                                         .holder = holder,
                                         .size = 22,
                                         .onBegan = [host](const std::string&) { host.lifted.setY(-host.lift); },
                                         .onEnd = [host](const std::string&) { host.lifted.setY(0); }})
        .at(center);
}

void showTouristNotice(const FormHost& host) {
    accountView::createBindPromptBox(host.screen, {.fromScene = "bindingGiftLayer"});
}

Group createRegisteredDisplay(Group parent) {
    return newDisplay(parent,
                      {{nameLabel, accountModel::getRealName()}, {identityLabel, accountModel::getIdentityCard()}});
}

Group createBoundDisplay(Group parent) {
    using namespace accountModel;
    const BindStatus status = getBindStatus();
    std::vector<std::pair<std::string, std::string>> lines;
    // An account with both gets two lines, the phone first; one with a mailbox only skips the
    // phone.
    if (status != BindStatus::mailbox) lines.emplace_back("已绑手机：", getSecurityFormat(getBindPhone()));
    if (status == BindStatus::mailbox || status == BindStatus::phoneAndMailbox)
        lines.emplace_back("已绑邮箱：", getSecurityFormat(getBindMailbox()));
    return newDisplay(parent, lines);
}

}
