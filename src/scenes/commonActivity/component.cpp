/*
 * Builds the parts that the festival's views share, mostly around pictures that the model looks up
 * by name for the current festival. An item's picture is found through a name made from its id,
 * which lets ItemBox change to another item without being rebuilt. askForCount joins a prompt box,
 * a slider and two lines of text through one shared count, and hands that count over when the
 * player confirms.
 */
#include "scenes/commonActivity/component.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/award/goodsAwardMod.hpp"

namespace commonActivity {
namespace {

// Item id 7 gives "item7"; the festival's image table has to use the same names.
std::string pictureNameOf(const ShopEntry& item) { return text::cat("item", item.itemId()); }

Picture addFramedItem(Group parent, const ShopEntry& item) {
    imgMod::newImageRect(parent, "assets/unpack/box_draw/new_item_box.png", itemSize, itemSize);
    return newItemPicture(parent, item);
}

}

Picture newPicture(Group parent, std::string_view name, Size size) {
    const model::ImageEntry entry = model::getImgUrl(name);
    return imgDownloadMod::create(
        parent, {.downloadUrl = entry.download, .pathUrl = entry.path, .width = size.width, .height = size.height});
}

Picture newFittedPicture(Group parent, std::string_view name, Size room) {
    const model::ImageEntry entry = model::getImgUrl(name);
    // The completion callback needs the picture that create has yet to return, so both share this
    // holder. If the callback runs inside create, the holder is still empty and nothing happens;
    // the direct call to fit afterwards covers that case. If the image is not there yet, that call
    // does nothing and the callback does the work later.
    const auto shown = std::make_shared<Picture>();
    const auto fit = [shown, room](bool) {
        const Image img = *shown ? (*shown)->img : Image();
        // The smaller ratio wins, so neither side exceeds the room: 200 by 100 in a room of 300 by
        // 300 is scaled by 1.5 to 300 by 150. A side of anyLength gives an infinite ratio and
        // leaves the choice to the other side, so one side must be finite.
        if (img) img.setScale(std::min(room.width / img.width(), room.height / img.height()));
    };
    *shown = imgDownloadMod::create(parent, {.downloadUrl = entry.download, .pathUrl = entry.path, .onComplete = fit});
    fit(true);
    return *shown;
}

Picture newItemPicture(Group parent, const ShopEntry& item) {
    return newPicture(parent, pictureNameOf(item), {itemSize, itemSize});
}

ItemBox::ItemBox(Group parent, const ShopEntry& item) : View(parent), picture(addFramedItem(root, item)) {
    // The strip's right end, where the count is aligned, lies at -3 + 60 = 57, just inside the
    // frame's edge at 63. Longer numbers grow to the left.
    constexpr Point strip{-3, 43};
    constexpr Size stripSize{120, 30};
    uiMod::createFadeBox(root, {.normal = 6, .width = stripSize.width, .height = stripSize.height})
        .at(strip)
        .setXScale(-1);
    count =
        uiMod::strokeText(root, {text::cat(item.num), 24}).anchor(1, 0.5).at(strip.x + stripSize.width / 2, strip.y);
}

void ItemBox::update(const ShopEntry& item) {
    const model::ImageEntry entry = model::getImgUrl(pictureNameOf(item));
    picture->update(entry.path, entry.download);
    count.setText(text::cat(item.num));
}

Widget<ItemBox> createItemBox(Group parent, const ShopEntry& item) { return makeView<ItemBox>(parent, item); }

Group createInitView(Group parent) {
    const Json& activity = model::getCommonActivity(model::getNowActivityId());
    // The stamps are moved from UTC to server time first, so the range names the days of the
    // server's calendar.
    const auto dayOf = [&](const char* field) { return timelib::UTCToServer(UnixStamp(activity[field].count())); };
    const std::string days = timelib::getDateRangeFormat(dayOf("beginTime"), dayOf("endTime"));
    const auto drawPaper = [](Group place, Size room) { newFittedPicture(place, "imgPaper", room); };
    return gameUiMod::createCommonActivityInitView({.parent = parent,
                                                    .drawPicture = drawPaper,
                                                    .timeText = days + "(" + model::getTimeHoursStr() + ")",
                                                    .contentText = model::getText("initViewText")});
}

Group addPanel(Group parent, const std::string& path, const Rect& area) {
    return ui::newSprite9Image({.group = parent,
                                .path = path,
                                .width = area.width,
                                .height = area.height,
                                .x = area.center().x,
                                .y = area.center().y});
}

Group newFact(Group parent, const std::string& label, const std::string& value, double size) {
    return uiMod::richText(parent, {{label}, {.content = value, .color = "newColor7"}},
                           {.size = size, .color = "newColor4"});
}

// Two awards read like "Ax2、Bx1"; an empty list gives an empty text.
std::string describe(const Awards& awards) {
    std::vector<std::string> parts;
    for (const AwardTuple& award : awards)
        parts.push_back(text::cat(goodsAwardMod::GetGoodsName(award), "x", award.num));
    return text::join(parts, "、");
}

void askForCount(Group parent, const CountBoxOptions& options) {
    // Shared by the slider's callback and the confirm button, which both run after this function
    // has returned. It holds 1 until the slider reports a value.
    const auto count = std::make_shared<Count>(1);
    const auto box = popupMod::createPromptBox({.parent = parent,
                                                .label = {options.title},
                                                .height = 560,
                                                .buttonType = popupMod::Buttons::confirmAndCancel,
                                                .okListener = [options, count] { options.onConfirm(*count); }});
    // The page starts at the upper edge of the box's free room, so the heights below are distances
    // down from there.
    const Group page = display::newGroup(box->content).at(0, box->room.top());
    addFramedItem(display::newGroup(page).at(0, 75), options.item);
    uiMod::newText(page, {options.item.name, 28, "newColor2"}).at(0, 166);

    const Group lines = display::newGroup(page);
    const auto showCount = [options, count, lines](Count chosen) {
        *count = chosen;
        // The two lines have a group of their own, so each new value redraws them alone and leaves
        // the item and the slider in place. A choice of 3 out of 10 shows "3/10".
        lines.removeChildren();
        uiMod::richText(lines, options.describeTotal(chosen), {.color = "newColor4"}).at(0, 212);
        newFact(lines, options.countLabel, text::cat(chosen, "/", options.most), 26).at(0, 258);
    };
    // The listener is given at creation and the initial value set afterwards, so that value can
    // already reach showCount.
    gameUiMod::createValueSlider(page, {.range = {.max = options.most}, .onValueChanged = showCount})
        .at(0, 324)
        ->setValue(options.initial);
}

}
