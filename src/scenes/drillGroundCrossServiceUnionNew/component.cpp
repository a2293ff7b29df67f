#include "scenes/drillGroundCrossServiceUnionNew/component.hpp"

#include <map>

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/system/storageMod.hpp"

namespace drillGround::component {
namespace {

const std::string art4 = "assets/scene/drillground/drillground_4/";
constexpr auto officeKey = "mySelectOfficeLv";

/// The filter's entries in their order, with their words.
const std::vector<std::pair<int, std::string>>& officeNames() {
    static const std::vector<std::pair<int, std::string>> names = {
        {allOffices, "全部"}, {0, "暂无官品"}, {8, "特品"}, {7, "一品"}, {6, "二品"},
        {5, "三品"},          {4, "四品"},     {3, "五品"}, {2, "六品"}, {1, "七品"}};
    return names;
}

std::string officeName(int officeLv) {
    for (const auto& [level, name] : officeNames())
        if (level == officeLv) return name;
    return "";
}

}

std::string getGradeText(std::optional<int> gradeId) {
    static const char* names[] = {"七段", "六段", "五段", "四段", "三段", "二段", "一段"};
    const int id = gradeId.value_or(lowestGrade);
    if (id < 1 || id > lowestGrade) return "";
    return names[id - 1];
}

Group createGradeView(Group parent, int gradeId, double offset) {
    const Group view = display::newGroup(parent);
    const Image emblem = imgMod::newImage(view, text::cat(art4, "rank_", gradeId, ".png"));
    const double barY = emblem.height() / 2 - 10 + offset;
    imgMod::newImage(view, art4 + "rank_bar.png").at(0, barY);
    imgMod::newImage(view, text::cat(art4, "rank", gradeId, "_word.png")).at(0, barY);
    return view;
}

Group createHeadView(Group parent, const HeadViewOptions& options) {
    const Group view = display::newGroup(parent);
    if (options.isMinister) {
        headMod::newMinisterCircleHead(view, {.ministerId = options.headId});
        const Image ring = imgMod::newImage(view, "assets/scene/drillground/drillground_2/half_circle.png").at(0, 44);
        if (options.gradeId)
            imgMod::newImage(view, text::cat(art4, "rank", *options.gradeId, "_word.png")).at(ring.position());
        return view;
    }
    headMod::createRoleHeadWithBox(view, {.headId = options.headId, .headWearId = options.headWearId});
    uiMod::createFadeBox(view, {.width = 130, .height = 32}).at(0, 62);
    if (options.gradeId) imgMod::newImage(view, text::cat(art4, "rank", *options.gradeId, "_word.png")).at(0, 62);
    return view;
}

std::string formatNum(double number, int decimals) {
    (void)decimals;
    return numlib::formatYiWanNZNew(number);
}

MonthSettlement readMonthSettlement(const Json& block) {
    return {.rankNum = block["rankNum"].count(1), .score = block["score"].count(), .award = readAwards(block["award"])};
}

void showWeekAward(const MonthSettlement& info) {
    musicMod::playMusic("common", "upgrade2");
    const Group group = display::newGroup(mainPopupGroup()).setAlpha(0.01);
    uiMod::createMaskLayer(group);
    tween::to(group, {.time = 500, .alpha = 1});
    const Group frame = display::newGroup(group).at(screenMW(), screenMH());
    imgMod::newImageRect(frame, "assets/unpack/box_new/visit_box1.png", 620, 720);
    imgMod::newImageRect(frame, "assets/unpack/box_new/dialog_box_bg.png", 580, 680);
    imgMod::newImage(frame, "assets/unpack/scroll/zhou_blue_new.png").at(0, -370);
    imgMod::newImage(frame, "assets/unpack/scroll/zhou_blue_new.png").at(0, 370).setYScale(-1);
    imgMod::newImage(frame, "assets/unpack/text/bingma.png").at(0, -300);
    static const std::map<Count, std::string> places = {{1, "一"}, {2, "二"}, {3, "三"}};
    const auto place = places.find(info.rankNum);
    const std::string placeText = place == places.end() ? text::cat(info.rankNum) : place->second;
    uiMod::newText(frame, {"上月校场排行榜获得", 26, "newColor4"}).at(0, -220);
    uiMod::newText(frame, {"第" + placeText + "名", 30, "newColor11"}).at(0, -175);
    uiMod::newText(frame, {"出使积分：" + text::cat(info.score), 26, "newColor4"}).at(0, -130);
    gameUiMod::createTitleWithLine(frame, {.label = {"获得道具", 26, "newColor4"}, .width = 480}).at(0, -70);
    // Two rows fit above the button; the rest scroll in their place.
    const headMod::AwardItemOptions icon{.hideSprite = true};
    headMod::newAwardGrid(
        frame, info.award,
        {.item = icon, .numOfLine = 4, .gap = 120 - icon.width, .rowGap = 120 - icon.width, .mostRows = 2})
        .setAnchorChildren(false)
        .at(-180, 20);
    myWidget::newButton(
        frame, {.label = {"确  定"}, .onRelease = [group] { timer::after(group, 1, [group] { group.remove(); }); }})
        ->root.at(0, 290);
}

int getMySelectOfficeLv() { return storageMod::readExtraFile()[officeKey].integer(0); }

void setMySelectOfficeLv(int officeLv) {
    storageMod::readExtraFile().set(officeKey, officeLv);
    storageMod::saveExtraFile();
}

std::map<int, int> setMinisterNums(const std::vector<int>& officeLvs) {
    std::map<int, int> counts;
    for (const int level : officeLvs) ++counts[level];
    return counts;
}

OfficeFilter::OfficeFilter(Group parent, const std::vector<int>& officeLvs, Fn<void(int officeLv)> onReleased)
    : View(parent), onRelease(std::move(onReleased)) {
    std::map<int, int> counts = setMinisterNums(officeLvs);
    for (const auto& [level, name] : officeNames()) {
        if (level == allOffices || counts[level] > 0) offered.push_back(level);
    }
    const int stored = getMySelectOfficeLv();
    chosen = std::ranges::find(offered, stored) != offered.end() ? stored : allOffices;
    closedBox = display::newGroup(root);
    imgMod::newImageRect(closedBox, "assets/unpack/box_draw/kuang_box_input_6.png", 180, 50);
    shownText = uiMod::newText(closedBox, {officeName(chosen), 22, "newColor4"}).at(-16, 0);
    arrow = imgMod::newImage(closedBox, "assets/unpack/other/arrow11.png").at(66, 0);
    uiMod::touchDelegate(closedBox, [this] { toggle(); });
    func::tryCall(onRelease, chosen);
}

void OfficeFilter::toggle() {
    if (list) {
        tween::to(arrow, {.time = 100, .rotation = 0});
        list.remove();
        outside.remove();
        return;
    }
    tween::to(arrow, {.time = 100, .rotation = 180});
    createOfficeList();
}

void OfficeFilter::createOfficeList() {
    // It covers the screen, so that a quick second tap, after the first has closed the list, lands nowhere.
    outside = display::newRect(root, {-screenW() * 2, -screenH() * 2, screenW() * 4, screenH() * 4})
                  .setFillColor(Color::clear())
                  .swallowTouches();
    uiMod::touchDelegate(outside, [this] { toggle(); });
    list = display::newGroup(root).at(0, 40);
    const int rows = uiMod::gridRows(std::ssize(offered));
    imgMod::newImageRect(list, "assets/unpack/box_draw/strength_box.png", 560, 20 + rows * 64)
        .anchor(0.5, 0)
        .at(180, 0);
    for (int i = 0; const int level : offered) {
        const bool isChosen = level == chosen;
        myWidget::newButton(list, {.defaultFile = isChosen ? "assets/scene/login/login_1/btn_select.png"
                                                           : "assets/scene/login/login_1/btn_normal.png",
                                   .overFile = "assets/scene/login/login_1/btn_select.png",
                                   .label = {officeName(level), 22, isChosen ? "newColor3" : "newColor1"},
                                   .width = 128,
                                   .height = 52,
                                   .onRelease = [this, level] { choose(level); }})
            ->root.at(-30 + (i % 4) * 136, 42 + (i / 4) * 64);
        ++i;
    }
}

void OfficeFilter::choose(int officeLv) {
    chosen = officeLv;
    shownText.setText(officeName(officeLv));
    setMySelectOfficeLv(officeLv);
    // The list stays open, with the new choice lit.
    list.remove();
    outside.remove();
    createOfficeList();
    func::tryCall(onRelease, officeLv);
}

Widget<OfficeFilter> createTabListExpandDown(Group parent, const std::vector<int>& info,
                                             Fn<void(int officeLv)> onRelease) {
    return makeView<OfficeFilter>(parent, info, std::move(onRelease));
}

}
