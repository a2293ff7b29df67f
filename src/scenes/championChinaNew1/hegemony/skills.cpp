// The seats, the skill widgets and their boxes, the tip strip and the disaster panel.
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/display/shape.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/layout.hpp"
#include "lib/func/prompt.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/extraTop.hpp"
#include "lib/ui/lists.hpp"
#include "scenes/championChinaNew1/component.hpp"
#include "scenes/championChinaNew1/hegemony/view.hpp"

namespace championChinaNew1::hegemony {
namespace {

// A factor on the top inset, not a length: an inset of 40 moves the seats down by 100.
constexpr double seatsBelowInset = 2.5;
// Where the field's lowest seat would meet the own panel, the seats move up between the heading and the panel.
constexpr double firstSeatY = 420, lastSeatY = 1200, seatsTop = 290, seatsAbovePanel = 515;
constexpr double tipAbovePanel = 374;
/// From the top of an empty seat's picture to the foot of the blood bar of a held seat above it, and a little more.
constexpr double stackedSeats = 185;
constexpr Millis tipIn = 100;
constexpr double tipRise = 20;
constexpr Millis dotStep = 400;
constexpr double disasterX = 70, disasterY = 262;
// The target box.
constexpr double selectTop = 200, infoHeight = 180, listTop = 470, listHeight = 520, rowHeight = 130;
// The columns are 340 apart and the cards 320 wide, which leaves 20 between neighbours. A wider
// card needs these moved as well.
constexpr double cardColumnX[] = {-300, 40};
constexpr double selectBoxWidth = 680;
// The detail box.
constexpr double detailWidth = 620, detailHeight = 620;

std::string skillIcon(int skillStyle) {
    return text::cat("assets/scene/champion_china_new/hegemony/skill_", skillStyle, ".png");
}

// A skill without a cast way gives 0 here; the target box then leaves its cost text blank instead
// of showing that 0.
Count firstCost(const SkillDetail& skill) {
    return skill.damageMultiple.empty() ? 0 : skill.damageMultiple.front().costValue;
}

/// A server's template: its first two "%s" take the two damages, word for word.
std::string fillTemplate(std::string words, const std::string& first, const std::string& second) {
    // Each pass replaces the first "%s" still present, so the second value lands in the next one.
    // "from %s to %s" with 10 and 20 becomes "from 10 to 20"; a template with a single "%s" takes
    // 10 and drops 20.
    for (const std::string* value : {&first, &second}) {
        const std::size_t at = words.find("%s");
        if (at == std::string::npos) break;
        words.replace(at, 2, *value);
    }
    return words;
}

/// The rows of the field, top to bottom, as the tripod table places the seats.
std::vector<double> fieldRows() {
    std::vector<double> rows;
    for (int tripodId = 1; tripodId <= component::tripodCount; ++tripodId) {
        const component::TripodRow* row = component::tripodRow(tripodId);
        if (row && row->nineTripodPos) rows.push_back(row->nineTripodPos->y);
    }
    // Sorting must come first, because unique drops only equal neighbours: 420, 600, 420 becomes
    // 420, 600. Without duplicates every gap between rows is above zero, and closedUp() can divide
    // by it.
    std::ranges::sort(rows);
    rows.erase(std::ranges::unique(rows).begin(), rows.end());
    return rows;
}

/// Where the field's rows stand when they must close up into `room`. A gap narrower than a seat lies between seats
/// that stand side by side, since the table's places keep seats apart, so such gaps close first; one in which a seat
/// may stand over another keeps the room of a seat while it can, so that an empty seat's picture stays off the name
/// and the blood bar of the seat above it.
double closedUp(double fieldY, double room) {
    const std::vector<double> rows = fieldRows();
    // The share of its length that each gap would keep if all of them shrank alike. A room of 624
    // for the span of 780 gives 0.8.
    const double even = room / (lastSeatY - firstSeatY);
    // A wide gap shrinks to the height of a seat at most, or by the even share if that leaves
    // more. With an even share of 0.8, a gap of 200 keeps 185 instead of 160, and a gap of 400
    // shrinks to 320.
    const auto wideShare = [even](double gap) { return std::max(even, std::min(1.0, stackedSeats / gap)); };
    double keptWide = 0, narrow = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const double gap = rows[i] - rows[i - 1];
        if (gap >= stackedSeats) {
            keptWide += gap * wideShare(gap);
        } else {
            narrow += gap;
        }
    }
    // Where even the narrow gaps shut cannot make that room, every gap closes alike.
    const bool isEven = narrow <= 0 || keptWide > room;
    // The narrow gaps divide what the wide ones leave over. With room 624, wide gaps keeping 505
    // and narrow gaps adding up to 180, each narrow gap keeps 119/180, about 0.66. The isEven test
    // also keeps a narrow sum of 0 out of this division.
    const double narrowShare = isEven ? even : (room - keptWide) / narrow;
    const auto kept = [&](double gap) {
        return gap * (isEven ? even : gap >= stackedSeats ? wideShare(gap) : narrowShare);
    };
    // Places above the first row, and all places if the table gives no rows, are scaled evenly
    // from firstSeatY. The result is an offset from the top of the room, so a place above
    // firstSeatY comes out negative.
    if (rows.empty() || fieldY < rows.front()) return (fieldY - firstSeatY) * even;
    double y = (rows.front() - firstSeatY) * even;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const double gap = rows[i] - rows[i - 1];
        // Adds up the shrunken gaps above and then takes a proportional part of the gap that holds
        // fieldY. A place exactly on a row gets the whole gap, so seats of the same row stay
        // level.
        if (fieldY <= rows[i]) return y + kept(gap) * std::max(0.0, fieldY - rows[i - 1]) / gap;
        y += kept(gap);
    }
    // Below the last row the even share applies again. When the rows run from firstSeatY to
    // lastSeatY, the last one lands exactly on room.
    return y + (fieldY - rows.back()) * even;
}

