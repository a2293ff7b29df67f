/*
 * Opens the two dialogs that lead to a map, one by typing a name and one by picking from a list.
 * Both end alike: the box is removed, then the scene is asked through the delegate to load the map
 * of that name.
 */
#include "scenes/commonMapTool/dialogs.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "lib/func/prompt.hpp"
#include "lib/ui/lists.hpp"

namespace commonMapTool {

void openCreateDialog(Group parent, Delegate<Action> delegate) {
    constexpr const char* hint = "英文数字";
    const auto box = popupMod::createPromptBox(
        {.parent = parent, .label = {"创建地图"}, .height = 375, .buttonType = popupMod::Buttons::confirmAndCancel});
    uiMod::newText(box->content, {hint, 24, "newColor4"}).at(0, -84);
    gameUiMod::createInputBox(box->content, 6, 400, 60).at(0, -18);
    const TextField field = myWidget::newTextField(box->content, {.width = 370, .holder = hint}).at(0, -18);
    box->btnConfirm->setOnRelease([box, field, delegate] {
        // Spaces are dropped everywhere, not just at the ends: " my map " becomes "mymap". A name
        // of spaces alone therefore counts as empty.
        const std::string name = text::replaceAll(field.text(), " ", "");
        if (name.empty()) {
            func::prompt("首个字母不能为空");
        } else if (delegate.callAction(&Action::createMap, name)) {
            // Reached only when the map was created. Otherwise the box stays open with the text in
            // it, so that another name can be tried.
            box.remove();
            delegate.callAction(&Action::loadMap, name);
        }
    });
}

void openModifyDialog(Group parent, Delegate<Action> delegate) {
    constexpr Size rowSize{500, 60};
    const auto box = popupMod::createPromptBox({.parent = parent, .label = {"编辑地图"}, .height = 800});
    uiMod::newText(box->content, {"选择要编辑的地图配置", 24, "newColor4"}).at(0, box->room.top() + 40);
    const std::vector<std::string> names = delegate.callAction(&Action::getMapConfigList);
    // Captures by value, since the list and the buttons keep using the box, the names and the
    // delegate after this function has returned. The names are those found on opening.
    const auto drawRow = [=](int position) {
        // The list counts positions from 1, the vector from 0.
        const std::string name = names[position - 1];
        const auto open = [box, delegate, name] {
            box.remove();
            delegate.callAction(&Action::loadMap, name);
        };
        const Group row = display::newGroup(box->content);
        imgMod::newKitImage(row, "card", rowSize).anchor(0, 0);
        // Starting at 24 and at most 310 wide, a long name ends by 334, short of the button placed
        // at 424.
        uiMod::shrinkToFit(uiMod::newText(row, {name}).anchor(0, 0.5).at(24, rowSize.height / 2),
                           {310, rowSize.height});
        myWidget::newButton(row, {.label = {"修 改", 24}, .width = 130, .height = 48, .onRelease = open})
            .at(rowSize.width - 76, rowSize.height / 2);
        return row;
    };
    ui::drawScrollList({.parent = box->content,
                        .top = box->room.top() + 90,
                        .width = rowSize.width,
                        .height = 550,
                        .totalMember = static_cast<int>(names.size()),
                        .addY = 5,
                        .drawViewG = drawRow,
                        .isMsg = true});
}

}
