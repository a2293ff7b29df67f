// The last step before a red envelope is sent.
#include <algorithm>
#include <numeric>

#include "engine/core/search.hpp"
#include "engine/core/text.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/layout.hpp"
#include "lib/func/prompt.hpp"
#include "modules/chat/channels.hpp"
#include "modules/player/propMod.hpp"
#include "scenes/chat/views/redBoxFrame.hpp"
#include "scenes/chat/views/redBoxSendViews.hpp"
#include "store/looks.hpp"

namespace chat {
namespace {

// Used both for the text on the sheet and for the callback, so what the player reads is what is
// sent.
constexpr auto greeting = "恭喜发财，大吉大利";

// Raises the sheet to leave room for the skins below it.
constexpr double sheetRaise = 150;
constexpr double valueWidth = 260;
constexpr double valueLeft = -90;
constexpr Size stripSize{650, 210};
// The strip is 210 high, so it reaches from 225 to 435 below the middle, with its title at 199.
constexpr double stripY = 330;  ///< Below the middle of the screen.
constexpr double firstSkinX = 80;
constexpr double skinPitch = 140;

void addDescription(Group sheet, int propId) {
    constexpr double effectY = 10;
    constexpr double greetingY = 115;
    // For an unknown prop the texts come from an empty configuration, while the picture is still
    // looked up by the id.
    const propMod::PropCfg item = propMod::getPropCfg(propId).value_or(propMod::PropCfg{});
    uiMod::strokeText(sheet, {item.title, 38, "newColor2"}).at(0, -225);
    imgMod::newImage(sheet, text::cat("assets/scene/chat/chat_1/box_", propId, ".png")).at(0, -115);
    // Labels end at valueLeft and values begin there, which lines up both rows on one edge.
    uiMod::newText(sheet, {"效果: ", 24, "newColor2"}).anchor(1, 0).at(valueLeft, effectY - 24);
    uiMod::newText(sheet, {.text = item.detail3, .size = 24, .width = valueWidth})
        .anchor(0, 0)
        .at(valueLeft, effectY - 24);
    uiMod::newText(sheet, {"留言: ", 24, "newColor2"}).anchor(1, 0.5).at(valueLeft, greetingY);
    const Point frame{valueLeft + valueWidth / 2, greetingY};
    // This serves only as a frame: the greeting is laid over it as plain text. Its centre is x =
    // -90 + 260 / 2 = 40.
    gameUiMod::createInputBox(sheet, 6, valueWidth, 80).at(frame);
    uiMod::newText(sheet, {greeting, 24}).at(frame);
}

bool isUnlocked(int skinId) { return holds(gConfigure::unlockRedBoxSkinList(), skinId); }

// Ids run from 0 to the highest one inclusive, hence the + 1. The stable partition keeps each half
// in rising order: with a highest id of 4 and 0 and 3 unlocked, the result is 0, 3, 1, 2, 4.
std::vector<int> skinsUnlockedFirst() {
    std::vector<int> skinIds(chatModel::getRedBoxMaxId() + 1);
    std::iota(skinIds.begin(), skinIds.end(), 0);
    std::ranges::stable_partition(skinIds, isUnlocked);
    return skinIds;
}

void addSkinStrip(Group popup) {
    const Point center{screenMW(), screenMH() + stripY};
    gameUiMod::createTitleWithLine(popup, {.style = 4, .label = {"皮肤选择", 28, "newColor2"}})
        .at(center.x, center.y - stripSize.height / 2 - 26);
    const std::vector<int> skinIds = skinsUnlockedFirst();
    // A highest id of 5 means six previews with five gaps, so the width is 2 * 80 + 5 * 140 = 860,
    // with equal margins at both ends.
    const ScrollView::Options window{.x = center.x,
                                     .y = center.y,
                                     .width = stripSize.width,
                                     .height = stripSize.height,
                                     .scrollWidth = 2 * firstSkinX + chatModel::getRedBoxMaxId() * skinPitch,
                                     .verticalScrollDisabled = true};
    const Group strip = makeView<ScrollView>(popup, window)->getView();
    // Created before the previews, so that it shines from behind them. One picture serves all
    // skins and moves to the chosen one.
    const Image highlight = imgMod::newImage(strip, "assets/unpack/light/light19.png").setVisible(false);
    for (int place = 0; const int skinId : skinIds) {
        const Point position{firstSkinX + skinPitch * place++, stripSize.height / 2};
        const Image preview =
            imgMod::newImage(strip, text::cat("assets/scene/chat/chat_2/preview", skinId, ".png")).at(position);
        // Stores the skin at once, so the choice holds even if the pop-up is closed without
        // sending.
        const auto select = [highlight, position, skinId] {
            gConfigure::lastUseRedBoxSkinId() = skinId;
            highlight.at(position).setVisible(true);
        };
        // Marks the skin used last. If no preview has that id, the highlight stays hidden until
        // the player picks one.
        if (skinId == gConfigure::lastUseRedBoxSkinId()) select();
        if (isUnlocked(skinId)) {
            uiMod::touchDelegate(preview, select);
        } else {
            func::fillGrey(preview);
            uiMod::touchDelegate(preview, [] { func::prompt("红包皮肤未解锁"); });
        }
    }
}

}

Group createSendRedBoxView(Group parent, int redBoxPropId, Fn<void(const std::string& greeting)> onRedBoxSend) {
    const Group popup = newRedBoxPopup(parent);
    const Group sheet = addRedBoxSheet(popup, "assets/unpack/box_new/box_send_red.png", -sheetRaise);
    addDescription(sheet, redBoxPropId);
    // Closes the pop-up before reporting, and holds it by value because the button outlives this
    // call.
    const auto send = [popup, onRedBoxSend] {
        popup.remove();
        func::tryCall(onRedBoxSend, greeting);
    };
    myWidget::newButton(sheet, {.normal = 18, .label = {"发送红包"}, .onRelease = send}).at(0, 220);
    // Added to the pop-up and not to the sheet, since the strip is placed in the screen's
    // coordinates.
    addSkinStrip(popup);
    return popup;
}

}
