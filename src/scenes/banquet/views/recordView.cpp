/*
 * Builds a layer with two tabs over one shared content group: each switch empties that group and
 * draws one of two lists out of the same records. Both lists go through addRecordList, which sees
 * to the note, the empty case and the frame of a row, and calls back for what stands inside the
 * row. The constructor has to create content and fill tabs before its first showTab, because that
 * call uses both. Row callbacks find their data by index in the records member, so the lists must
 * not change while a drawn list is in use.
 */
#include "scenes/banquet/views/recordView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"
#include "scenes/banquet/edges.hpp"

namespace banquet {
namespace {

// The pitch is larger than the box, which leaves a gap of 180 - 165 = 15 between two rows.
constexpr double rowWidth = 740, rowBoxHeight = 165, rowPitch = 180;
constexpr double tabPitch = 110, tabsAboveBottom = 110;
// With the heights used below, the list keeps inside the frame: it begins at 120 against the
// frame's 100, and ends at SCREEN_H() - 160 against SCREEN_H() - 144. Change these together with
// the 244 in the frame's height.
constexpr double frameTop = 100, listTop = 120, listBelow = 280;

struct TabLook {
    const char* caption;
    const char* icon;
};
// Entry 0 belongs to tab 1. The order must match showTab, which draws the player's own banquets
// for tab 1.
constexpr TabLook tabLooks[] = {{"我的宴会", "assets/unpack/button/my_banquet.png"},
                                {"互宴次数", "assets/unpack/button/join_banquet.png"}};

/// A `time` that is no number shows as it was sent.
std::string timeText(const Json& time) {
    if (time.isNumber()) return timelib::formatToData(UnixStamp(time.count()));
    return time.string();
}

}

RecordView::RecordView(Group parent, Delegate<Action> delegate, Records shown)
    : ActivityView(parent, delegate), records(std::move(shown)) {
    uiMod::createMaskLayer(root, {.alpha = 0.6});
    imgMod::newImage(root, "assets/scene/banquet/banquet_record_bg.png").at(screenMW(), screenMH());
    // EX_T() cancels out of the lower edge: EX_T() + 100 + SCREEN_H() - EX_T() - 244 = SCREEN_H()
    // - 144, whatever the extra space on top.
    ui::newSprite9Image({.group = root,
                         .path = "assets/unpack/box_new/box_tab_frame.png",
                         .width = screenW(),
                         .height = SCREEN_H() - EX_T() - 244,
                         .x = screenMW(),
                         .y = EX_T() + frameTop,
                         .anchorY = 0});
    imgMod::newImage(root, "assets/unpack/box/box_line.png").at(screenMW(), usableBottom() - 144);
    // Everything in the view hangs under root, so removing root takes the lists and the tab
    // buttons with it.
    myWidget::newButton(root,
                        {.defaultFile = "assets/unpack/button/btn_close20.png", .onRelease = [this] { root.remove(); }})
        .at(57, usableBottom() - 80);
    content = display::newGroup(root);
    addTabs();
    showTab(1);
}

void RecordView::addTabs() {
    for (int tab = 1; tab <= 2; ++tab) {
        // Tabs are laid out from the right: tab 2 at screenW() - 70, tab 1 one pitch further left
        // at screenW() - 180.
        const Group button =
            display::newGroup(root).at(screenW() - 70 - tabPitch * (2 - tab), usableBottom() - tabsAboveBottom);
        // showTab reaches these parts by position: 0 is the background, 1 the icon, 2 the caption.
        // Anything new must be added after the caption.
        imgMod::newImage(button, "assets/unpack/button/record_tab_bg.png");
        imgMod::newImage(button, tabLooks[tab - 1].icon).at(0, -14);
        uiMod::newText(button, {tabLooks[tab - 1].caption, 22}).at(0, 30);
        // The lines stand half a pitch to each side, so the right line of tab 1 and the left line
        // of tab 2 fall on the same x, screenW() - 125.
        for (const double side : {-tabPitch / 2, tabPitch / 2})
            uiMod::createLine(button, {.width = 2, .height = 80}).at(side, 0);
        uiMod::touchDelegate(button, [this, tab] { showTab(tab); });
        tabs.push_back(button);
    }
}

void RecordView::showTab(int tab) {
    // shownTab starts at 0, so the constructor's showTab(1) gets through, while a tap on the tab
    // already open leaves its list as it is.
    if (tab == shownTab) return;
    shownTab = tab;
    for (int index = 1; index <= 2; ++index) {
        const Group button = tabs[static_cast<std::size_t>(index - 1)];
        const bool isShown = index == tab;
        const std::vector<Object> parts = button.children();
        parts[0].setAlpha(isShown ? 1 : 0.01);
        uiMod::setFillColor(parts[1], isShown ? "newColor1" : "newColor19");
        uiMod::setFontColor(parts[2], isShown ? "newColor1" : "newColor19");
    }
    // The two functions below only add to content, so the old list has to go first.
    content.removeChildren();
    if (tab == 1)
        addMyBanquets();
    else
        addJoinRecords();
}

// Draws the placeholder only for a count of 0; the result tells the caller to stop before building
// a list.
bool RecordView::addEmptyBox(std::size_t count) {
    if (count > 0) return false;
    imgMod::newImage(content, "assets/unpack/box_new/box_empty.png").at(screenMW(), screenMH());
    imgMod::newImage(content, "assets/scene/banquet/title_no_banquet.png").at(screenMW(), screenMH() + 140);
    return true;
}

/// A note above a list of the last 30 days, or the empty box; each row stands on the record frame.
void RecordView::addRecordList(const std::string& note, std::size_t count, Fn<void(Group, std::size_t)> drawRow) {
    // The note stands above the frame, clear of its edge.
    uiMod::newText(content, {note, 22, "newColor19"}).anchor(0, 1).at(20, EX_T() + frameTop - 6);
    // The note is already drawn here, so it shows above an empty list as well.
    if (addEmptyBox(count)) return;
    ui::drawTableList({.parent = content,
                       .x = screenMW(),
                       .top = EX_T() + listTop,
                       .width = rowWidth,
                       .height = SCREEN_H() - EX_T() - listBelow,
                       .totalMember = static_cast<int>(count),
                       .rowHeight = rowPitch,
                       .drawViewG = [drawRow](int index) -> Object {
                           // The row group is made without a parent and handed back for the list
                           // to place. drawRow is captured by value because a row may be drawn
                           // after addRecordList has returned.
                           const Group line = display::newGroup(Group());
                           ui::newSprite9Image({.group = line,
                                                .path = "assets/unpack/box_new/banquet_record_box.png",
                                                .width = rowWidth,
                                                .height = rowBoxHeight,
                                                .anchorX = 0,
                                                .anchorY = 0});
                           // The list counts rows from 1 and the vectors from 0.
                           drawRow(line, static_cast<std::size_t>(index - 1));
                           return line;
                       }});
}

void RecordView::addMyBanquets() {
    addRecordList("*仅记录最近30天的宴会", records.myBanquetList.size(), [this](Group line, std::size_t index) {
        const MyRecord& row = records.myBanquetList[index];
        // A record holds only the id of its banquet kind; the name and the type are looked up for
        // each row.
        const BanquetCfg cfg = callAction(&Action::getBanquetCfgById, row.banquetCfgId);
        uiMod::newText(line, {cfg.name, 24, "newColor2"}).anchor(0, 0.5).at(30, 40);
        uiMod::newText(line, {timeText(row.time), 24, "newColor19"}).anchor(1, 0.5).at(rowWidth - 30, 40);
        uiMod::createLine(line, {.width = rowWidth - 60}).at(rowWidth / 2, 80);
        // A family banquet has a fixed number of seats and shows both figures, such as 3/10; the
        // others show only the number of guests, such as 3.
        const Rich seats =
            cfg.type == Kind::family
                ? Rich{{.content = "席位："},
                       {.content = text::cat(row.curNum, "/", row.limitNum), .color = "newColor7"}}
                : Rich{{.content = "赴宴人数："}, {.content = text::cat(row.curNum), .color = "newColor7"}};
        uiMod::richText(line, seats, {.size = 24}).anchor(0, 0.5).at(30, 120);
        uiMod::richText(line,
                        {{.content = "热度值："}, {.content = text::cat(row.curPopularity), .color = "newColor7"}},
                        {.size = 24})
            .anchor(1, 0.5)
            .at(rowWidth - 30, 120);
    });
}

void RecordView::addJoinRecords() {
    addRecordList("*仅记录最近30天的互席记录", records.joinBanquetList.size(), [this](Group line, std::size_t index) {
        const JoinRecord& row = records.joinBanquetList[index];
        // A headId of 0 is replaced by 1001, so a record without a head still gets a picture.
        headMod::createRoleHeadWithBox(line, {.headId = row.headId == 0 ? 1001 : row.headId})
            .setScale(0.8)
            .at(90, rowBoxHeight / 2);
        const std::string name = "【" + func::createAreaTxt(static_cast<int>(row.areaId)) + "】" + row.name;
        uiMod::newText(line, {name, 24, "newColor2"}).anchor(0, 0.5).at(180, 40);
        uiMod::createLine(line, {.width = 500}).anchor(0, 0.5).at(180, 66);
        uiMod::richText(line, {{.content = "来宴："}, {.content = text::cat(row.joinBanquet), .color = "newColor7"}},
                        {.size = 24})
            .anchor(0, 0.5)
            .at(180, 96);
        uiMod::richText(line, {{.content = "回宴："}, {.content = text::cat(row.backBanquet), .color = "newColor11"}},
                        {.size = 24})
            .anchor(0, 0.5)
            .at(180, 132);
    });
}

}
