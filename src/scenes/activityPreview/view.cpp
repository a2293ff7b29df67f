/*
 * Builds the activity preview popup: a tab with the week's bars, a tab with posters by kind, and a
 * detail panel that both open through openIntroduction. The popup reads the model while it builds
 * its pages, so loaded, which requests the week, has to succeed first. Pages come from functions
 * registered with the tab menus, and rows, posters and awards are made as scrolling nears them, so
 * those callbacks hold copies or shared pointers. The panel's go button removes the popup and
 * hands over to jump, which opens the activity's own screen.
 */
#include "scenes/activityPreview/view.hpp"

#include "engine/core/files.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "engine/scene/sceneManager.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/nineSlice.hpp"
#include "lib/ui/stack.hpp"
#include "modules/navigation/activityWindows.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "scenes/activityPreview/model.hpp"
#include "store/contests.hpp"

namespace activityPreviewView {
namespace {

namespace model = activityPreviewModel;
using gConfigure::ActivityPreview;

const std::string art = "assets/scene/activity_preview/";
const std::string closeButton = "assets/unpack/button/btn_close7.png";
constexpr Size frameSize{750, 1202}, detailSize{750, 829};
// gridLength is seven days of dayWidth, 7 * 98 = 686; change them together, or the row lines and
// the day columns no longer end at the same place.
constexpr double dayWidth = 98, rowHeight = 116, gridLength = 686;
constexpr Size calendarWindow{700, 860}, introWindow{680, 860};
// A bar starts barGap below its row's top and ends at 2 + 113 = 115, one short of the next row's
// line at rowHeight 116. A higher bar needs a higher row.
constexpr double barHeight = 113, barGap = 2, barPadding = 10;
/// The name of a bar too narrow for it beside the icon.
constexpr double narrowNameSize = 22, narrowNameMargin = 4;
constexpr double posterGap = 10;
constexpr Size posterSize{660, 260};
constexpr double sectionGap = 30, detailTextWidth = 400, awardStep = 100;
constexpr int awardsPerRow = 4;
constexpr int crossExpeditionId = 10022;
constexpr int welfarePage = 4;
const std::string signUpScene = "scenes.crossBattle.views.signUp.scene";
const std::string crossEnterScene = "scenes.crossBattle.views.enter.scene";

struct Tab {
    std::string caption;
    int tabType;
};
// The tabType values are matched against the tabType of the configured descriptions; the order
// here is only the order of the tabs.
const Tab introTabs[] = {{"冲榜活动", 1}, {"休闲活动", 2}, {"副本活动", 3}};

std::string scopeName(int serviceScope) {
    switch (serviceScope) {
        case 2: return "跨服";
        case 3: return "全区";
        default: return "本服";
    }
}

// Sunday is set apart because its name does not use the numeral for 7, as the other days use
// theirs.
std::string dayName(int weekDay) { return weekDay == 7 ? "周日" : "周" + numlib::numToCH(weekDay); }

/// "榜单排名1-1，100；排名2-10，80；排名11+，20；"
std::string bandText(const Json& bands) {
    std::string line = "榜单";
    const std::size_t count = bands.size();
    for (std::size_t index = 0; index < count; ++index) {
        const Json& band = bands[index];
        // The last band is written as open-ended from its firstRank, and its lastRank is not
        // shown. A single band therefore reads as "排名1+".
        line += index + 1 < count
                    ? text::cat("排名", band["firstRank"].integer(), "-", band["lastRank"].integer(), "，",
                                band["score"].integer(), "；")
                    : text::cat("排名", band["firstRank"].integer(), "+，", band["score"].integer(), "；");
    }
    return line;
}

/// Leaves the calendar for the activity's own screen.
void jump(const ActivityPreview& info) {
    // A sceneId of 0 counts as none. An activity with a scene never reaches the expedition's
    // branch below, and one with neither a scene nor the expedition's id opens nothing.
    if (info.sceneId && *info.sceneId != 0) {
        const auto scene = static_cast<Scene>(*info.sceneId);
        // The gift overlay is shown on top with its page chosen by parameter; the other scenes are
        // entered by a scene change.
        if (scene == Scene::OVERLAY_GIFT) {
            convertMod::showOverlay(scene, HostParams{{{"defaultShowIdx", welfarePage}}});
        } else {
            convertMod::gotoScene(scene);
        }
        return;
    }
    if (info.activityId != crossExpeditionId) return;
    // The expedition's own screens are reached by path, past the navigation's checks; on a new day, once the
    // login's windows, which say whether he has signed up, have been read again.
    if (logicMod::waitsForCurrentWindows([info] { jump(info); })) return;
    // Read only after the wait above has let the call through, since the flag decides between the
    // entry screen and the sign-up screen. Only the entry screen is given a parameter, the one for
    // its animation.
    const bool isSignedUp = gConfigure::crossBattle().isEnter != 0;
    const std::string& path = isSignedUp ? crossEnterScene : signUpScene;
    // An unregistered path ends the jump quietly. The go button has already removed the popup by
    // then.
    if (!sceneManager::isRegistered(path)) return;
    sceneManager::gotoScene(path,
                            {.params = isSignedUp ? SceneParams(HostParams{{{"isEnterAni", true}}}) : SceneParams()});
}

class Popup : public View {
public:
    explicit Popup(Group parent) : View(parent) {
        uiMod::createMaskLayer(root);
        ui::newSprite9Image({.group = root,
                             .path = "assets/unpack/box_new/activity_preview_box.png",
                             .width = frameSize.width,
                             .height = frameSize.height,
                             .x = screenMW(),
                             .y = screenMH()});
        // Set before the tabs are made: addWeekTab and addIntroTabs place their content from it,
        // and showTabContent below asks for the first page at once.
        top = screenMH() - frameSize.height / 2;
        const auto tabs = tabPanel::createTabMenu(
            root, {.tabCfg = {"活动周历", "活动介绍"}, .x = screenMW() - 100, .y = top + 70, .spacing = 200});
        // Tab numbers count from 1 and follow the order of the captions in tabCfg. The functions
        // have to be registered before showTabContent(1) asks for a page.
        tabs->addCreateFunc(1, [this](Group page) { addWeekTab(page); });
        tabs->addCreateFunc(2, [this](Group page) { addIntroTabs(page); });
        tabs->showTabContent(1);
        imgMod::newImage(root, "assets/unpack/other_new/activity_preview_flower.png")
            .anchor(0.5, 1)
            .at(screenMW(), top + frameSize.height);
        myWidget::newButton(root, {.defaultFile = closeButton, .onRelease = [this] { root.remove(); }})
            .at(screenMW() + frameSize.width / 2 - 50, top + 40);
    }