double seatY(double fieldY) {
    const double span = lastSeatY - firstSeatY;
    const double bottom = screenH() - EX_B() - seatsAbovePanel;
    // The normal case on tall screens: the seats keep their spacing and follow the top inset.
    // Without insets it needs a screen height of at least 1715, that is 1200 plus 515.
    if (lastSeatY + seatsBelowInset * EX_T() <= bottom) return fieldY + seatsBelowInset * EX_T();
    // The lowest seat would sit under the tip strip and the own panel: the seats move up, and close up only when
    // even that leaves too little room.
    const double top = std::max(EX_T() + seatsTop, std::min(firstSeatY + seatsBelowInset * EX_T(), bottom - span));
    // Moving up is enough here. With no insets and a height of 1600, bottom is 1085 and top 305,
    // which leaves exactly 780, so each seat goes up by 115. At 1500 top stops at 290, only 695
    // remain, and the rows have to close up.
    if (bottom - top >= span) return top + (fieldY - firstSeatY);
    return top + closedUp(fieldY, bottom - top);
}

Count ownAura(const std::optional<RoleInfo>& me) { return me ? me->aura.value_or(0) : 0; }

}

// ---- Seats

void HegemonyView::createDingList() {
    const EnterData* data = record();
    // The old seats go before the data is tested, so the field ends up empty when there is no
    // record. Clearing the map also drops seats whose tripod is no longer in mapInfo.
    for (const auto& [tripodId, seat] : tDingList) seat.remove();
    tDingList.clear();
    if (!data) return;
    for (const auto& [tripodId, role] : data->mapInfo) {
        const auto seat = createDing(gCityList, delegate, tripodId, guard([this] {
                                         if (gRole) gRole->updateBlood();
                                     }));
        const component::TripodRow* row = component::tripodRow(tripodId);
        // A tripod without a table row or a place in it still gets its seat, but the seat stays
        // where createDing() put it.
        if (row && row->nineTripodPos) seat.root().at(row->nineTripodPos->x, seatY(row->nineTripodPos->y));
        tDingList[tripodId] = seat;
    }
}

