/*
 * Builds a box with the addressee's name and VIP icon, a text field and a send button. The button
 * passes the field's text to send, which refuses a blank letter or posts it to the server. The box
 * closes only when the reply has come, so a letter that fails to go out is still there.
 */
#include "host/scenes/writeView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "net/dataNetMod.hpp"

namespace writeView {
namespace {

constexpr Size sheet{560, 240};

void send(const Options& options, const std::string& letter, Widget<popupMod::PromptBox> box) {
    // Trimming serves only this test: a letter of mere spaces is refused, while any other is sent
    // with its spaces kept.
    if (text::trim(letter).empty()) return void(func::prompt("请输入信件内容"));
    const Json fields = {
        {"receiverId", options.userData.id}, {"content", letter}, {"isNotRecent", options.isNotRecent}};
    const auto onSent = [box](const Json&) {
        func::prompt("信件已送出");
        // The player may have closed the box before the reply came.
        if (box) box->close();
    };
    dataNetMod::callNewServer({.data = roleCommand("Mail.Write", fields), .isSend = true, .funcCallBack = onSent});
}

}

void tryCreateView(const Options& options) {
    const auto box = popupMod::createPromptBox(
        {.parent = mainPopupGroup(), .label = {"写  信"}, .height = 520, .closeListener = options.onClose});
    const Group content = box->content;
    uiMod::layout({uiMod::newText(content, {"收信人：" + options.userData.name}),
                   headMod::newVIPIcon(content, options.userData.vip)},
                  {.x = -sheet.width / 2, .y = -170, .padding = 16});
    gameUiMod::createInputBox(content, 1, sheet.width, sheet.height);
    const TextField field = myWidget::newTextField(content, {.width = sheet.width - 30,
                                                             .height = sheet.height - 30,
                                                             .holder = "请输入信件内容",
                                                             .multi = true,
                                                             .maxLength = 100});
    // The options are captured by copy, since the reference does not outlive this call. The text
    // is read at the press, not now.
    myWidget::newButton(content, {.label = {"发  送"}, .onRelease = [=] { send(options, field.text(), box); }})
        .at(0, 186);
    func::tryCall(options.onCreate);
}

}
