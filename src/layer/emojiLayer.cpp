/*
 * Builds a scrolling grid of emoji icons on a background image and hands the key of a tapped icon
 * to the caller. createEmojiLayer takes the sorted keys from chatModel, and newIcon decides for
 * each one whether a tap reports the key or only explains that it is locked. The list and the
 * locks are read once, while the picker is built, so a later change shows only in a newly made
 * picker.
 */
#include "layer/emojiLayer.hpp"

#include "engine/widgets/scrollView.hpp"
#include "host/kit/headMod.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/layout.hpp"
#include "lib/func/prompt.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/chat/channels.hpp"

namespace commonLayer {
namespace {

constexpr int iconsInRow = 7;
constexpr double iconSize = 80;
constexpr double iconGap = 15;
constexpr double iconPitch = iconSize + iconGap;
constexpr Size window{emojiLayerSize.width, emojiLayerSize.height - 20};

Object newIcon(Group parent, const std::string& key, const Fn<void(const std::string&)>& onChoose) {
    const Group icon =
        headMod::newEmojiIcon(parent, {.emojiKey = key, .width = iconSize, .height = iconSize, .isStatic = true});
    if (chatModel::isEmojiLocked(key)) {
        func::setGray(icon);
        // A locked icon still answers a tap, but only with the prompt; onChoose is not called for
        // it.
        uiMod::touchDelegate(icon, [] { func::prompt("圣上尚未解锁此表情"); });
    } else {
        uiMod::btnClickEffect(icon, [onChoose, key] { func::tryCall(onChoose, key); });
    }
    return icon;
}

}

Group createEmojiLayer(Group parent, Fn<void(const std::string& emojiKey)> onChoose) {
    const Group picker = display::newGroup(parent).swallowTouches();
    ui::newSprite9Image({.group = picker,
                         .path = "assets/unpack/box_draw/goto_box.png",
                         .width = emojiLayerSize.width,
                         .height = emojiLayerSize.height});
    const auto list = makeView<ScrollView>(picker, ScrollView::Options{.width = window.width,
                                                                       .height = window.height,
                                                                       .topPadding = iconGap / 2,
                                                                       .bottomPadding = iconGap / 2,
                                                                       .horizontalScrollDisabled = true});
    std::vector<Object> icons;
    for (const chatModel::EmojiKey& emoji : chatModel::getSortedEmojiKeys())
        icons.push_back(newIcon(list->getView(), emoji.key, onChoose));
    // Positions are icon centres. Seven icons span six pitches, 6 * 95 = 570, so the first centre
    // lies at (706 - 570) / 2 = 68 and the last at 638, which leaves 28 free on either side.
    uiMod::gridLayout(icons, {.numOfLine = iconsInRow,
                              .x = (window.width - (iconsInRow - 1) * iconPitch) / 2,
                              .y = iconSize / 2,
                              .xPadding = iconPitch,
                              .yPadding = iconPitch});
    return picker;
}

}