// ---- Skill widgets

Ref<SkillAppoint> HegemonyView::createSkillAppoint(Group parent, const Skill& skill) {
    // The widget gets callbacks rather than the boxes themselves, because both boxes are children
    // of this view's root and cover far more than the widget's own group.
    return makeView<SkillAppoint>(
        parent, delegate, skill,
        SkillBoxes{.createSelectReleaseRoleBox = guard([this](int style) { createSelectReleaseRoleBox(style); }),
                   .createSkillDetailBox = guard([this](int style) { createSkillDetailBox(style); })});
}

void HegemonyView::hideSkill() const {
    for (const auto& [style, skill] : tSkill)
        if (skill) skill.root().setVisible(false);
}

void HegemonyView::showBanSkill() const {
    // Makes every widget visible again after hideSkill() and withdraws the selection light.
    // Whether the mask and the ban mark really appear is settled in showBan() from the cool-down
    // and the battle state.
    for (const auto& [style, skill] : tSkill) {
        if (!skill) continue;
        skill.root().setVisible(true);
        skill->showBan();
        skill->hideSelectLight();
    }
}

void HegemonyView::showSelectSkill() const {
    const std::optional<RoleInfo> me = callAction(&Action::getMyInfo);
    const int chosen = me ? me->curSkillStyle.value_or(0) : 0;
    const Count aura = ownAura(me);
    for (const auto& [style, skill] : tSkill) {
        if (!skill) continue;
        skill.root().setVisible(true);
        // Before a choice, a skill is free if the aura covers its first cost; after it, only the
        // chosen one is. With aura 50 and nothing chosen, a skill costing 60 is banned; once it
        // has been chosen, the aura no longer matters.
        const bool isFree = chosen == 0 ? skill->costValue <= aura : style == chosen;
        if (isFree) {
            skill->hideBan();
        } else {
            skill->showBan();
        }
        if (chosen != 0 && style == chosen) {
            skill->showSelectLight();
        } else {
            skill->hideSelectLight();
        }
    }
}

std::string HegemonyView::effectText(const SkillDetail& skill) const {
    // Skills without a template give an empty text. A missing damage is written as 0, so that the
    // placeholder is still filled.
    if (skill.details.empty()) return {};
    return fillTemplate(skill.details, numlib::formatYiWanNZNew(static_cast<double>(skill.minDamage.value_or(0))),
                        numlib::formatYiWanNZNew(static_cast<double>(skill.maxDamage.value_or(0))));
}

// ---- The target box