    void openIntroduction(int activityId, std::optional<std::string> strDate);

private:
    void addWeekTab(Group page);
    void addWeekHeader(Group page, double left, double y);
    void addBar(Group rowG, const model::CalendarEntry& entry, double y);
    void addIntroTabs(Group page);
    void addIntroList(Group page, int tabType);
    /// Gives how far down it reaches.
    double addPoster(Group content, const ActivityPreview& info);

    double top = 0;
};

void Popup::addWeekTab(Group page) {
    // The header lies outside the scroll window, so it stays put while the rows scroll. Its left
    // edge is 343 left of the middle; the window's is 350 left, and gridLeft adds 7 inside it, so
    // header and columns line up.
    const double left = screenMW() - gridLength / 2;
    const double headerY = top + 160;
    addWeekHeader(page, left, headerY);

    const auto window = makeView<ScrollView>(page, ScrollView::Options{.x = screenMW(),
                                                                       .top = headerY + 60,
                                                                       .width = calendarWindow.width,
                                                                       .height = calendarWindow.height,
                                                                       .horizontalScrollDisabled = true});
    const Group content = window->getView();
    const double gridLeft = (calendarWindow.width - gridLength) / 2;
    const int days = static_cast<int>(model::calendar().size());
    model::getScheduleData([&](const std::vector<model::CalendarRow>& given) {
        // With no rows the tab keeps its header and an empty window.
        if (given.empty()) return;
        const double gridHeight = given.size() * rowHeight;
        // One line more than there are days, to close the last column: seven days give eight
        // lines, the last at gridLeft + 686. They are drawn once over the full height, while the
        // horizontal lines come with their rows.
        for (int line = 0; line <= days; ++line) {
            display::newRect(content, {gridLeft + line * dayWidth, 0, 2, gridHeight})
                .setFillColor(palette::color("newColor19"));
        }
        // A row's line above it and its bars are made as the row comes near the window; the last row also has the
        // line below it.
        const auto rows = std::make_shared<const std::vector<model::CalendarRow>>(given);
        ui::stackInReach(window, {.totalMember = static_cast<int>(rows->size()),
                                  .createItem =
                                      [this, content, rows, gridLeft](int row) {
                                          const Group line = display::newGroup(content);
                                          // Rows are counted from 1 here, so the last one equals
                                          // the size, and the vector below is read at row - 1.
                                          const bool isLast = row == std::ssize(*rows);
                                          for (int edge = 0; edge <= (isLast ? 1 : 0); ++edge) {
                                              display::newRect(line, {gridLeft, edge * rowHeight, gridLength, 2})
                                                  .setFillColor(palette::color("newColor19"));
                                          }
                                          for (const model::CalendarEntry& entry : (*rows)[row - 1])
                                              addBar(line, entry, barGap);
                                          return Object(line);
                                      },
                                  .pitch = rowHeight,
                                  .isScrollHeightSet = false});
        // The height is set here for the whole grid, including rows not yet made. The extra barGap
        // leaves room for the bottom line, which is 2 thick: three rows give 3 * 116 + 2 = 350.
        window->setScrollHeight(gridHeight + barGap);
    });
}

void Popup::addWeekHeader(Group page, double left, double y) {
    for (const auto& [weekDay, date] : model::calendar()) {
        // The middle of the day's column: 49 from the left for day 1, 637 for day 7. The position
        // comes from the week day and not from a running count, so a day missing from the calendar
        // leaves its own column free.
        const double x = left + (weekDay - 0.5) * dayWidth;
        imgMod::newImage(page, art + "activity_preview_1/week_day.png").at(x, y);
        uiMod::newText(page, {.text = dayName(weekDay), .size = 24}).at(x, y - 14);
        uiMod::newText(page, {.text = text::cat(date.month, "/", date.day), .size = 24}).at(x, y + 16);
    }
}

void Popup::addBar(Group content, const model::CalendarEntry& entry, double y) {
    // An entry without both ends cannot be placed and draws nothing, though it still holds its
    // place in the row that getScheduleData gave it.
    if (!entry.startWeekDay || !entry.endWeekDay) return;
    // Both days are included. For days 2 to 4 the bar starts at 7 + 98 + 2 = 107 and is 3 * 98 - 2
    // = 292 wide, so it ends at 399, exactly where the line before day 5 begins.
    const double left = (calendarWindow.width - gridLength) / 2 + (*entry.startWeekDay - 1) * dayWidth + barGap;
    const double width = dayWidth * (*entry.endWeekDay - *entry.startWeekDay + 1) - barGap;
    if (!entry.hasDescription) {
        // Nothing names its picture or introduction: a plain bar that holds its days and opens nothing.
        display::newRect(content, width, barHeight)
            .setFillColor(palette::color("newColor19").mixed(Color::black(), 0.6))
            .anchor(0, 0)
            .at(left, y);
        return;
    }
    const auto bar = ui::newSprite9Image({.group = content,
                                          .path = text::cat(art, "activity_preview_1/color_", entry.colorType, ".png"),
                                          .width = width,
                                          .height = barHeight,
                                          .x = left,
                                          .y = y,
                                          .anchorX = 0,
                                          .anchorY = 0,
                                          .borderList = {0.62, 0.62, 0.62, 0.62}});
    // Icon and name are laid out around this group's own origin, and the group is then moved to
    // the middle of the bar.
    const Group face = display::newGroup(content);
    Object icon;
    if (entry.smallIconId) {
        icon = imgMod::newImage(face, text::cat(art, "activity_preview_2/", *entry.smallIconId, ".png"));
    }
    const Text name = uiMod::newText(face, {.text = entry.name, .size = 26});
    // The 4 is the padding that the side-by-side layout below uses; the two have to agree for the
    // fit to be judged rightly. A one-day bar is 96 wide, which leaves 86 for icon and name.
    const double together = (icon ? icon.width() + 4 : 0) + name.width();
    if (together + barPadding > width) {
        // Too narrow for the two side by side, as a day's bar is: the name goes under the icon, smaller and wrapped
        // to the bar, so that a day's bar still says what it is.
        name.remove();
        // The full-size name was made only to be measured and is gone by now; this smaller one
        // wraps at the bar's width less the margin.
        const Text under = uiMod::newText(
            face,
            {.text = entry.name, .size = narrowNameSize, .width = width - narrowNameMargin, .align = Align::center});
        const std::vector<Object> column = {icon ? icon : Object(), under};
        const double height = uiMod::layout(column, {.align = "top", .padding = 2});
        // The column is stacked downwards, so both parts move up by half its height to stand
        // centred on the group's origin.
        for (const Object& object : column)
            if (object) object.moveBy(0, -height / 2);
    } else {
        uiMod::layout({icon ? icon : Object(), name}, {.align = "center", .padding = 4});
    }
    face.at(left + width / 2, y + barHeight / 2);
    // The id and date are copied, so the touch does not depend on the entry. Passing the date
    // makes the panel show this week's dates in place of the general cycle.
    uiMod::touchDelegate(bar,
                         guard([this, id = entry.activityId, date = entry.strDate] { openIntroduction(id, date); }));
}

void Popup::addIntroTabs(Group page) {
    std::vector<std::string> captions;
    for (const Tab& tab : introTabs) captions.push_back(tab.caption);
    const auto tabs = tabPanel::createTabMenu(
        page, {.tabCfg = captions, .x = screenMW() - 200, .y = top + 150, .spacing = 200, .tabSize = {172, 56}});
    // The index follows the captions pushed above, in the same order and counted from 1. The
    // tabType is captured by value, as the page may be built after this loop has ended.
    for (int index = 1; const Tab& tab : introTabs) {
        tabs->addCreateFunc(index++, [this, tabType = tab.tabType](Group list) { addIntroList(list, tabType); });
    }
    tabs->showTabContent(1);
}

void Popup::addIntroList(Group page, int tabType) {
    const auto window = makeView<ScrollView>(page, ScrollView::Options{.x = screenMW(),
                                                                       .top = top + 200,
                                                                       .width = introWindow.width,
                                                                       .height = introWindow.height,
                                                                       .horizontalScrollDisabled = true});
    // The posters are made as they come near the window, each as high as its picture.
    const auto posters = std::make_shared<const std::vector<ActivityPreview>>(model::getActivityCfgOnTabType(tabType));
    // Carries the height of the poster made last from createItem to heightOf, which ignores its
    // index. It is right only while each height is asked for directly after its poster is made.
    const auto lastHeight = std::make_shared<double>(0);
    ui::stackInReach(window, {.totalMember = static_cast<int>(posters->size()),
                              .createItem =
                                  [this, window, posters, lastHeight](int index) {
                                      // The poster draws from 0 in its own group, so the bottom
                                      // that addPoster returns is also the height of the item.
                                      const Group item = display::newGroup(window->getView());
                                      *lastHeight = addPoster(item, (*posters)[index - 1]);
                                      return Object(item);
                                  },
                              .heightOf = [lastHeight](int) -> std::optional<double> { return *lastHeight; },
                              .addY = posterGap});
}

double Popup::addPoster(Group content, const ActivityPreview& info) {
    // A configured path that could leave the resource folder counts as a missing poster: its place stays empty.
    const bool isSafe = !info.posterPath.empty() && files::inside({}, info.posterPath).has_value();
    const Image poster = isSafe ? imgMod::newImage(content, info.posterPath) : Image();
    poster.anchor(0.5, 0).at(introWindow.width / 2, 0);
    const Rect area = poster ? poster.boundsInParent()
                             : Rect{(introWindow.width - posterSize.width) / 2, 0, posterSize.width, posterSize.height};
    constexpr double bandHeight = 40, bandTop = 344, bandBottom = 374;
    // A dark strip along the poster's foot that keeps the time readable over the picture. Its
    // right end slants, from 344 at the top to 374 at the bottom.
    display::newPolygon(content, {{0, 0}, {bandTop, 0}, {bandBottom, bandHeight}, {0, bandHeight}})
        .setFillColor(Color::black().withAlpha(0.5))
        .anchor(0, 0)
        .at(area.left(), area.bottom() - bandHeight);
    uiMod::newText(content, {.text = "活动时间：" + info.openCycle, .size = 22})
        .anchor(0, 0.5)
        .at(area.left() + 12, area.bottom() - bandHeight / 2);
    // No date is passed from here, so the panel shows the activity's openCycle.
    myWidget::newButton(content, {.normal = 17, .label = {"活动介绍"}, .onRelease = guard([this, id = info.activityId] {
                                                                           openIntroduction(id, {});
                                                                       })})
        .anchor(1, 1)
        .at(area.right() - 12, area.bottom() - 8);
    return area.bottom();
}

void Popup::openIntroduction(int activityId, std::optional<std::string> strDate) {
    const ActivityPreview info = model::getActivityInfo(activityId);
    // The panel is a child of the popup's root: its close button removes the panel alone and
    // leaves the popup standing, while removing the root takes the panel along.
    const Group panel = display::newGroup(root);
    uiMod::createMaskLayer(panel);
    ui::newSprite9Image({.group = panel,
                         .path = "assets/unpack/box_new/activity_detail_box.png",
                         .width = detailSize.width,
                         .height = detailSize.height,
                         .x = screenMW(),
                         .y = screenMH()});
    const double boxTop = screenMH() - detailSize.height / 2;
    const Group heading = display::newGroup(panel);
    gameUiMod::createTitleWithBox(heading, {.style = 9, .width = 500}).at(0, 0);
    Object icon;
    if (info.smallIconId)
        icon = imgMod::newImage(heading, text::cat(art, "activity_preview_2/", *info.smallIconId, ".png"));
    const Text title =
        uiMod::newText(heading, {.text = text::cat(info.name, "(", scopeName(info.serviceScope), ")"), .size = 28});
    uiMod::layout({icon ? icon : Object(), title}, {.align = "center", .padding = 6});
    heading.at(screenMW(), boxTop + 60);

    const auto window = makeView<ScrollView>(
        panel,
        ScrollView::Options{
            .x = screenMW(), .top = boxTop + 110, .width = 560, .height = 550, .horizontalScrollDisabled = true});
    const Group content = window->getView();
    double y = 0;
    // Writes one section at y and moves y past it, so the order of the calls is the order on the
    // panel. A heading takes 40, the body its wrapped height, and sectionGap follows; a body 60
    // high moves y by 40 + 60 + 30 = 130.
    const auto addSection = [&](const std::string& headingText, const std::string& body) {
        display::newCircle(content, 6).setFillColor(palette::color("newColor2")).at(30, y + 14);
        uiMod::newText(content, {.text = headingText, .size = 25, .color = "newColor2"}).anchor(0, 0).at(46, y);
        y += 40;
        if (!body.empty()) {
            const Text bodyText =
                uiMod::newText(content, {.text = body, .size = 24, .width = detailTextWidth}).anchor(0, 0).at(46, y);
            y += bodyText.height();
        }
        y += sectionGap;
    };
    addSection("活动描述", info.details.string());
    // The score bands need both a configured list and the switch to be on. With a second list the
    // two areas are written under their own captions in one section; otherwise the first stands
    // without a caption.
    if (!info.rankScoreList.empty() && logicMod::isKgOn("xuanyuanArea")) {
        if (!info.jiuzhoulist.empty()) {
            addSection("个人霸榜值", text::cat("【轩辕大区】\n", bandText(info.rankScoreList), "\n【九州大区】\n",
                                               bandText(info.jiuzhoulist)));
        } else {
            addSection("个人霸榜值", bandText(info.rankScoreList));
        }
    }
    // A bar passes its date even when the text is empty, so the choice depends on where the panel
    // was opened from and not on what the text holds.
    if (strDate) {
        addSection("活动时间", *strDate);
    } else {
        addSection("活动周期", info.openCycle);
    }
    // Only the heading is wanted here, so the body is empty. The gap that addSection adds after it
    // is taken back below, to let the awards follow directly.
    addSection("奖励预览", "");
    y -= sectionGap;
    // The rows of awards are made as they come near the window.
    ui::gridInReach(window, {.totalMember = static_cast<int>(info.rewards.size()),
                             .createCell =
                                 [rewards = info.rewards](Group row, int index) {
                                     // The index counts from 1. The callback owns a copy of the
                                     // rewards because cells are made while scrolling, after this
                                     // method has returned.
                                     return Object(headMod::newAwardItem(
                                         row, {.award = rewards[index - 1], .width = 80, .hideNumber = true}));
                                 },
                             .grid = {.numOfLine = static_cast<int>(awardsPerRow),
                                      .x = 90,
                                      .y = y + 40,
                                      .xPadding = awardStep,
                                      .yPadding = awardStep}});
    // Rounds up to whole rows: 9 awards give (9 + 3) / 4 = 3 rows and add 340, 8 give 2 rows and
    // add 240. The division has to stay between integers, before the multiplication by awardStep.
    y += 40 + ((info.rewards.size() + awardsPerRow - 1) / awardsPerRow) * awardStep;
    window->setScrollHeight(y);

    const double footY = boxTop + detailSize.height - 120;
    // A reached limit is tested first and hides the go button even when the activity is open. An
    // activity that is not in this week's schedule gets an empty record here and ends in the last
    // branch, as not open.
    if (model::getScheduleInfo(activityId).isReachScoreLimit) {
        uiMod::newText(panel, {.text = "【已达霸榜值上限】", .size = 26, .color = "newColor11"}).at(screenMW(), footY);
    } else if (model::jgdgeActivityIsOpen(activityId)) {
        // The popup goes first and the jump follows, so the new screen does not open with the
        // calendar still up. The description is copied into the callback for that.
        myWidget::newButton(panel, {.normal = 17, .label = {"前  往"}, .onRelease = guard([this, info] {
                                                                           root.remove();
                                                                           jump(info);
                                                                       })})
            .at(screenMW(), footY);
    } else {
        uiMod::newText(panel, {.text = "【活动未开启】", .size = 26, .color = "newColor11"}).at(screenMW(), footY);
    }
    uiMod::newText(panel, {.text = "*实际活动奖励以活动内展示为准", .size = 20}).at(screenMW(), footY + 56);
    myWidget::newButton(panel, {.defaultFile = closeButton, .onRelease = [panel] { panel.remove(); }})
        .at(screenMW() + detailSize.width / 2 - 50, boxTop + 40);
}

struct State {
    Ref<Popup> current;
};
ModuleState<State> state{"scenes.activityPreview.view", Until::login};

}

// Sends neither of the optional fields and forwards only onSuccess, which runs once the model
// holds the new week.
void loaded(LoadedOptions options) { model::request_enter({}, {.onSuccess = std::move(options.onSuccess)}); }

Group createActivityPreviewPopup(Group parent) {
    // Only the latest popup is remembered: a second call replaces the reference but does not
    // remove the earlier popup.
    state->current = makeView<Popup>(parent);
    return state->current.root();
}

Widget<myWidget::Button> createActivityPreviewBtn(Group parent, PreviewBtnOptions options) {
    const auto button = myWidget::newButton(parent, {.defaultFile = "assets/unpack/button/btn_activity_preview.png",
                                                     .onRelease = std::move(options.onRelease)});
    // Under the medal's ring, as a medal's caption stands, outlined, where it can be read over any ground.
    constexpr double captionSize = 22, captionGap = 4;
    // Measured from the middle of the button to the middle of the caption: a button 80 high gives
    // 40 + 4 + 11 = 55.
    const double captionY = button.height() / 2 + captionGap + captionSize / 2;
    uiMod::strokeText(button, {.text = "活动预览", .size = captionSize}).at(0, captionY);
    return button;
}

}
