// The lists of banquets: the player's own and attended ones, and those open to him, a tab a kind.
#include <algorithm>

#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/lists.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/banquet/edges.hpp"
#include "scenes/banquet/views/enterView.hpp"

namespace banquet {
namespace {

// Builds two full-screen views over the enter view: the player's own and attended banquets under
// two tabs, and the banquets he can join under a tab for each kind. Scroll lists draw their rows
// through callbacks that hold copies of the data, since the vectors they come from are locals or
// arguments. The grand banquets use a pager instead, which fills a page when it is first shown.
// Choosing a banquet in either view removes that view and then calls enterBanquet with the row's
// ids.
const std::string art = "assets/scene/banquet/";
constexpr Millis countdownEvery = 1000;
constexpr double maskAlpha = 0.7;
// Below is what the top offset and the bottom margin take together: the list starts 130 under
// EX_T() and ends 150 above the bottom of the screen.
constexpr double myListTop = 130, myListBelow = 280, myRowPitch = 280;
// By the same sum these lists end 240 above the bottom, which leaves room for the tabs.
constexpr double joinListTop = 100, joinListBelow = 340;
constexpr double tabPitch = 130, tabsAboveBottom = 120;
constexpr double pagerBelow = 220;
/// Whole figures stand lower than the subtitle above them.
constexpr double holderScale = 0.5, coHostScale = 0.45;

/// The picture number of a banquet of that kind.
int pictureOf(const BanquetCfg& cfg) {
    // Family pictures are numbered by id, night ones by id less 4, so id 5 takes picture 1. The
    // remaining kind goes by inviteNum.
    if (cfg.type == Kind::family) return cfg.id;
    if (cfg.type == Kind::night) return cfg.id - 4;
    return cfg.inviteNum;
}

std::string pictureFolder(const BanquetCfg& cfg) { return text::cat(art, "type/", cfg.type, "/"); }

// Turns negative once the end has passed, which addRowCountdown uses to stop.
Count secondsLeft(const Banquet& row) { return row.endOn - timeMod::getTime(); }

/// Shows what is left of the row's banquet, every second, until the row goes or the end has passed.
void addRowCountdown(Text text, const Banquet& row, Fn<void()> atZero) {
    // The first tick comes a second later, so the text is filled here to avoid a blank start.
    text.setText(timelib::formatTime(secondsLeft(row)));
    // The callback has to cancel its own timer, which does not exist until every() returns. It
    // therefore holds a shared slot that is filled afterwards.
    const auto tick = std::make_shared<Timer>();
    *tick = timer::every(text, countdownEvery, [text, row, atZero, tick] {
        const Count left = secondsLeft(row);
        // With atZero given, the text goes 2, 1, and the tick that reads 0 calls atZero instead of
        // drawing. Without it 0 is drawn. In both cases the tick that reads -1 cancels the timer.
        if (left < 0) return tick->cancel();
        if (left == 0 && atZero) return atZero();
        text.setText(timelib::formatTime(left));
    });
}

Group emptyBox(Group parent) {
    const Group box = display::newGroup(parent);
    imgMod::newImage(box, "assets/unpack/box_new/box_empty.png").at(screenMW(), screenMH());
    imgMod::newImage(box, art + "title_no_banquet.png").at(screenMW(), screenMH() + 140);
    return box;
}

Group closeableView(Group parent) {
    const Group view = display::newGroup(parent);
    uiMod::createMaskLayer(view, {.alpha = maskAlpha});
    return view;
}

// Removing the view takes its rows along, and with them their countdowns, which belong to the row
// texts.
void addCloseButton(Group view) {
    myWidget::newButton(view,
                        {.defaultFile = "assets/unpack/button/btn_close20.png", .onRelease = [view] { view.remove(); }})
        .at(57, usableBottom() - 80);
}

Group holderHead(Group parent, const Banquet& row) {
    const Group head = display::newGroup(parent);
    // A holder with headId 0 is drawn with 1001; another id is used as it is.
    headMod::createRoleHeadWithBox(
        head, {.headId = row.holder.headId == 0 ? 1001 : row.holder.headId, .headWearId = row.holder.headFrameId})
        .setScale(0.6);
    if (row.isUnion) imgMod::newImage(head, art + "icon_union.png").at(30, 30);
    return head;
}

}

void EnterView::createMyBanquetList(const MyBanquets& lists) {
    const Group view = closeableView(group);
    imgMod::newImage(view, "assets/unpack/box/box_line.png").at(screenMW(), usableBottom() - 160);
    addCloseButton(view);
    imgMod::newImage(view, art + "title_my_banquet.png").at(screenMW(), EX_T() + 80);

    // Own banquets come first and attended ones second; the captions and icons below follow the
    // same order.
    const std::vector<Banquet> tabsRows[] = {lists.banquetList, lists.joinBanquetList};
    std::vector<Group> contents;
    for (int tab = 1; tab <= 2; ++tab) {
        const std::vector<Banquet>& rows = tabsRows[tab - 1];
        const Group content = display::newGroup(view);
        // Stored before the check for an empty list, so that both tabs have an entry and contents
        // lines up with looks and icons.
        contents.push_back(content);
        if (rows.empty()) {
            emptyBox(content);
            continue;
        }
        const bool isOwn = tab == 1;
        // The callback captures rows by value. The name refers to a local array that is gone when
        // this method returns, while rows may be drawn later, on scrolling.
        ui::drawScrollList(
            {.parent = content,
             .x = screenMW(),
             .top = EX_T() + myListTop,
             .width = screenW(),
             .height = screenH() - EX_T() - myListBelow,
             .totalMember = static_cast<int>(rows.size()),
             .rowHeight = myRowPitch,
             .drawViewG = [this, rows, isOwn, view](int index) -> Object {
                 // The list counts its rows from 1, the vector from 0.
                 const Banquet& row = rows[static_cast<std::size_t>(index - 1)];
                 const BanquetCfg cfg = callAction(&Action::getBanquetCfgById, row.banquetCfgId);
                 // The line is made without a parent and handed back to the list.
                 const Group line = display::newGroup(Group());
                 // Everything in the row is placed from its middle, half a pitch (140) down, so
                 // negative offsets go left and up.
                 const Group place = display::newGroup(line).at(screenMW(), myRowPitch / 2);
                 imgMod::newImage(place, text::cat(pictureFolder(cfg), "box_my.png"));
                 imgMod::newImage(place, text::cat(pictureFolder(cfg), "banquet", pictureOf(cfg), ".png"))
                     .setScale(cfg.type == Kind::family ? 1 : 0.68)
                     .at(-220, 0);
                 uiMod::newText(place, {cfg.name, 28, "newColor8"}).anchor(0, 0.5).at(-90, -80);
                 // Outside a sprint a popularity of 0 is left blank; during one it is shown even
                 // at 0.
                 const bool isBlank = !isSprint && row.curPopularity == 0;
                 uiMod::richText(place,
                                 {{.content = isBlank ? " " : "宴会热度: "},
                                  {.content = isBlank ? " " : text::cat(row.curPopularity), .color = "newColor3"}},
                                 {.size = 24})
                     .anchor(0, 0.5)
                     .at(-90, -36);
                 // A family banquet has limited seats and reads like 3/8; the others give only the
                 // number of guests.
                 const Rich seats =
                     cfg.type == Kind::family
                         ? Rich{{.content = "席位："}, {.content = text::cat(row.curNum, "/", row.limitNum)}}
                         : Rich{{.content = "赴宴人数："}, {.content = text::cat(row.curNum)}};
                 uiMod::richText(place, seats, {.size = 24}).anchor(0, 0.5).at(-90, 0);
                 if (row.endOn.seconds > 0) {  // an end stamp: a row that came with 0 seconds left reads 00:00:00
                     uiMod::newText(place, {"剩余时间: ", 22, "newColor8"}).anchor(0, 0.5).at(-90, 40);
                     const Text left = uiMod::newText(place, {"", 22, "newColor8"}).anchor(0, 0.5).at(20, 40);
                     // In the player's own tab the end of a banquet calls enter; an attended one
                     // just runs out.
                     addRowCountdown(left, row, isOwn ? action(&Action::enter) : Fn<void()>());
                 }
                 myWidget::newButton(
                     place, {.defaultFile = art + "btn_go_banquet3.png",
                             .onRelease =
                                 [this, view, row] {
                                     // The list goes first, so that it does not lie over the
                                     // banquet being entered.
                                     view.remove();
                                     callAction(&Action::enterBanquet,
                                                Ids{.banquetId = row.id, .banquetCfgId = row.banquetCfgId}, false);
                                 }})
                     .at(250, 60);
                 return line;
             }});
    }

    // The tabs: the chosen one bright, the other all but invisible and still touchable.
    const char* captions[] = {"已开启", "已赴宴"};
    std::vector<std::pair<Image, Text>> looks;
    std::vector<Image> icons;
    // The buttons need the function before it can be written, because it needs the finished looks
    // and contents. They hold a shared slot and read it only when tapped.
    const auto select = std::make_shared<Fn<void(int)>>();
    for (int tab = 1; tab <= 2; ++tab) {
        // Places the tabs from the right edge: tab 1 at 200 from it, tab 2 at 70.
        const Group button =
            display::newGroup(view).at(screenW() - 70 - tabPitch * (2 - tab), usableBottom() - tabsAboveBottom);
        const Image light = imgMod::newImage(button, "assets/unpack/button/record_tab_bg.png");
        icons.push_back(imgMod::newImage(button, tab == 1 ? "assets/unpack/button/my_banquet.png"
                                                          : "assets/unpack/button/join_banquet.png")
                            .at(0, -14));
        const Text caption = uiMod::newText(button, {captions[tab - 1], 22}).at(0, 30);
        looks.emplace_back(light, caption);
        uiMod::touchDelegate(button, [select, tab] { (*select)(tab); });
    }
    // Starts at 0, which is no tab, so that the first select(1) is not taken for a tap on the tab
    // already shown.
    const auto shown = std::make_shared<int>(0);
    *select = [looks, icons, contents, shown](int tab) {
        if (*shown == tab) return;
        *shown = tab;
        for (std::size_t index = 0; index < looks.size(); ++index) {
            const bool isOn = static_cast<int>(index) + 1 == tab;
            looks[index].first.setAlpha(isOn ? 1 : 0.01);
            uiMod::setFontColor(looks[index].second, isOn ? "newColor1" : "newColor19");
            uiMod::setFillColor(icons[index], isOn ? "newColor1" : "newColor19");
            // Both lists were built above, so a change of tab only switches which one is visible
            // and keeps its scroll place.
            contents[index].setVisible(isOn);
        }
    };
    (*select)(1);
}

void EnterView::joinBanquestList(const std::vector<Banquet>& rows) {
    const Group view = closeableView(group);
    imgMod::newImage(view, art + "banquet_invate_bg.png").at(screenMW(), screenMH());
    const auto close = myWidget::newButton(
        view, {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = [view] { view.remove(); }});
    close.at(screenW() - 50, EX_T() + 50);
    imgMod::newImage(view, art + "title_select_banquet.png").at(screenMW(), EX_T() + 60);
    imgMod::newImage(view, art + "tabs_decoration.png").at(screenMW(), usableBottom() - tabsAboveBottom);

    // One list a kind, at index type - 1: family, night, grand. The pages below take them by that
    // index.
    std::vector<Banquet> byKind[3];
    int highest = 0;
    for (const Banquet& row : rows) {
        // A type outside the three kinds is skipped; it would index past the array.
        if (row.type < Kind::family || row.type > Kind::grand) continue;
        byKind[row.type - 1].push_back(row);
        highest = std::max(highest, row.type);
    }
    // Shared by all three pages. It holds the view and closes it before entering.
    const auto enterRow = [this, view](const Banquet& row) {
        view.remove();
        callAction(&Action::enterBanquet, Ids{.banquetId = row.id, .banquetCfgId = row.banquetCfgId}, false);
    };

    // Three tabs at a pitch of 130, starting one pitch left of the middle, so the second stands in
    // the centre.
    const auto menu = tabPanel::createTabMenu(view, {.tabCfg = {"皇室\n家宴", "画舫\n夜宴", "全区\n盛宴"},
                                                     .x = screenMW() - tabPitch,
                                                     .y = usableBottom() - tabsAboveBottom,
                                                     .spacing = tabPitch,
                                                     .tabSize = {120, 84},
                                                     .labelSize = 26,
                                                     .defaultFile = "assets/unpack/button/style67_default.png",
                                                     .overFile = "assets/unpack/button/style67_over.png"});
    // Each page is built by its own function, which holds its own copy of the list because byKind
    // ends with this method.
    menu->addCreateFunc(Kind::family, [this, list = byKind[0], enterRow](Group page) {
        if (list.empty()) return (void)emptyBox(page);
        // Two banquets share a line, rounded up: 5 banquets make 3 lines.
        const int rowCount = static_cast<int>((list.size() + 1) / 2);
        ui::drawScrollList(
            {.parent = page,
             .x = screenMW(),
             .top = EX_T() + joinListTop,
             .width = screenW(),
             .height = screenH() - EX_T() - joinListBelow,
             .totalMember = rowCount,
             .drawViewG = [this, list, enterRow](int r) -> Object {
                 const Group line = display::newGroup(Group());
                 for (int i = 1; i <= 2; ++i) {
                     const std::size_t index = static_cast<std::size_t>(2 * (r - 1) + i - 1);
                     if (index >= list.size()) break;
                     const Banquet& row = list[index];
                     const BanquetCfg cfg = callAction(&Action::getBanquetCfgById, row.banquetCfgId);
                     // The cells are centred at one quarter and three quarters of the width.
                     const Group cell = display::newGroup(line).at(screenW() / 4 * (2 * i - 1), 200);
                     imgMod::newImage(cell, text::cat(pictureFolder(cfg), "box_join", cfg.isSprint ? 2 : 1, ".png"));
                     uiMod::newText(cell, {cfg.name, 26, "newColor11"}).at(0, -160);
                     holderHead(cell, row).at(-90, -80);
                     uiMod::newText(cell, {row.holder.name, 22, "newColor8"}).anchor(0, 0.5).at(-40, -80);
                     uiMod::newText(cell, {text::cat("席位: ", row.curNum, "/", row.limitNum), 22}).at(0, -10);
                     if (row.endOn.seconds > 0) {  // an end stamp: a row that came with 0 seconds left reads 00:00:00
                         uiMod::newText(cell, {"倒计时 : ", 22}).anchor(1, 0.5).at(-10, 24);
                         const Text left = uiMod::newText(cell, {"", 22}).anchor(0, 0.5).at(-10, 24);
                         // No action at zero here: the text runs down to 0 and the timer stops on
                         // the next tick.
                         addRowCountdown(left, row, {});
                     }
                     // The same rule as in the player's own list, but the text is left out
                     // altogether rather than blanked.
                     if (isSprint || row.curPopularity != 0)
                         uiMod::newText(cell, {text::cat("热度值: ", row.curPopularity), 22}).at(0, 58);
                     myWidget::newSingleBtn(cell, {.normal = 65, .onRelease = [enterRow, row] { enterRow(row); }},
                                            "text_join2")
                         .at(0, 130);
                 }
                 return line;
             }});
    });
    // One banquet a line. Unlike the family page it has no countdown, and it shows the popularity
    // even at 0.
    menu->addCreateFunc(Kind::night, [this, list = byKind[1], enterRow](Group page) {
        if (list.empty()) return (void)emptyBox(page);
        ui::drawScrollList(
            {.parent = page,
             .x = screenMW(),
             .top = EX_T() + joinListTop,
             .width = screenW(),
             .height = screenH() - EX_T() - joinListBelow,
             .totalMember = static_cast<int>(list.size()),
             .drawViewG = [this, list, enterRow](int index) -> Object {
                 const Banquet& row = list[static_cast<std::size_t>(index - 1)];
                 const BanquetCfg cfg = callAction(&Action::getBanquetCfgById, row.banquetCfgId);
                 const Group line = display::newGroup(Group());
                 const Group place = display::newGroup(line).at(screenMW(), 150);
                 // The numbering pictureOf() uses for night banquets; box, banquet and subtitle
                 // pictures share it.
                 const int picture = cfg.id - 4;
                 imgMod::newImage(place, text::cat(pictureFolder(cfg), "box_join", picture, ".png"));
                 imgMod::newImage(place, text::cat(pictureFolder(cfg), "banquet", picture, ".png"))
                     .setScale(0.7)
                     .at(-200, 0);
                 imgMod::newImage(place, text::cat(pictureFolder(cfg), "subtitle", picture, ".png")).at(60, -90);
                 holderHead(place, row).at(-20, -10);
                 uiMod::newText(place, {row.holder.name, 24, "newColor8"}).anchor(0, 0.5).at(40, -10);
                 uiMod::richText(
                     place, {{.content = "热度值: "}, {.content = text::cat(row.curPopularity), .color = "newColor3"}},
                     {.size = 24})
                     .anchor(0, 0.5)
                     .at(-60, 60);
                 myWidget::newButton(place, {.defaultFile = art + "btn_go_banquet2.png",
                                             .onRelease = [enterRow, row] { enterRow(row); }})
                     .at(240, 60);
                 return line;
             }});
    });
    menu->addCreateFunc(Kind::grand, [this, list = byKind[2], enterRow](Group page) {
        if (list.empty()) return (void)emptyBox(page);
        addGrandPager(page, list, enterRow);
    });
    // Opens the highest kind that has a banquet: with family and night rows, the night tab. With
    // no rows at all it opens family, which shows the empty box. The call follows the three
    // addCreateFunc calls, so the chosen page has its builder.
    menu->showTabContent(highest == 0 ? Kind::family : highest);
    // The grand banquets' pager reaches the top of the screen, and would take the close button's taps.
    close.toFront();
}

// Shows one banquet a page, with an arrow at either side. The caller has already dealt with an
// empty list, so page 1 exists.
void EnterView::addGrandPager(Group page, const std::vector<Banquet>& list, Fn<void(const Banquet&)> enterRow) {
    // Leaves 220 at the bottom for the tabs. The pager is centred at half its height, so it starts
    // at the top edge.
    const double height = screenH() - pagerBelow;
    // The pager wants its listener on creation, but the listener needs the pager and both arrows.
    // The shared slot joins them, and must be filled before a page is reported as shown.
    const auto onShown = std::make_shared<Fn<void(int)>>();
    const auto pager = myWidget::newSlideView(page,
                                              {.y = height / 2,
                                               .width = screenW(),
                                               .height = height,
                                               .onPageShown = [onShown](int shown) { (*onShown)(shown); }},
                                              {}, static_cast<int>(list.size()));
    const auto left = myWidget::newButton(page, {.defaultFile = "assets/unpack/other_new/arrow15.png",
                                                 .bounds = {100, 60},
                                                 .onRelease = [pager] { pager->prevPage(); }})
                          .at(40, height / 2);
    // Mirrors the picture, so that one file serves both directions.
    left.setScale(-1, 1);
    const auto right = myWidget::newButton(page, {.defaultFile = "assets/unpack/other_new/arrow15.png",
                                                  .bounds = {100, 60},
                                                  .onRelease = [pager] { pager->nextPage(); }})
                           .at(screenW() - 40, height / 2);
    *onShown = [this, pager, list, enterRow, left, right](int shown) {
        // With 3 pages, page 1 has only the right arrow, page 2 both and page 3 only the left one;
        // a single page has neither. This comes before the return below, because the arrows must
        // follow on a second visit too.
        left.setVisible(shown > 1);
        right.setVisible(shown < static_cast<int>(list.size()));
        const Group place = pager->getPage(shown);
        // A page that already has children was drawn on an earlier visit; drawing again would
        // stack a second set on the first.
        if (!place || !place.children().empty()) return;
        const Banquet& row = list[static_cast<std::size_t>(shown - 1)];
        const BanquetCfg cfg = callAction(&Action::getBanquetCfgById, row.banquetCfgId);
        const bool isCouple = cfg.inviteNum == Invite::couple;
        imgMod::newImage(place, text::cat(art, "bg_invate", cfg.inviteNum, ".png"));
        imgMod::newImage(place, text::cat(art, "bg_sub_title", cfg.inviteNum, ".png")).at(0, -380);

        // Those who stand beside the holder: the guests whose seat is not an ordinary one.
        std::vector<Person> coHosts;
        for (const Person& guest : row.guestList)
            if (guest.seatType != Seat::guest) coHosts.push_back(guest);
        const auto hasSeat = [&coHosts](int seat) {
            return std::ranges::any_of(coHosts, [seat](const Person& p) { return p.seatType == seat; });
        };
        // A couple banquet with nobody in the main seat gets an entry with only its seat set,
        // which drawSeat shows as an empty place.
        if (isCouple && !hasSeat(Seat::main)) coHosts.push_back({.seatType = Seat::main});
        // A mentor banquet likewise shows both second seats, taken or not.
        if (cfg.inviteNum == Invite::mentor) {
            for (const int seat : {Seat::secondLeft, Seat::secondRight})
                if (!hasSeat(seat)) coHosts.push_back({.seatType = seat});
        }
        // Tested after the empty entries were added, so a couple's holder stands to the left even
        // while the main seat is free. With no main seat he stays in the middle.
        const bool isHolderMoved = hasSeat(Seat::main) || std::ranges::any_of(coHosts, [](const Person& p) {
                                       return p.seatType == Seat::main;
                                   });
        const Point holderAt = isHolderMoved ? Point{-160, -40} : Point{0, -40};
        const auto drawSeat = [&place](const Person& person, Point at, int background, double scale,
                                       double emptyScale) {
            imgMod::newImage(place, text::cat(art, "seat_bg", background, ".png")).at(at.x, at.y + 150);
            if (!person.headMark.empty())
                headMod::createRoleWholeBody_role_half(place, {.headMark = person.headMark, .style = 3, .scale = scale})
                    .anchor(0.5, 1)
                    .at(at.x, at.y + 150);
            else
                imgMod::newImage(place, art + "no_player.png").setScale(emptyScale).at(at.x, at.y + 70);
            // An empty place has neither area nor name and gets no label. Either of the two is
            // enough for both lines to be drawn.
            if (person.areaId > 0 || !person.name.empty()) {
                uiMod::newText(place,
                               {"【" + func::createAreaTxt(static_cast<int>(person.areaId)) + "】", 24, "newColor1"})
                    .at(at.x, at.y + 200);
                uiMod::newText(place, {person.name, 24, "newColor1"}).at(at.x, at.y + 230);
            }
        };
        // The holder is drawn first, so a co-host who overlaps him lies in front.
        drawSeat(row.holder, holderAt, 1, holderScale, 1);
        for (const Person& coHost : coHosts) {
            // The main seat is to the right of the moved holder and 80 lower. The second seats
            // stand at the outer left and right; a seat that is neither main nor secondLeft goes
            // right.
            const Point at = coHost.seatType == Seat::main         ? Point{160, 40}
                             : coHost.seatType == Seat::secondLeft ? Point{-240, -40}
                                                                   : Point{240, -40};
            // A couple's second figure has the same seat picture as the holder; others get picture
            // 2 and a smaller empty figure.
            drawSeat(coHost, at, isCouple ? 1 : 2, coHostScale, isCouple ? 1 : 0.85);
        }
        const Group info = display::newGroup(place).at(0, 330);
        imgMod::newImage(info, "assets/unpack/box_new/box_feast_info.png");
        uiMod::richText(info, {{.content = "热度："}, {.content = text::cat(row.curPopularity), .color = "newColor2"}},
                        {.size = 24})
            .at(0, -20);
        if (row.isUnion) imgMod::newImage(info, art + "icon_union.png").at(-110, -20);
        myWidget::newSingleBtn(info, {.normal = 66, .onRelease = [enterRow, row] { enterRow(row); }}, "text_join")
            .at(0, 30);
    };
    // Comes last, because showing page 1 relies on the listener set above to fill it and set the
    // arrows.
    pager->jumpToPage(1);
}

}