void HegemonyView::createSelectReleaseRoleBox(int skillStyle) {
    const SkillDetail skill = callAction(&Action::getSkillDetail, skillStyle);
    const std::optional<RoleInfo> me = callAction(&Action::getMyInfo);
    const Count aura = ownAura(me);
    const Count cost = firstCost(skill);
    const double multiples = skill.damageMultiple.empty() ? 1 : skill.damageMultiple.front().multiples;
    // Any earlier target box is removed first, so at most one is open.
    gSelect.remove();
    gSelect = display::newGroup(root);
    const Group box = gSelect;
    uiMod::createMaskLayer(box, {.alpha = 0.85});
    ui::createExtraTopBg({.group = box, .style = "text"});
    const double top = EX_T() + selectTop;
    const Group info = display::newGroup(box).at(screenMW(), top);
    imgMod::newImage(info, "assets/unpack/box_draw/content_box_info.png").setSize(selectBoxWidth, infoHeight);
    imgMod::newImage(info, skillIcon(skillStyle)).at(-selectBoxWidth / 2 + 80, 0);
    uiMod::newText(info, {skill.name, 30, "newColor7"}).anchor(0, 0.5).at(-selectBoxWidth / 2 + 150, -40);
    uiMod::newText(info, {text::cat("效果：", effectText(skill)), 22, "newColor1", selectBoxWidth - 190})
        .anchor(0, 0)
        .at(-selectBoxWidth / 2 + 150, -10);

    const Group countdown = display::newGroup(box).at(screenMW(), top + infoHeight / 2 + 50);
    // Kept as a member so that the countdown can be refreshed after this method returns. It holds
    // the box by handle and does nothing once that box is gone. With no time left, or no record,
    // it closes the box.
    updateSkillBoxCountDown = [this, box, countdown] {
        if (!box) return;
        countdown.removeChildren();
        const EnterData* data = record();
        const Count left = data ? data->cdTime.value_or(0) : 0;
        if (left <= 0) {
            box.remove();
            return;
        }
        uiMod::createNumImage(countdown, {.str = text::cat(left), .color = "red5"});
    };
    updateSkillBoxCountDown();
    // The first refresh may already have closed the box, if the time was up when the skill was
    // tapped; nothing more is built then.
    if (!box) return;

    uiMod::newText(box, {"请选择技能施放对象", 28, "newColor4"}).at(screenMW(), listTop + EX_T() - 40);
    const std::vector<OtherRole> others = callAction(&Action::getOtherMapInfo);
    // The choice and the lights are shared pointers because the row drawer, the card taps and the
    // confirm button use them after this method has returned.
    const auto selected = std::make_shared<std::optional<int>>();
    const auto lights = std::make_shared<std::map<int, Group>>();
    // Two cards to a row, rounded up: five players need (5 + 1) / 2 = 3 rows.
    const int rows = static_cast<int>((others.size() + 1) / 2);
    ui::drawScrollList({.parent = box,
                        .x = screenMW(),
                        .top = listTop + EX_T(),
                        .width = selectBoxWidth,
                        .height = listHeight,
                        .totalMember = rows,
                        .rowHeight = rowHeight,
                        .drawViewG = [this, others, selected, lights](int index) -> Object {
                            const Group row = display::newGroup();
                            for (int column = 0; column < 2; ++column) {
                                // Row numbers start at 1. With five players, row 3 starts at index
                                // 4, and its second column would be index 5, where the loop ends
                                // and leaves the place blank.
                                const std::size_t at = static_cast<std::size_t>((index - 1) * 2 + column);
                                if (at >= others.size()) break;
                                const OtherRole& other = others[at];
                                const Group cell = display::newGroup(row).at(
                                    cardColumnX[column] + selectBoxWidth / 2 + 160, rowHeight / 2);
                                display::newRoundedRect(cell, 320, 116, 12).setFillColor(Color::black(0.4));
                                createRoleInfo(cell, delegate, other.headId, other.name, other.curBlood).at(-90, 0);
                                const Group light = display::newGroup(cell);
                                display::newRoundedRect(light, 320, 116, 12)
                                    .setFillColor(Color::clear())
                                    .setStroke(palette::color("newColor7"), 4);
                                imgMod::newImage(light, "assets/unpack/other_new/icon_check.png").at(130, -30);
                                light.setVisible(false);
                                (*lights)[other.tripodId] = light;
                                // The id is copied into the tap handler, since it runs long after
                                // the drawing loop. It goes through all the lights drawn so far,
                                // which turns the previous choice off as the new one turns on.
                                uiMod::touchDelegate(cell, [selected, lights, id = other.tripodId] {
                                    *selected = id;
                                    for (const auto& [tripodId, each] : *lights) each.setVisible(tripodId == id);
                                });
                            }
                            return row;
                        }});

    const Group costLine = display::newGroup(box).at(screenMW(), listTop + EX_T() + listHeight + 40);
    const Image auraIcon = imgMod::newImage(costLine, "assets/scene/champion_china_new/hegemony/icon_aura.png");
    const Text costText =
        uiMod::newText(costLine, {skill.damageMultiple.empty() ? std::string() : text::cat(cost, "/", aura), 26,
                                  aura < cost ? "newColor11" : "newColor1"});
    uiMod::layout({auraIcon, costText}, {.align = "center", .padding = 6});
    myWidget::newButton(box, {.label = {"确  定"},
                              .onRelease =
                                  [this, box, selected, aura, cost, multiples, skillStyle] {
                                      // The aura is the amount read when the box opened. It is
                                      // tested before the target, so a player who lacks both hears
                                      // about the aura first.
                                      if (aura < cost) {
                                          func::prompt("灵气不足");
                                          return;
                                      }
                                      if (!*selected) {
                                          func::prompt("请选择一名玩家");
                                          return;
                                      }
                                      // The round is read at the moment of the tap, because it may
                                      // have moved on while the box stood open. The box then
                                      // closes without waiting for the reply;
                                      // HegemonyScene::useSkill() updates the widgets on success.
                                      const EnterData* data = record();
                                      callAction(&Action::useSkill, skillStyle, data ? data->curRound.value_or(0) : 0,
                                                 cost, *selected, multiples);
                                      box.remove();
                                  }})
        .at(screenMW(), listTop + EX_T() + listHeight + 110);
    myWidget::newButton(box,
                        {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = [box] { box.remove(); }})
        .at(screenMW() + selectBoxWidth / 2 - 30, top - infoHeight / 2 - 40);
}

// ---- The detail box

Widget<popupMod::PromptBox> HegemonyView::createSkillDetailBox(int skillStyle) {
    const SkillDetail skill = callAction(&Action::getSkillDetail, skillStyle);
    const std::optional<RoleInfo> me = callAction(&Action::getMyInfo);
    const Count aura = ownAura(me);
    gDetail = popupMod::createPromptBox(
        {.parent = root, .style = 4, .label = {"技能详情"}, .width = detailWidth, .height = detailHeight});
    const Group inside = gDetail->content;
    const Rect room = gDetail->room;
    const Image auraIcon = imgMod::newImage(inside, "assets/scene/champion_china_new/hegemony/icon_aura.png");
    const Text auraText = uiMod::newText(inside, {text::cat(aura), 24, "newColor1"});
    uiMod::layout({auraIcon, auraText}, {.align = "right", .x = room.right() - 20, .y = room.top() + 24, .padding = 6});

    const double iconY = room.top() + 110;
    const Group icon = display::newGroup(inside).at(room.left() + 90, iconY);
    imgMod::newImage(icon, skillIcon(skillStyle));
    // The ring and the number are drawn for a running cool-down alone. They show the state at
    // opening and are not refreshed by this method afterwards.
    const int left = skill.curCd.value_or(0);
    if (left > 0) {
        gameUiMod::createCircleProgress(icon,
                                        {.radius = 44, .percentage = skill.maxCd > 0 ? double(left) / skill.maxCd : 0});
        uiMod::strokeText(icon, {text::cat(left), 36, "white"});
    }
    const double textX = room.left() + 160;
    uiMod::newText(inside, {skill.name, 30, "newColor7"}).anchor(0, 0.5).at(textX, iconY - 40);
    uiMod::newText(inside, {text::cat("冷却：", skill.maxCd, "回合"), 24, "newColor1"}).anchor(0, 0.5).at(textX, iconY);
    uiMod::newText(inside, {text::cat("效果：", effectText(skill)), 24, "newColor1", room.right() - textX - 20})
        .anchor(0, 0)
        .at(textX, iconY + 24);

    const double buttonsY = room.bottom() - 110;
    const Group buttons = display::newGroup(inside);
    const std::size_t count = skill.damageMultiple.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Each button keeps its own copy of the cast way, because skill is a local that is gone by
        // the time of a tap.
        const CastWay way = skill.damageMultiple[i];
        // Centres the row of buttons on 0 at steps of 220: two stand at -110 and 110, three at
        // -220, 0 and 220. The casts come before the subtraction, since unsigned values would wrap
        // below zero.
        const double x = (static_cast<double>(i) - (static_cast<double>(count) - 1) / 2) * 220;
        const auto button = myWidget::newButton(
            buttons, {.label = {way.describe}, .onRelease = [this, aura, way, skillStyle] {
                          if (aura < way.costValue) {
                              func::prompt("灵气不足");
                              return;
                          }
                          const EnterData* data = record();
                          // No target is passed from this box; aimed casts with one target go
                          // through the target box instead.
                          callAction(&Action::useSkill, skillStyle, data ? data->curRound.value_or(0) : 0,
                                     way.costValue, std::nullopt, way.multiples);
                          if (gDetail) gDetail->close();
                      }});
        button.at(x, buttonsY);
        if (aura < way.costValue) button->setIsGray(true, true);
        const Group price = display::newGroup(buttons).at(x, buttonsY + 60);
        const Text say = uiMod::newText(price, {"消耗", 22, "newColor1"});
        const Image icon2 =
            imgMod::newImage(price, "assets/scene/champion_china_new/hegemony/icon_aura.png").setScale(0.6);
        const Text value =
            uiMod::newText(price, {text::cat(way.costValue), 22, aura < way.costValue ? "newColor11" : "newColor3"});
        uiMod::layout({say, icon2, value}, {.align = "center", .padding = 4});
    }
    // Built at the height of the buttons because it takes their place: either the buttons or this
    // line can be seen.
    const Group tip = display::newGroup(inside).at(0, buttonsY);
    uiMod::createFadeBox(tip, {.width = 460, .height = 50});
    const Text tipText = uiMod::newText(tip, {"当前阶段无法使用", 26, "newColor4"});
    tip.setVisible(false);

    const EnterData* data = record();
    const std::optional<RoleInfo> now = callAction(&Action::getMyInfo);
    std::string tipWords;
    // Outside the decision phase nothing can be cast. Within it, a cool-down of 2 names the two
    // rounds left, and a cool-down of 0 blocks the buttons only if a skill has already been
    // chosen. Empty words mean that the buttons stay.
    if (data && data->isDecision()) {
        // A kind that the list gives no cool-down keeps its buttons.
        if (skill.curCd && *skill.curCd > 0) {
            tipWords = text::cat("冷却中：剩余", *skill.curCd, "回合");
        } else if (skill.curCd && now && now->curSkillStyle.value_or(0) != 0) {
            tipWords = "当前阶段无法使用";
        }
    } else {
        tipWords = "当前阶段无法使用";
    }
    if (!tipWords.empty()) {
        buttons.setVisible(false);
        tipText.setText(tipWords);
        tip.setVisible(true);
    }
    return gDetail;
}

// ---- Tip strip

Group HegemonyView::addTipStrip(const Rich& words) {
    // Clearing the group first keeps a single strip on screen. The new one starts 20 lower and
    // almost transparent, then rises into place within 100 ms. It is returned so that the caller
    // can add to it, as releaseSkillTip() does with its dots.
    gSkillTip.removeChildren();
    const double y = screenH() - EX_B() - tipAbovePanel;
    const Group strip = display::newGroup(gSkillTip).at(screenMW(), y + tipRise);
    uiMod::createFadeBox(strip, {.width = 560, .height = 48});
    uiMod::richText(strip, words, {.align = Align::center, .size = 26});
    strip.setAlpha(0.01);
    tween::to(strip, {.time = tipIn, .y = y, .alpha = 1});
    return strip;
}

void HegemonyView::initSkillTip() {
    // The three flags let each tip be built once per phase, however often it is asked for. They
    // form a cycle: this method clears isSelect and isRelease, selectSkillTip() clears isRelease,
    // and releaseSkillTip() clears isInit, which lets the next round begin here again.
    if (isInit) return;
    isInit = true;
    isSelect = isRelease = false;
    addTipStrip({{.content = "请选择技能和施放对象"}});
}

void HegemonyView::selectSkillTip(const std::string& name) {
    if (isSelect) return;
    // isSelect stays set through the release phase; until initSkillTip() clears it, further calls
    // return at once, even with another name.
    isSelect = true;
    isRelease = false;
    const std::optional<RoleInfo> me = callAction(&Action::getMyInfo);
    const SkillDetail skill = callAction(&Action::getSkillDetail, me ? me->curSkillStyle.value_or(0) : 0);
    std::string target;
    // The given name is used only for an aimed skill with one target. An aimed skill with more
    // targets speaks of the chosen players, a random one gives the number, and every other type
    // names all players.
    if (skill.targetType == APPOINT_SINGLE) {
        target = skill.targetValue > 1 ? "选中玩家" : name;
    } else if (skill.targetType == RANDOM_SINGLE) {
        target = text::cat("随机", skill.targetValue, "名玩家");
    } else {
        target = "所有玩家";
    }
    addTipStrip({{.content = "即将对"}, {.content = target, .color = "newColor2"}, {.content = "施放" + skill.name}});
}

void HegemonyView::releaseSkillTip() {
    if (isRelease) return;
    isInit = false;
    isRelease = true;
    const Group strip = addTipStrip({{.content = "技能施放期   "}});
    const Text dots = uiMod::newText(strip, {"", 26, "newColor1"});
    // Anchored at its left edge, so the dots grow to the right and do not shift as their number
    // changes.
    dots.anchor(0, 0.5).at(70, 0);
    // The counter is shared so that it outlives this call and keeps its value between ticks. The
    // text runs through 1, 2, 3 and 0 dots, a full turn in 1600 ms.
    const auto step = std::make_shared<int>(0);
    timer::every(dots, dotStep, [dots, step] {
        *step = (*step + 1) % 4;
        dots.setText(std::string(static_cast<std::size_t>(*step), '.'));
    });
}

void HegemonyView::hideReleaseSkillTip() {
    gSkillTip.removeChildren();
    isRelease = false;
}

// ---- The disaster panel

RoundDisaster::RoundDisaster(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    const Group face = display::newGroup(root);
    imgMod::newImage(face, "assets/scene/champion_china_new/hegemony/disaster_bg.png");
    imgMod::newImage(face, "assets/scene/champion_china_new/hegemony/txt_disaster.png").at(0, -10);
    imgMod::newImage(face, "assets/unpack/other_new/icon_help.png").at(44, -36);
    remain = uiMod::newText(face, {"", 20, "newColor1"});
    remain.at(0, 44);
    uiMod::btnClickEffect(face, [this] { openDetail(); });
    // The text is filled in first and the panel then hidden, so it is ready when the owner shows
    // it.
    update();
    hide();
}

void RoundDisaster::update() const {
    const EnterData* data = callAction(&Action::getEnterData);
    const int rounds = data ? data->remainDisasterRound.value_or(0) : 0;
    remain.setText(rounds == 0 ? std::string("本回合") : text::cat("剩余", rounds, "回合"));
    // update() can hide the panel but never shows it. A missing round count reads as 0 and gives
    // the wording for the current round.
    if (callAction(&Action::judgeIsFinalDisaster)) hide();
}

void RoundDisaster::openDetail() const {
    // The box hangs on the panel's parent, so hiding the panel does not take an open box with it.
    const auto box = popupMod::createPromptBox(
        {.parent = root.parent(),
         .style = 5,
         .label = {"本次天劫详情"},
         .container = {
             .rich = {{.content = "场上血量最低的玩家，将直接被淘汰！"},
                      {.content = "*场上玩家不超过3人时将不再释放", .color = "newColor11", .yPadding = 10}}}});
    // A tap on the mask closes the box. The handle is tested because the box may already be gone
    // by then.
    uiMod::touchDelegate(box->mask, [box] {
        if (box) box->close();
    });
}

void HegemonyView::createRoundDisaster() {
    // The old panel is removed first, so repeated calls do not stack panels. The new one starts
    // hidden, and its place follows the top inset: with an inset of 40 it stands at 302.
    gRound.remove();
    gRound = makeView<RoundDisaster>(contentG, delegate);
    gRound.root().at(disasterX, EX_T() + disasterY);
}

}
